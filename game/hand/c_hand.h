#pragma once
// The client's whole hand, which slides up onto the table, and the single enlarged finger of the
// work-finger level, which slides up to its nail shape's resting place.
#include <vector>

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Nail;

class C_Hand : public eng::Component {
 public:
  eng::Object* mt_trans = nullptr;     // moved up and down
  eng::SpriteRenderer* ms_sr = nullptr;
  eng::Object* mt_shadow = nullptr;    // shifted sideways while the hand is lifted
  float m_donePos = -1;                // local y at rest; set by the level that shows it

  virtual void f_SetSprite();
  // From below the screen (_muve) or straight at rest.
  virtual void f_Activ(bool _muve);
  void f_Init();
  void f_ActivFinger();
  eng::Routine IEActiv();

 protected:
  void place(float _y, float _scale, bool _muve);
};

struct S_PosAndScaleFinger {
  float m_scale = 1;
  float m_pos = -1;
};

class C_Finger : public C_Hand {
 public:
  std::vector<eng::SpritePtr> ms_sprite;   // by client id
  C_Nail* c_nail = nullptr;                // the enlarged nail
  std::vector<S_PosAndScaleFinger> c_info; // by shape id

  void f_SetSprite() override;
  void f_Activ(bool _muve) override;
};

}  // namespace salon
