#pragma once
// The calendar window: a dimming background, the panel, and the tiles of the seven days followed by
// the close button.
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
}

namespace salon {

class C_ButtonGift;

struct S_WindowActiv {
  bool m_activ = false;
  bool m_getGift = false;  // closing because a gift is being collected
  S_WindowActiv(bool _activ, bool _getGift) : m_activ(_activ), m_getGift(_getGift) {}
};

class C_GiftWindow : public eng::Component {
 public:
  eng::SpriteRenderer* ms_back = nullptr;
  eng::Object* mt_window = nullptr;
  std::vector<C_ButtonGift*> c_bonus;  // the day tiles in day order, then the close button

  void f_Init();
  void f_Activ(bool _activ, bool _getGift);
  eng::Routine IEActiv(S_WindowActiv _info);
  eng::Routine IEActivBonus();
  void f_SetTime(const std::string& _time, int _idGift, int _value);
  void f_SetTime(int _idGift);

 private:
  C_ButtonGift* tile(int _id) const;
};

}  // namespace salon
