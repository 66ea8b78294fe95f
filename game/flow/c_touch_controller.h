#pragma once
// Routes the platform's touches to one touchable object at a time, as down, drag and up.
#include "game/flow/i_touch.h"
#include "platform/core/object.h"

namespace salon {

class C_TouchController : public eng::Component {
 public:
  C_TouchController();
  ~C_TouchController() override;

  I_Touch* c_touch = nullptr;
  bool m_clik = false;
  float m_time = 0;
  int m_fingerId = -1;
  bool m_isWork = true;
  static C_TouchController* _get;

  // Forgets the current touch without an up call and locks (false) or unlocks (true) input.
  static void f_DoneTouch(bool _clik);
  void set_isWork(bool v) { m_isWork = v; }

  // Ends a held touch with an up at (0, 0): the app was paused, lost focus or is quitting.
  void f_LoseApplication();

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  // True when a touchable object took the touch.
  bool hitTest(eng::Vec2 screen);
  eng::Vec2 toWorld(eng::Vec2 screen) const;
  int pauseId_ = 0, focusId_ = 0, quitId_ = 0;
};

}  // namespace salon
