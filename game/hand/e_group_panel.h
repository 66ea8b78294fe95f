#pragma once
// The styling tabs of the work-finger level (0-6) and the hand-dress tabs of the choose-finger level
// (7-9), and the receiver of tab and list choices.
#include <cstdint>

namespace salon {

enum class E_GroupPanel : int32_t {
  lack = 0,
  whitePattern = 1,
  colorPattern = 2,
  whiteStick = 3,
  colorStick = 4,
  jewelry = 5,
  photo = 6,
  rings = 7,
  braslet = 8,
  photoHand = 9,
};

class I_ChoiseGroup {
 public:
  virtual ~I_ChoiseGroup() = default;
  virtual void f_ChoiseGroup(E_GroupPanel _enum) = 0;
  // An id of -1 clears the choice.
  virtual void f_ClikScrollButton(E_GroupPanel _enum, int _id) = 0;
};

}  // namespace salon
