#pragma once
#include "platform/core/object.h"

namespace salon {

// A screen of the game. Levels are never destroyed: hidden by f_Init, shown again by f_Activ.
class A_Level : public eng::Component {
 public:
  virtual void f_Init();
  virtual A_Level* f_Activ();
  virtual eng::Routine IEActiv() = 0;
  virtual void f_Click() {}
  // Locks input, hides the HUD buttons and waits one second.
  virtual eng::Routine IEDiactiv();
};

}  // namespace salon
