/*
 * Shows and hides a level through its object, which is made active before the opening routine is
 * started on it.
 */
#include "game/flow/a_level.h"

#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"

namespace salon {

void A_Level::f_Init() { object().setActive(false); }

A_Level* A_Level::f_Activ() {
  object().setActive(true);
  startRoutine(IEActiv(), "IEActiv");
  return this;
}

eng::Routine A_Level::IEDiactiv() {
  C_TouchController::f_DoneTouch(false);
  C_UI::f_DiactivButtons();
  co_await eng::seconds(1);
}

}  // namespace salon
