/*
 * Sends HTTP GET requests and form POSTs through libcurl's multi interface without a thread of its
 * own, so transfers advance only inside poll and finishRunning. send checks the URL, sets up a
 * transfer and shares it between the client's live map and the returned handle. When libcurl
 * reports the end, the transfer leaves the map, its curl objects are freed and the reply stays
 * readable through the handle. Refused, failed and cancelled requests all end as done with status
 * 0 and an error text. There are no locks, so clients and handles belong on one thread.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "platform/core/log.h"

namespace eng {

// Makes a URL fit for the log by dropping query, fragment and credentials: "u:p@host/a?k=1"
// becomes "host/a".
std::string redactUrl(std::string_view url) {
  std::size_t end = url.find_first_of("?#");
  std::string_view kept = url.substr(0, end);
  // Credentials in the authority are as secret as a query token.
  std::size_t scheme = kept.find("://");
  std::size_t authStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  std::size_t authEnd = kept.find('/', authStart);
  // The search covers only the part before the path, so an "@" in the path is left alone. Taking
  // the last one also removes a password that contains "@".
  std::size_t at = kept.substr(0, authEnd).rfind('@');
  if (at != std::string_view::npos && at >= authStart)
    return std::string(kept.substr(0, authStart)) + std::string(kept.substr(at + 1));
  return std::string(kept);
}

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only the canonical spellings count: anything that merely resolves to
// loopback (DNS names, short IPv4 forms) could just as well resolve elsewhere.
bool isLoopbackHost(std::string_view rawHost) {
  std::string host = lower(rawHost);
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  int parts = 0;
  std::size_t i = 0;
  int first = -1;
  while (i <= host.size()) {
    std::size_t j = i;
    int value = 0;
    // Reading stops after four digits, so value cannot overflow; a part of four digits is then
    // rejected below.
    while (j < host.size() && std::isdigit(static_cast<unsigned char>(host[j])) && j - i < 4)
      value = value * 10 + (host[j++] - '0');
    if (j == i || j - i > 3 || value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    if (j == host.size()) break;
    if (host[j] != '.') return false;
    i = j + 1;
  }
  return parts == 4 && first == 127;
}

void globalInit() {
  static std::once_flag once;
  // curl_global_init is meant to run once per process, however many clients are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* methodName(HttpRequest::Method m) {
  return m == HttpRequest::Method::post ? "POST" : "GET";
}

}  // namespace

namespace detail {

// State of one request, shared by the live map and the caller's handle. libcurl holds raw pointers
// to it and to errbuf, so it must stay at one address and cannot be copied. owner is set only
// while the transfer runs.
struct HttpTransfer {
  HttpClient::Impl* owner = nullptr;
  CURL* easy = nullptr;
  CURLU* url = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  const char* method = "GET";
  std::string logUrl;
  std::size_t cap = 0;
  bool overCap = false;
  bool done = false;
  char errbuf[CURL_ERROR_SIZE] = {};
  HttpReply reply;

  HttpTransfer() = default;
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() { release(); }

  // The easy handle must already be out of the multi handle.
  void release() {
    // The easy handle goes first because it still refers to the form, the headers and the URL. The
    // pointers are then cleared, so a second release, such as the destructor's, does nothing.
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    if (url) curl_url_cleanup(url);
    easy = nullptr;
    mime = nullptr;
    headers = nullptr;
    url = nullptr;
  }

  void fail(std::string why) {
    reply.status = 0;
    // A partly received body is dropped, so a failed reply never looks like a short good one.
    reply.body.clear();
    reply.error = std::move(why);
    done = true;
  }
};

}  // namespace detail

using detail::HttpTransfer;

namespace {
// Every client alive, for finishRunning (main thread only, as the clients are).
std::vector<HttpClient::Impl*> g_clients;
}  // namespace

struct HttpClient::Impl {
  HttpOptions opts;
  CURLM* multi = nullptr;
  // Keyed by the easy handle, since that is how libcurl's messages name a finished transfer.
  std::unordered_map<CURL*, std::shared_ptr<HttpTransfer>> live;

  // Takes a transfer out of libcurl and the map, then frees its curl objects. The easy handle must
  // leave the multi handle before it is cleaned up, and the map lookup must come before release
  // clears the key. Callers that use the transfer afterwards need a share of their own, as the
  // map's share ends here.
  void detach(HttpTransfer& t) {
    if (t.easy) curl_multi_remove_handle(multi, t.easy);
    t.owner = nullptr;
    auto keep = live.find(t.easy);
    std::shared_ptr<HttpTransfer> hold;
    if (keep != live.end()) {
      hold = std::move(keep->second);
      live.erase(keep);
    }
    t.release();
  }

  void abort(HttpTransfer& t, const char* why) {
    detach(t);
    t.fail(why);
  }

  void poll() {
    if (live.empty()) return;
    int still = 0;
    curl_multi_perform(multi, &still);
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
      if (m->msg != CURLMSG_DONE) continue;
      auto it = live.find(m->easy_handle);
      if (it == live.end()) continue;
      // This copy keeps the transfer alive through finish, which drops the map's share. The result
      // is passed by value, because the message does not survive the removal of its easy handle.
      std::shared_ptr<HttpTransfer> t = it->second;
      finish(*t, m->data.result);
    }
  }

  void finish(HttpTransfer& t, CURLcode rc) {
    long status = 0;
    // Read before detach, which frees the easy handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    detach(t);
    // Checked first, because a transfer stopped by onWrite ends with libcurl's general write
    // error, which would hide the real reason.
    if (t.overCap || rc == CURLE_FILESIZE_EXCEEDED) {
      t.fail("reply larger than " + std::to_string(t.cap) + " bytes");
    } else if (rc != CURLE_OK) {
      t.fail(t.errbuf[0] ? t.errbuf : curl_easy_strerror(rc));
    } else {
      t.reply.status = static_cast<int>(status);
      t.done = true;
      // An HTTP error status is still a complete reply: status and body are kept, and it is only
      // noted in the log.
      if (status >= 400) logInfo("http: %s %s -> %ld", t.method, t.logUrl.c_str(), status);
      return;
    }
    logError("http: %s %s failed: %s", t.method, t.logUrl.c_str(), t.reply.error.c_str());
  }
};

namespace {

size_t onWrite(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  size_t n = size * count;
  // The body never exceeds the cap, so this subtraction cannot wrap. With a cap of 10 and 8 bytes
  // stored, 2 more are accepted and 3 stop the transfer.
  if (n > t->cap - t->reply.body.size()) {
    t->overCap = true;
    return 0;  // anything but n makes libcurl abort the transfer
  }
  t->reply.body.append(data, n);
  return n;
}

}  // namespace

HttpHandle::HttpHandle(std::shared_ptr<HttpTransfer> t) : t_(std::move(t)) {}

HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
  if (this != &other) {
    // The request held so far is stopped first, since no handle would be left to read its reply.
    cancel();
    t_ = std::move(other.t_);
  }
  return *this;
}

// Dropping the handle stops the request, so a caller must keep it until the reply is there.
HttpHandle::~HttpHandle() { cancel(); }

// An empty handle counts as done, so a loop waiting for it ends; reply then gives "no request".
bool HttpHandle::done() const { return !t_ || t_->done; }

const HttpReply& HttpHandle::reply() const {
  static const HttpReply none{0, {}, "no request"};
  return t_ ? t_->reply : none;
}

void HttpHandle::cancel() {
  // A finished request keeps its reply; cancelling it changes nothing.
  if (!t_ || t_->done) return;
  if (t_->owner) t_->owner->abort(*t_, "cancelled");
  else t_->fail("cancelled");
}

HttpClient::HttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()) {
  globalInit();
  impl_->opts = std::move(options);
  impl_->multi = curl_multi_init();
  g_clients.push_back(impl_.get());
}

HttpClient::~HttpClient() {
  std::erase(g_clients, impl_.get());
  // The map is emptied before the loop, which therefore repeats the steps of detach itself.
  // Handles may outlive the client: with owner null and done set, a later cancel does not reach
  // back to it. The multi handle is cleaned up last, after its easy handles are out.
  auto live = std::move(impl_->live);
  impl_->live.clear();
  for (auto& [easy, t] : live) {
    curl_multi_remove_handle(impl_->multi, easy);
    t->owner = nullptr;
    t->release();
    t->fail("client closed");
  }
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

const HttpOptions& HttpClient::options() const { return impl_->opts; }

std::size_t HttpClient::running() const { return impl_->live.size(); }

HttpHandle HttpClient::get(std::string url, HttpFields headers) {
  HttpRequest r;
  r.url = std::move(url);
  r.headers = std::move(headers);
  return send(std::move(r));
}

HttpHandle HttpClient::post(std::string url, HttpFields form, HttpFields headers) {
  HttpRequest r;
  r.method = HttpRequest::Method::post;
  r.url = std::move(url);
  r.form = std::move(form);
  r.headers = std::move(headers);
  return send(std::move(r));
}

HttpHandle HttpClient::send(HttpRequest req) {
  auto t = std::make_shared<HttpTransfer>();
  t->method = methodName(req.method);
  t->logUrl = redactUrl(req.url);
  // 0 in the request means the client's own limit.
  t->cap = req.maxReplyBytes ? req.maxReplyBytes : impl_->opts.maxReplyBytes;
  // Gives the caller a handle that is already done with the error, so refusals are read like other
  // failures. It frees the easy handle directly, so it may be used only while that is not in the
  // multi handle.
  auto refuse = [&](std::string why) {
    logError("http: %s %s refused: %s", t->method, t->logUrl.c_str(), why.c_str());
    t->release();
    t->fail(std::move(why));
    return HttpHandle(t);
  };

  t->url = curl_url();
  if (!t->url || !impl_->multi) return refuse("out of memory");
  if (curl_url_set(t->url, CURLUPART_URL, req.url.c_str(), 0) != CURLUE_OK)
    return refuse("malformed URL");
  char* scheme = nullptr;
  char* host = nullptr;
  curl_url_get(t->url, CURLUPART_SCHEME, &scheme, 0);
  curl_url_get(t->url, CURLUPART_HOST, &host, 0);
  std::string schemeText = scheme ? lower(scheme) : "";
  bool loopback = host && isLoopbackHost(host);
  curl_free(scheme);
  curl_free(host);
  if (schemeText == "http" && !loopback)
    return refuse("plain http is only allowed to loopback hosts; use https");
  if (schemeText != "http" && schemeText != "https")
    return refuse("unsupported scheme '" + schemeText + "'");

  t->easy = curl_easy_init();
  if (!t->easy) return refuse("out of memory");
  CURL* e = t->easy;
  const HttpOptions& o = impl_->opts;
  // libcurl gets the same parsed URL that the scheme and host checks read, so both agree on where
  // the request goes.
  curl_easy_setopt(e, CURLOPT_CURLU, t->url);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
  // A raw pointer, valid because the live map holds a share until the transfer is detached.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects may lead only to https, so a followed one cannot fall back to plain http, not even
  // on loopback.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
#else
  curl_easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.followRedirects ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // Stops a reply early when its announced length is over the cap; onWrite counts the bytes when
  // no length is given.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
  // 0 in the request takes the client's timeout, while a negative value sets no limit for the
  // whole transfer.
  long timeout = req.timeoutMs ? req.timeoutMs : o.timeoutMs;
  if (timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
  if (o.connectTimeoutMs > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
  if (!o.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str());
  // A proxy from the environment must not see loopback traffic.
  if (loopback) curl_easy_setopt(e, CURLOPT_PROXY, "");

  bool hasExpect = false;
  for (const auto& [name, value] : req.headers) {
    if (lower(name) == "expect") hasExpect = true;
    // "Name;" is libcurl's spelling of a header sent with an empty value;
    // "Name:" would remove the header instead.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // On failure the append returns null and leaves the old list intact, so t->headers must keep
    // it for refuse to free.
    curl_slist* next = curl_slist_append(t->headers, line.c_str());
    if (!next) return refuse("out of memory");
    t->headers = next;
  }

  if (req.method == HttpRequest::Method::post) {
    t->mime = curl_mime_init(e);
    if (!t->mime) return refuse("out of memory");
    for (const auto& [name, value] : req.form) {
      curl_mimepart* part = curl_mime_addpart(t->mime);
      // The values are copied with their length, so they may contain zero bytes and need not
      // outlive this call.
      if (!part || curl_mime_name(part, name.c_str()) != CURLE_OK ||
          curl_mime_data(part, value.data(), value.size()) != CURLE_OK)
        return refuse("out of memory");
    }
    curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    // Waiting for "100 Continue" costs a round trip our servers never need.
    if (!hasExpect) {
      // A name with nothing after the colon removes the header libcurl might add itself. A
      // caller's own Expect header is left in place.
      curl_slist* next = curl_slist_append(t->headers, "Expect:");
      if (!next) return refuse("out of memory");
      t->headers = next;
    }
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) return refuse("cannot start transfer");
  // Set only once libcurl has accepted the transfer, so a refused one has no owner and never
  // enters the map.
  t->owner = impl_.get();
  impl_->live.emplace(e, t);
  return HttpHandle(t);
}

void HttpClient::poll() { impl_->poll(); }

// Drives all clients until nothing runs or the limit has passed, and returns how many transfers
// are still running; those are not cancelled.
std::size_t HttpClient::finishRunning(std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + limit;
  for (;;) {
    std::size_t running = 0;
    for (Impl* c : g_clients) {
      c->poll();
      running += c->live.size();
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    // Checked after polling, so a limit of 0 still gives each client one round.
    if (running == 0 || left.count() <= 0) return running;
    // Short waits per client, so one quiet client does not hold up another's last bytes.
    int wait = int(std::min<long long>(left.count(), 10));
    // The wait ends early when the client's sockets have something to do. Clients wait one after
    // the other, so two quiet ones can take 20 ms a round and overrun the limit slightly.
    for (Impl* c : g_clients)
      if (!c->live.empty()) curl_multi_poll(c->multi, nullptr, 0, wait, nullptr);
  }
}

}  // namespace eng
