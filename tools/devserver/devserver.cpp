// Loopback stand-in for the game's servers: scenario init and get (gzip),
// the reserve GET, session, install, rating, ad events, crash reports, the
// analytics upload and house-ad pictures. Every request is logged as one JSON
// line so tests can check what the client really sent.
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/gzip.h"

namespace {

using json = nlohmann::ordered_json;
using Fields = std::vector<std::pair<std::string, std::string>>;

const char* kUsage =
    "usage: salon-devserver [options]\n"
    "  --port N           port on 127.0.0.1; 0 picks a free one (default 0).\n"
    "                     The first line on stdout is always \"port N\".\n"
    "  --scenario FILE    JSON reply source, re-read on every scenario request:\n"
    "                     {\"E\":..,\"G\":{..},\"R\":{..},\"A\":{..},\"Q\":[queues]}.\n"
    "                     The text {{base}} is replaced by http://127.0.0.1:PORT.\n"
    "  --pictures DIR     files served under GET /pictures/<path>\n"
    "                     (house-ad pictures; GET /click/<path> answers a page\n"
    "                     naming the path, where a house ad's click lands)\n"
    "  --log FILE         one JSON line per request (default: stderr):\n"
    "                     method, path, query (raw), fields ([name,value] in\n"
    "                     order), body (non-multipart POST only),\n"
    "                     acceptEncoding (null when absent or empty), status\n"
    "  --fail PATH=HOW    repeatable; PATH exact or ending in '*' (prefix);\n"
    "                     HOW is a status code, delay:MS, badgzip or empty,\n"
    "                     optionally followed by *N to apply to N requests only.\n"
    "                     The first matching --fail with uses left applies.\n"
    "\n"
    "  POST /api/init     gzip: the whole scenario file; \"Q\" narrowed to the\n"
    "                     formats of field AdTypeList, else of AdTypeId (0..4)\n"
    "  POST /api/gs       gzip: {\"Q\":..} narrowed to AdTypeId (0..4; else all)\n"
    "  GET  /stat/init/<store>/<account>   gzip: as /api/init with every queue\n"
    "  POST /api/ETReward   the file's \"R\" block\n"
    "  POST /api/ETRateApp  the file's \"A\" block\n"
    "  POST /api/events     {\"Result\":n}, n = entries of the JSON array in field D;\n"
    "                       also /NN/api/events (two digits), for an events base\n"
    "                       of http://127.0.0.1:PORT/NN\n"
    "  POST /api/session /api/install /api/ETAdLoaded /api/ETLoadFailed\n"
    "       /api/ETShow /api/ETShowError /api/ETClick /report   {}\n";

// One parsed --fail option. The server counts uses down in its own copy of the rule, so a rule
// given with *2 goes 2, 1, 0 and is then passed over, while -1 is left alone and never runs out.
struct FailRule {
  enum class Kind { status, delay, badGzip, empty };
  std::string path;
  bool prefix = false;
  Kind kind = Kind::status;
  int value = 0;   // status code or delay in ms
  int uses = -1;   // -1: every request

  // A request path shorter than the prefix compares unequal, so it does not match. A bare "*"
  // leaves an empty prefix, which matches every path.
  bool matches(const std::string& p) const {
    return prefix ? p.compare(0, path.size(), path) == 0 : p == path;
  }
};

std::optional<FailRule> parseFail(const std::string& arg) {
  std::size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return std::nullopt;
  FailRule f;
  f.path = arg.substr(0, eq);
  if (f.path.back() == '*') {
    f.prefix = true;
    f.path.pop_back();
  }
  std::string how = arg.substr(eq + 1);
  // The count has to come off before the kind is compared, or "empty*3" would not equal "empty".
  // Zero, negative and partly numeric counts such as "2x" are refused, and so is a star with
  // nothing after it, because stoi throws.
  if (std::size_t star = how.rfind('*'); star != std::string::npos) {
    try {
      std::size_t used = 0;
      f.uses = std::stoi(how.substr(star + 1), &used);
      if (used != how.size() - star - 1 || f.uses < 1) return std::nullopt;
    } catch (...) {
      return std::nullopt;
    }
    how.resize(star);
  }
  // Accepts digits only, so signs and spaces are refused. The limit of seven digits keeps stoi
  // from overflowing and caps a delay at 9999999 ms.
  auto number = [](const std::string& s) -> std::optional<int> {
    auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    if (s.empty() || s.size() > 7 || !std::all_of(s.begin(), s.end(), digit)) return std::nullopt;
    return std::stoi(s);
  };
  if (how == "badgzip") {
    f.kind = FailRule::Kind::badGzip;
  } else if (how == "empty") {
    f.kind = FailRule::Kind::empty;
  } else if (how.rfind("delay:", 0) == 0) {
    auto ms = number(how.substr(6));
    if (!ms) return std::nullopt;
    f.kind = FailRule::Kind::delay;
    f.value = *ms;
  } else {
    auto code = number(how);
    if (!code || *code < 100 || *code > 599) return std::nullopt;
    f.kind = FailRule::Kind::status;
    f.value = *code;
  }
  return f;
}

struct Config {
  int port = 0;
  std::string scenario;
  std::string pictures;
  std::string log;
  std::vector<FailRule> fails;
};

// Holds the reply logic and the state shared between requests. Call openLog and setBase before the
// server starts listening: base_ and logFile_ are set up there without taking the mutex.
class DevServer {
 public:
  explicit DevServer(Config cfg) : cfg_(std::move(cfg)) {}

  // Append mode keeps the lines of earlier runs. Without a log path the file stays closed, which
  // is how writeLog knows to use stderr.
  bool openLog() {
    if (cfg_.log.empty()) return true;
    logFile_.open(cfg_.log, std::ios::out | std::ios::app);
    return logFile_.good();
  }

  // Needs the port really bound, not the one asked for, since port 0 is replaced by whichever port
  // the system picks.
  void setBase(int port) { base_ = "http://127.0.0.1:" + std::to_string(port); }

  // Registers catch-all patterns rather than one handler per path, so requests to unknown paths
  // also reach handle and are logged with their 404.
  void route(httplib::Server& svr) {
    svr.Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) {
      Fields fields;
      std::string body;
      if (req.is_multipart_form_data()) {
        // The first callback opens a field when a part's header arrives; the second may run
        // several times for one part, so it appends to the newest field. Order and repeated names
        // are kept as sent.
        reader(
            [&](const httplib::MultipartFormData& part) {
              fields.emplace_back(part.name, std::string());
              return true;
            },
            [&](const char* data, std::size_t n) {
              if (!fields.empty()) fields.back().second.append(data, n);
              return true;
            });
      } else {
        // A body that is not multipart goes to the log only. Its fields stay empty, so answer
        // finds no AdTypeId or D in it, and /api/events replies 400.
        reader([&](const char* data, std::size_t n) {
          body.append(data, n);
          return true;
        });
      }
      handle(req, res, fields, body);
    });
    svr.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      handle(req, res, {}, {});
    });
  }

 private:
  struct Reply {
    int status = 200;
    std::string body;
    std::string type = "application/json";
    bool gzip = false;
  };

  // The normal reply is built even when a rule applies, because empty, badgzip and delay keep its
  // status and change only the body or the timing. Only a status rule replaces it whole.
  void handle(const httplib::Request& req, httplib::Response& res, const Fields& fields,
              const std::string& body) {
    std::optional<FailRule> fail = takeFail(req.path);
    Reply r = answer(req, fields);
    if (fail) {
      switch (fail->kind) {
        case FailRule::Kind::status:
          r = Reply{fail->value, "dev server: forced failure\n", "text/plain", false};
          break;
        case FailRule::Kind::empty:
          r.body.clear();
          r.gzip = false;
          break;
        case FailRule::Kind::badGzip: {
          // A gzip stream cut short: magic and header look right, the end never comes.
          std::string z = r.gzip ? r.body : eng::gzip(r.body);
          // Drops the last 8 bytes, which in a gzip stream are the checksum and length, so a
          // 100-byte stream goes out as 92. One of 12 bytes or fewer is cut to its two magic
          // bytes.
          r.body = z.substr(0, z.size() > 12 ? z.size() - 8 : 2);
          r.gzip = true;
          break;
        }
        case FailRule::Kind::delay:
          break;
      }
    }
    // Logged before any delay and before the reply goes out, so a client that gives up waiting
    // still leaves its line, and a test holding a reply can already find the request in the log.
    // The status is the one after the fail rule.
    writeLog(req, fields, body, r.status);
    if (fail && fail->kind == FailRule::Kind::delay)
      std::this_thread::sleep_for(std::chrono::milliseconds(fail->value));

    res.status = r.status;
    if (r.gzip) {
      // Not a compressible type, so the library never compresses it again.
      res.set_header("Content-Encoding", "gzip");
      res.set_content(r.body, "application/octet-stream");
    } else {
      res.set_content(r.body, r.type);
    }
  }

  // Picks the first matching rule in command-line order that has uses left, and spends one use.
  // With "/api/init=500*2" followed by "/api/init=empty", two requests get 500 and later ones an
  // empty body. It returns a copy, so the caller can read it after the lock is released.
  std::optional<FailRule> takeFail(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (FailRule& f : cfg_.fails) {
      if (f.uses == 0 || !f.matches(path)) continue;
      if (f.uses > 0) --f.uses;
      return f;
    }
    return std::nullopt;
  }

  // Returns the first field of that name, or null when there is none. The pointer refers into
  // fields and is good only as long as that vector is.
  static const std::string* field(const Fields& fields, const std::string& name) {
    for (const auto& [n, v] : fields)
      if (n == name) return &v;
    return nullptr;
  }

  // Chooses the reply from method and path alone, before any fail rule is applied. The GET routes
  // are tested first, so past the method check only POST remains.
  Reply answer(const httplib::Request& req, const Fields& fields) {
    const std::string& p = req.path;
    if (req.method == "GET" && p.rfind("/pictures/", 0) == 0) return picture(p.substr(10));
    if (req.method == "GET" && p.rfind("/click/", 0) == 0) return clickPage(p.substr(7));
    if (req.method == "GET" && p.rfind("/stat/init/", 0) == 0) {
      // "/stat/init/<store>/<account>"
      std::string rest = p.substr(11);
      // Both parts must be non-empty: "shop/42" passes, while "shop", "/42" and "shop/" get 404.
      // Their values do not affect the reply.
      std::size_t slash = rest.find('/');
      if (slash == std::string::npos || slash == 0 || slash + 1 == rest.size())
        return Reply{404, "unknown reserve path\n", "text/plain"};
      return scenarioReply(std::nullopt, false);
    }
    if (req.method != "POST") return Reply{404, "not found\n", "text/plain"};

    if (p == "/api/init") {
      std::optional<std::vector<int>> types;
      // When AdTypeList is present it decides alone, and AdTypeId is not looked at. Items that are
      // not whole numbers are dropped, so "0,2,x" keeps types 0 and 2, and a list with no usable
      // item yields no queues at all.
      if (const std::string* list = field(fields, "AdTypeList")) {
        types.emplace();
        std::stringstream ss(*list);
        std::string item;
        while (std::getline(ss, item, ','))
          if (auto t = toInt(item)) types->push_back(*t);
      } else if (auto id = intField(fields, "AdTypeId"); id && *id >= 0 && *id <= 4) {
        types = std::vector<int>{*id};
      }
      return scenarioReply(types, false);
    }
    if (p == "/api/gs") {
      std::optional<std::vector<int>> types;
      // A missing, unreadable or out-of-range id leaves types unset, which means every queue, not
      // none.
      if (auto id = intField(fields, "AdTypeId"); id && *id >= 0 && *id <= 4)
        types = std::vector<int>{*id};
      return scenarioReply(types, true);
    }
    if (p == "/api/ETReward" || p == "/api/ETRateApp") {
      json doc;
      std::string err;
      if (!loadScenario(doc, err)) return Reply{500, err + "\n", "text/plain"};
      const char* key = p == "/api/ETReward" ? "R" : "A";
      // A scenario without the block falls back to fixed defaults, so these calls work with a file
      // that holds only queues, or with no file.
      json block = doc.contains(key) ? doc[key]
                   : p == "/api/ETReward" ? json{{"I", false}, {"D", 10}, {"S", 0}, {"N", 0}}
                                          : json{{"N", -1}, {"Q", -1}, {"R", -1}};
      return Reply{200, block.dump()};
    }
    if (p == "/api/events" || isShardedEvents(p)) {
      const std::string* d = field(fields, "D");
      // Parsing with exceptions off gives a discarded value for bad JSON, and a missing field
      // gives null. Neither is an array, so both end in the 400 below.
      json arr = d ? json::parse(*d, nullptr, false) : json();
      if (!arr.is_array()) return Reply{400, "field D is not a JSON array\n", "text/plain"};
      return Reply{200, json{{"Result", arr.size()}}.dump()};
    }
    static const char* kPlain[] = {"/api/session",    "/api/install",  "/api/ETAdLoaded",
                                   "/api/ETLoadFailed", "/api/ETShow", "/api/ETShowError",
                                   "/api/ETClick",    "/report"};
    for (const char* known : kPlain)
      if (p == known) return Reply{200, "{}"};
    return Reply{404, "not found\n", "text/plain"};
  }

  // The events base may hold "NN", which the client turns into 01 or 02;
  // with a base of http://127.0.0.1:PORT/NN that lands here as /01/api/events.
  static bool isShardedEvents(const std::string& p) {
    // The length test comes first, so the indexing after it stays in range: one slash, two digits
    // and the 11 characters of "/api/events" make 14.
    return p.size() == 14 && p[0] == '/' && std::isdigit(static_cast<unsigned char>(p[1])) &&
           std::isdigit(static_cast<unsigned char>(p[2])) && p.compare(3, 11, "/api/events") == 0;
  }

  // The whole string must be used up, so "4x" is refused. Empty text and numbers too large for int
  // make stoi throw, which also gives nullopt.
  static std::optional<int> toInt(const std::string& s) {
    try {
      std::size_t used = 0;
      int v = std::stoi(s, &used);
      if (used != s.size()) return std::nullopt;
      return v;
    } catch (...) {
      return std::nullopt;
    }
  }

  static std::optional<int> intField(const Fields& fields, const std::string& name) {
    const std::string* v = field(fields, name);
    return v ? toInt(*v) : std::nullopt;
  }

  // Reads the file afresh on each call, so a test can edit the scenario while the server runs. On
  // failure it returns false with err set, and callers answer 500 with that text.
  bool loadScenario(json& doc, std::string& err) {
    if (cfg_.scenario.empty()) {
      doc = json{{"E", ""}, {"Q", json::array()}};
      return true;
    }
    std::ifstream in(cfg_.scenario, std::ios::binary);
    if (!in) {
      err = "cannot read scenario file";
      return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // The marker is 8 characters long. Replacement happens on the raw text before parsing, so it
    // works inside any string, and the search resumes after the inserted address rather than
    // scanning it again.
    for (std::size_t at = 0; (at = text.find("{{base}}", at)) != std::string::npos;) {
      text.replace(at, 8, base_);
      at += base_.size();
    }
    doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
      err = "scenario file is not a JSON object";
      return false;
    }
    return true;
  }

  // Unset types keeps every queue, whatever its shape. A given list, even an empty one, keeps only
  // objects whose "A" is an integer in it. With queuesOnly the reply holds nothing but "Q";
  // otherwise the other blocks of the file go along unchanged.
  Reply scenarioReply(const std::optional<std::vector<int>>& types, bool queuesOnly) {
    json doc;
    std::string err;
    if (!loadScenario(doc, err)) return Reply{500, err + "\n", "text/plain"};
    json queues = json::array();
    if (doc.contains("Q") && doc["Q"].is_array()) {
      for (const json& q : doc["Q"]) {
        bool keep = !types;
        if (types && q.is_object() && q.contains("A") && q["A"].is_number_integer())
          keep = std::find(types->begin(), types->end(), q["A"].get<int>()) != types->end();
        if (keep) queues.push_back(q);
      }
    }
    json out = queuesOnly ? json::object() : doc;
    out["Q"] = std::move(queues);
    // The body is compressed here and flagged, so handle adds the Content-Encoding header and a
    // badgzip rule cuts this stream instead of compressing it twice.
    return Reply{200, eng::gzip(out.dump()), "application/json", true};
  }

  // Where a house ad's click lands: a page naming the click path.
  static Reply clickPage(const std::string& rel) {
    std::string safe;
    // Every character outside letters, digits, '-', '_' and '/' becomes a dot, so "a<b" shows as
    // "a.b" and the path cannot add markup to the page.
    for (char c : rel) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '/' ? c : '.';
    return Reply{200, "<!doctype html><title>house ad</title><p>house ad click: " + safe + "</p>\n", "text/html"};
  }

  Reply picture(const std::string& rel) {
    if (cfg_.pictures.empty() || rel.empty() || rel.front() == '/' ||
        rel.find('\\') != std::string::npos)
      return Reply{404, "no such picture\n", "text/plain"};
    std::stringstream parts(rel);
    // Checks the path piece by piece, because a ".." segment would lead out of the pictures folder
    // and an empty one means a doubled slash.
    for (std::string seg; std::getline(parts, seg, '/');)
      if (seg.empty() || seg == "." || seg == "..") return Reply{404, "no such picture\n", "text/plain"};
    std::ifstream in(cfg_.pictures + "/" + rel, std::ios::binary);
    if (!in) return Reply{404, "no such picture\n", "text/plain"};
    std::stringstream ss;
    ss << in.rdbuf();
    // Takes the text from the last dot, lowercased, so "ads/House.PNG" is served as image/png. A
    // name without a dot gives an empty extension and the generic type.
    std::string ext = rel.substr(rel.rfind('.') == std::string::npos ? rel.size() : rel.rfind('.'));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string type = ext == ".png"                     ? "image/png"
                       : ext == ".jpg" || ext == ".jpeg" ? "image/jpeg"
                       : ext == ".svg"                   ? "image/svg+xml"
                                                         : "application/octet-stream";
    return Reply{200, ss.str(), type};
  }

  // The line is built outside the lock and written under it, so lines from parallel requests do
  // not mix. takeFail has released the same mutex by then, which matters because it is not
  // recursive.
  void writeLog(const httplib::Request& req, const Fields& fields, const std::string& body,
                int status) {
    json line;
    line["method"] = req.method;
    line["path"] = req.path;
    std::size_t q = req.target.find('?');
    // Cut from the request target as sent, since path does not carry the query.
    line["query"] = q == std::string::npos ? "" : req.target.substr(q + 1);
    json arr = json::array();
    for (const auto& [n, v] : fields) arr.push_back(json::array({n, v}));
    line["fields"] = std::move(arr);
    if (!body.empty()) line["body"] = body;
    line["acceptEncoding"] =
        req.has_header("Accept-Encoding") ? json(req.get_header_value("Accept-Encoding")) : json();
    line["status"] = status;
    // Replacement keeps a line valid JSON when a client sends broken UTF-8.
    std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    if (logFile_.is_open()) {
      logFile_ << text << '\n';
      // Flushed per line so that a test reading the file while the server runs sees it at once.
      logFile_.flush();
    } else {
      std::cerr << text << std::endl;
    }
  }

  Config cfg_;
  std::string base_;
  std::mutex mutex_;
  std::ofstream logFile_;
};

}  // namespace

int main(int argc, char** argv) {
  Config cfg;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read an option's value as
    // an option. Ends the program with code 2 when there is none.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "missing value for " << a << "\n" << kUsage;
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--port") {
      std::string v = value();
      char* end = nullptr;
      long port = std::strtol(v.c_str(), &end, 10);
      // A non-zero *end means text was left after the number, so "80a" is refused.
      if (v.empty() || *end || port < 0 || port > 65535) {
        std::cerr << "bad port: " << v << "\n";
        return 2;
      }
      cfg.port = static_cast<int>(port);
    } else if (a == "--scenario") {
      cfg.scenario = value();
    } else if (a == "--pictures") {
      cfg.pictures = value();
    } else if (a == "--log") {
      cfg.log = value();
    } else if (a == "--fail") {
      std::string v = value();
      auto f = parseFail(v);
      if (!f) {
        std::cerr << "bad --fail value: " << v << "\n" << kUsage;
        return 2;
      }
      cfg.fails.push_back(*f);
    } else {
      std::cerr << "unknown option: " << a << "\n" << kUsage;
      return 2;
    }
  }

  // Stop signals go to one waiting thread; the server's workers, started
  // later, inherit the blocked mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has already closed would otherwise raise SIGPIPE and end
  // the process; ignored, it is just a failed write.
  signal(SIGPIPE, SIG_IGN);

  DevServer dev(cfg);
  if (!dev.openLog()) {
    std::cerr << "cannot open log file " << cfg.log << "\n";
    return 1;
  }
  httplib::Server svr;
  // An idle keep-alive connection holds up shutdown for this long.
  svr.set_keep_alive_timeout(1);
  // Headers and body go out in separate writes; with Nagle on, the body
  // waits for the client's delayed ACK (about 40 ms on loopback).
  svr.set_tcp_nodelay(true);
  dev.route(svr);
  // Binding is kept apart from listening so that the final port is known, and stored by setBase,
  // before a request can be answered.
  int port = cfg.port;
  if (port == 0) {
    port = svr.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
      std::cerr << "cannot bind 127.0.0.1\n";
      return 1;
    }
  } else if (!svr.bind_to_port("127.0.0.1", port)) {
    std::cerr << "cannot bind 127.0.0.1:" << port << "\n";
    return 1;
  }
  dev.setBase(port);
  std::printf("port %d\n", port);
  // Standard output is buffered when it goes to a pipe, and a test harness reading the port from
  // there would wait forever without this flush.
  std::fflush(stdout);

  std::atomic<bool> stopping{false};
  // Lets the waiter leave its polling loop when listening ends without the server ever being seen
  // running.
  std::atomic<bool> listenEnded{false};
  std::thread waiter([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    stopping = true;
    // stop() does nothing before the accept loop has started.
    while (!svr.is_running() && !listenEnded)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    svr.stop();
  });
  // Blocks here until stop() is called or listening fails.
  bool ok = svr.listen_after_bind();
  listenEnded = true;
  if (!stopping) {
    // listen ended by itself: wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
  }
  // The waiter uses svr and the two flags by reference, so it must finish before main returns and
  // they are destroyed.
  waiter.join();
  return ok || stopping ? 0 : 1;
}
