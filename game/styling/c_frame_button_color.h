#pragma once
// A swatch of the lacquer palette: [0] its empty look, [1] its filled look, tinted with the saved
// colour. A press selects it on its palette.
#include "game/flow/i_touch.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_FrameColor;

class C_FrameButtonColor : public eng::Component, public I_Touch {
 public:
  eng::SpriteRenderer* ms_color = nullptr;  // a white picture, tinted
  eng::Object* mg_pbj[2] = {nullptr, nullptr};
  C_FrameColor* c_frame = nullptr;
  int m_id = 0;

  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
  void f_SetUsed(eng::Color _color, bool _used);
};

}  // namespace salon
