#pragma once
// The album's buttons: the frame button cycles the frame design with a press; the delete button
// deletes the chosen photo only when held until its ring has filled (about a second), and a release
// before that keeps the photo. The ring is drawn inside a sprite mask whose alpha cut-off falls from 1
// to 0 while the button is held.
#include <cstdint>

#include "game/flow/c_button.h"

namespace eng {
class SpriteMask;
}

namespace salon {

enum class E_ButtonAlbom : int32_t { frame = 0, share = 1, delite = 2 };

class C_MG_Albom;

class C_ButtonAlbom : public C_Button {
 public:
  E_ButtonAlbom e_enumButton = E_ButtonAlbom::frame;
  eng::SpriteMask* ms_mask = nullptr;  // the hold ring's mask; may be absent
  C_MG_Albom* c_mg = nullptr;          // the album; C_MG_Albom::_get when unset

  void f_Init() override;
  void f_Activ(bool _activ) override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  eng::Routine IEClik() override;
  // Every touch update while held: the ring fills by the frame time.
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  void f_SetMask(float _alfa);

 private:
  C_MG_Albom* album() const;
};

}  // namespace salon
