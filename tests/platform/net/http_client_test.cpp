/*
 * Drives eng::HttpClient against servers on the loopback interface and checks replies, errors,
 * limits, cancellation, URL policy, logging and TLS verification. A test starts a request, keeps
 * the handle, polls the client through pump() or a loop of its own until the handle is done, and
 * then reads the reply. Servers run on their own threads, so whatever their handlers share with a
 * test is atomic or guarded by a mutex. The log sink is set through a free function and outlasts
 * any one client, so tests that replace it are followed by a reset.
 */
#include "platform/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/gzip.h"
#include "tests/platform/net/net_test_util.h"

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::Not;
using nettest::pump;

namespace {

// An httplib server on 127.0.0.1 running on its own thread.
class ServerThread {
 public:
  // The port is bound before the thread starts, so port() is valid as soon as the constructor
  // returns, and letting the system pick it keeps parallel runs from colliding. Routes must
  // already be registered on the server passed in.
  explicit ServerThread(std::unique_ptr<httplib::Server> svr) : svr_(std::move(svr)) {
    svr_->set_tcp_nodelay(true);
    port_ = svr_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so a quick test could
    // otherwise leave it running forever.
    while (!svr_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServerThread() {
    // listen_after_bind() returns only after stop(), so joining first would hang.
    svr_->stop();
    thread_.join();
  }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> svr_;
  std::thread thread_;
  int port_ = 0;
};

eng::HttpOptions withTimeout(long ms) {
  eng::HttpOptions o;
  o.timeoutMs = ms;
  return o;
}

// For send(), where a limit belongs to a single request; withTimeout() sets the timeout for a
// whole client.
eng::HttpRequest request(std::string url, size_t cap = 0, long timeoutMs = 0) {
  eng::HttpRequest r;
  r.url = std::move(url);
  r.maxReplyBytes = cap;
  r.timeoutMs = timeoutMs;
  return r;
}

// Serialises form fields unambiguously so the test compares exact bytes.
std::string encodeFields(const eng::HttpFields& fields) {
  // {"a","b"} becomes a, 0x1e, b, 0x1f. The result is unambiguous while no name or value contains
  // those two bytes, which holds for the fields used here.
  std::string out;
  for (const auto& [n, v] : fields) out += n + '\x1e' + v + '\x1f';
  return out;
}

// Each test gets its own server and port. The handlers capture the fixture, so the server has to
// be gone before the mutex, condition variable and flags they use.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto svr = std::make_unique<httplib::Server>();
    svr->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    svr->Get("/gzipped", [](const httplib::Request&, httplib::Response& res) {
      // The body is compressed by hand and the header only labels it, which lets a test see
      // whether the client leaves the bytes alone.
      res.set_header("Content-Encoding", "gzip");
      res.set_content(eng::gzip("inflate me"), "application/octet-stream");
    });
    svr->Post("/form", [](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) {
      // The streaming reader keeps arrival order; req.files would sort by name.
      eng::HttpFields fields;
      // The first callback runs at the start of a part, the second for each piece of its content,
      // so pieces are appended to the newest field.
      reader(
          [&](const httplib::MultipartFormData& part) {
            // Added with an empty value at once, so a part without content still shows up in the
            // echo.
            fields.emplace_back(part.name, "");
            return true;
          },
          [&](const char* d, size_t n) {
            fields.back().second.append(d, n);
            return true;
          });
      // The prefix makes the comparison in the test fail with a readable reason if the request was
      // not multipart.
      res.set_content(std::string(req.is_multipart_form_data() ? "" : "not multipart:") +
                          encodeFields(fields),
                      "application/octet-stream");
    });
    svr->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      // A 204 reply must not carry a body.
      if (res.status != 204) res.set_content("status body", "text/plain");
    });
    svr->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Holds the reply for 400 ms, but wakes early when TearDown() sets stopping_. The wait
      // releases the mutex, so other handlers and TearDown() can take it meanwhile.
      cv_.wait_for(lock, 400ms, [this] { return stopping_; });
      res.set_content("late", "text/plain");
    });
    svr->Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
    });
    svr->Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      size_t total = std::stoul(req.matches[1]);
      res.set_chunked_content_provider("application/octet-stream",
                                       [total](size_t offset, httplib::DataSink& sink) {
                                         // The provider is called again with the new offset until
                                         // done() is reported: a total of 1000 goes out as 700 and
                                         // then 300 bytes, without an announced length.
                                         std::string chunk(std::min<size_t>(700, total - offset), 'y');
                                         if (!chunk.empty()) sink.write(chunk.data(), chunk.size());
                                         if (offset + chunk.size() >= total) sink.done();
                                         return true;
                                       });
    });
    svr->Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
      // Never ends on its own; tells the test when the client went away.
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        streamStarted_ = true;
        // Bounds the stream: 600 rounds of 5 ms are about 3 s, so the handler ends even if the
        // client stays connected and nobody stops it.
        for (int i = 0; i < 600; ++i) {
          // A failed write is how the server notices that the client closed the connection;
          // CancellingClosesTheConnection waits for this flag.
          if (!sink.write("tick", 4)) {
            streamBroken_ = true;
            return false;
          }
          // Locked per round, so the mutex is not held during a write that might block.
          std::unique_lock lock(mutex_);
          if (cv_.wait_for(lock, 5ms, [this] { return stopping_; })) return false;
        }
        sink.done();
        return true;
      });
    });
    // Started last, since the accept loop begins here and every route must exist by then.
    server_ = std::make_unique<ServerThread>(std::move(svr));
    base_ = "http://127.0.0.1:" + std::to_string(server_->port());
  }

  void TearDown() override {
    {
      // Setting the flag under the mutex closes the gap between a handler's check of stopping_ and
      // its wait, in which the notification would be lost.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    // Comes after the wake-up, because stopping the server waits for running handlers; otherwise
    // /slow and /stream would hold up every teardown that meets them.
    server_.reset();
    // A test's sink may refer to its local variables, so it must not stay installed for the next
    // test.
    eng::setLogSink({});
  }

  std::string base_;
  // Guards stopping_ and is the mutex that cv_ waits with.
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stopping_ = false;
  // Set on a server thread and read by the test's polling loop without the mutex, hence atomic.
  std::atomic<bool> streamStarted_{false};
  std::atomic<bool> streamBroken_{false};
  std::unique_ptr<ServerThread> server_;
};

TEST_F(HttpClientTest, GetDeliversStatusAndBody) {
  eng::HttpClient client;
  eng::HttpHandle h = client.get(base_ + "/hello");
  EXPECT_FALSE(h.done()) << "nothing may happen before the first poll";
  ASSERT_TRUE(pump(client, h));
  EXPECT_TRUE(h.reply().ok());
  EXPECT_EQ(h.reply().status, 200);
  EXPECT_EQ(h.reply().body, "hello");
  EXPECT_EQ(h.reply().error, "");
  // A finished request no longer counts as running, even while its handle is alive.
  EXPECT_EQ(client.running(), 0u);
}

TEST_F(HttpClientTest, MultipartFieldsArriveInOrderWithDuplicatesAndExactBytes) {
  // The values cover what a multipart encoder could spoil: repeated names, empty content, line
  // breaks next to something like a boundary, UTF-8 and an embedded zero byte. The last name would
  // come first if anything sorted the fields.
  eng::HttpFields fields = {
      {"Test", "1"},
      {"Test", "0"},  // a name may occur twice; both go out
      {"Bundle", "com.example.salon"},
      {"AdTypeList", "0,1,2"},
      {"Empty", ""},
      {"Lines", "one\r\ntwo\n--boundary-like--\r\n"},
      {"Unicode", "\xc3\x9cn\xc3\xaf \xe2\x9c\x93 \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"},
      {"Json", R"([{"U0":"a","U3":"1,5"},{"U0":"b"}])"},
      {"Zero", std::string("a\0b", 3)},
      {"A", "last but not sorted"},
  };
  eng::HttpClient client;
  eng::HttpHandle h = client.post(base_ + "/form", fields);
  ASSERT_TRUE(pump(client, h));
  ASSERT_TRUE(h.reply().ok()) << h.reply().error;
  EXPECT_EQ(h.reply().body, encodeFields(fields));
}

// Reads raw request heads, since httplib drops headers that have no value.
class RawServer {
 public:
  // The port stays 0 in the bind call, so the kernel picks a free one and getsockname() reports
  // it. The socket is listening before the thread starts, so a client may connect as soon as the
  // constructor returns.
  RawServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 8);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~RawServer() {
    // The order matters: run() uses fd_ until it sees stop_, so the socket may be closed only
    // after the join.
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Returns a copy, because run() may append from its own thread while the caller looks at the
  // result.
  std::vector<std::string> heads() {
    std::lock_guard lock(mutex_);
    return heads_;
  }

 private:
  // Serves one connection at a time with a fixed reply and keeps only the request head.
  void run() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 10 ms limit lets the loop look at stop_ regularly; a blocking accept() would keep the
      // destructor waiting forever.
      if (::poll(&p, 1, 10) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string in;
      char buf[4096];
      ssize_t n;
      // A head can arrive in several pieces, so reading goes on until the blank line, or until the
      // peer closes or an error occurs.
      while (in.find("\r\n\r\n") == std::string::npos && (n = read(c, buf, sizeof buf)) > 0)
        in.append(buf, static_cast<size_t>(n));
      // Drain a body so the client is not reset while still sending it.
      size_t headEnd = in.find("\r\n\r\n");
      size_t cl = in.find("Content-Length: ");
      // The position check ignores the same text inside a body.
      if (headEnd != std::string::npos && cl != std::string::npos && cl < headEnd) {
        // "Content-Length: " has 16 characters and the blank line adds 4: with the head ending at
        // 100 and a length of 50, 154 bytes are expected in total.
        size_t want = headEnd + 4 + std::stoul(in.substr(cl + 16));
        while (in.size() < want && (n = read(c, buf, sizeof buf)) > 0) in.append(buf, static_cast<size_t>(n));
      }
      {
        // Recorded before the reply is written, so once a client has its reply, the matching head
        // is sure to be in heads().
        std::lock_guard lock(mutex_);
        heads_.push_back(in.substr(0, headEnd));
      }
      // The announced length matches "ok", and the terminating zero of the array is left out of
      // the write. Closing after each reply means every request comes in on a new connection.
      const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      (void)!write(c, reply, sizeof reply - 1);
      close(c);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> heads_;
};

std::vector<std::string> headerLines(const std::string& head, const std::string& name) {
  std::vector<std::string> out;
  std::stringstream ss(head);
  for (std::string line; std::getline(ss, line);) {
    // getline() splits at the line feed only, so the carriage return is still there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Names compare without regard to case, and the name must be followed by a colon or the end of
    // the line: asking for "Accept" does not return "Accept-Encoding: gzip".
    if (line.size() >= name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0 &&
        (line.size() == name.size() || line[name.size()] == ':'))
      out.push_back(line);
  }
  return out;
}

TEST(HttpClientHeaders, SentAsGivenAndNeverAdded) {
  struct Case {
    const char* label;
    eng::HttpFields headers;
    // An empty list means the header must be absent, which differs from the second case, where it
    // goes out with a name and no value.
    std::vector<std::string> acceptEncoding;  // the header lines that must go out
  } cases[] = {
      {"no header set", {}, {}},
      {"empty value", {{"Accept-Encoding", ""}}, {"Accept-Encoding:"}},
      {"gzip", {{"Accept-Encoding", "gzip"}}, {"Accept-Encoding: gzip"}},
  };
  RawServer raw;
  eng::HttpClient client;
  for (const Case& c : cases) {
    for (bool post : {false, true}) {
      eng::HttpHandle h = post ? client.post(raw.url("/p"), {{"a", "1"}}, c.headers)
                               : client.get(raw.url("/g"), c.headers);
      ASSERT_TRUE(pump(client, h)) << c.label;
      EXPECT_EQ(h.reply().body, "ok") << c.label;
      // RawServer handles connections in turn and stores the head before replying, so the last
      // entry belongs to the request that just finished.
      std::string head = raw.heads().back();
      EXPECT_EQ(headerLines(head, "Accept-Encoding"), c.acceptEncoding) << c.label << "\n" << head;
      if (post) {
        // With "Expect: 100-continue" a client may hold back its body for an interim reply, and
        // RawServer sends none.
        EXPECT_TRUE(headerLines(head, "Expect").empty()) << head;
        EXPECT_THAT(headerLines(head, "Content-Type"),
                    ElementsAre(StartsWith("Content-Type: multipart/form-data; boundary=")));
      }
    }
  }
  // A repeated name must yield two lines in the given order, neither merged nor replaced.
  eng::HttpHandle h = client.get(raw.url("/g"), {{"X-Custom", "v 1"}, {"X-Custom", "v 2"}});
  ASSERT_TRUE(pump(client, h));
  EXPECT_THAT(headerLines(raw.heads().back(), "X-Custom"), ElementsAre("X-Custom: v 1", "X-Custom: v 2"));
}

TEST_F(HttpClientTest, CompressedBodyIsDeliveredRaw) {
  eng::HttpClient client;
  eng::HttpHandle h = client.get(base_ + "/gzipped", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(pump(client, h));
  ASSERT_TRUE(h.reply().ok());
  // The body is still a gzip member even though the reply is labelled as compressed, so inflating
  // it, with a size cap, is left to the caller.
  eng::GunzipResult text = eng::gunzip(h.reply().body, 1024);
  ASSERT_TRUE(text.ok()) << eng::gzipStatusText(text.status);
  EXPECT_EQ(text.data, "inflate me");
}

// Of the codes tried, those below 400 count as ok and the rest do not. In both cases the server
// did answer, so error stays empty.
TEST_F(HttpClientTest, StatusCodes) {
  struct Case {
    int status;
    bool ok;
  } cases[] = {{200, true}, {204, true}, {301, true}, {400, false}, {404, false}, {500, false}, {503, false}};
  eng::HttpClient client;
  for (const Case& c : cases) {
    eng::HttpHandle h = client.get(base_ + "/status/" + std::to_string(c.status));
    ASSERT_TRUE(pump(client, h)) << c.status;
    EXPECT_EQ(h.reply().status, c.status);
    EXPECT_EQ(h.reply().ok(), c.ok) << c.status;
    EXPECT_EQ(h.reply().error, "") << "an HTTP error is not a network error";
  }
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
  // A bound socket that never listens makes the kernel refuse connections,
  // without a window in which another process could take the port.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  int port = ntohs(addr.sin_port);

  eng::HttpClient client;
  eng::HttpHandle h = client.post("http://127.0.0.1:" + std::to_string(port) + "/api/init", {{"a", "b"}});
  ASSERT_TRUE(pump(client, h));
  // The socket has to stay bound until the request has ended, otherwise the port could pass to
  // another process in between.
  close(s);
  EXPECT_FALSE(h.reply().ok());
  // Status 0 means that no HTTP reply was received; the reason is in error.
  EXPECT_EQ(h.reply().status, 0);
  EXPECT_THAT(h.reply().error, Not(::testing::IsEmpty()));
}

TEST_F(HttpClientTest, SlowReplyNeverBlocksPoll) {
  eng::HttpClient client;
  eng::HttpHandle h = client.get(base_ + "/slow");
  // Polls by hand instead of through pump(), in order to time each call and count the rounds.
  int polls = 0;
  auto longest = std::chrono::steady_clock::duration::zero();
  // Ends the loop if the reply never comes, so a broken client fails the test instead of hanging
  // it.
  auto end = std::chrono::steady_clock::now() + 3s;
  while (!h.done() && std::chrono::steady_clock::now() < end) {
    auto t0 = std::chrono::steady_clock::now();
    client.poll();
    longest = std::max(longest, std::chrono::steady_clock::now() - t0);
    ++polls;
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(h.done());
  EXPECT_EQ(h.reply().body, "late");
  // The server holds the reply for 400 ms: a poll that waited for it would
  // take about that long and the loop would have run only a few frames.
  EXPECT_LT(longest, 200ms);
  EXPECT_GT(polls, 20);
}

TEST_F(HttpClientTest, TimeoutIsOffByDefaultAndEndsTheRequestWhenSet) {
  EXPECT_EQ(eng::HttpClient().options().timeoutMs, 0);

  // 100 ms is well below the 400 ms for which /slow holds its reply, so the timeout fires first.
  eng::HttpClient client(withTimeout(100));
  eng::HttpHandle viaClient = client.get(base_ + "/slow");
  eng::HttpRequest perRequest = request(base_ + "/slow", 0, 100);
  // Has default options, so the timeout can only come from the request itself.
  eng::HttpClient other;
  eng::HttpHandle viaRequest = other.send(perRequest);
  ASSERT_TRUE(pump(client, viaClient));
  ASSERT_TRUE(pump(other, viaRequest));
  for (const eng::HttpHandle* h : {&viaClient, &viaRequest}) {
    EXPECT_EQ(h->reply().status, 0);
    EXPECT_THAT(h->reply().error, HasSubstr("timed out"));
  }
}

TEST_F(HttpClientTest, ReplySizeCapFailsTheRequest) {
  struct Case {
    std::string path;
    size_t cap;
    bool ok;
  } cases[] = {
      {"/bytes/1000", 1000, true},   // exactly the cap is fine
      {"/bytes/1001", 1000, false},  // announced length over the cap
      {"/chunked/1000", 1000, true},
      {"/chunked/5000", 1000, false},  // no length: caught while receiving
  };
  eng::HttpClient client;
  for (const Case& c : cases) {
    // The cap travels with the request here, while the client keeps its defaults.
    eng::HttpHandle h = client.send(request(base_ + c.path, c.cap));
    ASSERT_TRUE(pump(client, h)) << c.path;
    EXPECT_EQ(h.reply().ok(), c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(h.reply().body.size(), 1000u) << c.path;
    } else {
      EXPECT_THAT(h.reply().error, HasSubstr("larger than 1000 bytes")) << c.path;
      // Bytes received before the limit was hit are dropped, so a caller never sees a partial
      // body.
      EXPECT_EQ(h.reply().body, "") << c.path;
    }
  }

  eng::HttpOptions small;
  small.maxReplyBytes = 1000;
  eng::HttpClient capped(small);
  // The same limit set on the client applies to a plain get(). The total is a single byte over and
  // has no announced length, so it shows up only while receiving.
  eng::HttpHandle h = capped.get(base_ + "/chunked/1001");
  ASSERT_TRUE(pump(capped, h));
  EXPECT_THAT(h.reply().error, HasSubstr("larger than 1000 bytes"));
  EXPECT_EQ(eng::HttpClient().options().maxReplyBytes, 8u << 20);
}

// The three ways to give up a request are calling cancel(), destroying the handle and assigning
// another request to it. Each must close the socket, which is observed from the server's side.
TEST_F(HttpClientTest, CancellingClosesTheConnection) {
  enum class How { cancel, drop, reassign };
  for (How how : {How::cancel, How::drop, How::reassign}) {
    SCOPED_TRACE(static_cast<int>(how));
    // The flags keep their values from the previous round and would end the waiting loops at once.
    streamStarted_ = false;
    streamBroken_ = false;
    eng::HttpClient client;
    // Held by pointer so that the drop case can destroy the handle in the middle of the round.
    auto h = std::make_unique<eng::HttpHandle>(client.get(base_ + "/stream"));
    auto end = std::chrono::steady_clock::now() + 2s;
    // The request must really be streaming before it is cancelled, or the test would cover only a
    // connection that is still being set up.
    while (!streamStarted_ && std::chrono::steady_clock::now() < end) {
      client.poll();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(streamStarted_);
    client.poll();
    ASSERT_FALSE(h->done());

    switch (how) {
      case How::cancel:
        h->cancel();
        // Cancelling takes effect at once, without another poll.
        EXPECT_TRUE(h->done());
        EXPECT_EQ(h->reply().error, "cancelled");
        EXPECT_EQ(h->reply().body, "");
        break;
      case How::drop:  // a stopped frame routine destroys its locals
        h.reset();
        break;
      case How::reassign:
        *h = client.get(base_ + "/hello");
        break;
    }
    // The old request is gone in each case; after reassigning, the one still counted is the new
    // /hello request.
    EXPECT_EQ(client.running(), how == How::reassign ? 1u : 0u);

    // The server's next writes fail once the socket is gone.
    end = std::chrono::steady_clock::now() + 2s;
    // The stream runs for about 3 s when left alone, longer than this wait, so a flag that gets
    // set here comes from the closed socket and not from the stream's normal end.
    while (!streamBroken_ && std::chrono::steady_clock::now() < end) {
      client.poll();
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(streamBroken_);

    eng::HttpHandle next = client.get(base_ + "/hello");
    ASSERT_TRUE(pump(client, next));
    EXPECT_EQ(next.reply().body, "hello") << "the client stays usable";
  }
}

TEST_F(HttpClientTest, ClosingTheClientEndsItsRequests) {
  auto client = std::make_unique<eng::HttpClient>();
  eng::HttpHandle h = client->get(base_ + "/slow");
  client->poll();
  // Destroying the client finishes its open requests with an error, and the handle stays readable
  // afterwards.
  client.reset();
  EXPECT_TRUE(h.done());
  EXPECT_EQ(h.reply().error, "client closed");
  h.cancel();  // harmless once the client is gone
}

// A default handle reports done, so a loop that waits for done() cannot spin on it; valid() tells
// it apart from a real request.
TEST_F(HttpClientTest, EmptyHandleIsDone) {
  eng::HttpHandle h;
  EXPECT_TRUE(h.done());
  EXPECT_FALSE(h.valid());
  EXPECT_FALSE(h.reply().ok());
  h.cancel();
}

TEST_F(HttpClientTest, PlainHttpOnlyToLoopback) {
  struct Case {
    std::string url;
    const char* error;  // nullptr: the policy lets it through
  } cases[] = {
      {"http://example.com/api/init", "loopback"},
      {"http://127.0.0.1.example.com/", "loopback"},
      {"http://localhost.example.com/", "loopback"},
      {"http://user@example.com/", "loopback"},
      {"http://10.0.0.1/", "loopback"},
      {"http://[::2]/", "loopback"},
      {"http://[::ffff:127.0.0.1]/", "loopback"},
      {"http://128.0.0.1/", "loopback"},
      {"ftp://127.0.0.1/file", "unsupported scheme"},
      {"file:///etc/passwd", "unsupported scheme"},
      {"no scheme at all", "malformed URL"},
      {"", "malformed URL"},
      {base_ + "/hello", nullptr},
      {"http://localhost:" + std::to_string(server_->port()) + "/hello", nullptr},
      {"http://LOCALHOST:" + std::to_string(server_->port()) + "/hello", nullptr},
      {"http://127.0.0.2:" + std::to_string(server_->port()) + "/hello", nullptr},
      {"http://[::1]:" + std::to_string(server_->port()) + "/hello", nullptr},
  };
  // Refusals and failed connections are logged, and this keeps the expected ones out of the test
  // output.
  eng::setLogSink([](eng::LogLevel, const std::string&) {});
  eng::HttpClient client;
  for (const Case& c : cases) {
    eng::HttpHandle h = client.get(c.url);
    if (c.error) {
      // Refused before any traffic: done without a single poll.
      EXPECT_TRUE(h.done()) << c.url;
      EXPECT_THAT(h.reply().error, HasSubstr(c.error)) << c.url;
      EXPECT_EQ(h.reply().status, 0) << c.url;
    } else {
      // A URL that passes the policy is only queued, so it needs polling before it can finish.
      EXPECT_FALSE(h.done()) << c.url;
      ASSERT_TRUE(pump(client, h)) << c.url;
      // 127.0.0.2 and ::1 reach no listener, but they are not refused by policy.
      EXPECT_THAT(h.reply().error, Not(HasSubstr("loopback"))) << c.url;
    }
  }
  EXPECT_EQ(client.running(), 0u);
}

TEST_F(HttpClientTest, LogLinesNeverCarryTheQuery) {
  std::vector<std::string> lines;
  // Captures lines by reference, so the vector is declared first and outlives the client that logs
  // into it.
  eng::setLogSink([&](eng::LogLevel, const std::string& s) { lines.push_back(s); });
  eng::HttpClient client;
  // The handles are kept because dropping one cancels its request before it could fail and be
  // logged.
  std::vector<eng::HttpHandle> hs;
  hs.push_back(client.get(base_ + "/status/500?id=7&token=SECRET"));  // HTTP error
  hs.push_back(client.get("http://example.com/api/init?id=7&token=SECRET"));  // refused
  hs.push_back(client.get("http://127.0.0.1:1/x?token=SECRET"));  // network error
  // 50 bytes against a cap of 10, so this one fails on its size.
  hs.push_back(client.send(request(base_ + "/bytes/50?token=SECRET", 10)));
  for (auto& h : hs) ASSERT_TRUE(pump(client, h));
  for (const char* path : {"/status/500", "example.com/api/init", "127.0.0.1:1/x", "/bytes/50"})
    EXPECT_THAT(lines, Contains(HasSubstr(path))) << "every failure is logged";
  // Checks every line and not just the failure messages, so a secret in any other log output is
  // caught too.
  for (const std::string& l : lines) EXPECT_THAT(l, Not(HasSubstr("SECRET"))) << l;
}

TEST(RedactUrl, DropsQueryFragmentAndCredentials) {
  // The cut is at the first '?' or '#', whichever comes first: "/a#frag?x" leaves "/a". A login is
  // removed only from the part before the path.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"https://host.test/api/init?id=1&token=abc", "https://host.test/api/init"},
      {"https://host.test/a#frag?x", "https://host.test/a"},
      {"https://host.test/plain", "https://host.test/plain"},
      {"https://user:pw@host.test/p?q", "https://host.test/p"},
      {"https://host.test/p/a@b", "https://host.test/p/a@b"},  // '@' in the path is not a login
      {"http://127.0.0.1:8080/?token=x", "http://127.0.0.1:8080/"},
      {"?only=query", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::redactUrl(c.in), c.out) << c.in;
}

// A self-signed certificate for 127.0.0.1, made per run so its dates always
// cover the machine's clock.
struct TestCert {
  // Both objects are owned and freed by the destructor, so an instance must not be copied.
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;

  explicit TestCert(const char* altNames) {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The stored value is one less than the version: 2 stands for X.509 v3, which extensions
    // require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from one day before now to one day after, which leaves room for clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -86400L);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400L);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("nettest"), -1, -1, 0);
    // Using the subject as issuer is what makes the certificate self-signed, together with signing
    // it with its own key below.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, matching the self-signed setup; no
    // configuration database is needed for these extensions.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // The alternative names are what the host check compares with. CA:TRUE lets the certificate
    // act as its own trust anchor when it is written to a CA file.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, altNames},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      X509_add_ext(cert, ext, -1);
      // X509_add_ext() stores a copy, so the original is freed here.
      X509_EXTENSION_free(ext);
    }
    // Must come last: the signature covers the names, dates, key and extensions, and a later
    // change would invalidate it.
    X509_sign(cert, key, EVP_sha256());
  }
  ~TestCert() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  void writePem(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);
  }
};

// Two checks are told apart: whether the issuer is known, and whether the certificate names the
// host. Each failing case breaks just one of them, so neither check can hide the absence of the
// other.
TEST(HttpClientTls, PeerAndHostAreVerified) {
  struct Case {
    const char* label;
    const char* altNames;
    bool trusted;
    bool ok;
  } cases[] = {
      {"unknown issuer", "IP:127.0.0.1", false, false},
      {"trusted, right name", "IP:127.0.0.1", true, true},
      {"trusted, wrong name", "DNS:other.test", true, false},
  };
  nettest::TempDir dir;
  eng::setLogSink([](eng::LogLevel, const std::string&) {});
  for (const Case& c : cases) {
    // Declared before the server in each round, so it is destroyed after the server that uses its
    // key and certificate.
    TestCert cert(c.altNames);
    auto svr = std::make_unique<httplib::SSLServer>(cert.cert, cert.key);
    ASSERT_TRUE(svr->is_valid());
    svr->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("secure hello", "text/plain");
    });
    ServerThread server(std::move(svr));
    std::string ca = dir.file("ca.pem");
    cert.writePem(ca);

    // An empty CA file would leave no trust anchor at all, so the untrusted
    // case points at a bundle that does not hold this certificate.
    TestCert stranger("IP:127.0.0.1");
    std::string strangerCa = dir.file("stranger.pem");
    stranger.writePem(strangerCa);

    eng::HttpOptions opts;
    // Only the trust anchor differs between the trusted and untrusted cases; the server always
    // presents cert.
    opts.caFile = c.trusted ? ca : strangerCa;
    eng::HttpClient client(opts);
    // The URL uses an address, so it matches an IP entry in the alternative names;
    // "DNS:other.test" fails although its issuer is trusted.
    eng::HttpHandle h = client.get("https://127.0.0.1:" + std::to_string(server.port()) + "/hello");
    ASSERT_TRUE(pump(client, h)) << c.label;
    EXPECT_EQ(h.reply().ok(), c.ok) << c.label << ": " << h.reply().error;
    if (c.ok) {
      EXPECT_EQ(h.reply().body, "secure hello");
    }
  }
  // This test has no fixture whose TearDown() would reset the sink.
  eng::setLogSink({});
}

}  // namespace
