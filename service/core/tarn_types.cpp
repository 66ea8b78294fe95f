/*
 * Turns a start result into its enumerator's name, with "?" for a number outside the enum.
 */
#include "service/core/tarn_types.h"

namespace Tarn::SDK {

const char* ToString(ETarnResult r) {
  switch (r) {
    case ETarnResult::_INSTA: return "_INSTA";
    case ETarnResult::_ALREADY_INSTALLED: return "_ALREADY_INSTALLED";
    case ETarnResult::_ERROR: return "_ERROR";
  }
  return "?";
}

}  // namespace Tarn::SDK
