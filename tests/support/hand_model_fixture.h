#pragma once
// A world with the hand model built under "Game": settings in memory, the log quiet, 0.02 s frames.
// Fixtures that add to it call the base SetUp first and the base TearDown last.
#include <gtest/gtest.h>

#include <string>

#include "game/hand/c_character_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "scenes/hand_model.h"

namespace salon::testing {

class HandModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::openSettings("");
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    w.setFixedDt(0.02f);
    game = w.create("Game");
    built = scenes::buildHandModel(w, game);
    m = built.model;
  }
  void TearDown() override { eng::setLogSink({}); }
  // Runs frames for about `_seconds` of game time.
  void run(float _seconds) {
    for (int i = 0; i < int(_seconds / 0.02f + 0.5f); ++i) w.frame(0.02f);
  }

  eng::World w;
  eng::Object* game = nullptr;
  scenes::HandModel built;
  C_CharacterController* m = nullptr;
};

}  // namespace salon::testing
