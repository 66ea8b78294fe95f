#pragma once
// The gift calendar's state (one block per day, block index = day id) and its one-line JSON form:
// {"c_gift":[{"m_activ":true,"m_giftsDone":false,"m_id":0},...]}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gifts/s_gifts_info_block.h"

namespace salon {

struct S_GiftController {
  std::vector<S_GiftsInfoBlock> c_gift;

  // The first block not collected; all collected: S_GiftsInfoBlock(last index); empty: S_GiftsInfoBlock(-1).
  S_GiftsInfoBlock f_GetWorkGift() const;

  // Seven blocks, m_id equal to the index, nothing unlocked or collected.
  static S_GiftController authored();

  std::string toJson() const;
  // Nothing for text that is not such an object, or whose blocks do not match `days` blocks with
  // m_id equal to their index: the window has one tile per day and indexes it by m_id.
  static std::optional<S_GiftController> fromJson(std::string_view line, size_t days);
};

}  // namespace salon
