#pragma once
// Helpers shared by the network tests: driving the client like a frame loop
// and running the dev server binary as a child process.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace nettest {

// Polls like a frame loop (about 1 ms frames) until the request is done or the
// time runs out; returns done().
bool pump(eng::HttpClient& client, const eng::HttpHandle& h,
          std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// A fresh directory under the build tree, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
// Runs a shell command to its end and gives what it printed on stdout; status is pclose's.
std::string runCommand(const std::string& command, int& status);
void writeFile(const std::string& path, const std::string& bytes);

// salon-devserver started with --port 0 and the given options; stopped with
// SIGTERM when destroyed. Dies with the test process if that crashes.
class DevServerProcess {
 public:
  explicit DevServerProcess(const std::vector<std::string>& args);
  ~DevServerProcess();
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  bool started() const { return port_ > 0; }
  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // SIGTERM, then the exit status (-1 when it did not exit normally).
  int stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// Runs salon-devserver to its end (for option errors) and gives its exit status.
int runDevServerToEnd(const std::vector<std::string>& args);

}  // namespace nettest
