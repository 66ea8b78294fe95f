/*
 * Builds a sprite from a texture on demand, scaling border and density alike so that the picture
 * keeps its world size at any raster resolution.
 */
#include "service/ui/y_image_or.h"

#include "platform/render/assets.h"

namespace Tarn::SDK::UI {

bool YImageOR::Load(const std::string& name, float authoredPpu) {
  eng::SpritePtr s = eng::assets().sprite(name);
  if (!s || !s->texture) return false;
  // Authored at 100 but rasterised at 200 pixels per unit gives scale 2; Set with border 60 and
  // density 600 then uses 120 and 1200.
  SetTexture(s->texture, authoredPpu > 0 ? s->pixelsPerUnit / authoredPpu : 1);
  return true;
}

void YImageOR::SetTexture(std::shared_ptr<eng::Texture> texture, float rasterScale) {
  m_texture = std::move(texture);
  m_rasterScale = rasterScale > 0 ? rasterScale : 1;
  // The old sprite still holds the former texture, so there is none until the next Set.
  m_sprite.reset();
}

void YImageOR::Set(eng::Vec2 pivot, float border, float pixelsPerUnit) {
  if (!m_texture) return;
  auto s = std::make_shared<eng::Sprite>();
  s->texture = m_texture;
  s->rect = {0, 0, m_texture->width(), m_texture->height()};
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit * m_rasterScale;
  float b = border * m_rasterScale;
  s->borderL = s->borderB = s->borderR = s->borderT = b;
  m_sprite = std::move(s);
}

}  // namespace Tarn::SDK::UI
