#pragma once
// One day of the gift calendar: whether its gift can be collected, whether it has been, and its day id.
namespace salon {

struct S_GiftsInfoBlock {
  bool m_activ = false;
  bool m_giftsDone = false;
  int m_id = 0;

  S_GiftsInfoBlock() = default;
  // The answer for "every gift collected": collectable, collected, day _id.
  explicit S_GiftsInfoBlock(int _id) : m_activ(true), m_giftsDone(true), m_id(_id) {}
};

}  // namespace salon
