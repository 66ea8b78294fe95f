#pragma once
// A lacquer bottle that pops in and, while asked to, keeps hopping over its shadow.
#include "game/flow/a_obj.h"

namespace salon {

class C_LackIconWork : public A_ActivObj {
 public:
  eng::Object* mt_shadow = nullptr;

  void f_Init() override;
  // Nothing when already in that state; shows without a click sound.
  void f_Activ(bool _activ) override;
  // Starts hopping (or settles back) while shown.
  void f_Work(bool _work);
  eng::Routine IEWork(bool _work);
};

}  // namespace salon
