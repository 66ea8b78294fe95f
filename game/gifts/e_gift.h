#pragma once
// The calendar's buttons: the seven day tiles (value = day id) and the close button.
#include <cstdint>

namespace salon {

enum class E_Gift : int32_t { Day_1 = 0, Day_2, Day_3, Day_4, Day_5, Day_6, Day_7, close };

constexpr int kGiftDays = 7;

}  // namespace salon
