#pragma once
// The start level: the salon's front with a client at the table. Tapping the client begins a visit;
// the arrows change the client. On the first opening in a run it opens the gift calendar while a gift
// is still unclaimed.
#include <array>
#include <functional>
#include <vector>

#include "game/flow/a_level.h"

namespace salon {

class C_ButtonArrow;
class C_Button;
class C_Character;

class C_MG_Start : public A_Level {
 public:
  ~C_MG_Start() override;

  std::array<C_ButtonArrow*, 2> c_buttonArrow{};
  C_Button* c_giftButton = nullptr;  // the HUD gift button (its countdown comes with the gifts)
  std::vector<C_Character*> c_character;
  int m_idCharacter = 0;
  bool m_first = true;
  static C_MG_Start* _get;

  // What the gift calendar and the album answer. Unset members answer as with no gift due and an
  // empty album.
  struct Seams {
    std::function<bool()> giftCheckDone;       // the calendar's last day is still unclaimed
    std::function<void(bool)> giftActivWindow;  // opens (true) the calendar
    std::function<void()> giftInitWindow;       // resets the calendar windows
    std::function<bool()> giftButtonDue;        // today's gift (day 1-6) is not claimed yet
    std::function<bool()> albomCheckImage;      // the album holds a photo
  };
  static Seams& seams();

  void f_Init() override;
  A_Level* f_Activ() override;
  eng::Routine IEActiv() override;
  void f_CloseGift();
  void f_ChoiseCharacter(int _id);
  void f_StopArrow();
  eng::Routine IEChoiseCharacter(int _id);

 private:
  C_Character* current() const;
  bool initialised_ = false;
};

}  // namespace salon
