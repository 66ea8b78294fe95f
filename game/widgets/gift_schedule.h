#pragma once
// What the decor lists ask the gift schedule: which gift block is current. Until the gift schedule is
// built nothing answers, which reads as "no gift collected yet": every gift block stays hidden.
#include <functional>

namespace salon {

// The first block whose gift has not been collected (m_id), or, once all have been, the last block
// with m_giftsDone set.
struct S_GiftsInfoBlock {
  bool m_activ = false;
  bool m_giftsDone = false;
  int m_id = 0;
};

// Stands for C_GiftController.f_GetGift; unset: block 0, not collected.
std::function<S_GiftsInfoBlock()>& giftSchedule();
S_GiftsInfoBlock f_GetGift();

// Whether gift block _j is unlocked: its gift, or a later one, has been collected.
inline bool giftBlockOpen(const S_GiftsInfoBlock& _g, int _j) {
  return _g.m_id > _j || (_g.m_id == _j && _g.m_giftsDone);
}

}  // namespace salon
