/*
 * Drives HTTP requests and a child dev server for the network tests, and gives them scratch files
 * and command output. Server runs go through spawn, which hands back a pid and the read end of a
 * pipe on the child's stdout; the caller reads that pipe, closes it and reaps the child through
 * waitExit. DevServerProcess reads just until the port is known and leaves the child running,
 * while runDevServerToEnd reads to end of file.
 */
#include "tests/platform/net/net_test_util.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace nettest {

bool pump(eng::HttpClient& client, const eng::HttpHandle& h, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!h.done() && std::chrono::steady_clock::now() < end) {
    client.poll();
    if (!h.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return h.done();
}

TempDir::TempDir() {
  std::string tmpl = std::string(NS_BINARY_DIR) + "/nettest-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so path_ is taken only afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

namespace {

pid_t spawn(const std::vector<std::string>& args, int* stdoutFd, bool quiet = false) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    if (quiet) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
    }
    std::vector<char*> argv;
    std::string exe = NS_DEVSERVER;
    argv.push_back(exe.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  // The parent must drop its write end, or its reads would not see end of file once the child
  // exits.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return -1;
  }
  *stdoutFd = fds[0];
  return pid;
}

int waitExit(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

DevServerProcess::DevServerProcess(const std::vector<std::string>& args) {
  std::vector<std::string> all{"--port", "0"};
  all.insert(all.end(), args.begin(), args.end());
  int fd = -1;
  pid_ = spawn(all, &fd);
  if (pid_ < 0) return;
  // The first stdout line is "port N".
  std::string line;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[64];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  // "port 8123" gives 8123 from offset 5; without such a line port_ stays 0 and started() is
  // false.
  if (line.rfind("port ", 0) == 0) port_ = std::atoi(line.c_str() + 5);
}

DevServerProcess::~DevServerProcess() { stop(); }

int DevServerProcess::stop() {
  // After a stop pid_ is -1, so the destructor's second call ends here; kill with -1 would signal
  // every process it may reach.
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int rc = waitExit(pid_);
  pid_ = -1;
  port_ = 0;
  return rc;
}

std::string runCommand(const std::string& command, int& status) {
  std::string out;
  status = -1;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  // This is the raw wait status: on Linux an exit code of 1 arrives as 256.
  status = pclose(p);
  return out;
}

int runDevServerToEnd(const std::vector<std::string>& args) {
  int fd = -1;
  pid_t pid = spawn(args, &fd, true);
  if (pid < 0) return -1;
  char buf[256];
  // The output is dropped but must be read: a full pipe would block the child, and waitExit would
  // wait forever.
  while (read(fd, buf, sizeof buf) > 0) {
  }
  close(fd);
  return waitExit(pid);
}

}  // namespace nettest
