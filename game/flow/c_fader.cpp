/*
 * Drives one fade from update. While m_isOn is set m_step climbs, the stored callback runs once at
 * full black, and update then stays off until the closed callback clears m_isOn and lets m_step
 * fall to 0. Whether the callback is still held tells a fade on its way from one that has already
 * handed over.
 */
#include "game/flow/c_fader.h"

#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/flow/services.h"
#include "platform/core/world.h"

namespace salon {

using Tarn::SDK::Ads::EAdUnitStatus;

void C_Fader::setAlpha(float a) {
  if (m_spRen) m_spRen->color = {0, 0, 0, a};
}

void C_Fader::f_Init() {
  setAlpha(0);
  if (m_spRen) m_spRen->object().setActive(false);
}

void C_Fader::f_Show(f_ActivWorkFader _onFader) {
  mf_activWorkFader = std::move(_onFader);
  m_step = 0;
  m_isOn = true;
  if (m_spRen) m_spRen->object().setActive(true);
}

void C_Fader::f_Cancel() {
  // At full black the callback has been taken, so a cancel from then on changes nothing and the
  // cover stays until closed runs.
  if (!m_isOn || !mf_activWorkFader) return;
  mf_activWorkFader = nullptr;
  m_isOn = false;
}

void C_Fader::update() {
  float dt = eng::time().dt();
  if (m_isOn) {
    if (m_step < 1) {
      m_step += dt;
      setAlpha(ac_color.evaluate(m_step));
    } else if (mf_activWorkFader) {
      // Runs one update after m_step passes 1: a step of 0.98 plus a dt of 0.03 gives 1.01, and
      // the next update comes here.
      onFullBlack();
    }
    return;
  }
  if (m_step > 0) {
    m_step -= dt;
    setAlpha(ac_color.evaluate(m_step));
    if (m_step <= 0) {
      m_step = 0;
      setAlpha(0);
      if (m_spRen) m_spRen->object().setActive(false);
    }
  }
}

void C_Fader::onFullBlack() {
  C_Sound::f_StopSoundAll();
  setAlpha(1);
  f_ActivWorkFader work = std::move(mf_activWorkFader);
  // Emptied before the call so that a later update cannot run the same work again.
  mf_activWorkFader = nullptr;
  work();
  C_UI::f_InitButton();
  setEnabled(false);
  waiting_ = true;

  auto beforeShow = [](bool _isBeforeShowing) {
    if (auto* t = C_TouchController::_get) t->m_isWork = !_isBeforeShowing;
    if (!C_Sound::_get) return;
    if (_isBeforeShowing)
      C_Sound::_get->SetPauseOn();
    else
      C_Sound::_get->SetPauseOff();
  };
  auto closed = [this](EAdUnitStatus) {
    waiting_ = false;
    m_isOn = false;
    setEnabled(true);
  };
  if (auto* ads = tarnAds())
    ads->InterstitialShow(beforeShow, closed);
  else
    closed(EAdUnitStatus::_NOT_USED);  // without an ads service the screen must still clear
}

}  // namespace salon
