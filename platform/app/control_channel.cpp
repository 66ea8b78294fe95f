/*
 * Carries text lines between the game and one peer, over stdin and stdout or a loopback TCP
 * socket. open() builds the Impl that owns the descriptors; poll() accepts a waiting client, reads
 * what is there and lets LineSplitter cut it into lines, and send() writes answers back. A lost
 * TCP client frees the place for the next one, while lost stdio sets ended for good.
 */
#include "platform/app/control_channel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"

namespace eng {
namespace {

// A client that has not read an answer within this time is dropped rather than stalling the game.
constexpr int kSendTimeoutMs = 2000;

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

// partial_ and dropping_ live on between calls, so a line may arrive in pieces. With a cap of 4,
// "abcd\r\n" gives "abcd", while "abcde" is reported overlong at the 'e' and skipped up to its
// '\n'.
void LineSplitter::feed(std::string_view bytes, std::vector<ControlChannel::Line>& out) {
  for (char c : bytes) {
    if (c == '\n') {
      if (!dropping_) {
        if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
        out.push_back({std::move(partial_), false});
      }
      // Needed even after the move above, which leaves the string in an unspecified state.
      partial_.clear();
      dropping_ = false;
      continue;
    }
    if (dropping_) continue;
    partial_ += c;
    // "\r" is allowed past the cap only as the start of the line end.
    if (partial_.size() > max_ && !(partial_.size() == max_ + 1 && c == '\r')) {
      out.push_back({{}, true});
      partial_.clear();
      dropping_ = true;
    }
  }
}

struct ControlChannel::Impl {
  bool stdio = false;
  int listenFd = -1;
  int clientFd = -1;  // stdio: 0
  int port = 0;
  bool ended = false;
  bool writeFailed = false;  // stdout
  LineSplitter splitter;

  ~Impl() {
    // In stdio mode clientFd is the process's own stdin, which is not ours to close.
    if (!stdio && clientFd >= 0) close(clientFd);
    if (listenFd >= 0) close(listenFd);
  }

  void dropClient(const char* why) {
    if (stdio || clientFd < 0) return;
    logInfo("control: client on port %d %s", port, why);
    close(clientFd);
    clientFd = -1;
    // Otherwise the next client's first bytes would be joined to this one's unfinished line.
    splitter.reset();
  }

  void accept() {
    // While a client is connected, further ones wait in the listen queue.
    if (stdio || clientFd >= 0) return;
    int fd = ::accept(listenFd, nullptr, nullptr);
    if (fd < 0) return;
    setNonBlocking(fd);
    clientFd = fd;
    logInfo("control: client connected on port %d", port);
  }
};

ControlChannel::ControlChannel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ControlChannel::~ControlChannel() = default;

std::unique_ptr<ControlChannel> ControlChannel::open(const std::string& where, std::string& error) {
  // An answer written to a reader that has gone must fail as a write, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  auto impl = std::make_unique<Impl>();
  if (where == "stdio") {
    impl->stdio = true;
    impl->clientFd = 0;
    return std::unique_ptr<ControlChannel>(new ControlChannel(std::move(impl)));
  }
  char* end = nullptr;
  long port = std::strtol(where.c_str(), &end, 10);
  // An out-of-range number needs no errno check: strtol clamps it to a limit of long, which is
  // outside the port range.
  if (where.empty() || *end || port < 0 || port > 65535) {
    error = "expected 'stdio' or a port 0-65535, got '" + where + "'";
    return nullptr;
  }
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("cannot make a socket: ") + std::strerror(errno);
    return nullptr;
  }
  // From here ~Impl closes the socket on every early return.
  impl->listenFd = fd;
  int yes = 1;
  // Lets a restarted game bind the same port while old connections are still in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from another machine
  addr.sin_port = htons(uint16_t(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 1) != 0) {
    error = "cannot listen on 127.0.0.1:" + where + ": " + std::strerror(errno);
    return nullptr;
  }
  socklen_t len = sizeof addr;
  // With port 0 the system picks one, so the real number has to be read back.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  impl->port = ntohs(addr.sin_port);
  setNonBlocking(fd);
  logInfo("control: listening on 127.0.0.1:%d", impl->port);
  return std::unique_ptr<ControlChannel>(new ControlChannel(std::move(impl)));
}

std::vector<ControlChannel::Line> ControlChannel::poll() {
  std::vector<Line> out;
  Impl& m = *impl_;
  m.accept();
  if (m.clientFd < 0 || m.ended) return out;
  char buf[8192];
  for (;;) {
    pollfd p{m.clientFd, POLLIN, 0};
    // Asking before each read matters for stdin, which is left in blocking mode: a read with
    // nothing there would stall the game.
    if (::poll(&p, 1, 0) <= 0) break;
    ssize_t n = read(m.clientFd, buf, sizeof buf);
    if (n > 0) {
      m.splitter.feed({buf, size_t(n)}, out);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
    // A read of 0 bytes means end of input. Lines completed before it are still returned.
    if (m.stdio) {
      m.ended = true;
    } else {
      m.dropClient("went away");
    }
    break;
  }
  return out;
}

void ControlChannel::wait(int timeoutMs) {
  Impl& m = *impl_;
  if (m.ended) return;
  // With a client connected this sleeps on its socket, otherwise on the listening one.
  pollfd p{m.clientFd >= 0 ? m.clientFd : m.listenFd, POLLIN, 0};
  ::poll(&p, 1, timeoutMs);
}

void ControlChannel::send(std::string_view line) {
  Impl& m = *impl_;
  std::string text(line);
  text += '\n';
  int fd = m.stdio ? 1 : m.clientFd;
  if (fd < 0 || m.writeFailed) return;
  size_t done = 0;
  // A write may take just part of the text, so done marks where to go on. The send timeout applies
  // to each wait for room, not to the whole line.
  while (done < text.size()) {
    ssize_t n = m.stdio ? write(fd, text.data() + done, text.size() - done)
                        : ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, kSendTimeoutMs) > 0) continue;
    }
    if (m.stdio) {
      // Whoever drove the game has gone; the run ends as with stdin closed.
      logError("control: cannot write an answer to stdout: %s", std::strerror(errno));
      m.ended = m.writeFailed = true;
      return;
    }
    m.dropClient("stopped reading answers");
    return;
  }
}

bool ControlChannel::ended() const { return impl_->ended; }
int ControlChannel::port() const { return impl_->port; }

}  // namespace eng
