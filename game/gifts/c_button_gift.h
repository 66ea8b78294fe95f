#pragma once
// The calendar's buttons: the close buttons (C_ButtonGift as is), the day tiles (C_BonusWindow) with
// their label and countdown (C_ProgressGift) and the small gift pictures that breathe on them.
#include <array>
#include <string>
#include <vector>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "game/gifts/e_gift.h"
#include "game/gifts/s_gifts_info_block.h"
#include "platform/anim/curve.h"
#include "platform/render/sprite.h"

namespace eng {
class SpriteRenderer;
class SpriteMask;
class TextMesh;
}  // namespace eng

namespace salon {

class C_ButtonGift : public A_ActivObj, public I_Touch {
 public:
  E_Gift e_enum = E_Gift::close;

  using A_ActivObj::f_Activ;
  void f_Init() override;
  // Pops in at speed 4 (touch area left as it is), then f_DoneActiv.
  void f_Activ();
  void f_Activ(const S_GiftsInfoBlock& _info);
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
  eng::Routine IEClik();

  virtual void f_DoneClik();
  virtual void f_SetWork(bool, bool) {}
  virtual void f_SetTime(const std::string&, int) {}
  virtual void f_SetTime() {}

 private:
  eng::Routine IEPopIn();
};

class C_ProgressGift : public eng::Component {
 public:
  eng::Object* mg_done = nullptr;      // shown once the day is unlocked
  eng::Object* mg_progress = nullptr;  // shown while the day waits
  eng::Object* mt_progress = nullptr;  // the bar: its x scale is the whole hours waited
  eng::TextMesh* mt_text = nullptr;
  eng::SpriteMask* ms_mask = nullptr;
  std::string m_day;

  void f_Init(const std::string& _day);
  void f_SetDone(bool _done);
  void f_SetTime(const std::string& _time, int _value);
};

class C_GiftsWait : public eng::Component {
 public:
  eng::Curve ac_work;
  float m_time = 1;
  float m_speed = 0;
  bool m_work = false;

  void f_Init();
  void f_Activ();
  eng::Routine IEActiv();
  void f_Reset();

 protected:
  void update() override;
};

class C_BonusWindow : public C_ButtonGift {
 public:
  C_ProgressGift* c_progress = nullptr;
  std::vector<C_GiftsWait*> c_gifts;
  eng::Object* mt_check = nullptr;
  eng::Object* mg_light = nullptr;
  eng::SpriteRenderer* ms_sr = nullptr;
  std::array<eng::SpritePtr, 2> ms_sprite{};  // 0 locked, 1 unlocked or collected
  eng::SpriteMask* ms_mask = nullptr;
  std::string ms_name;
  bool m_work = false;

  void f_Init() override;
  void f_DoneActiv() override;
  eng::Routine IEDoneActiv();
  void f_DoneClik() override;
  void f_SetWork(bool _activ, bool _done) override;
  void f_SetTime(const std::string& _time, int _value) override;
  void f_SetTime() override;

 private:
  void setMask(bool on);
};

}  // namespace salon
