#pragma once
#include "platform/core/object.h"

namespace salon {

// A spot a care tool works on.
class C_Target : public eng::Component {
 public:
  // One frame of the target's work; true once the target is finished.
  virtual bool f_Work() = 0;
};

}  // namespace salon
