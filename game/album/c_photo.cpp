#include "game/album/c_photo.h"

#include "platform/core/log.h"

namespace salon {

C_Photo* C_Photo::_get = nullptr;

void C_Photo::f_Init() {
  if (!_get) _get = this;
}

void C_Photo::f_Screen() { eng::logInfo("photo: capture is not built yet"); }

void C_Photo::f_Save(bool) {}

}  // namespace salon
