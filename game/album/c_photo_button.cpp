/*
 * Passes a press on to the registered photo, if any.
 */
#include "game/album/c_photo_button.h"

#include "game/album/c_photo.h"

namespace salon {

I_Touch* C_PhotoButton::f_Down(eng::Vec2) {
  if (C_Photo::_get) C_Photo::_get->f_Screen();
  return this;
}

}  // namespace salon
