#pragma once
// For tests of levels in the whole game scene: the scene built in a fresh world at 1280x720 with the
// service layer answered at once and an empty in-memory settings store, and touches given to the
// touch controller at world points through the platform's input path.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/touch_replay.h"
#include "platform/io/settings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"

namespace testsupport {

class GameSceneTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    eng::app::setScreenSize(1280, 720);
    eng::openSettings("");
    eng::input().reset();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    w.setFixedDt(kDt);
    w.onInput = [this] { eng::input().beginFrame(w.time().frame()); };
    svc.created = true;
    scenes::buildGame(w);
    w.frame(kDt);
  }
  void TearDown() override {
    eng::input().reset();
    eng::setLogSink({});
  }

  void run(float s) {
    for (int i = 0; i < int(s / kDt + 0.5f); ++i) w.frame(kDt);
  }
  bool unlocked() const { return salon::C_TouchController::_get->m_clik && salon::C_TouchController::_get->m_isWork; }
  // Runs until `level` is shown with input unlocked (at most s seconds).
  bool settleOn(salon::A_Level* level, float s = 8) {
    for (int i = 0; i < int(s / kDt); ++i) {
      if (unlocked() && salon::C_GameManenger::_get->a_usedLevel == level) return true;
      w.frame(kDt);
    }
    return false;
  }
  std::string shown() const {
    auto* m = salon::C_GameManenger::_get;
    if (!m || !m->a_usedLevel) return "none";
    for (int i = 0; i < salon::kLevelCount; ++i)
      if (m->a_levels[size_t(i)] == m->a_usedLevel) return salon::levelName(salon::E_Levels(i));
    return "?";
  }
  bool buttonShown(salon::E_Button b) const {
    salon::C_Button* button = salon::C_UI::_get->c_button[size_t(b)];
    return button && button->object().activeSelf();
  }

  // One finger: down at the first point, through the others one frame apart, up two frames after the
  // last; then a few frames for the touch to be handled.
  void stroke(const std::vector<eng::Vec3>& worldPoints) {
    eng::Camera* cam = salon::C_UI::f_GetCamera();
    std::ostringstream lines;
    uint64_t f = w.time().frame() + 1;
    for (size_t i = 0; i < worldPoints.size(); ++i) {
      eng::Vec2 p = cam->worldToScreen(worldPoints[i]);
      const char* phase = i == 0 ? "began" : "moved";
      lines << f++ << " 0 " << phase << " " << p.x << " " << p.y << "\n";
    }
    eng::Vec2 last = cam->worldToScreen(worldPoints.back());
    lines << f + 1 << " 0 ended " << last.x << " " << last.y << "\n";
    std::string err;
    auto replay = eng::TouchReplay::parse(lines.str(), "stroke", err);
    ASSERT_TRUE(replay) << err;
    eng::input().setReplay(std::make_shared<eng::TouchReplay>(*replay));
    for (size_t n = 0; n < worldPoints.size() + 4; ++n) w.frame(kDt);
  }
  // A finger down and up two frames later.
  void tapAt(eng::Vec3 world) { stroke({world}); }
  // At the centre of the object's touch area (its position when it has none).
  static eng::Vec3 centreOf(eng::Object* o) {
    if (auto* c = o->get<eng::BoxCollider2D>()) {
      eng::Vec3 k[4];
      c->worldCorners(k);
      return (k[0] + k[2]) * 0.5f;
    }
    return o->transform().position();
  }
  void tap(eng::Object* o) { tapAt(centreOf(o)); }

  salon::testing::ServiceDouble svc;
  eng::World w;
};

}  // namespace testsupport
