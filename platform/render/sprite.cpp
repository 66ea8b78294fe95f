/*
 * Makes a sprite covering its whole texture, reading the size before the pointer is moved into the
 * sprite.
 */
#include "platform/render/sprite.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::make(std::shared_ptr<Texture> tex, float pixelsPerUnit, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  if (tex) s->rect = {0, 0, tex->width(), tex->height()};
  s->texture = std::move(tex);
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->pivot = pivot;
  return s;
}

}  // namespace eng
