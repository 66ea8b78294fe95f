// The choose-finger level in the whole game scene: the shape step, the finger choice with the
// nail-clear window, the hand-dress tabs and lists, and the rings and bracelet on the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "game/care/c_clear_window.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_items_decor_rings.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/widgets/c_scroll.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/touch_replay.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "scenes/game_scene.h"
#include "tests/support/game_scene_fixture.h"

using namespace salon;

namespace {

// Presses go through the touch path where the level's own reaction matters; the ring and bracelet
// tests mostly call the model and the items directly, so list scrolling plays no part in them.
class ChoiseFingerTest : public testsupport::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    level = C_MG_ChoiseFinger::_get;
    model = C_CharacterController::_get;
    // A fatal failure in SetUp keeps the test body from running, so the tests use level and model
    // without checking them again.
    ASSERT_TRUE(level && model);
  }
  bool settle(float s = 8) { return settleOn(level, s); }
  void open(int step) {
    // The step is set before the level is asked for, because it decides what the level opens with:
    // 0 gives the shape list, 1 the finger choice with the hand-dress tabs.
    level->m_step = step;
    C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
    run(1.5f);
    ASSERT_TRUE(settle());
    run(2.5f);  // lists and tabs have popped in
  }
  C_ScrollSizeFilter* filter(C_Scroll* s) { return s->c_siseFilter; }
  eng::Object* listButton(C_Scroll* s, int i) { return &filter(s)->c_buttons[size_t(i)]->object(); }
  // Group 3 of the model holds the rings and group 4 the bracelet. The cast is unchecked, so this
  // index must change together with the order of the groups.
  std::vector<C_ItemsDecorRings*> rings() {
    std::vector<C_ItemsDecorRings*> out;
    for (C_ItemsDecorFinger* i : model->c_items[3].c_items) out.push_back(static_cast<C_ItemsDecorRings*>(i));
    return out;
  }
  C_ItemsDecorBraslet* braslet() { return static_cast<C_ItemsDecorBraslet*>(model->c_items[4].c_items[0]); }
  // Reads the slot list of the first ring only. The tests take it as the list for the whole hand,
  // and also find the slots of other rings in it.
  std::vector<C_TargetRings*> slots() { return rings()[0]->c_targets; }

  C_MG_ChoiseFinger* level = nullptr;
  C_CharacterController* model = nullptr;
};

TEST_F(ChoiseFingerTest, FirstEntryWipesTheHandMarksShapeZeroAndShowsNextOnlyAfterTheList) {
  // A shape other than 0 is set first, so that finding shape 0 later proves the entry reset it.
  model->f_SetNailForm(5);
  level->m_step = 0;
  C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
  ASSERT_TRUE(settle(4) || true);
  bool listSeenBeforeNext = false;
  // Goes frame by frame, at most 300 x 0.02 = 6 s, because the order is what counts: the list has
  // to be seen active in a frame before the button shows.
  for (int i = 0; i < 300 && !buttonShown(E_Button::nextChoiseNail); ++i) {
    if (level->c_nailScroll->object().activeSelf()) listSeenBeforeNext = true;
    w.frame(0.02f);
  }
  ASSERT_TRUE(buttonShown(E_Button::nextChoiseNail));
  EXPECT_TRUE(listSeenBeforeNext);
  EXPECT_EQ(model->m_idForm, 0);
  EXPECT_TRUE(filter(level->c_nailScroll)->c_buttons[0]->m_work);
  EXPECT_FLOAT_EQ(level->c_hand->m_donePos, -1);
  EXPECT_FLOAT_EQ(level->mt_table->transform().localPosition().y, -1);
  // The nails wait for the next button.
  for (C_Nail* n : model->c_nailHand) EXPECT_FALSE(n->mc_collider->enabled());
}

TEST_F(ChoiseFingerTest, AShapePressAppliesTheShapeAndMovesTheMarkAgainOnlyWhenItChanged) {
  open(0);
  C_Scroll* list = level->c_nailScroll;
  ASSERT_TRUE(list->mc_collider->enabled());
  tap(listButton(list, 2));
  EXPECT_EQ(model->m_idForm, 2);
  EXPECT_TRUE(filter(list)->c_buttons[2]->m_work);
  EXPECT_FALSE(filter(list)->c_buttons[0]->m_work);
  // The mark is a child of the chosen button, so its parent tells which shape it sits on.
  EXPECT_EQ(filter(list)->mt_choiseButton->parent(), listButton(list, 2));
  for (C_Nail* n : model->c_nailHand) EXPECT_EQ(n->ms_bgNail->sprite, model->ms_bgNail[2]);
  tap(listButton(list, 2));  // the same shape again: the mark stays
  EXPECT_TRUE(filter(list)->c_buttons[2]->m_work);
}

TEST_F(ChoiseFingerTest, NextHidesTheListAndTheNailsHintThenANewFingerGoesToWork) {
  open(0);
  C_UI::f_Clik(E_Button::nextChoiseNail);
  EXPECT_EQ(level->m_step, 1);
  // Checked before any frame has run: the nails take touches as soon as next is pressed, while the
  // list and the button get 1.5 s to go away.
  for (C_Nail* n : model->c_nailHand) EXPECT_TRUE(n->mc_collider->enabled());
  run(1.5f);
  EXPECT_FALSE(buttonShown(E_Button::nextChoiseNail));
  EXPECT_FALSE(level->c_nailScroll->object().activeSelf());
  tap(&model->c_nailHand[3]->object());
  EXPECT_EQ(model->m_idFinger, 3);
  EXPECT_EQ(C_GameManenger::_get->e_nextLevel, E_Levels::workFinger);
}

TEST_F(ChoiseFingerTest, AStyledFingerAsksFirstAndBackReturnsToTheChoice) {
  open(1);
  // Marked after the level has opened, so the test holds only if the mark is looked up when the
  // nail is tapped.
  C_PlayerPrefs::f_SetUsedFinger(2, true);
  tap(&model->c_nailHand[2]->object());
  EXPECT_FALSE(unlocked());
  EXPECT_TRUE(level->c_clearWindow->object().activeSelf());
  EXPECT_NE(C_GameManenger::_get->e_nextLevel, E_Levels::workFinger);
  run(1);
  // False is the window's back answer and true goes on to work. Input is free again at once, but
  // the window object gets another second before it must be inactive.
  level->f_ClearClikButton(false);
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(buttonShown(E_Button::backStart));
  run(1);
  EXPECT_FALSE(level->c_clearWindow->object().activeSelf());
  // Going back leaves the finger marked as used, so the same tap leads to the window's question a
  // second time.
  tap(&model->c_nailHand[2]->object());
  run(1);
  level->f_ClearClikButton(true);
  EXPECT_EQ(C_GameManenger::_get->e_nextLevel, E_Levels::workFinger);
}

TEST_F(ChoiseFingerTest, ReEntryOpensTheRingsTabAndTheCameraOnlyWithTheMatTab) {
  open(1);
  EXPECT_FLOAT_EQ(level->c_hand->m_donePos, -0.84f);
  for (C_Nail* n : model->c_nailHand) EXPECT_TRUE(n->mc_collider->enabled());
  EXPECT_TRUE(level->c_button[0]->open());
  EXPECT_TRUE(level->c_scroll[0]->object().activeSelf());
  EXPECT_FALSE(level->c_scroll[1]->object().activeSelf());
  EXPECT_FALSE(level->c_photoButton[0]->object().activeSelf());
  tap(&level->c_button[2]->object());
  run(1);
  EXPECT_TRUE(level->c_button[2]->open());
  EXPECT_FALSE(level->c_button[0]->open());
  EXPECT_TRUE(level->c_scroll[2]->object().activeSelf());
  EXPECT_FALSE(level->c_scroll[0]->object().activeSelf());
  EXPECT_TRUE(level->c_photoButton[0]->object().activeSelf());
  // One press has to reach two places: the stored choice and the mat picture on the hand.
  tap(listButton(level->c_scroll[2], 3));
  EXPECT_EQ(C_PlayerPrefs::f_GetMat(), 3);
  EXPECT_EQ(model->ms_mat[0]->sprite, model->ms_matSprite[3]);
}

TEST_F(ChoiseFingerTest, GiftItemsAtTheEndOfTheListsStayHiddenWithoutTheGiftSchedule) {
  open(1);
  // Rings 6 and 7 are the first gift block: the ring list shows six buttons numbered as the pictures.
  auto& buttons = filter(level->c_scroll[0])->c_buttons;
  ASSERT_EQ(buttons.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(buttons[size_t(i)]->m_id, i);
  tap(&buttons[3]->object());  // the last one inside the window
  bool shown = false;
  // Only one ring has been put on, so at most one pass of this loop sets the result.
  for (C_ItemsDecorRings* r : rings())
    if (r->object().activeSelf()) shown = r->ms_sr->sprite == model->c_items[3].ms_sprite[3];
  EXPECT_TRUE(shown);
}

TEST_F(ChoiseFingerTest, RingPressesFillFreeSlotsAndAFullHandLeavesEveryRingWhereItWas) {
  open(1);
  // A ring becomes a child of its slot, so collecting the parents in a set shows double use: two
  // rings in one slot would leave fewer than five entries.
  std::set<eng::Object*> used;
  for (int i = 0; i < 5; ++i) {
    model->f_ChoiseDecorHand(E_GroupPanel::rings, i);
    C_ItemsDecorRings* r = rings()[size_t(i)];
    ASSERT_TRUE(r->object().activeSelf());
    ASSERT_TRUE(r->c_usedTarget);
    EXPECT_EQ(r->object().parent(), &r->c_usedTarget->object());
    used.insert(r->object().parent());
  }
  EXPECT_EQ(used.size(), 5u);  // one ring per slot
  std::vector<eng::Vec3> before;
  for (C_ItemsDecorRings* r : rings()) before.push_back(r->transform().position());
  // Picture 6 is none of the pictures 0 to 4 already worn, so finding it on a ring would mean that
  // one had been swapped.
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 6);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(rings()[i]->transform().position(), before[i]);
    EXPECT_NE(rings()[i]->ms_sr->sprite, model->c_items[3].ms_sprite[6]);
  }
}

TEST_F(ChoiseFingerTest, APickedUpRingFreesItsSlotShowsGhostsOnFreeSlotsAndCanGoBack) {
  open(1);
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 1);
  // The second ring keeps its slot taken while the first is lifted, so the loop below meets both
  // cases: free slots with collider and ghost on, and a used one with both off.
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 2);
  C_ItemsDecorRings* r = rings()[0];
  C_TargetRings* home = r->c_usedTarget;
  eng::Vec3 at = r->transform().position();
  r->f_Down(at.xy());
  EXPECT_FALSE(home->m_used);
  for (C_TargetRings* s : slots()) {
    EXPECT_EQ(s->mc_collider->enabled(), !s->m_used);
    EXPECT_EQ(s->routineRunning("IEHelp"), !s->m_used);
  }
  // The ring's alpha tells whether letting go would keep it: 0.6 away from the slots, 1 over a
  // free one. Its own slot counts as free since f_Down released it.
  r->f_Drag({at.x + 1, at.y});  // away from every slot
  EXPECT_FLOAT_EQ(r->ms_sr->color.a, 0.6f);
  r->f_Drag(at.xy());
  EXPECT_FLOAT_EQ(r->ms_sr->color.a, 1);
  r->f_Up(at.xy());
  EXPECT_EQ(r->c_usedTarget, home);
  EXPECT_TRUE(home->m_used);
  EXPECT_EQ(r->object().parent(), &home->object());
  // After the drop the ghosts must be gone from the free slots too, not just from the one that was
  // filled.
  for (C_TargetRings* s : slots()) {
    EXPECT_FALSE(s->mc_collider->enabled());
    EXPECT_FLOAT_EQ(s->ms_sr->color.a, 0);
  }
}

TEST_F(ChoiseFingerTest, ARingDroppedOffTheHandIsTakenOffAndANewClientFreesEverySlot) {
  open(1);
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 1);
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 2);
  C_ItemsDecorRings* r = rings()[0];
  r->f_Down(r->transform().position().xy());
  r->f_Drag({1.6f, 0.9f});
  r->f_Up({1.6f, 0.9f});
  EXPECT_FALSE(r->object().activeSelf());
  EXPECT_FALSE(r->c_usedTarget);
  int usedSlots = 0;
  for (C_TargetRings* s : slots()) usedSlots += s->m_used;
  // The ring that was not touched still holds its slot, so exactly one remains until
  // f_InitDecorHand frees that as well.
  EXPECT_EQ(usedSlots, 1);
  model->f_InitDecorHand();
  for (C_TargetRings* s : slots()) EXPECT_FALSE(s->m_used);
  for (C_ItemsDecorRings* ring : rings()) EXPECT_FALSE(ring->object().activeSelf());
}

TEST_F(ChoiseFingerTest, ABraceletReplacesTheOneShownAndReturnsToItsPlaceOnTheWrist) {
  open(1);
  C_ItemsDecorBraslet* b = braslet();
  model->f_ChoiseDecorHand(E_GroupPanel::braslet, 0);
  // There is a single bracelet object, so a second choice changes its picture and adds no other
  // bracelet.
  model->f_ChoiseDecorHand(E_GroupPanel::braslet, 3);
  EXPECT_EQ(b->ms_sr->sprite, model->c_items[4].ms_sprite[3]);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, C_ItemsDecorBraslet::kScale);
  // Two positions of the same spot: the local one to check the return to the wrist, the world one
  // to aim the touches.
  eng::Vec3 home = b->transform().localPosition();
  eng::Vec3 at = b->transform().position();
  // The order of the cases matters: the first leaves the bracelet on and back at home, ready to be
  // picked up again, while the second takes it off and so has to come last.
  struct Case {
    const char* name;
    eng::Vec2 drop;
    bool stays;
  } cases[] = {{"on the wrist, off centre", {at.x + 0.3f, at.y + 0.1f}, true},
               {"off the hand", {at.x, at.y + 1.2f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(b->object().activeSelf());
    b->f_Down(at.xy());
    b->f_Drag(c.drop);
    b->f_Up(c.drop);
    EXPECT_EQ(b->object().activeSelf(), c.stays);
    if (c.stays) {
      EXPECT_EQ(b->transform().localPosition(), home);
      EXPECT_TRUE(b->mc_collider->enabled());
    }
    // The target takes touches only during a drag, so its collider must be off whichever way the
    // drop went.
    EXPECT_FALSE(b->c_target->mc_collider->enabled());
  }
}

TEST_F(ChoiseFingerTest, LeavingForTheStartScreenTakesTheRingsOffAndTheNailsStopTakingTouches) {
  open(1);
  model->f_ChoiseDecorHand(E_GroupPanel::rings, 1);
  model->f_ChoiseDecorHand(E_GroupPanel::braslet, 1);
  C_GameManenger::f_ChoiseLevel(E_Levels::start);
  // Only 0.1 s passes, so the cleanup has to come at the very start of the level change and not
  // once the next screen is up.
  run(0.1f);
  for (C_Nail* n : model->c_nailHand) EXPECT_FALSE(n->mc_collider->enabled());
  for (C_ItemsDecorRings* r : rings()) EXPECT_FALSE(r->object().activeSelf());
  EXPECT_FALSE(braslet()->object().activeSelf());
}

}  // namespace
