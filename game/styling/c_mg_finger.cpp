/*
 * Runs the level where one finger is styled through tabs. f_ChoiseGroup() is the hub: it tells the
 * character controller which group is active, resets all tools, then shows those the tab needs.
 * Presses in a list go through f_ClikScrollButton(), which marks the entry and hands its id to the
 * matching setter of the controller; the hub calls the same method to restore the current choice
 * when some tabs open. IEActiv() opens the first tab itself and enables touch last.
 */
#include "game/styling/c_mg_finger.h"

#include "game/album/c_photo_button.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/styling/c_frame_color.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/styling/c_size_brush.h"
#include "game/styling/c_size_rotate_items.h"
#include "game/widgets/c_scroll.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {
namespace {

bool isStick(E_GroupPanel g) {
  return g == E_GroupPanel::whiteStick || g == E_GroupPanel::colorStick || g == E_GroupPanel::jewelry;
}

bool isPattern(E_GroupPanel g) { return g == E_GroupPanel::whitePattern || g == E_GroupPanel::colorPattern; }

// Relies on the enum keeping all work groups in one unbroken run from lack to photo; a value added
// in between would count as a work tab.
bool isWorkGroup(E_GroupPanel g) { return int(g) >= int(E_GroupPanel::lack) && int(g) <= int(E_GroupPanel::photo); }

}  // namespace

C_MG_Finger* C_MG_Finger::_get = nullptr;

C_MG_Finger::~C_MG_Finger() {
  if (_get == this) _get = nullptr;
}

C_Scroll* C_MG_Finger::list(E_GroupPanel _enum) const {
  // Lists are stored one place below the group value: group 1 uses c_scroll[0], while group 0
  // gives -1 and so has no list.
  int j = int(_enum) - 1;
  return j >= 0 && j < int(c_scroll.size()) ? c_scroll[size_t(j)] : nullptr;
}

void C_MG_Finger::f_Init() {
  if (!_get) _get = this;
  // The finger is shown only by this level.
  if (c_finger) c_finger->f_Init();
  A_Level::f_Init();
}

A_Level* C_MG_Finger::f_Activ() {
  f_InitInstrument();
  if (c_finger) c_finger->f_Init();
  if (c_hand) c_hand->f_Init();
  for (C_ButtonPanel* b : c_button)
    if (b) b->f_Init();
  return A_Level::f_Activ();
}

// Used both when the level opens and on each tab change, so a tab always starts from the same
// hidden tools.
void C_MG_Finger::f_InitInstrument() {
  if (c_frame) c_frame->f_Init();
  if (c_sizeBrush) c_sizeBrush->f_Init();
  for (C_Scroll* s : c_scroll)
    if (s) s->f_Init();
  for (C_PhotoButton* p : c_photoButton)
    if (p) p->f_Init();
  if (c_sizeRotateItems) c_sizeRotateItems->f_Init();
}

eng::Routine C_MG_Finger::IEActiv() {
  C_Sound::f_BG(eng::random::range(1, 4));
  if (c_finger) c_finger->f_ActivFinger();
  co_await eng::seconds(0.1f);
  if (auto* model = C_CharacterController::_get) model->f_SetWorkFinger();
  co_await eng::seconds(0.5f);
  if (c_finger) c_finger->f_Activ(true);
  co_await eng::seconds(0.5f);
  for (C_ButtonPanel* b : c_button) {
    if (!b) continue;
    b->f_Activ(true);
    co_await eng::seconds(0.1f);
  }
  f_ChoiseGroup(E_GroupPanel::lack);
  C_UI::f_ActivButton(E_Button::backHand);
  C_TouchController::f_DoneTouch(true);
}

eng::Routine C_MG_Finger::IEDiactiv() {
  // Called before the base class closes the level.
  if (auto* model = C_CharacterController::_get) model->f_Done();
  co_await A_Level::IEDiactiv();
}

void C_MG_Finger::f_ChoiseGroup(E_GroupPanel _enum) {
  if (!isWorkGroup(_enum)) {
    eng::logError("C_MG_Finger: group %d is not a work tab", int(_enum));
    return;
  }
  C_CharacterController* model = C_CharacterController::_get;
  if (model) model->f_ActivItemsCollider(_enum);
  for (C_ButtonPanel* b : c_button)
    if (b) b->f_SetWork(false);
  if (C_ButtonPanel* b = c_button[size_t(_enum)]) b->f_SetWork(true);
  // Must precede the activations below, as it would hide again whatever they had shown.
  f_InitInstrument();

  int r = model ? model->f_CheckWorkItems() : -1;
  if (c_sizeRotateItems) {
    c_sizeRotateItems->f_Activ(r != -1);
    // Without an item to adjust, the control still gets neutral start values, 1 and 0, in place of
    // those of an earlier item.
    std::pair<float, float> t = r != -1 && model ? model->f_GetTransformInfo() : std::pair<float, float>{1, 0};
    c_sizeRotateItems->f_SetStartWork(t.first, t.second);
  }

  if (c_sizeBrush) c_sizeBrush->f_Activ(_enum == E_GroupPanel::lack || isPattern(_enum));
  if (c_frame) c_frame->f_Activ(_enum == E_GroupPanel::lack);
  for (C_PhotoButton* p : c_photoButton)
    if (p) p->f_Activ(_enum == E_GroupPanel::photo);

  for (int j = 0; j < int(c_scroll.size()); ++j) {
    C_Scroll* s = c_scroll[size_t(j)];
    if (!s) continue;
    // Also closes the other lists, and a group of value 0 matches no index, so it closes them all.
    if (j != int(_enum) - 1) {
      s->f_Activ(false);
      continue;
    }
    s->f_Activ(true);
    // Mats and patterns replay the current choice as if it had been pressed, which marks it in the
    // list and sets it on the model again. Sticker tabs are left out, so opening one does not call
    // f_SetItems().
    if (_enum == E_GroupPanel::photo)
      f_ClikScrollButton(_enum, C_PlayerPrefs::f_GetMat());
    else if (isPattern(_enum))
      f_ClikScrollButton(_enum, model ? model->f_CheckWorkItems() : -1);
  }
}

void C_MG_Finger::f_ClikScrollButton(E_GroupPanel _enum, int _id) {
  C_Scroll* s = list(_enum);
  if (!s) {
    eng::logError("C_MG_Finger: group %d has no list", int(_enum));
    return;
  }
  s->f_ChoiseButton(_id);
  // Only a real sticker choice shows the size and rotation control; a pattern, a mat or an id of
  // -1 hides it, even if f_ChoiseGroup() has just shown it.
  if (c_sizeRotateItems) c_sizeRotateItems->f_Activ(isStick(_enum) && _id >= 0);
  C_CharacterController* model = C_CharacterController::_get;
  if (!model) return;
  // An id of -1 is passed on as it is, which happens when a pattern tab opens and
  // f_CheckWorkItems() reports -1.
  if (isPattern(_enum))
    model->f_SetPattern(_id);
  else if (isStick(_enum))
    model->f_SetItems(_id);
  else if (_enum == E_GroupPanel::photo)
    model->f_SetMat(_id);
}

}  // namespace salon
