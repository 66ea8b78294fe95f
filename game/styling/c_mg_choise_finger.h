#pragma once
// The choose-finger level. For a new client: the nail shape from a list, then the finger. Back from
// styling a finger: the finger again, with tabs for dressing the whole hand (rings, bracelets, the
// mat under the hand, with the camera buttons on the mat tab). A finger styled before is entered only
// after the nail-clear window confirms it. Also the tab button and the nail-shape list button.
#include <array>
#include <vector>

#include "game/flow/a_level.h"
#include "game/flow/i_touch.h"
#include "game/hand/e_group_panel.h"
#include "game/widgets/c_scroll_button.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Scroll;
class C_Hand;
class C_ClearWindow;
class C_ButtonPanel;

class C_MG_ChoiseFinger : public A_Level, public I_ChoiseGroup {
 public:
  ~C_MG_ChoiseFinger() override;

  C_Scroll* c_nailScroll = nullptr;
  C_Hand* c_hand = nullptr;
  eng::Object* mt_table = nullptr;
  std::array<C_ButtonPanel*, 3> c_button{};  // rings, braslet, photoHand
  // Camera buttons (C_PhotoButton), shown while the mat tab is open.
  std::vector<A_ActivObj*> c_photoButton;
  std::array<C_Scroll*, 3> c_scroll{};       // rings, braslet, photoHand
  C_ClearWindow* c_clearWindow = nullptr;
  int m_step = 0;  // 0 nail shape; 1 finger and hand dress; above 1 finger only
  static C_MG_ChoiseFinger* _get;

  static constexpr float kRestFirst = -1, kRestAgain = -0.84f;  // hand and table heights

  void f_Init() override;
  A_Level* f_Activ() override;
  eng::Routine IEActiv() override;
  // Leaving: the hand's nails, rings and bracelet stop taking touches (the hand is shown elsewhere
  // too); toward the start screen the rings and bracelet come off for the next client.
  eng::Routine IEDiactiv() override;
  void f_Click() override;
  void f_ChoiseNailForm(int _id);
  void f_ChoiseFinger(int _idFinger);
  void f_ClearClikButton(bool _clear);
  void f_ChoiseGroup(E_GroupPanel _enum) override;
  void f_ClikScrollButton(E_GroupPanel _enum, int _id) override;
  void f_InitButton();

  // The group lists and tabs are indexed by group - rings.
  static int groupIndex(E_GroupPanel _enum) { return int(_enum) - int(E_GroupPanel::rings); }

 private:
  void handDecorTouch(bool _activ);
};

// A tab: pressed, it opens its group; the open tab's icon breathes.
class C_ButtonPanel : public A_ActivObj, public I_Touch {
 public:
  eng::Object* i_mg = nullptr;  // carries the I_ChoiseGroup receiver
  eng::Object* mt_icon = nullptr;
  eng::SpriteRenderer* ms_bg = nullptr;
  eng::SpritePtr ms_activ, ms_diactiv;  // backgrounds of the open and a closed tab
  E_GroupPanel e_enum = E_GroupPanel::rings;

  void f_Init() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
  void f_SetWork(bool _work);
  eng::Routine IEClik();
  eng::Routine IEWait();
  bool open() const { return ms_bg && ms_activ && ms_bg->sprite == ms_activ; }
};

// A nail-shape button: chooses its shape for every nail of the hand.
class C_ScrollButtonNail : public C_ScrollButtonLift {
 public:
  C_MG_ChoiseFinger* c_mg = nullptr;

  void f_Clik() override;
};

}  // namespace salon
