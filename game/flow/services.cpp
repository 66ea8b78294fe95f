/*
 * Holds the single service table, built empty on first use.
 */
#include "game/flow/services.h"

namespace salon {

GameServices& services() {
  static GameServices s;
  return s;
}

}  // namespace salon
