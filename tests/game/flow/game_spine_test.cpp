/*
 * Plays the whole game scene against a double of the service layer and checks how start-up, level
 * changes, ads, buttons and sound work together. A test sets up svc, calls build, lets frames pass
 * with run and then asks for a level through f_ChoiseLevel or presses a button through
 * C_UI::f_Clik. Requests the game makes are counted in svc.calls, and answers the double holds
 * back are given by the test. The static _get pointers lead to the current game objects, so they
 * are read after build.
 */
#include <gtest/gtest.h>

#include "game/flow/c_fader.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/settings.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"

using namespace salon;
using namespace salon::testing;

namespace {

class GameSpineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::app::setScreenSize(1280, 720);
    eng::openSettings("");
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    w.setFixedDt(0.02f);
  }
  void TearDown() override { eng::setLogSink({}); }

  // Kept out of SetUp so that a test can change the service's answers before the game starts and
  // asks for them.
  void build() { scenes::buildGame(w); }
  void run(float seconds) {
    for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) w.frame(0.02f);
  }
  // Names the shown level by finding it in a_levels. Gives "none" before a level has opened and
  // "?" for a level that is not in the list.
  std::string shown() {
    auto* m = C_GameManenger::_get;
    if (!m || !m->a_usedLevel) return "none";
    for (int i = 0; i < kLevelCount; ++i)
      if (m->a_levels[size_t(i)] == m->a_usedLevel) return levelName(E_Levels(i));
    return "?";
  }
  bool buttonShown(E_Button b) {
    C_Button* button = C_UI::_get->c_button[size_t(b)];
    return button && button->object().activeSelf();
  }

  // Declared before the world, so it is created first and destroyed last, and the game has its
  // service for as long as it lives.
  ServiceDouble svc;
  eng::World w;
};

TEST_F(GameSpineTest, FirstLevelOpensWithoutFadeOrInterstitialAfterTheServiceStarts) {
  svc.answerCreateAtOnce = false;
  build();
  run(0.1f);
  EXPECT_EQ(svc.calls.count("Create"), 1);
  EXPECT_EQ(shown(), "none");  // waiting for the service layer
  // The answer alone opens the level: no frame runs before the next check.
  svc.finishCreate(svc.pendingCreate);
  EXPECT_EQ(shown(), "start");
  EXPECT_FALSE(C_GameManenger::_get->c_fader->m_isOn);
  run(1);
  EXPECT_EQ(svc.calls.count("InterstitialShow"), 0);
  // The banner is asked for once the service fader has cleared, with its strip following the answer.
  std::vector<std::string> expected = {"Create", "StartingFrom50", "BannerShow", "BannerSetFon(true)"};
  std::vector<std::string> head(svc.calls.log.begin(), svc.calls.log.begin() + 4);
  // Only the first four calls are compared, in order; later ones do not matter here.
  EXPECT_EQ(head, expected);
  EXPECT_TRUE(C_TouchController::_get->m_clik);
  for (E_Button b : {E_Button::quit, E_Button::settings, E_Button::arrowLeft, E_Button::arrowRight})
    EXPECT_TRUE(buttonShown(b)) << buttonName(b);
  EXPECT_FALSE(buttonShown(E_Button::albom));  // the album holds no photo yet
  EXPECT_FALSE(buttonShown(E_Button::backStart));
}

TEST_F(GameSpineTest, ExistingServiceCentreStartsAtOnceAndErrorLeavesTheGameUnstarted) {
  svc.created = true;
  build();
  run(0.1f);
  EXPECT_EQ(svc.calls.count("Create"), 0);
  EXPECT_EQ(shown(), "start");

  ServiceDouble failing;
  failing.result = Tarn::SDK::ETarnResult::_ERROR;
  eng::World other;
  scenes::buildGame(other);
  other.frame(0.02f);
  EXPECT_EQ(failing.calls.count("Create"), 1);
  // The first game still exists, so _get may belong to it. Comparing the world makes sure that
  // only a start of the second game would fail the test.
  EXPECT_FALSE(C_GameManenger::_get && C_GameManenger::_get->started() && &C_GameManenger::_get->world() == &other);
}

TEST_F(GameSpineTest, EveryLaterChangeFadesThroughBlackWithExactlyOneInterstitial) {
  build();
  run(1.2f);  // the start level's opening has ended
  C_GameManenger::f_ChoiseLevel(E_Levels::clearHand);
  run(0.5f);
  EXPECT_FALSE(C_TouchController::_get->m_clik);  // the leaving routine locks input
  EXPECT_EQ(shown(), "start");
  // With the 0.5 s before it this makes 2.1 s, just past the 2 s after which the level is swapped
  // behind the black screen.
  run(1.6f);  // 1 s leaving + 1 s to black
  EXPECT_EQ(shown(), "clearHand");
  EXPECT_EQ(svc.calls.count("InterstitialShow"), 1);
  run(1.5f);
  EXPECT_EQ(C_GameManenger::_get->c_fader->m_step, 0.f);
  EXPECT_TRUE(C_TouchController::_get->m_clik);
  EXPECT_TRUE(buttonShown(E_Button::backStart));

  C_UI::f_Clik(E_Button::backStart);
  run(3.5f);
  EXPECT_EQ(shown(), "start");
  EXPECT_EQ(svc.calls.count("InterstitialShow"), 2);
}

TEST_F(GameSpineTest, TheRateDialogIsAskedForOnceAfterTheSecondClientVisit) {
  build();
  run(1);
  // Goes to a level and back to the start. Each way gets 3.5 s, enough for leaving, fading to
  // black and fading in again.
  auto visit = [&](E_Levels there) {
    C_GameManenger::f_ChoiseLevel(there);
    run(3.5f);
    C_GameManenger::f_ChoiseLevel(E_Levels::start);
    run(3.5f);
    EXPECT_EQ(shown(), "start");
  };
  visit(E_Levels::clearHand);
  visit(E_Levels::albom);  // looking at the album is no client visit
  EXPECT_EQ(svc.calls.count("RateApp"), 0);
  // The second visit that counts, so the dialog comes on this return. The third one below must not
  // ask again.
  visit(E_Levels::choiseFinger);
  EXPECT_EQ(svc.calls.count("RateApp"), 1);
  visit(E_Levels::clearHand);
  EXPECT_EQ(svc.calls.count("RateApp"), 1);
}

TEST_F(GameSpineTest, SecondRequestDuringAChangeSwitchesOnceToTheLastLevelAsked) {
  build();
  run(1);
  int opened = 0;
  C_GameManenger::f_ChoiseLevel(E_Levels::clearHand);
  run(1.5f);  // already fading
  C_GameManenger::f_ChoiseLevel(E_Levels::albom);
  // Watches 200 frames, 4 s, one by one. A look at the end alone would miss a short switch to
  // clearHand on the way to albom.
  for (int i = 0; i < 200; ++i) {
    std::string before = shown();
    w.frame(0.02f);
    if (shown() != before) ++opened;
  }
  EXPECT_EQ(shown(), "albom");
  EXPECT_EQ(opened, 1);  // start → albom, never clearHand
  EXPECT_EQ(svc.calls.count("InterstitialShow"), 1);
}

TEST_F(GameSpineTest, AskingForTheShownLevelReopensItFromItsOpening) {
  build();
  run(1.2f);
  C_GameManenger::f_ChoiseLevel(E_Levels::start);
  run(0.3f);
  // Shortly after the request the button may be hidden or still growing; either shows that the
  // level did not just stay open.
  EXPECT_FALSE(buttonShown(E_Button::settings) &&
               C_UI::_get->c_button[size_t(E_Button::settings)]->trans().localScale().x > 0.99f);
  run(3);
  EXPECT_EQ(shown(), "start");
  EXPECT_TRUE(buttonShown(E_Button::settings));
  EXPECT_EQ(svc.calls.count("InterstitialShow"), 1);
}

TEST_F(GameSpineTest, FaderStaysBlackWhileTheInterstitialIsUp) {
  // The ad stays up until the test closes it, so the wait on black can be made as long as needed.
  svc.ads.answerAtOnce = false;
  build();
  run(1);
  C_GameManenger::f_ChoiseLevel(E_Levels::clearHand);
  run(2.2f);
  auto* fader = C_GameManenger::_get->c_fader;
  ASSERT_EQ(svc.calls.count("InterstitialShow"), 1);
  EXPECT_FALSE(C_TouchController::_get->m_isWork);  // the ad covers the screen
  run(5);
  EXPECT_TRUE(fader->waitingForAd());
  EXPECT_EQ(fader->m_spRen->color.a, 1.f);
  svc.ads.closeInterstitial();
  EXPECT_TRUE(C_TouchController::_get->m_isWork);
  // The fade back takes about 1 s after the ad closes: at 0.5 s some black is left, at 1.1 s the
  // fader is switched off.
  run(0.5f);
  EXPECT_GT(fader->m_spRen->color.a, 0.f);
  run(0.6f);
  EXPECT_FALSE(fader->m_spRen->object().activeSelf());
}

TEST_F(GameSpineTest, QuitAndSettingsButtonsTalkToTheServiceCentre) {
  build();
  run(1);
  C_UI::f_Clik(E_Button::quit);
  ASSERT_TRUE(svc.center.pendingQuit);
  // Locks input by hand, so that the answer No has to be what unlocks it.
  C_TouchController::f_DoneTouch(false);
  svc.center.pendingQuit(Tarn::SDK::EButtonResponse::_NO);
  EXPECT_EQ(svc.calls.count("AppQuit"), 0);
  EXPECT_TRUE(C_TouchController::_get->m_clik);
  C_UI::f_Clik(E_Button::quit);
  svc.center.pendingQuit(Tarn::SDK::EButtonResponse::_YES);
  EXPECT_EQ(svc.calls.count("AppQuit"), 1);

  C_UI::f_Clik(E_Button::settings);
  ASSERT_TRUE(svc.center.settingClosed);
  svc.center.settingClosed(false);
  EXPECT_FALSE(C_TouchController::_get->m_isWork);
  // Changed while the settings are open and taken over when they close: music goes off, and
  // language 34 selects voice set 3.
  svc.center.music = false;
  svc.center.language = 34;
  svc.center.settingClosed(true);
  EXPECT_TRUE(C_TouchController::_get->m_isWork);
  EXPECT_FALSE(C_Sound::m_isMusic);
  EXPECT_EQ(C_Sound::_get->m_idLaunge, 3) << "the voices follow a language chosen in the settings";
  svc.center.settingDone();
  EXPECT_TRUE(C_TouchController::_get->m_clik);
}

TEST_F(GameSpineTest, VoiceSetFollowsTheServiceLanguage) {
  struct Case {
    int language, set;
  };
  svc.created = true;
  // Four languages have a voice set of their own; 10, 27 and 43 stand for the rest, which fall
  // back to set 0.
  for (Case c : {Case{15, 4}, Case{30, 1}, Case{34, 3}, Case{38, 2}, Case{10, 0}, Case{27, 0}, Case{43, 0}}) {
    svc.center.language = c.language;
    C_Sound s;
    // Cleared so that f_Init starts with no C_Sound left registered from the round before.
    C_Sound::_get = nullptr;
    s.f_Init();
    EXPECT_EQ(s.m_idLaunge, c.set) << c.language;
  }
}

TEST_F(GameSpineTest, SoundSwitchesGateMusicClicksAndLoops) {
  build();
  run(1);
  C_Sound* snd = C_Sound::_get;
  ASSERT_TRUE(snd);
  C_Sound::f_StopSoundAll();
  EXPECT_FALSE(snd->ma_bg->clip());
  snd->SetPauseOff();  // music on: track 0 comes back
  EXPECT_EQ(snd->ma_bg->clip(), snd->ma_bgClip[0]);

  C_Sound::m_isSound = true;
  C_Sound::f_Loop(2, true);
  EXPECT_EQ(snd->ma_loop->clip(), snd->ma_loopClip[2]);
  C_Sound::f_Loop(3, true);  // a playing loop is not replaced
  EXPECT_EQ(snd->ma_loop->clip(), snd->ma_loopClip[2]);
  C_Sound::m_isSound = false;
  C_Sound::f_Loop(2, false);  // sound off: the switch is tested first, the loop keeps playing
  EXPECT_EQ(snd->ma_loop->clip(), snd->ma_loopClip[2]);
  C_Sound::f_Clik(4);
  EXPECT_NE(snd->ma_clik->clip(), snd->ma_clikClip[4]);

  C_Sound::m_isMusic = false;
  // Emptied by hand, so a clip found afterwards could only come from f_BG ignoring the music
  // switch.
  snd->ma_bg->setClip(nullptr);
  C_Sound::f_BG(2);
  EXPECT_FALSE(snd->ma_bg->clip());
  // These switches are static and outlive the test, so they are turned on again for whatever runs
  // next.
  C_Sound::m_isMusic = C_Sound::m_isSound = true;
}

}  // namespace
