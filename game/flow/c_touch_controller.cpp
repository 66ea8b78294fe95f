/*
 * Gives the screen to one finger and one object at a time. update hands a new press to hitTest,
 * which stores the object returned by f_Down in c_touch, and then sends it the drags and the up of
 * the finger in m_fingerId. Two separate flags gate this: m_clik is set through f_DoneTouch, and
 * m_isWork is switched directly by the fader's ad callback and the settings screen. Both must be
 * true, and as m_clik begins false, no touch is handled before the first f_DoneTouch(true).
 */
#include "game/flow/c_touch_controller.h"

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_ui.h"
#include "platform/app/runner.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace salon {

C_TouchController* C_TouchController::_get = nullptr;

C_TouchController::C_TouchController() {
  // Set on construction, so the static calls work before awake or any f_Init.
  if (!_get) _get = this;
}

C_TouchController::~C_TouchController() {
  if (_get == this) _get = nullptr;
}

void C_TouchController::awake() {
  auto& in = eng::input();
  // The handlers capture this, so the ids are kept and onDestroy must disconnect them.
  pauseId_ = in.onPause.connect([this] { f_LoseApplication(); });
  focusId_ = in.onFocus.connect([this](bool focused) {
    if (!focused) f_LoseApplication();
  });
  quitId_ = in.onQuit.connect([this] { f_LoseApplication(); });
}

void C_TouchController::onDestroy() {
  auto& in = eng::input();
  in.onPause.disconnect(pauseId_);
  in.onFocus.disconnect(focusId_);
  in.onQuit.disconnect(quitId_);
}

void C_TouchController::f_DoneTouch(bool _clik) {
  if (!_get) return;
  _get->c_touch = nullptr;
  _get->m_fingerId = -1;
  _get->m_clik = _clik;
  if (_clik && C_GameManenger::_get && C_GameManenger::_get->a_usedLevel) eng::noteInteractive();
}

void C_TouchController::f_LoseApplication() {
  if (c_touch) {
    I_Touch* t = c_touch;
    // Cleared before the call so that a pause followed by a loss of focus sends only one up.
    c_touch = nullptr;
    t->f_Up({0, 0});
  }
}

eng::Vec2 C_TouchController::toWorld(eng::Vec2 screen) const {
  eng::Camera* cam = C_UI::f_GetCamera();
  // With no camera the screen position is passed on unchanged.
  return cam ? cam->screenToWorld(screen).xy() : screen;
}

bool C_TouchController::hitTest(eng::Vec2 screen) {
  eng::Vec2 world = toWorld(screen);
  eng::physics::Hit2D hit = eng::physics::raycast(world, {0, 0}, 0);
  // While an object is held, a second finger cannot take another.
  if (c_touch || !hit) return false;
  I_Touch* target = hit.collider->object().get<I_Touch>();
  if (!target) return false;
  // f_Down chooses who gets the drags and the up: it may return another object, or null to receive
  // neither. The press counts as taken in each case.
  c_touch = target->f_Down(world);
  return true;
}

void C_TouchController::update() {
  if (!m_isWork || !m_clik) return;
  const auto& touches = eng::input().touches();
  for (const eng::Touch& t : touches) {
    // A press may lock input; the rest of this frame's touches then wait.
    if (!m_isWork || !m_clik) break;
    switch (t.phase) {
      case eng::TouchPhase::began: {
        if (hitTest(t.position)) m_fingerId = t.fingerId;
        break;
      }
      case eng::TouchPhase::moved:
      case eng::TouchPhase::stationary:
        if (t.fingerId == m_fingerId && c_touch) c_touch->f_Drag(toWorld(t.position));
        break;
      case eng::TouchPhase::ended:
        if (t.fingerId == m_fingerId) {
          m_time = 1;
          if (c_touch) {
            c_touch->f_Up(toWorld(t.position));
            c_touch = nullptr;
          }
          m_fingerId = -1;
        }
        break;
      case eng::TouchPhase::cancelled:
        break;
    }
  }
  if (touches.empty() && m_clik && m_isWork) {
    // Counts down only while no finger is down: from 1 at half speed, it takes about two seconds
    // after a release. From then on f_DoneTouch runs in every idle frame and drops whatever touch
    // was left over.
    if (m_time > 0) m_time -= eng::time().dt() * 0.5f;
    if (m_time <= 0) f_DoneTouch(true);
  }
}

}  // namespace salon
