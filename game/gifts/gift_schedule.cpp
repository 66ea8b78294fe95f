/*
 * Holds the replaceable function behind the gift query and answers with a default block while it
 * is unset.
 */
#include "game/gifts/gift_schedule.h"

namespace salon {

std::function<S_GiftsInfoBlock()>& giftSchedule() {
  static std::function<S_GiftsInfoBlock()> f;
  return f;
}

S_GiftsInfoBlock f_GetGift() { return giftSchedule() ? giftSchedule()() : S_GiftsInfoBlock{}; }

}  // namespace salon
