/*
 * Runs scheduled jobs one at a time on a single worker thread. schedule adds a job under the mutex
 * and wakes the worker; run picks the earliest, sleeps until it is due, and releases the lock
 * while it runs, so a job may itself call schedule or pending.
 */
#include "platform/java/plugin_thread.h"

#include <algorithm>

namespace eng {

PluginThread::PluginThread() : thread_([this] { run(); }) {}

PluginThread::~PluginThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  cv_.notify_all();
  thread_.join();
}

void PluginThread::schedule(double delaySeconds, std::function<void()> job) {
  auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, delaySeconds)));
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    jobs_.push_back({Clock::now() + delay, seq_++, std::move(job)});
  }
  cv_.notify_all();
}

size_t PluginThread::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + running_;
}

void PluginThread::run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (jobs_.empty()) {
      cv_.wait(lock);
      continue;
    }
    auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (Clock::time_point due = next->due; due > Clock::now()) {
      cv_.wait_until(lock, due);
      // Choose again after waking, as a job due sooner may have been added or a stop requested.
      continue;
    }
    std::function<void()> fn = std::move(next->fn);
    jobs_.erase(next);
    ++running_;
    lock.unlock();
    fn();
    lock.lock();
    --running_;
  }
}

}  // namespace eng
