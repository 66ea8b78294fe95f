#pragma once
// What the hand model asks of the nail painter. The painter component implements it; without one
// (tests, builds before the painter) the model keeps its own state and these calls are skipped.
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace salon {

// A nail's painting material: the texture the painter draws into (the colour layer's own texture).
using NailMaterial = std::shared_ptr<eng::Texture>;

class I_NailPainter {
 public:
  virtual ~I_NailPainter() = default;
  virtual void f_Activ(bool _activ) = 0;
  // Blanks the colour layer, stores it and marks the finger unworked.
  virtual void f_Clear(const eng::SpritePtr& _sprite, int _idForm, int _idFinger) = 0;
  virtual void f_SetWorkFinger(const eng::SpritePtr& _sprite, const NailMaterial& _material) = 0;
  virtual void f_SetColor() = 0;  // the brush tool
  virtual void f_SetColor(eng::Color _color) = 0;
  virtual void f_SetDiametr(float _diametr, bool _spray, bool _vata) = 0;
  virtual bool f_SetVata(bool _vata) = 0;
  virtual void f_SetWhitePatterColor(eng::Color _color) = 0;
  virtual void f_SetPattern(const eng::SpritePtr& _sprite, bool _colorPattern) = 0;
  // Stores the finger's picture and marks the finger worked.
  virtual void f_Done(int _idForm, int _idFinger) = 0;
  // The stored picture of a nail, loaded from its file; null when none is stored.
  virtual eng::SpritePtr f_GetSprite(int _idForm, int _idFinger) = 0;
  virtual void f_ActivItemsCollider(bool _activ) = 0;
};

}  // namespace salon
