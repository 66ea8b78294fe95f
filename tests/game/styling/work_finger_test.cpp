// The work-finger level in the whole game scene: the tools of each tab, the palette with its saved
// swatches and its colour probe, the colour strip, the pattern, sticker and mat lists, the mat button,
// and what leaving the level stores.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/album/c_photo_button.h"
#include "game/flow/c_player_prefs.h"
#include "game/gifts/gift_schedule.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/styling/c_frame_button_color.h"
#include "game/styling/c_frame_color.h"
#include "game/styling/c_mat_button.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/styling/c_mg_finger.h"
#include "game/styling/c_size_rotate_items.h"
#include "game/widgets/c_scroll.h"
#include "game/widgets/c_scroll_button.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/anim/animator.h"
#include "platform/io/settings.h"
#include "tests/game/hand/painter_double.h"
#include "tests/support/game_scene_fixture.h"

using namespace salon;

namespace {

// The sentinel equals none of the colours in the test pictures or saved swatches. Written into the
// painter before a touch, it proves by staying that the touch applied nothing.
const eng::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kSentinel{0.2f, 0.4f, 0.6f, 1};

// A palette picture of 8 x 4 pixels: red on the left half, then white, then transparent.
eng::SpritePtr testPalette(eng::Vec2 worldSize) {
  auto tex = eng::Texture::create(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      tex->setPixel(x, y, x < 4 ? eng::Color32{255, 0, 0, 255} : x < 6 ? eng::Color32{255, 255, 255, 255}
                                                                         : eng::Color32{0, 0, 0, 0});
  // The second argument is pixels per world unit: for a width of 1.1 it is 8 / 1.1, about 7.27,
  // which makes the 8 pixels 1.1 wide. The height follows from the 2:1 pixel ratio, 4 / 7.27 =
  // 0.55, so callers pass a size of that shape.
  return eng::Sprite::make(tex, 8 / worldSize.x);
}

// A strip of 4 pixels: blue, blue, green, white.
eng::SpritePtr testStrip(float worldWidth) {
  auto tex = eng::Texture::create(4, 1);
  const eng::Color32 px[4] = {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}};
  for (int x = 0; x < 4; ++x) tex->setPixel(x, 0, px[x]);
  return eng::Sprite::make(tex, 4 / worldWidth);
}

// The tolerance of 0.001 is below one 8-bit colour step, 1 / 255 or about 0.004, so float rounding
// passes while a difference of one step in a channel does not.
bool near(eng::Color a, eng::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
         std::abs(a.a - b.a) < 1e-3f;
}

// The level runs in the whole scene, but a painter double takes the place of the model's painter,
// so tests read what the level asked for instead of comparing drawn pixels. They act by direct
// calls or by touches on objects, and let time pass with run() because lists and buttons must pop
// in before they take touches.
class WorkFingerTest : public testsupport::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    level = C_MG_Finger::_get;
    model = C_CharacterController::_get;
    ASSERT_TRUE(level && model);
    model->c_draw = &painter;
  }
  void TearDown() override {
    // GoogleTest calls TearDown() even after a failed ASSERT in SetUp(), so the model may be null
    // here. The painter is a member of this fixture and dies with it, so the model has to let go
    // of the pointer first.
    if (model) model->c_draw = nullptr;
    GameSceneTest::TearDown();
  }
  // Enters the level for finger 1 and waits until the lacquer tab's tools have popped in.
  void open() {
    run(1.2f);  // the start level's opening has unlocked input: what unlocks it next is this level
    model->m_idFinger = 1;
    C_GameManenger::f_ChoiseLevel(E_Levels::workFinger);
    run(1);
    ASSERT_TRUE(settleOn(level));
    run(0.6f);
  }
  void openGroup(E_GroupPanel g) {
    level->f_ChoiseGroup(g);
    run(0.8f);  // lists and buttons have popped in and take touches
  }
  C_FrameColor* palette() { return level->c_frame; }
  C_FrameButtonColor* swatch(int i) { return palette()->c_buttons[size_t(i)]; }
  C_Scroll* list(E_GroupPanel g) { return level->list(g); }
  C_ScrollButton* listButton(E_GroupPanel g, int i) { return list(g)->c_siseFilter->c_buttons[size_t(i)]; }
  // Returns the id of the chosen button, -1 when none is chosen and -2 when several are, so a
  // match with one id also proves that the choice is single.
  int chosen(E_GroupPanel g) {
    int n = 0, id = -1;
    for (C_ScrollButton* b : list(g)->c_siseFilter->c_buttons)
      if (b->m_work) ++n, id = b->m_id;
    return n > 1 ? -2 : id;
  }
  // World point of texture coordinate (u, v) on a renderer's picture.
  static eng::Vec3 at(eng::SpriteRenderer* r, float u, float v) {
    // Corner k[0] is the origin, k[1] gives the u axis and k[3] the v axis, so the point follows
    // the picture's place, scale and turn. Coordinates outside 0 to 1 run on along the same axes:
    // v = 3 is two picture heights past the edge.
    eng::Vec3 k[4];
    r->worldCorners(k);
    return k[0] + (k[1] - k[0]) * u + (k[3] - k[0]) * v;
  }
  C_FrameColorSmall* strip(E_GroupPanel g) { return static_cast<C_FrameColorSmall*>(
      static_cast<C_ScrollFingers*>(list(g))->c_colorPanel); }

  salon::testing::PainterDouble painter;
  C_MG_Finger* level = nullptr;
  C_CharacterController* model = nullptr;
};

TEST_F(WorkFingerTest, EachTabShowsItsOwnToolsAndHidesTheOthers) {
  open();
  for (int g = 0; g <= int(E_GroupPanel::photo); ++g) {
    SCOPED_TRACE(g);
    // The checks follow without a frame in between, so the call itself must switch the tools. List
    // j belongs to tab j + 1, so tab 0 matches no list and expects all six to be hidden.
    level->f_ChoiseGroup(E_GroupPanel(g));
    EXPECT_EQ(palette()->object().activeSelf(), g == int(E_GroupPanel::lack));
    for (int j = 0; j < 6; ++j) EXPECT_EQ(level->c_scroll[size_t(j)]->object().activeSelf(), j == g - 1) << j;
    for (C_PhotoButton* p : level->c_photoButton) EXPECT_EQ(p->object().activeSelf(), g == int(E_GroupPanel::photo));
    for (int t = 0; t < 7; ++t) EXPECT_EQ(level->c_button[size_t(t)]->open(), t == g) << t;
    EXPECT_EQ(model->e_groupPanel, E_GroupPanel(g));
    run(0.4f);
  }
  // The finger is shown on this level only, and the hand is put away.
  EXPECT_TRUE(level->c_finger->mt_trans->activeSelf());
  EXPECT_FALSE(level->c_hand->mt_trans->activeSelf());
}

TEST_F(WorkFingerTest, OpeningThePaletteShowsEveryStoredSwatchAndNoMarker) {
  C_PlayerPrefs::f_SaveColor(1, kGreen, {0.1f, 0.2f});
  C_PlayerPrefs::f_SaveColor(4, kBlue, {-0.3f, 0.4f});
  open();
  for (int i = 0; i < C_PlayerPrefs::kColorSlots; ++i) {
    SCOPED_TRACE(i);
    bool used = i == 1 || i == 4;
    EXPECT_EQ(swatch(i)->mg_pbj[0]->activeSelf(), !used);
    EXPECT_EQ(swatch(i)->mg_pbj[1]->activeSelf(), used);
  }
  EXPECT_TRUE(near(swatch(1)->ms_color->color, kGreen));
  EXPECT_TRUE(near(swatch(4)->ms_color->color, kBlue));
  EXPECT_FALSE(palette()->mt_targetButton->activeSelf());
  // A swatch chosen before is forgotten when the palette opens again.
  tap(&swatch(4)->object());
  EXPECT_EQ(palette()->m_idUsedButton, 4);
  openGroup(E_GroupPanel::whitePattern);
  openGroup(E_GroupPanel::lack);
  EXPECT_EQ(palette()->m_idUsedButton, -1);
  EXPECT_FALSE(palette()->mt_targetButton->activeSelf());
}

TEST_F(WorkFingerTest, ASwatchPressPutsTheRingWhereItsColourWasTakenAndAppliesItAgain) {
  C_PlayerPrefs::f_SaveColor(2, kGreen, {0.25f, 0.45f});
  open();
  tap(&swatch(2)->object());
  eng::Vec3 ring = palette()->mt_target->transform().localPosition();
  EXPECT_FLOAT_EQ(ring.x, 0.25f);
  EXPECT_FLOAT_EQ(ring.y, 0.45f);
  EXPECT_TRUE(palette()->mt_target->activeSelf());
  EXPECT_TRUE(near(painter.color, kGreen));
  EXPECT_TRUE(near(palette()->ms_spriteRenderer->color, kGreen));
  EXPECT_EQ(palette()->mt_targetButton->parent(), &swatch(2)->object());
  EXPECT_TRUE(palette()->mt_targetButton->activeSelf());
  // An empty swatch is only chosen: the ring and the colour stay.
  painter.color = kSentinel;
  tap(&swatch(3)->object());
  EXPECT_EQ(palette()->m_idUsedButton, 3);
  EXPECT_FLOAT_EQ(palette()->mt_target->transform().localPosition().x, 0.25f);
  EXPECT_TRUE(near(painter.color, kSentinel));
}

TEST_F(WorkFingerTest, TheProbeTakesAColourAndRejectsWhiteTransparencyAndMisses) {
  open();
  eng::SpriteRenderer* surface = palette()->ms_palette;
  surface->sprite = testPalette({1.1f, 0.55f});
  struct Case {
    const char* name;
    eng::Vec2 uv;  // where the ring is released
    bool taken;
  };
  const Case cases[] = {
      {"red", {0.2f, 0.5f}, true},
      {"white", {0.6f, 0.5f}, false},
      {"transparent", {0.9f, 0.5f}, false},
      {"off the palette", {0.2f, 3.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slot 0 is emptied before each case. Otherwise the red saved by the first case would keep the
    // slot marked as used, and the refused cases could not show that nothing was saved.
    eng::settings().remove("UsedColor_0");
    tap(&swatch(0)->object());
    painter.color = kSentinel;
    // Each stroke starts on red at u = 0.3, and the place of release decides. The white case
    // passes u = 0.45, still red, before it ends at 0.6, so the sentinel expected there shows that
    // a colour crossed on the way does not stay in the painter. The swatch tapped before the
    // stroke is the slot that receives a taken colour.
    stroke({at(surface, 0.3f, 0.5f), at(surface, (0.3f + c.uv.x) / 2, (0.5f + c.uv.y) / 2), at(surface, c.uv.x, c.uv.y)});
    EXPECT_TRUE(near(painter.color, c.taken ? kRed : kSentinel));
    EXPECT_EQ(C_PlayerPrefs::f_GetUsedColor(0), c.taken);
    if (c.taken) {
      EXPECT_TRUE(swatch(0)->mg_pbj[1]->activeSelf());
    }
    EXPECT_FALSE(palette()->mt_target->activeSelf());  // the ring goes when the finger lifts
  }
  // Removing the used mark leaves the slot's colour text in the store. It still reads red after
  // the last case, so the three refused releases wrote no other colour over it.
  EXPECT_EQ(C_PlayerPrefs::f_GetColor(0), "#FF0000FF");
}

TEST_F(WorkFingerTest, TheStripRingStopsAtTheStripEndsAndEverySampleTintsTheWhitePatterns) {
  open();
  openGroup(E_GroupPanel::whitePattern);
  C_FrameColorSmall* s = strip(E_GroupPanel::whitePattern);
  ASSERT_TRUE(s->object().activeSelf());
  s->ms_palette->sprite = testStrip(1.0f);
  eng::Vec3 centre = centreOf(&s->object());
  struct Case {
    const char* name;
    float dx;
    float ringX;      // local; NAN: under the finger
    eng::Color tint;  // white at the right end is refused: the tint before stays
  };
  // The strip is 1 wide, so 0.05 right of its centre is u = 0.55, pixel 2 of 4, which is green.
  // The far cases aim past the ends, where the ring must stop at its limit. Their order matters:
  // the far right case expects the blue that the far left case left behind.
  const Case cases[] = {{"far left", -3, -C_FrameColorSmall::kRingLimit, kBlue},
                        {"far right", 3, C_FrameColorSmall::kRingLimit, kBlue},
                        {"middle", 0.05f, NAN, kGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stroke({centre, centre + eng::Vec3{c.dx / 2, 0.3f, 0}, centre + eng::Vec3{c.dx, 0.3f, 0}});
    eng::Vec3 ring = s->mt_target->transform().localPosition();
    if (std::isnan(c.ringX))
      EXPECT_NEAR(s->mt_target->transform().position().x, centre.x + c.dx, 1e-4f);
    else
      EXPECT_NEAR(ring.x, c.ringX, 1e-4f);
    EXPECT_FLOAT_EQ(ring.y, 0);
    EXPECT_TRUE(near(painter.whitePatternColor, c.tint));
  }
  EXPECT_TRUE(near(s->ms_spriteRenderer->color, kGreen));
}

TEST_F(WorkFingerTest, ThePhotoTabMarksTheSavedMatAndTheMatButtonTogglesTheList) {
  C_PlayerPrefs::f_SetMat(3);
  open();
  openGroup(E_GroupPanel::photo);
  C_Scroll* mats = list(E_GroupPanel::photo);
  EXPECT_EQ(chosen(E_GroupPanel::photo), 3);
  EXPECT_EQ(model->m_idMat, 3);
  C_MatButton* button = nullptr;
  for (C_PhotoButton* p : level->c_photoButton)
    if (auto* m = dynamic_cast<C_MatButton*>(p)) button = m;
  ASSERT_TRUE(button);
  run(0.2f);
  EXPECT_TRUE(button->ma_anim->isState("Work"));
  tap(&button->object());
  EXPECT_FALSE(mats->object().activeSelf());
  EXPECT_TRUE(button->ma_anim->isState("Idle"));
  tap(&button->object());
  EXPECT_TRUE(mats->object().activeSelf());
  EXPECT_TRUE(button->ma_anim->isState("Work"));
  // The second tap has just shown the list again, and it needs time to pop in before its buttons
  // take a touch.
  run(0.6f);
  tap(&listButton(E_GroupPanel::photo, 1)->object());
  EXPECT_EQ(model->m_idMat, 1);
  EXPECT_EQ(C_PlayerPrefs::f_GetMat(), 1);
}

TEST_F(WorkFingerTest, APatternTabOpensWithItsChoiceClearedAndAStickerTabKeepsTheChosenSticker) {
  open();
  openGroup(E_GroupPanel::whitePattern);
  tap(&listButton(E_GroupPanel::whitePattern, 2)->object());
  EXPECT_EQ(chosen(E_GroupPanel::whitePattern), 2);
  ASSERT_FALSE(painter.patterns.empty());
  EXPECT_EQ(painter.patterns.back(), model->c_pattern[0].ms_sprite[2]);
  openGroup(E_GroupPanel::lack);
  openGroup(E_GroupPanel::whitePattern);
  EXPECT_EQ(chosen(E_GroupPanel::whitePattern), -1);

  openGroup(E_GroupPanel::whiteStick);
  tap(&listButton(E_GroupPanel::whiteStick, 1)->object());
  EXPECT_EQ(chosen(E_GroupPanel::whiteStick), 1);
  ASSERT_EQ(model->c_items[0].c_items.size(), 1u);
  // The sticker gets its own scale and turn before its tab is left. On return the two handles must
  // be placed from these values, through the panel's curves.
  model->f_SetScale(1.3f);
  model->f_SetRotate(20);
  openGroup(E_GroupPanel::colorStick);
  EXPECT_EQ(model->f_CheckWorkItems(), -1);
  C_SizeRotateItems* panel = level->c_sizeRotateItems;
  EXPECT_FALSE(panel->object().activeSelf());
  openGroup(E_GroupPanel::whiteStick);
  EXPECT_EQ(chosen(E_GroupPanel::whiteStick), 1);
  EXPECT_EQ(model->f_CheckWorkItems(), 1);
  EXPECT_TRUE(panel->object().activeSelf());
  EXPECT_NEAR(panel->c_button[0]->transform().localPosition().x, panel->ac_scalePos.evaluate(1.3f), 1e-4f);
  EXPECT_NEAR(panel->c_button[1]->transform().localPosition().x, panel->ac_rotatePos.evaluate(20), 1e-4f);
}

TEST_F(WorkFingerTest, GiftBlocksAtTheListEndsOpenWithTheirGifts) {
  open();
  // The schedule is shared state that outlives the test, so it is put back at the end. EXPECT does
  // not leave the function, so that line is reached even when a count is wrong.
  auto saved = giftSchedule();
  struct Case {
    const char* name;
    S_GiftsInfoBlock gift;
    int buttons[6];  // white patterns, colour patterns, white stickers, colour stickers, jewels, mats
  };
  S_GiftsInfoBlock day3Due;
  day3Due.m_id = 3;
  S_GiftsInfoBlock day4Collected(4);
  // Gifts with an id below the current one count as collected. With gift 3 due the mats already
  // have one more, 6 instead of 5; collecting gift 4 takes both sticker lists from 9 to 12; by the
  // last row colour patterns have grown from 6 to 8 and jewels from 8 to 10. White patterns stay
  // at 8.
  const Case cases[] = {
      {"first gift not collected", S_GiftsInfoBlock{}, {8, 6, 9, 9, 8, 5}},
      {"gift 3 due, not collected", day3Due, {8, 6, 9, 9, 8, 6}},
      {"gift 4 collected", day4Collected, {8, 6, 12, 12, 8, 6}},
      {"every gift collected", S_GiftsInfoBlock(6), {8, 8, 12, 12, 10, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    giftSchedule() = [g = c.gift] { return g; };
    for (int j = 0; j < 6; ++j) {
      E_GroupPanel g = E_GroupPanel(j + 1);
      list(g)->f_Activ(true);
      EXPECT_EQ(int(list(g)->c_siseFilter->c_buttons.size()), c.buttons[j]) << j;
      list(g)->f_Activ(false);
    }
  }
  giftSchedule() = saved;
}

TEST_F(WorkFingerTest, LeavingStoresTheFingersDrawingAndDecor) {
  open();
  openGroup(E_GroupPanel::colorStick);
  tap(&listButton(E_GroupPanel::colorStick, 0)->object());
  ASSERT_EQ(model->c_items[1].c_items.size(), 1u);
  painter.calls.clear();
  C_MG_ChoiseFinger::_get->m_step = 1;  // the finger was chosen there
  C_UI::f_Clik(E_Button::backHand);
  run(3.5f);
  EXPECT_EQ(shown(), "choiseFinger");
  EXPECT_NE(std::find(painter.calls.begin(), painter.calls.end(), "Done(0,1)"), painter.calls.end());
  // c_items holds the stickers on the finger being worked on, with the colour stickers in group 1.
  // s_itemsDecor keeps them by finger, so its index 1 is the finger set in open().
  ASSERT_EQ(model->s_itemsDecor[1].c_colorStick.size(), 1u);
  EXPECT_EQ(model->s_itemsDecor[1].c_colorStick[0].ms_sprite, model->c_items[1].ms_sprite[0]);
  EXPECT_FALSE(level->c_finger->mt_trans->activeSelf());
}

TEST_F(WorkFingerTest, ASavedSwatchIsReadBackFromTheStoreAfterARestart) {
  // The process id in the name keeps test programs that run at the same time off each other's
  // file. The old file is removed and the store opened before the level, so the swatch starts
  // empty and is written to this file.
  std::string path = (std::filesystem::temp_directory_path() / ("work_finger_" + std::to_string(::getpid()))).string();
  std::remove(path.c_str());
  eng::openSettings(path);
  open();
  palette()->ms_palette->sprite = testPalette({1.1f, 0.55f});
  tap(&swatch(5)->object());
  eng::Vec3 red = at(palette()->ms_palette, 0.1f, 0.25f);
  stroke({at(palette()->ms_palette, 0.3f, 0.5f), red});
  eng::Vec3 ringAt = palette()->mt_target->transform().localPosition();
  // The store is read again from its file, as at the next start.
  eng::openSettings(path);
  // Leaving the tab and coming back makes the palette read its swatches again, now from the
  // reopened store.
  openGroup(E_GroupPanel::colorPattern);
  openGroup(E_GroupPanel::lack);
  EXPECT_TRUE(swatch(5)->mg_pbj[1]->activeSelf());
  EXPECT_TRUE(near(swatch(5)->ms_color->color, kRed));
  painter.color = kSentinel;
  tap(&swatch(5)->object());
  EXPECT_TRUE(near(painter.color, kRed));
  EXPECT_NEAR(palette()->mt_target->transform().localPosition().x, ringAt.x, 1e-4f);
  EXPECT_NEAR(palette()->mt_target->transform().localPosition().y, ringAt.y, 1e-4f);
  eng::openSettings("");
  std::remove(path.c_str());
}

}  // namespace
