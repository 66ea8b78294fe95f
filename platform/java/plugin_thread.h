#pragma once
// A thread of its own that runs jobs after a delay, in due-time order (ties in the order they were
// scheduled), as the Android plugin's callbacks arrive from its own threads.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class PluginThread {
 public:
  PluginThread();
  // Pending jobs are dropped; a running job finishes first.
  ~PluginThread();
  PluginThread(const PluginThread&) = delete;
  PluginThread& operator=(const PluginThread&) = delete;

  void schedule(double delaySeconds, std::function<void()> job);
  // Jobs scheduled and not yet finished.
  size_t pending() const;
  bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    Clock::time_point due;
    uint64_t seq;
    std::function<void()> fn;
  };
  void run();

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<Job> jobs_;
  uint64_t seq_ = 0;
  size_t running_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace eng
