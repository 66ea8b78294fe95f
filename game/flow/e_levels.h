#pragma once
#include <cstdint>

namespace salon {

enum class E_Levels : int32_t { start = 0, clearHand = 1, choiseFinger = 2, workFinger = 3, albom = 4 };
constexpr int kLevelCount = 5;
const char* levelName(E_Levels l);

// HUD buttons; the value is the index in the HUD's button array (2 is unused).
enum class E_Button : int32_t {
  quit = 0,
  settings = 1,
  arrowLeft = 3,
  arrowRight = 4,
  albom = 5,
  backStart = 6,
  nextChoiseNail = 7,
  backHand = 8,
  delite = 9,
  save = 10,
  gift = 11,
};
constexpr int kButtonSlots = 12;
const char* buttonName(E_Button b);

}  // namespace salon
