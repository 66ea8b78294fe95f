/*
 * Keeps one thumbnail's look in step with its slot and reports a press to the album. f_Init sets
 * the resting look, f_Activ binds slot and photo, and f_SetFrame swaps the design. f_Work leaves
 * the lift itself to the base class.
 */
#include "game/album/c_scroll_buttom_frame_albom.h"

#include "game/album/c_mg_albom.h"
#include "game/flow/c_sound.h"

namespace salon {

C_ScrollButtomFrameAlbom::C_ScrollButtomFrameAlbom() {
  m_restShadow = 1.07f;
  m_liftShadow = 1.0f;
  m_hoverShadow = 1.0f;  // the shadow stays still while the thumbnail bobs
}

void C_ScrollButtomFrameAlbom::f_Init(int) {
  trans().setLocalPosition({0, 0, 0});
  trans().setLocalScale({kScale, kScale, 1});
  if (mt_shadow) {
    mt_shadow->transform().setLocalScale({m_restShadow, m_restShadow, 1});
    mt_shadow->transform().setLocalPosition({0, -0.01f, 0.1f});
  }
  object().setActive(true);
}

void C_ScrollButtomFrameAlbom::f_Activ(const eng::SpritePtr& _sprite, int _id) {
  m_id = _id;
  if (ms_image) ms_image->sprite = _sprite;
  if (!_sprite) {
    // A hidden thumbnail keeps no lift for when it shows again.
    stopAllRoutines();
    m_work = false;
    trans().setLocalPosition({0, 0, 0});
    if (mt_shadow) mt_shadow->transform().setLocalScale({m_restShadow, m_restShadow, 1});
  }
  object().setActive(bool(_sprite));
}

void C_ScrollButtomFrameAlbom::f_SetFrame(const eng::SpritePtr& _sprite) {
  if (ms_frame) ms_frame->sprite = _sprite;
}

void C_ScrollButtomFrameAlbom::f_Work(bool _work) {
  if (!object().activeSelf()) return;
  C_ScrollButtonLift::f_Work(_work);
}

void C_ScrollButtomFrameAlbom::f_Clik() {
  C_Sound::f_Clik(16);
  // The wired album wins; the global one is the fallback.
  C_MG_Albom* a = c_mg ? c_mg : C_MG_Albom::_get;
  if (a) a->f_ChoiseImg(m_id);
}

}  // namespace salon
