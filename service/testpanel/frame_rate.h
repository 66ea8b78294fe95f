#pragma once
// Frame rate averaged over a sliding window of real time: feed it the time of every frame, read frames
// per second over the frames of the last window. Plain arithmetic, no clock of its own, main thread.
#include <deque>

namespace Tarn::SDK::UI {

class FrameRate {
 public:
  explicit FrameRate(double _windowSeconds = 1.0) : m_window(_windowSeconds) {}
  // The time of one frame, in seconds on any steady clock; times never go backwards.
  void Add(double _seconds);
  // Frames per second over the frame intervals of the last window; 0 until two frames are in it.
  double PerSecond() const;
  void Clear() { m_times.clear(); }

 private:
  double m_window;
  std::deque<double> m_times;
};

}  // namespace Tarn::SDK::UI
