#pragma once
// The gift-opening scene: a box pops up and pulses until tapped, throws its lid away and lets the
// day's pictures fly out to their places; then its close button pops in.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "platform/render/sprite.h"

namespace eng {
class SpriteRenderer;
}

namespace salon {

class C_ButtonGift;

struct S_GiftSpriteInfo {
  std::string ms_nameGroup;
  eng::SpritePtr ms_boxTop;
  eng::SpritePtr ms_boxBottom;
  std::vector<eng::SpritePtr> ms_imageSprite;  // one per flying picture
};

class C_GiftBox : public A_ActivObj, public I_Touch {
 public:
  std::function<void()> mf_activImage;
  eng::Object* mt_transTop = nullptr;  // the lid
  eng::SpriteRenderer* ms_top = nullptr;
  eng::SpriteRenderer* ms_bottom = nullptr;
  std::array<eng::Object*, 2> mg_particle{};

  using A_ActivObj::IEActiv;
  void f_Init() override;
  void f_SetUsed(eng::SpritePtr _top, eng::SpritePtr _bottom, std::function<void()> _activImage);
  eng::Routine IEActiv();
  eng::Routine IEWait();
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
  eng::Routine IEWork();
};

class C_ImageGiftMuve : public eng::Component {
 public:
  eng::Object* mt_trans = nullptr;
  eng::Vec2 m_posDone{0, 0};  // resting local position (authored)
  float m_rotate = 0;         // resting rotation in degrees (authored)
  eng::SpriteRenderer* ms_sr = nullptr;

  void f_Init();
  void f_Activ(eng::SpritePtr _sprite);
  eng::Routine IEActiv();
  eng::Routine IEWait();

 private:
  eng::Transform& trans() const { return mt_trans ? mt_trans->transform() : transform(); }
};

// Turns its object about the view axis, m_speed degrees per second (clockwise).
class C_ShineGift : public eng::Component {
 public:
  float m_speed = 20;

 protected:
  void update() override;
};

class C_GetGift : public eng::Component {
 public:
  C_GiftBox* c_box = nullptr;
  std::vector<C_ImageGiftMuve*> c_image;
  std::vector<S_GiftSpriteInfo> c_info;  // by day id
  C_ButtonGift* c_button = nullptr;
  eng::SpriteRenderer* ms_bg = nullptr;
  int m_id = 0;

  void f_Init();
  void f_ActivGifts(int _id);
  void f_Diactiv();
  void f_SetImageWork();
  eng::Routine IEImageWork();
};

}  // namespace salon
