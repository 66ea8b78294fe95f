/*
 * Turns each frame's touches into strokes on the registered surfaces. A touch that begins on a
 * surface sets surface_ and finger_ together, later frames follow that finger, and stop() clears
 * both.
 */
#include "platform/paint/paint_controller.h"

#include <algorithm>

namespace eng {

void PaintController::registerSurface(PaintSurface* surface) {
  if (surface && std::find(surfaces_.begin(), surfaces_.end(), surface) == surfaces_.end())
    surfaces_.push_back(surface);
}

void PaintController::unregisterSurface(PaintSurface* surface) {
  // Ends the stroke first, or surface_ would keep pointing at a surface its owner may now destroy.
  if (surface == surface_) stop();
  std::erase(surfaces_, surface);
}

void PaintController::init() { stop(); }

PaintSettings PaintController::settings() const {
  PaintSettings s;
  s.tool = tool_;
  s.color = color_;
  s.size = size_;
  s.hardness = hardness_;
  if (tool_ == PaintTool::brush) s.pattern = brushPattern_;
  return s;
}

void PaintController::stop() {
  if (surface_) surface_->endStroke();
  surface_ = nullptr;
  finger_ = -1;
}

void PaintController::handleTouches(const std::vector<Touch>& touches) {
  if (surface_) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger_; });
    if (it == touches.end() || it->phase == TouchPhase::cancelled) {
      stop();
    } else if (it->phase == TouchPhase::moved || it->phase == TouchPhase::ended) {
      std::optional<Vec2> uv = surface_->hitTest ? surface_->hitTest(it->position) : std::nullopt;
      if (uv)
        surface_->strokeTo(*uv);
      else
        surface_->lift();
      if (it->phase == TouchPhase::ended) stop();
    }
  }
  // Not an else: when the stroke ended above, a finger going down in the same frame can start the
  // next one.
  if (surface_) return;
  for (const Touch& t : touches) {
    if (t.phase != TouchPhase::began) continue;
    // Where surfaces overlap, the one registered first gets the stroke.
    for (PaintSurface* s : surfaces_) {
      if (!s->bound() || !s->hitTest) continue;
      if (std::optional<Vec2> uv = s->hitTest(t.position)) {
        surface_ = s;
        finger_ = t.fingerId;
        s->beginStroke(*uv, settings());
        return;
      }
    }
  }
}

void PaintController::update() {
  handleTouches(input().touches());
  // Comes after the touches, so that this frame's paint is uploaded in the same frame.
  for (PaintSurface* s : surfaces_) s->apply();
}

void PaintController::onDisable() { stop(); }

}  // namespace eng
