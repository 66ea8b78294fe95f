#pragma once
// A scroll list: a strip of buttons the player drags, flings and presses. The list's own touch area
// takes every touch on it; the buttons' areas are switched on only for the hit test of a release, and
// a release counts as a press only when the content moved no more than C_ScrollMuve::kClikDistance.
// Main thread only.
//
//   list->f_Init();          // hidden and laid out (each time the owning level opens)
//   list->f_Activ(true);     // pops in, slides to rest, then takes touches
//   list->f_ChoiseButton(2); // marks button 2 (negative: no mark)
#include <string>
#include <vector>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"

namespace eng {
class SpriteMask;
}

namespace salon {

class C_ScrollMuve;
class C_ScrollSizeFilter;

class C_Scroll : public A_Obj, public I_Touch {
 public:
  eng::SpriteMask* ms_mask = nullptr;         // clips the buttons while enabled; may be absent
  C_ScrollMuve* c_scrollMuve = nullptr;
  C_ScrollSizeFilter* c_siseFilter = nullptr; // may be absent: the bounds stay as authored
  float m_offsetBorder = 0;                   // from the left screen anchor
  bool m_muve = false;                        // a finger holds the list

  virtual void f_Init();
  virtual void f_Activ(bool _activ);
  virtual eng::Routine IEActiv(bool _activ);
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  // Collects and lays out the buttons again and recomputes the bounds.
  virtual void f_Reset();
  // The entry slide of the content to its rest position, about half a second.
  eng::Routine IEMuveScroll();
  void f_Ray(eng::Vec2 _pos);
  void f_SetMaskActiv(bool _activ);
  void f_ChoiseButton(int _id);

 protected:
  void update() override;
};

// One block of items that a daily gift unlocks.
struct S_ItemsBlock {
  std::string name;
  std::vector<eng::Object*> mg_blockShop;
};

// A decor list (stickers, jewels, rings, bracelets, mats): gift blocks at its end are shown only once
// their gift was collected, so the ids of the items before them never shift. Pops in as a whole.
class C_ScrollFingers : public C_Scroll {
 public:
  std::vector<S_ItemsBlock> c_itemsBlock;
  A_ActivObj* c_colorPanel = nullptr;  // the small colour panel of a sticker list; may be absent
  bool m_mask = true;                  // the mask clips the buttons

  void f_Init() override;
  // Hiding is at once; showing first shows or hides each gift block, then lays the buttons out.
  void f_Activ(bool _activ) override;
  eng::Routine IEActiv(bool _activ) override;
  void f_Reset() override;
  void f_ActivBlock(const std::vector<eng::Object*>& _obj, int _i);
};

}  // namespace salon
