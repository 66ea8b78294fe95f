/*
 * Runs the preloader scene and follows it until the game scene takes over. Scene 0 holds the
 * preloader; scene 1 counts its loads and, in the default registration, samples the fader at that
 * moment. The client id answer lets the start finish, after which the game scene must wait for
 * both a dark cover and its own preparation.
 */
#include <gtest/gtest.h>

#include "service/core/tarn_preloader.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;

namespace {

class PreloaderTest : public svc_test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The base SetUp makes the world, so it has to run first. Without the template the start would
    // log an error and not report back.
    registerTemplate();
    world->registerScene(0, [](eng::World& w) { w.create("Preloader")->add<TarnPreloader>(); });
    world->registerScene(1, [this](eng::World& w) {
      ++gameLoads;
      faderBlackAtLoad = UI::Fader::Instance() && UI::Fader::Instance()->isFaderBlack();
      w.create("Game");
    });
  }
  int gameLoads = 0;
  bool faderBlackAtLoad = false;
};

TEST_F(PreloaderTest, StartsTheServiceThenLoadsTheGameBehindTheDarkFader) {
  world->loadSceneNow(0);
  frames(1);
  ASSERT_NE(TarnCenter::This(), nullptr);
  EXPECT_EQ(plugin->count("GetClientID"), 1);
  answerClientId();
  // Waits at most 40 frames, 4 seconds of world time, instead of relying on the exact length of
  // the fade.
  for (int i = 0; i < 40 && gameLoads == 0; ++i) frames(1);
  ASSERT_EQ(gameLoads, 1);
  EXPECT_TRUE(faderBlackAtLoad) << "the game scene loads once the cover is dark";
  EXPECT_EQ(world->sceneIndex(), 1);
  EXPECT_TRUE(logged("TarnPreloader: start result _INSTA", eng::LogLevel::info));
  EXPECT_NE(world->find("TarnCenter"), nullptr) << "the service object survives the scene load";
  EXPECT_EQ(world->find("Preloader"), nullptr);

  // The game clears the cover as it starts.
  int cleared = 0;
  UI::Fader::This()->StartingFrom50([&] { ++cleared; });
  frames(12);
  EXPECT_EQ(cleared, 1);

  world->loadSceneNow(0);
  frames(3);
  eng::Object* again = world->find("Preloader");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->activeSelf()) << "a preloader started after the service layer hides itself";
  frames(20);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_EQ(world->sceneIndex(), 0);
}

TEST_F(PreloaderTest, TheGameLoadsOnlyOnceItsPreparationIsDone) {
  int steps = 0;
  bool ready = false;
  // Registers scene 1 again, now with a preparation step that is polled until it returns true.
  world->registerScene(1, [this](eng::World& w) {
    ++gameLoads;
    w.create("Game");
  }, [&] {
    ++steps;
    return ready;
  });
  world->loadSceneNow(0);
  frames(1);
  EXPECT_EQ(steps, 0);
  answerClientId();
  for (int i = 0; i < 5 && steps == 0; ++i) frames(1);
  EXPECT_GT(steps, 0) << "the game scene starts preparing as soon as the start result arrives";
  frames(120);  // far beyond the darkening of the cover
  EXPECT_EQ(gameLoads, 0) << "an unprepared scene is not loaded";
  EXPECT_TRUE(UI::Fader::Instance()->isFaderBlack());
  // Only this flag changes, so the load that follows is due to it alone.
  ready = true;
  frames(3);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_EQ(world->sceneIndex(), 1);
}

}  // namespace
