#pragma once
// The work-finger level: the chosen finger shown large, styled through seven tabs (lacquer with the
// palette, white and colour patterns, white and colour stickers, jewellery, and the photo tab with the
// camera and mat buttons). Each tab opens its own tools and hides the others; leaving the level stores
// the finger's drawing and decor through the hand model.
#include <array>
#include <vector>

#include "game/flow/a_level.h"
#include "game/hand/e_group_panel.h"

namespace salon {

class C_ButtonPanel;
class C_Finger;
class C_FrameColor;
class C_Hand;
class C_PhotoButton;
class C_Scroll;
class C_SizeBrush;
class C_SizeRotateItems;

class C_MG_Finger : public A_Level, public I_ChoiseGroup {
 public:
  ~C_MG_Finger() override;

  C_Finger* c_finger = nullptr;
  std::array<C_ButtonPanel*, 7> c_button{};  // by group: lack .. photo
  C_SizeBrush* c_sizeBrush = nullptr;
  C_FrameColor* c_frame = nullptr;
  std::array<C_Scroll*, 6> c_scroll{};       // by group - 1: whitePattern .. photo
  std::vector<C_PhotoButton*> c_photoButton; // camera and mat buttons
  C_SizeRotateItems* c_sizeRotateItems = nullptr;
  C_Hand* c_hand = nullptr;                  // the whole hand, put away while the finger is shown
  static C_MG_Finger* _get;

  void f_Init() override;
  A_Level* f_Activ() override;
  eng::Routine IEActiv() override;
  // Stores the finger (drawing and decor), then the usual leaving.
  eng::Routine IEDiactiv() override;
  void f_ChoiseGroup(E_GroupPanel _enum) override;
  void f_ClikScrollButton(E_GroupPanel _enum, int _id) override;
  // Every tool hidden: palette, brush panel, lists, camera and mat buttons, items panel.
  void f_InitInstrument();

  // The list of a group, or null for lack and for groups of the other level.
  C_Scroll* list(E_GroupPanel _enum) const;
};

}  // namespace salon
