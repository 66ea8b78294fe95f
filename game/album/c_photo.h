#pragma once
// Takes a photo of the styled hand or finger: poses it, renders the capture area off screen, flashes,
// and shows the picture in a tilted frame until the player keeps or discards it.
#include "platform/core/object.h"

namespace salon {

class C_Scroll;

class C_Photo : public eng::Component {
 public:
  static C_Photo* _get;

  // Scene wiring of the levels the photo poses and restores.
  eng::Object* mg_tableFinger = nullptr;  // work-finger level's photo table
  C_Scroll* c_scrollFinger = nullptr;     // work-finger level's mat list
  eng::Object* mg_tableHand = nullptr;    // choose-finger level's photo table
  C_Scroll* c_scrollHand = nullptr;       // choose-finger level's mat list
  eng::Object* mt_hand = nullptr;         // the whole hand (choose-finger level)
  eng::Object* mt_finger = nullptr;       // the large finger (work-finger level)

  void f_Init();
  void f_Screen();
  void f_Save(bool _save);
};

}  // namespace salon
