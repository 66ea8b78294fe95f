/*
 * Turns level and HUD button values into fixed text names. Both functions are plain switches over
 * string literals, so the returned pointers stay valid for the whole run and must not be freed. A
 * value outside the enum, such as 2 cast to E_Button, yields "?" rather than null.
 */
#include "game/flow/e_levels.h"

namespace salon {

const char* levelName(E_Levels l) {
  switch (l) {
    case E_Levels::start: return "start";
    case E_Levels::clearHand: return "clearHand";
    case E_Levels::choiseFinger: return "choiseFinger";
    case E_Levels::workFinger: return "workFinger";
    case E_Levels::albom: return "albom";
  }
  return "?";
}

const char* buttonName(E_Button b) {
  switch (b) {
    case E_Button::quit: return "quit";
    case E_Button::settings: return "settings";
    case E_Button::arrowLeft: return "arrowLeft";
    case E_Button::arrowRight: return "arrowRight";
    case E_Button::albom: return "albom";
    case E_Button::backStart: return "backStart";
    case E_Button::nextChoiseNail: return "nextChoiseNail";
    case E_Button::backHand: return "backHand";
    case E_Button::delite: return "delite";
    case E_Button::save: return "save";
    case E_Button::gift: return "gift";
  }
  return "?";
}

}  // namespace salon
