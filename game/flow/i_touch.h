#pragma once
#include "platform/core/math.h"

namespace salon {

// A touchable object. Positions are world points of the game camera.
class I_Touch {
 public:
  virtual ~I_Touch() = default;
  // Returns the object that receives the rest of this touch (usually this one; may be null).
  virtual I_Touch* f_Down(eng::Vec2 _pos) = 0;
  virtual void f_Drag(eng::Vec2 _pos) = 0;
  virtual void f_Up(eng::Vec2 _pos) = 0;
};

}  // namespace salon
