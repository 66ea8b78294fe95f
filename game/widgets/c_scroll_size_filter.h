#pragma once
// The layout of a scroll list's buttons on its content: finds the buttons, gives each its index, lines
// them up with a gap and reports how far the content may move; and the chosen-button marker.
#include <vector>

#include "platform/core/object.h"

namespace salon {

class C_ScrollButton;

class C_ScrollSizeFilter : public eng::Component {
 public:
  std::vector<C_ScrollButton*> c_buttons;  // filled by f_Init
  float m_offset = 0.05f;                  // gap between neighbouring buttons
  eng::Object* mt_choiseButton = nullptr;  // the chosen marker; may be absent

  // Collects the buttons that are shown (a hidden block's buttons are left out, even while the whole
  // list is hidden), numbers them and lays them out; (0, 0) when there are none.
  virtual eng::Vec2 f_Init();
  virtual eng::Vec2 f_SetNewSize() = 0;
  void f_SetMask(bool _mask);
  void f_ActivButtonColiider(bool _activ);
  // A negative id clears the choice; an id past the buttons is refused with an error line.
  void f_ChoiseButton(int _id);
  void f_ActivChoiseButton(bool _activ);
  int f_GetActivButton() const;
};

// Left to right; the result's x is minus the world x of the last button.
class C_ScrollSizeFilterHorizontal : public C_ScrollSizeFilter {
 public:
  eng::Vec2 f_SetNewSize() override;
};

// Top to bottom; the result's x is the distance between the first and the last button's centres.
class C_ScrollSizeFilterVertical : public C_ScrollSizeFilter {
 public:
  eng::Vec2 f_SetNewSize() override;
};

}  // namespace salon
