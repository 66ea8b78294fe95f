#pragma once
// A picture whose sprite is rebuilt with a pivot, a nine-slice border and a pixel density, as the
// overlays need it per orientation. Border and density are in authored pixels; the asset registry may
// rasterise the picture at another scale, which is taken into account.
#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace Tarn::SDK::UI {

class YImageOR {
 public:
  // The picture "tarn/<name>" of the assets, authored at authoredPpu pixels per unit.
  bool Load(const std::string& _assetName, float _authoredPpu = 100);
  void SetTexture(std::shared_ptr<eng::Texture> _texture, float _rasterScale = 1);
  // Rebuilds the sprite; a border of 0 is none.
  void Set(eng::Vec2 _pivot, float _border, float _pixelsPerUnit);

  const std::shared_ptr<eng::Texture>& texture() const { return m_texture; }
  // Null until both a texture and Set are given.
  const eng::SpritePtr& sprite() const { return m_sprite; }

 private:
  std::shared_ptr<eng::Texture> m_texture;
  float m_rasterScale = 1;
  eng::SpritePtr m_sprite;
};

}  // namespace Tarn::SDK::UI
