#include "service/testpanel/frame_rate.h"

namespace Tarn::SDK::UI {

void FrameRate::Add(double seconds) {
  if (!m_times.empty() && seconds < m_times.back()) seconds = m_times.back();
  m_times.push_back(seconds);
  // The oldest time kept is the start of the first interval that ends inside the window.
  while (m_times.size() > 2 && m_times[1] <= seconds - m_window) m_times.pop_front();
}

double FrameRate::PerSecond() const {
  if (m_times.size() < 2) return 0;
  double span = m_times.back() - m_times.front();
  return span > 0 ? double(m_times.size() - 1) / span : 0;
}

}  // namespace Tarn::SDK::UI
