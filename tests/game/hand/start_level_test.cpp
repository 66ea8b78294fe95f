// The start level in the whole game scene: the opening, changing the client with the arrows, the walks,
// the hands on the table and tapping the client.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_button_arrow.h"
#include "game/hand/c_character.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_mg_start.h"
#include "game/hand/c_sky.h"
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

class StartLevelTest : public testsupport::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    start = C_MG_Start::_get;
    ASSERT_TRUE(start);
  }
  void TearDown() override {
    C_MG_Start::seams() = {};
    GameSceneTest::TearDown();
  }
  // The start level locks and unlocks input only through m_clik.
  bool unlocked() { return C_TouchController::_get->m_clik; }
  // Runs until input is unlocked again (at most the given seconds).
  bool settle(float s = 6) {
    for (int i = 0; i < int(s / 0.02f); ++i) {
      if (unlocked()) return true;
      w.frame(0.02f);
    }
    return unlocked();
  }
  std::vector<int> clientsOnStage() {
    std::vector<int> out;
    for (size_t i = 0; i < start->c_character.size(); ++i)
      if (start->c_character[i]->object().activeInHierarchy()) out.push_back(int(i));
    return out;
  }
  C_Character* client(int i) { return start->c_character[size_t(i)]; }
  float x(int i) { return client(i)->transform().localPosition().x; }
  // A finger down on the client's touch area and up two frames later.
  void tapClient(int i) { tap(&client(i)->mc_collider->object()); }
  // Puts client id on stage as if the level had opened with it.
  void openWith(int id) {
    start->m_idCharacter = id;
    C_GameManenger::f_ChoiseLevel(E_Levels::start);
    run(3.5f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(clientsOnStage(), std::vector<int>{id});
  }
  void press(E_Button b) {
    C_TouchController::f_DoneTouch(false);  // as the button's press does
    C_UI::f_Clik(b);
  }

  C_MG_Start* start = nullptr;
};

TEST_F(StartLevelTest, OpeningPutsOneClientAtTheTableAndShowsTheStartHud) {
  ASSERT_EQ(shown(), "start");
  EXPECT_FALSE(unlocked());
  ASSERT_EQ(clientsOnStage().size(), 1u);
  int id = clientsOnStage()[0];
  EXPECT_EQ(id, start->m_idCharacter);
  EXPECT_EQ(C_CharacterController::_get->m_idCharacter, id);
  EXPECT_EQ(C_Sound::_get->ma_bg->clip(), C_Sound::_get->ma_bgClip[0]);
  run(1.1f);
  EXPECT_TRUE(unlocked());
  for (E_Button b : {E_Button::settings, E_Button::arrowLeft, E_Button::arrowRight, E_Button::quit})
    EXPECT_TRUE(buttonShown(b)) << buttonName(b);
  // No photo in the album and no gift due.
  EXPECT_FALSE(buttonShown(E_Button::albom));
  EXPECT_FALSE(buttonShown(E_Button::gift));
  // The hands come down onto the table and the client steps in front of it.
  run(2);
  EXPECT_TRUE(client(id)->ma_anim->isState("Put_Hands"));
  EXPECT_FLOAT_EQ(client(id)->transform().localPosition().z, C_Character::kFrontZ);
}

TEST_F(StartLevelTest, AlbumButtonAndGiftCalendarFollowWhatTheyAnswer) {
  int opened = 0;
  C_MG_Start::seams().albomCheckImage = [] { return true; };
  C_MG_Start::seams().giftCheckDone = [] { return true; };
  C_MG_Start::seams().giftActivWindow = [&](bool) { ++opened; };
  C_MG_Start::seams().giftButtonDue = [] { return true; };
  run(1.1f);
  EXPECT_EQ(opened, 1);  // the calendar opens instead of the HUD
  EXPECT_FALSE(buttonShown(E_Button::settings));
  EXPECT_FALSE(unlocked());
  start->f_CloseGift();  // the calendar closed
  EXPECT_TRUE(buttonShown(E_Button::albom));
  EXPECT_TRUE(buttonShown(E_Button::gift));
  EXPECT_TRUE(unlocked());
  C_GameManenger::f_ChoiseLevel(E_Levels::start);
  run(3.5f);
  EXPECT_EQ(opened, 1);  // only on the first opening in a run
  EXPECT_TRUE(buttonShown(E_Button::albom));
  EXPECT_TRUE(unlocked());
}

TEST_F(StartLevelTest, ArrowsChangeTheClientWrappingAroundBothEnds) {
  struct Case {
    int from;
    E_Button arrow;
    int to;
  };
  const int last = int(start->c_character.size()) - 1;
  ASSERT_GE(last, 1);
  for (Case c : {Case{last, E_Button::arrowRight, 0}, Case{0, E_Button::arrowLeft, last},
                 Case{0, E_Button::arrowRight, 1}, Case{1, E_Button::arrowLeft, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.from << " " << buttonName(c.arrow));
    openWith(c.from);
    press(c.arrow);
    run(0.1f);
    EXPECT_FALSE(unlocked());
    ASSERT_TRUE(settle());
    run(1.2f);  // the old client is off stage a second after it started walking
    EXPECT_EQ(start->m_idCharacter, c.to);
    EXPECT_EQ(C_CharacterController::_get->m_idCharacter, c.to);
    EXPECT_EQ(clientsOnStage(), std::vector<int>{c.to});
    EXPECT_FLOAT_EQ(x(c.to), 0);
    EXPECT_TRUE(client(c.to)->mc_collider->enabled());
  }
}

TEST_F(StartLevelTest, WalksGoTheArrowsWay) {
  struct Case {
    E_Button arrow;
    float dir;  // the way both clients move: +1 to the right
  };
  for (Case c : {Case{E_Button::arrowRight, 1}, Case{E_Button::arrowLeft, -1}}) {
    SCOPED_TRACE(buttonName(c.arrow));
    openWith(1);
    int next = c.dir > 0 ? 2 : 0;
    float border = C_UI::f_GetBorder(c.dir < 0);  // where the old client leaves
    press(c.arrow);
    run(1.1f);  // hands up, then the walk off starts
    float a = x(1);
    run(0.3f);  // the new client enters from the other side
    EXPECT_EQ(c.dir * (x(1) - a) > 0, true) << "old client moves " << x(1) - a;
    float enter = x(next);
    EXPECT_GT(-c.dir * enter, std::abs(C_UI::f_GetBorder(c.dir > 0)));  // beyond the opposite edge
    run(0.2f);
    EXPECT_GT(c.dir * (x(next) - enter), 0.f);
    run(0.6f);
    EXPECT_GT(c.dir * x(1), std::abs(border));  // beyond the edge it walked to
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(x(next), 0);
  }
}

TEST_F(StartLevelTest, WithOneClientAnArrowMakesItLeaveAndWalkInAgain) {
  openWith(0);
  start->c_character.resize(1);
  press(E_Button::arrowRight);
  run(1.26f);
  EXPECT_GT(x(0), 0.05f);  // it walked out a little before it was called back
  ASSERT_TRUE(settle());
  run(2);
  EXPECT_EQ(start->m_idCharacter, 0);
  EXPECT_TRUE(client(0)->object().activeInHierarchy());
  EXPECT_FLOAT_EQ(x(0), 0);
  EXPECT_TRUE(client(0)->mc_collider->enabled());
  EXPECT_FALSE(C_Sound::_get->ma_loop->clip());  // the walking loop ended with the walk
}

TEST_F(StartLevelTest, AWalkingClientCannotBeTappedAndATapStartsClearHand) {
  openWith(2);
  press(E_Button::arrowLeft);
  run(1.3f);
  for (int i = 0; i < 3; ++i) {
    run(0.25f);
    tapClient(1);  // while it walks in
  }
  EXPECT_EQ(C_GameManenger::_get->e_nextLevel, E_Levels::start);
  ASSERT_TRUE(settle());
  run(0.5f);
  tapClient(1);
  EXPECT_FALSE(unlocked());
  EXPECT_EQ(C_GameManenger::_get->e_nextLevel, E_Levels::clearHand);
  EXPECT_FLOAT_EQ(client(1)->transform().localPosition().z, 0);
  run(3);
  EXPECT_EQ(shown(), "clearHand");
  EXPECT_TRUE(clientsOnStage().empty());
  // Back at the start screen the same client is shown again.
  C_GameManenger::f_ChoiseLevel(E_Levels::start);
  run(3.5f);
  EXPECT_EQ(clientsOnStage(), std::vector<int>{1});
}

TEST_F(StartLevelTest, ArrowsWiggleOnceShownAndStopAtAChangeOfClient) {
  run(1.6f);
  auto* left = static_cast<C_ButtonArrow*>(C_UI::_get->c_button[size_t(E_Button::arrowLeft)]);
  auto* right = static_cast<C_ButtonArrow*>(C_UI::_get->c_button[size_t(E_Button::arrowRight)]);
  run(0.5f);
  EXPECT_GT(left->mt_arrow->transform().localPosition().x, 0.01f);
  EXPECT_LT(right->mt_arrow->transform().localPosition().x, -0.01f);
  press(E_Button::arrowLeft);
  run(0.5f);
  EXPECT_FLOAT_EQ(left->mt_arrow->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(right->mt_arrow->transform().localPosition().x, 0);
}

TEST_F(StartLevelTest, EverySoundTheStartLevelPlaysIsLoaded) {
  C_Sound* s = C_Sound::_get;
  EXPECT_TRUE(s->ma_bgClip[0]);
  EXPECT_TRUE(s->ma_loopClip[0]);
  for (int id : {1, 6, 7, 8, 9, 10, 11, 15}) EXPECT_TRUE(s->ma_clikClip[size_t(id)]) << "click " << id;
  ASSERT_EQ(s->s_sound.size(), 5u);
  for (const S_CharacterSound& set : s->s_sound)
    for (int id : {0, 6}) EXPECT_TRUE(set.ma_characterClip[size_t(id)]) << set.ms_launge << " voice " << id;
}

TEST_F(StartLevelTest, CloudsDriftLeftAndReenterOnTheRightWithANewLook) {
  C_Sky* sky = C_Sky::mc_this;
  ASSERT_TRUE(sky);
  ASSERT_GE(sky->mt_cloud.size(), 2u);
  for (size_t i = 0; i < sky->mt_cloud.size(); ++i) {
    eng::Vec3 p = sky->mt_cloud[i]->transform().localPosition();
    EXPECT_FLOAT_EQ(p.z, -0.1f - 0.01f * float(i));
    EXPECT_GE(p.x, sky->m_pos.x);
    EXPECT_LE(p.x, sky->m_pos.y);
    EXPECT_GE(sky->m_speed[i], 0.07f);
    EXPECT_LE(sky->m_speed[i], 0.13f);
  }
  eng::Transform& t = sky->mt_cloud[1]->transform();
  float before = t.localPosition().x;
  run(0.5f);
  EXPECT_LT(t.localPosition().x, before);
  t.setLocalPosition({sky->m_pos.x + 0.001f, t.localPosition().y, t.localPosition().z});
  run(0.1f);
  eng::Vec3 p = t.localPosition();
  EXPECT_GT(p.x, sky->m_pos.y - 0.05f);
  EXPECT_GE(p.y, sky->m_pos.z);
  EXPECT_LE(p.y, sky->m_pos.w);
  EXPECT_FLOAT_EQ(p.z, -0.11f);
  float s = t.localScale().x;
  EXPECT_GE(s, 0.7f);
  EXPECT_LE(s, 1.f);
}

TEST_F(StartLevelTest, SunTiltsPulsesAndMovesItsRaysWithinItsRangesAcrossCycles) {
  C_Sun* sun = C_Sky::mc_this->c_sun;
  ASSERT_TRUE(sun && sun->mt_trans);
  ASSERT_FALSE(sun->mt_sunLight.empty());
  float lowTilt = 0, highTilt = 0, lowScale = 2, highScale = 0, lowRay = 1, highRay = 0;
  int cycles = 0;
  float last = sun->m_step;
  for (int i = 0; i < int(25 / 0.02f); ++i) {  // two and a half cycles of 10 s
    w.frame(0.02f);
    if (sun->m_step < last) ++cycles;
    last = sun->m_step;
    float tilt = sun->mt_trans->transform().localEuler().z;
    float scale = sun->mt_trans->transform().localScale().x;
    lowTilt = std::min(lowTilt, tilt), highTilt = std::max(highTilt, tilt);
    lowScale = std::min(lowScale, scale), highScale = std::max(highScale, scale);
    for (eng::Object* ray : sun->mt_sunLight) {
      float y = ray->transform().localPosition().y;
      lowRay = std::min(lowRay, y), highRay = std::max(highRay, y);
    }
  }
  EXPECT_EQ(cycles, 2);
  EXPECT_GE(lowTilt, -50.01f);
  EXPECT_LE(highTilt, 49.01f);
  EXPECT_GT(highTilt - lowTilt, 1.f);
  EXPECT_GE(lowScale, 0.999f);
  EXPECT_LE(highScale, 1.2f);
  EXPECT_GT(highScale, 1.05f);
  EXPECT_GE(lowRay, 0.0999f);
  EXPECT_LE(highRay, 0.1401f);
}

}  // namespace
