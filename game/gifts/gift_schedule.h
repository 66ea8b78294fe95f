#pragma once
// What the decor lists ask the gift calendar: which gift is current. The scene that builds the calendar
// answers it; until something answers, the reply is "day 0, not collected", so every gift block stays
// hidden. Main thread only.
#include <functional>

#include "game/gifts/s_gifts_info_block.h"

namespace salon {

// Stands for C_GiftController.f_GetGift; unset: day 0, not collected.
std::function<S_GiftsInfoBlock()>& giftSchedule();
S_GiftsInfoBlock f_GetGift();

// Whether the decor block of day _j is unlocked: its gift, or a later one, has been collected.
inline bool giftBlockOpen(const S_GiftsInfoBlock& _g, int _j) {
  return _g.m_id > _j || (_g.m_id == _j && _g.m_giftsDone);
}

}  // namespace salon
