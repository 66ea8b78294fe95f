#pragma once
// A tap area of a service dialog with its kind; the press is reported at once.
#include "service/ui/a_view.h"

namespace Tarn::SDK::UI {

class ButtonDialog : public AButton {
 public:
  EButton me_button = EButton::_NONE;
  EButton eButton() const { return me_button; }
};

}  // namespace Tarn::SDK::UI
