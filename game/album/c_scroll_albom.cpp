#include "game/album/c_scroll_albom.h"

#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"

namespace salon {

void C_ScrollAlbom::f_Activ(bool _activ) {
  // Counted from a fresh layout: thumbnails shown since the last one count too.
  f_Reset();
  int shown = c_siseFilter ? c_siseFilter->f_GetActivButton() : 0;
  m_work = true;
  if (shown <= 3) {
    m_work = false;
    // A glide left over from a longer list must not carry the few thumbnails away.
    if (c_scrollMuve) c_scrollMuve->m_inertiaDistance = 0;
    if (shown < 1) {
      _activ = false;
    } else {
      eng::Vec3 p = trans().localPosition();
      trans().setLocalPosition({m_pos[size_t(shown - 1)], p.y, p.z});
    }
  }
  C_Scroll::f_Activ(_activ);
}

void C_ScrollAlbom::f_Reset() {
  eng::Object* content = nullptr;
  if (c_scrollMuve) content = c_scrollMuve->mt_trans ? c_scrollMuve->mt_trans : &c_scrollMuve->object();
  if (!content) {
    C_Scroll::f_Reset();
    return;
  }
  eng::Vec3 p = content->transform().localPosition();
  content->transform().setLocalPosition({c_scrollMuve->m_minMaxPos.y, p.y, p.z});
  C_Scroll::f_Reset();
  content->transform().setLocalPosition(p);
}

void C_ScrollAlbom::f_Drag(eng::Vec2 _pos) {
  if (m_work) C_Scroll::f_Drag(_pos);
}

}  // namespace salon
