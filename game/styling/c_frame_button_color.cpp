/*
 * Reports a press to the palette by swatch id and switches the swatch between its two looks.
 */
#include "game/styling/c_frame_button_color.h"

#include "game/flow/c_sound.h"
#include "game/styling/c_frame_color.h"

namespace salon {

I_Touch* C_FrameButtonColor::f_Down(eng::Vec2) {
  C_Sound::f_Clik(0);
  if (c_frame) c_frame->f_SetUsedButton(m_id);
  return this;
}

void C_FrameButtonColor::f_SetUsed(eng::Color _color, bool _used) {
  if (mg_pbj[0]) mg_pbj[0]->setActive(!_used);
  if (mg_pbj[1]) mg_pbj[1]->setActive(_used);
  // An unused swatch keeps its previous tint.
  if (_used && ms_color) ms_color->color = _color;
}

}  // namespace salon
