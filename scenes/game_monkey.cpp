/*
 * Drives the game with seeded random touches and watches for input that stays locked. Once a frame
 * its input hook sorts the live touch areas into targets and forbidden ones, lets the monkey step
 * on that view and injects the events it returns, then calls the hook that was there before, so
 * the touches are in place by then. The level log, the lock watch and the gesture count keep their
 * state in one MonkeyRun, held from installation on.
 */
#include "scenes/game_monkey.h"

#include <memory>

#include "game/flow/c_ui.h"
#include "platform/app/app.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/monkey.h"
#include "platform/io/files.h"
#include "scenes/game_script_host.h"
#include "service/settings/frame_parent_control.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

namespace UI = Tarn::SDK::UI;

constexpr float kLockLimit = 10;        // seconds of game time
constexpr float kSettingsWeight = 0.03f;  // the gate stops a child, but its screens slow the run down
constexpr float kMargin = 3;            // pixels around a forbidden button (rounding of touch positions)

// Walks up the parents, starting with o itself. A null root gives false, so a button that does not
// exist matches no touch area.
bool within(const Object* o, const Object* root) {
  for (; o && root; o = o->parent())
    if (o == root) return true;
  return false;
}

Object* hudButton(E_Button which) {
  if (!C_UI::_get) return nullptr;
  C_Button* b = C_UI::_get->c_button[size_t(which)];
  return b ? &b->object() : nullptr;
}

MonkeyView gameView() {
  MonkeyView v;
  auto screen = app::screenSize();
  v.width = float(screen.width);
  v.height = float(screen.height);
  Object* quit = hudButton(E_Button::quit);
  Object* settings = hudButton(E_Button::settings);
  UI::FrameParentControl* gate = UI::FrameParentControl::This();
  UI::ButtonFrameParentControl* answer = gate ? gate->AnswerButton() : nullptr;
  Object* answerObject = answer ? &answer->object() : nullptr;
  for (const TouchArea& a : touchAreas()) {
    ScreenRect r{a.x, a.y, a.w, a.h};
    if (within(a.object, quit) || within(a.object, answerObject)) {
      // The margin widens the area on every side: one at 100, 50 of 40 by 20 becomes 97, 47 of 46
      // by 26. It is not offered as a target as well.
      v.forbidden.push_back({r.x - kMargin, r.y - kMargin, r.w + 2 * kMargin, r.h + 2 * kMargin});
      continue;
    }
    v.targets.push_back({r, within(a.object, settings) ? kSettingsWeight : 1.f});
  }
  return v;
}

struct MonkeyRun {
  Monkey monkey;
  GameScriptHost host;
  uint64_t gestures = 0;
  std::string level;
  float lockedFor = 0;
  uint64_t lockedSince = 0;
  bool lockReported = false;

  explicit MonkeyRun(uint64_t seed) : monkey(seed) {}

  // The lock watch and the level log run even while a script plays; only the touches wait for its
  // end.
  void frame(World& world) {
    watchLock(world);
    if (std::string shown = host.level(); shown != level) {
      level = shown;
      logInfo("monkey: frame %llu: level %s", (unsigned long long)world.time().frame(), level.c_str());
    }
    if (scriptRunning()) return;
    for (const MonkeyEvent& e : monkey.step(gameView())) Monkey::inject(e);
    if (monkey.gestures() != gestures) {
      gestures = monkey.gestures();
      logInfo("monkey: frame %llu: %s", (unsigned long long)world.time().frame(), monkey.gesture().c_str());
    }
  }

  void watchLock(World& world) {
    // Before the first level there is nothing to unlock.
    if (host.inputUnlocked() || host.level() == "none") {
      lockedFor = 0;
      lockReported = false;
      return;
    }
    // Zero marks the first locked frame. Time then adds up by dt, so at 1/60 s a frame the error
    // comes after about 600 frames. Unlocking resets the sum and the flag, so a later lock is
    // reported again.
    if (lockedFor == 0) lockedSince = world.time().frame();
    lockedFor += world.time().dt();
    if (lockedFor > kLockLimit && !lockReported) {
      lockReported = true;
      logError("monkey: input locked for %.0f s of game time since frame %llu on level %s", double(kLockLimit),
               (unsigned long long)lockedSince, host.level().c_str());
    }
  }
};

std::unique_ptr<MonkeyRun> g_monkey;

}  // namespace

bool installMonkey(World& world, const Options& options, std::string& error) {
  // A recording already under way is kept. Otherwise one must start here, or nothing is installed.
  if (!input().recording()) {
    std::string path = dataDir() + "/monkey-" + std::to_string(options.monkeySeed) + ".rec";
    if (!input().startRecording(path, error)) {
      error = "--monkey: " + error;
      return false;
    }
    logInfo("monkey: recording touches to %s", path.c_str());
  }
  // Every way out of the game is kept from the monkey; should one be reached, it opens nothing.
  app::setUrlOpener([](const std::string& url) {
    logError("monkey: refused to open an outside address: %s", logSafe(url).c_str());
    return false;
  });
  g_monkey = std::make_unique<MonkeyRun>(options.monkeySeed);
  logInfo("monkey: seed %llu", options.monkeySeed);
  auto inner = world.onInput;
  world.onInput = [&world, inner] {
    if (g_monkey) g_monkey->frame(world);
    if (inner) inner();
  };
  return true;
}

}  // namespace scenes
