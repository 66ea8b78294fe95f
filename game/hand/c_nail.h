#pragma once
// A nail drawn from three layered pictures (base shape, colour layer, shine) and a mask of its shape;
// and the nail on the client's hand, which also shows the finger's stored decor, can be tapped to
// choose the finger and can sparkle as a hint.
#include <functional>
#include <vector>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "game/hand/hand_records.h"
#include "platform/anim/particles.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Target;

class C_Nail : public A_Obj {
 public:
  eng::SpriteRenderer* ms_bgNail = nullptr;
  eng::SpriteRenderer* ms_colorNail = nullptr;  // may be absent
  eng::SpriteRenderer* ms_bleskNail = nullptr;
  eng::SpriteMask* ms_mask = nullptr;           // clips stickers and the colour layer to the shape
  C_Target* c_drop = nullptr;                   // may be absent: where decor dropped on the nail stays

  static constexpr eng::Vec2 kDropShare{0.8f, 0.9f};  // of the base picture's width and height

  virtual void f_Init() {}
  // The touch area covers the base picture upward from the nail's pivot; the drop area its middle,
  // where a dropped sticker still shows mostly inside the outline.
  virtual void f_SetNailForm(const eng::SpritePtr& _bg, const eng::SpritePtr& _color, const eng::SpritePtr& _blesk);
  virtual void f_SetNailDecor(const std::vector<S_ItemsDecorInfo>&) {}
  virtual void f_SetNailDecor(const std::vector<S_ItemsDecorInfo>&, const std::vector<S_ItemsDecorInfo>&,
                              const std::vector<S_ItemsDecorInfo>&) {}
  virtual void f_ActivHelp(bool) {}
  virtual eng::SpritePtr f_GetNail() const { return ms_colorNail ? ms_colorNail->sprite : nullptr; }
};

class C_NailHand : public C_Nail, public I_Touch {
 public:
  ~C_NailHand() override;

  eng::ParticleSystem* mp_particle = nullptr;  // the hint sparkle
  std::vector<eng::Object*> l_whiteStick, l_colorStick, l_jewelryStick;
  int m_idFinger = 0;

  void f_Init() override;
  // The colour layer shows this finger's stored picture in the current shape (the given layer when
  // nothing is stored).
  void f_SetNailForm(const eng::SpritePtr& _bg, const eng::SpritePtr& _color, const eng::SpritePtr& _blesk) override;
  void f_SetNailDecor(const std::vector<S_ItemsDecorInfo>& _infoWhite, const std::vector<S_ItemsDecorInfo>& _infoColor,
                      const std::vector<S_ItemsDecorInfo>& _infoJewelry) override;
  void f_ActivHelp(bool _activ) override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}

  // Who is told that this finger was chosen (the choose-finger level); unset: the hand model.
  static std::function<void(int _idFinger)>& choiseFinger();

 private:
  void clearDecor();
  void buildDecor(const std::vector<S_ItemsDecorInfo>& _info, bool _masked, std::vector<eng::Object*>& _out);
};

}  // namespace salon
