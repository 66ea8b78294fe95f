/*
 * Keeps the screen's buttons, camera and edge anchors, and turns a button press into its action in
 * f_Clik. The static calls go through _get and give a neutral result, such as null or 0, while
 * there is no instance. f_Clik either starts an action that is expected to release the touch lock
 * when it is done, or releases the lock itself when there is nothing to start. Photo, gift and
 * character actions come in through hooks, so this code does not depend on them.
 */
#include "game/flow/c_ui.h"

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/services.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace salon {

using Tarn::SDK::EButtonResponse;

C_UI* C_UI::_get = nullptr;

C_UI::~C_UI() {
  if (_get == this) _get = nullptr;
}

C_UI::Hooks& C_UI::hooks() {
  // Created at first use, so hooks can be installed before a C_UI exists.
  static Hooks h;
  return h;
}

void C_UI::placeAnchors() {
  if (!mc_camera) return;
  float left = mc_camera->screenToWorld({0, 0}).x;
  if (mt_leftAnchor) {
    eng::Vec3 p = mt_leftAnchor->transform().position();
    mt_leftAnchor->transform().setPosition({left, 0, p.z});
  }
  if (mt_rightAnchor) {
    eng::Vec3 p = mt_rightAnchor->transform().position();
    // The right edge is the left one mirrored, which holds only for a camera centred on x = 0: a
    // left edge of -4.5 puts the right anchor at 4.5.
    mt_rightAnchor->transform().setPosition({-left, 0, p.z});
  }
  // Remembered so that update moves the anchors only when the size has changed.
  lastWidth_ = mc_camera->pixelWidth();
  lastHeight_ = mc_camera->pixelHeight();
}

void C_UI::f_Init() {
  if (!initialised_) {
    initialised_ = true;
    // Has to be set before f_InitButton, which returns early without it. The anchors are placed
    // once here, while the buttons are reset on every call.
    if (!_get) _get = this;
    placeAnchors();
  }
  f_InitButton();
}

void C_UI::update() {
  // The desktop window can be resized; the anchors follow the screen edges.
  if (mc_camera && (mc_camera->pixelWidth() != lastWidth_ || mc_camera->pixelHeight() != lastHeight_))
    placeAnchors();
}

void C_UI::f_InitButton() {
  if (!_get) return;
  for (C_Button* b : _get->c_button)
    if (b) b->f_Init();
}

void C_UI::f_ActivButton(E_Button _enum) {
  if (!_get) return;
  // The enum value is the index into c_button, so the two must keep the same order; an empty slot
  // is skipped.
  if (C_Button* b = _get->c_button[size_t(_enum)]) b->f_Activ(true);
}

void C_UI::f_DiactivButton(E_Button _enum) {
  if (!_get) return;
  if (C_Button* b = _get->c_button[size_t(_enum)]) b->f_Activ(false);
}

void C_UI::f_DiactivButtons() {
  if (!_get) return;
  for (C_Button* b : _get->c_button)
    if (b) b->f_Activ(false);
}

eng::Camera* C_UI::f_GetCamera() { return _get ? _get->mc_camera : nullptr; }

float C_UI::f_GetBorder(bool _left) {
  if (!_get) return 0;
  eng::Object* a = _left ? _get->mt_leftAnchor : _get->mt_rightAnchor;
  // A missing anchor gives 0, which a caller cannot tell from an anchor in the middle.
  return a ? a->transform().position().x : 0;
}

void C_UI::f_Clik(E_Button _enum) {
  auto unlock = [] { C_TouchController::f_DoneTouch(true); };
  switch (_enum) {
    case E_Button::quit: {
      auto* center = tarnCenter();
      if (!center) {
        unlock();
        return;
      }
      center->AppQuitTry([](EButtonResponse r) {
        if (r == EButtonResponse::_YES)
          if (auto* c = tarnCenter()) c->AppQuit();
        C_TouchController::f_DoneTouch(true);
      });
      return;
    }
    case E_Button::settings: {
      auto* center = tarnCenter();
      if (!center) {
        unlock();
        return;
      }
      center->LoadScenaSetting(
          [](bool _isStatus) {
            // False means the settings screen takes over, true that it has closed.
            if (auto* t = C_TouchController::_get) t->m_isWork = _isStatus;
            if (!C_Sound::_get) return;
            if (_isStatus) {
              // Must come before SetPauseOff, which decides by the m_isMusic value refreshed here.
              C_Sound::_get->UpdateChange();
              C_Sound::_get->SetPauseOff();
            } else {
              C_Sound::_get->SetPauseOn();
            }
          },
          [] { C_TouchController::f_DoneTouch(true); });
      return;
    }
    case E_Button::arrowLeft:
    case E_Button::arrowRight:
      if (hooks().choiseCharacter)
        hooks().choiseCharacter(_enum == E_Button::arrowLeft ? -1 : 1);
      else
        unlock();
      return;
    case E_Button::albom:
      // No unlock here: input is left as it is for the level change.
      C_GameManenger::f_ChoiseLevel(E_Levels::albom);
      return;
    case E_Button::backStart:
      C_GameManenger::f_ChoiseLevel(E_Levels::start);
      return;
    case E_Button::nextChoiseNail:
      if (C_GameManenger::_get && C_GameManenger::_get->a_usedLevel)
        C_GameManenger::_get->a_usedLevel->f_Click();
      else
        unlock();
      return;
    case E_Button::backHand:
      C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
      return;
    case E_Button::delite:
    case E_Button::save:
      if (hooks().photoSave)
        hooks().photoSave(_enum == E_Button::save);
      else
        unlock();
      return;
    case E_Button::gift:
      if (hooks().giftWindow)
        hooks().giftWindow();
      else
        unlock();
      return;
  }
  // Every case above returns, so only a value without a case gets here. It is logged, and input is
  // still released so the screen does not stay locked.
  eng::logError("C_UI: button %d has no action", int(_enum));
  unlock();
}

}  // namespace salon
