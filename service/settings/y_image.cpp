/*
 * Writes a sprite and its drawn size into a sprite renderer, skipping the write when there is no
 * renderer. The sized calls end in the virtual SetSize, so a box subclass resizes its tap area
 * together with the picture.
 */
#include "service/settings/y_image.h"

namespace Tarn::SDK::UI {

void YImage::SetSprite(eng::SpritePtr sprite) {
  if (!m_spRen) return;
  m_spRen->sprite = std::move(sprite);
  m_spRen->drawMode = eng::DrawMode::sliced;
  m_spRen->size = {0, 0};
}

void YImage::SetSprite(eng::SpritePtr sprite, eng::Vec2 size) {
  if (!m_spRen) return;
  m_spRen->sprite = std::move(sprite);
  SetSize(size);
}

void YImage::SetSize() {
  if (!m_spRen || !m_spRen->sprite) return;
  const eng::Sprite& s = *m_spRen->sprite;
  // Pixels become world units: a 200 by 100 rect at 100 pixels per unit is 2 by 1.
  SetSize({s.rect.w / s.pixelsPerUnit, s.rect.h / s.pixelsPerUnit});
}

void YImage::SetSize(eng::Vec2 size) {
  if (!m_spRen) return;
  // Sliced drawing stretches to the size; a sprite without border simply scales.
  m_spRen->drawMode = eng::DrawMode::sliced;
  m_spRen->size = size;
}

void YImageWithBox::SetSize(eng::Vec2 size) {
  YImage::SetSize(size);
  if (mh_boxCollider2d) mh_boxCollider2d->size = size;
}

}  // namespace Tarn::SDK::UI
