#pragma once
// Platform events (SDL) read by the display each frame and handed to every listener in order.
#include <SDL_events.h>

#include <functional>

namespace eng {

using EventListener = std::function<void(const SDL_Event&)>;
// Returns an id for removeEventListener.
int addEventListener(EventListener l);
void removeEventListener(int id);
void dispatchEvent(const SDL_Event& e);

}  // namespace eng
