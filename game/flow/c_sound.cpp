/*
 * Plays sounds by clip id on a few fixed sources. UpdateChange copies the service layer's switches
 * and language into m_isMusic, m_isSound and m_idLaunge, and the play calls check those copies, so
 * a changed setting counts only after it has run. The static calls do nothing until f_Init has set
 * _get.
 */
#include "game/flow/c_sound.h"

#include "game/flow/services.h"
#include "platform/core/log.h"

namespace salon {

C_Sound* C_Sound::_get = nullptr;
bool C_Sound::m_isMusic = true;
bool C_Sound::m_isSound = true;

C_Sound::~C_Sound() {
  if (_get == this) _get = nullptr;
}

template <class T>
T C_Sound::at(const std::vector<T>& v, int id) {
  // A bad id is logged and yields null, which callers then set as the clip. T must therefore be a
  // type that can be made from nullptr.
  if (id < 0 || id >= int(v.size())) {
    eng::logError("C_Sound: no clip with id %d", id);
    return nullptr;
  }
  return v[size_t(id)];
}

void C_Sound::f_Init() {
  if (!_get) _get = this;
  UpdateChange();
}

void C_Sound::UpdateChange() {
  if (auto* c = tarnCenter()) {
    m_isMusic = c->GetMusic();
    m_isSound = c->GetSound();
  }
  // The settings screen can change the language too: the voices follow it when it closes.
  m_idLaunge = 0;
  // With no service the value is 10, which has no case and so keeps voice set 0; a language of 30
  // picks set 1.
  int language = tarnCenter() ? tarnCenter()->GetLanguage() : 10;
  switch (language) {
    case 15: m_idLaunge = 4; break;
    case 30: m_idLaunge = 1; break;
    case 34: m_idLaunge = 3; break;
    case 38: m_idLaunge = 2; break;
    default: break;
  }
}

void C_Sound::SetPauseOn() {
  if (ma_bg) ma_bg->pause();
}

void C_Sound::SetPauseOff() {
  if (!m_isMusic || !ma_bg) return;
  // f_StopSoundAll takes the clip away, so a resume with no track chosen since then falls back to
  // track 0.
  if (!ma_bg->clip()) ma_bg->setClip(at(ma_bgClip, 0));
  ma_bg->play();
}

void C_Sound::f_BG(int _idBG) {
  // With music off the request is dropped, not kept for later.
  if (!_get || !m_isMusic || !_get->ma_bg) return;
  _get->ma_bg->setClip(at(_get->ma_bgClip, _idBG));
  _get->ma_bg->play();
}

void C_Sound::f_Clik(int _idClik) {
  if (!_get || !m_isSound || !_get->ma_clik) return;
  eng::AudioSource* src = _get->ma_clik;
  // The second source lets two clicks overlap; when both are busy the newer click replaces the one
  // on the second.
  if (src->isPlaying() && _get->ma_clik_2) src = _get->ma_clik_2;
  src->setClip(at(_get->ma_clikClip, _idClik));
  src->play();
}

void C_Sound::f_Character(int _idSound) {
  if (!_get || !m_isSound || !_get->ma_character) return;
  int set = _get->m_idLaunge;
  if (set < 0 || set >= int(_get->s_sound.size())) return;
  _get->ma_character->setClip(at(_get->s_sound[size_t(set)].ma_characterClip, _idSound));
  _get->ma_character->play();
}

void C_Sound::f_Loop(int _idSound, bool _work) {
  if (!_get || !m_isSound || !_get->ma_loop) return;
  eng::AudioSource* loop = _get->ma_loop;
  if (!_work) {
    loop->setClip(nullptr);
    return;
  }
  // Repeated calls do not restart the loop, and another id is ignored until the running one is
  // stopped.
  if (loop->isPlaying()) return;
  loop->setClip(at(_get->ma_loopClip, _idSound));
  loop->loop = true;
  loop->play();
}

void C_Sound::f_StopSoundAll() {
  if (!_get) return;
  if (_get->ma_bg) _get->ma_bg->setClip(nullptr);
  for (eng::AudioSource* s : {_get->ma_clik, _get->ma_clik_2, _get->ma_character, _get->ma_loop})
    if (s) s->setClip(nullptr);
}

}  // namespace salon
