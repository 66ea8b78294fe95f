#pragma once
// HTTP(S) client on libcurl's multi interface. Nothing here blocks: requests
// progress inside poll(), which the frame loop calls once per frame, and a
// frame routine watches its request through an HttpHandle. Main thread only.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// The URL without its query string and fragment, for log lines: queries carry
// account ids and tokens.
std::string redactUrl(std::string_view url);

using HttpField = std::pair<std::string, std::string>;  // (name, value)
using HttpFields = std::vector<HttpField>;

struct HttpRequest {
  enum class Method { get, post };
  Method method = Method::get;
  std::string url;
  // Sent as given; an empty value sends the header with no value instead of
  // dropping it. "Accept-Encoding" is never added by the client.
  HttpFields headers;
  // POST only: multipart/form-data, one text part per field, in this order,
  // duplicates kept.
  HttpFields form;
  std::size_t maxReplyBytes = 0;  // 0: the client's default
  long timeoutMs = 0;             // 0: the client's default
};

struct HttpReply {
  int status = 0;     // 0 when no HTTP status line arrived
  std::string body;   // raw bytes as sent (no content decoding)
  std::string error;  // empty when the transfer completed

  // A finished exchange with a status below 400.
  bool ok() const { return error.empty() && status > 0 && status < 400; }
};

struct HttpOptions {
  std::size_t maxReplyBytes = 8u << 20;
  long timeoutMs = 0;          // whole-transfer limit; 0 = none
  long connectTimeoutMs = 0;   // 0 = libcurl's default
  std::string caFile;          // CA bundle; empty = the system's
  // Redirects are only followed to https, so a redirect never drops TLS.
  bool followRedirects = false;
};

namespace detail {
struct HttpTransfer;
}

// Owns one request. Dropping the handle or calling cancel() aborts a request
// that is still running, so a stopped frame routine takes its request along.
class HttpHandle {
 public:
  HttpHandle() = default;
  explicit HttpHandle(std::shared_ptr<detail::HttpTransfer> t);
  HttpHandle(HttpHandle&&) noexcept = default;
  HttpHandle& operator=(HttpHandle&& other) noexcept;
  HttpHandle(const HttpHandle&) = delete;
  HttpHandle& operator=(const HttpHandle&) = delete;
  ~HttpHandle();

  // True once the request ended in any way; an empty handle is done.
  bool done() const;
  // Final once done(); a cancelled request reports error "cancelled".
  const HttpReply& reply() const;
  void cancel();
  bool valid() const { return t_ != nullptr; }

 private:
  std::shared_ptr<detail::HttpTransfer> t_;
};

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});
  ~HttpClient();  // ends every running request with error "client closed"
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A request that cannot start (bad URL, plain http to a non-loopback host)
  // comes back already done, with the reason in reply().error.
  HttpHandle send(HttpRequest request);
  HttpHandle get(std::string url, HttpFields headers = {});
  HttpHandle post(std::string url, HttpFields form, HttpFields headers = {});

  // Moves every request on as far as it can without waiting.
  void poll();
  // At quit: lets the requests already running in every client finish, waiting at most limit, so a
  // last report still goes out. Nothing is delivered to their routines. Returns how many are still
  // running (they end with the client).
  static std::size_t finishRunning(std::chrono::milliseconds limit);
  std::size_t running() const;
  const HttpOptions& options() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
