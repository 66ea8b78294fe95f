/*
 * Keeps one process-wide list of numbered listeners and calls them in the order they were added.
 */
#include "platform/input/events.h"

#include <utility>
#include <vector>

namespace eng {
namespace {
std::vector<std::pair<int, EventListener>>& listeners() {
  static std::vector<std::pair<int, EventListener>> l;
  return l;
}
int g_next = 1;
}  // namespace

int addEventListener(EventListener l) {
  listeners().emplace_back(g_next, std::move(l));
  return g_next++;
}

void removeEventListener(int id) {
  auto& v = listeners();
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->first == id) {
      v.erase(it);
      return;
    }
}

void dispatchEvent(const SDL_Event& e) {
  // Iterating over a copy lets a listener add or remove listeners while it runs; the change counts
  // from the next dispatch.
  auto copy = listeners();
  for (auto& [id, l] : copy) l(e);
}

}  // namespace eng
