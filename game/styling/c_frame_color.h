#pragma once
// The lacquer palette of the work-finger level and the small colour strip of the white items.
//
// A colour is taken by a probe: a ray from the picker ring's world position into the scene (+z, at
// most kProbeReach) that must hit the colour surface the palette reads (`ms_palette`, a sprite whose
// texture keeps its CPU pixels). The pixel under the hit is quantised to 8 bits per channel; opaque
// white, a transparent pixel and a miss are "no colour", and the colour applied before stays.
//
// The palette keeps six swatches in the settings store ("UsedColor_", "Color_", "ColorPosX_",
// "ColorPosY_" + index): pressing a swatch selects it, and the next colour taken fills it; a swatch
// that holds a colour puts the ring back where that colour was taken and applies it again.
// Main thread only.
#include <optional>
#include <vector>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "game/hand/e_group_panel.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_FrameButtonColor;

class C_FrameColor : public A_ActivObj, public I_Touch {
 public:
  eng::Object* mt_target = nullptr;           // the draggable picker ring
  eng::Object* mt_targetButton = nullptr;     // marker on the chosen swatch
  std::vector<C_FrameButtonColor*> c_buttons;  // by swatch index
  int m_idUsedButton = -1;                    // chosen swatch; -1 none
  eng::SpriteRenderer* ms_spriteRenderer = nullptr;  // preview of the picked colour (a white picture)
  eng::SpriteRenderer* ms_palette = nullptr;  // the colour surface the probe reads

  static constexpr float kProbeReach = 20;

  void f_Init() override;
  void f_Activ(bool _activ) override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  // Samples under the ring; true when a colour was found. On release the colour is applied and saved
  // in the chosen swatch.
  virtual bool f_Ray(bool _up);
  virtual void f_SetColor(eng::Color _color);
  // Every swatch shows its saved colour, none is chosen.
  void f_SetUsedButton();
  void f_SetUsedButton(int _buttonId);
  // The saved colour of a swatch; white when none or unreadable.
  static eng::Color f_GetColor(int _id);
  eng::Routine IEActivTarget();

  // The quantised colour under the ring, white included; nothing when the probe misses.
  std::optional<eng::Color> sample() const;
  static eng::Color quantise(eng::Color _c);
  static bool isWhite(eng::Color _c);
};

// A one-dimensional strip for the white items of one group (white stickers, white patterns): every
// colour sampled while its ring is dragged along the strip is applied at once; nothing is saved.
class C_FrameColorSmall : public C_FrameColor {
 public:
  eng::Color m_startColorTarget{1, 1, 1, 1};  // preview colour when the strip opens
  E_GroupPanel e_enum = E_GroupPanel::whiteStick;

  static constexpr float kRingLimit = 0.49f;  // the ring's local x stays within the strip

  void f_Init() override;
  void f_Activ(bool _activ) override;
  void f_DoneActiv() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  bool f_Ray(bool _up) override;
  void f_SetColor(eng::Color _color) override;
};

}  // namespace salon
