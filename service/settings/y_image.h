#pragma once
// Sized sprite drawing for the settings screens: a sprite renderer whose drawn size is set with the
// sprite (YImage), optionally with a 2D tap area of the same size (YImageWithBox).
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace Tarn::SDK::UI {

class YImage {
 public:
  YImage() = default;
  explicit YImage(eng::SpriteRenderer* _spRen) : m_spRen(_spRen) {}
  virtual ~YImage() = default;

  eng::SpriteRenderer* spRen() const { return m_spRen; }
  // The sprite, drawn at size (0, 0) until a size is given.
  void SetSprite(eng::SpritePtr _sprite);
  virtual void SetSprite(eng::SpritePtr _sprite, eng::Vec2 _size);
  // The sprite's own world size (twice its bounds' extents), when a sprite is set.
  void SetSize();
  virtual void SetSize(eng::Vec2 _size);

  eng::SpriteRenderer* m_spRen = nullptr;
};

class YImageWithBox : public YImage {
 public:
  YImageWithBox() = default;
  YImageWithBox(eng::SpriteRenderer* _spRen, eng::BoxCollider2D* _box) : YImage(_spRen), mh_boxCollider2d(_box) {}

  eng::BoxCollider2D* boxCollider2d() const { return mh_boxCollider2d; }
  // Sizes the tap area with the picture.
  void SetSize(eng::Vec2 _size) override;
  using YImage::SetSize;

  eng::BoxCollider2D* mh_boxCollider2d = nullptr;
};

}  // namespace Tarn::SDK::UI
