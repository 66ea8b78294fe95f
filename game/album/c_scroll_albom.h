#pragma once
// The album's thumbnail list: up to three thumbnails stand centred at authored places and the list
// does not drag; from four on it drags like any list. A press on a thumbnail works either way.
#include <array>

#include "game/widgets/c_scroll.h"

namespace salon {

class C_ScrollAlbom : public C_Scroll {
 public:
  std::array<float, 3> m_pos{};  // list local x for one, two and three thumbnails
  bool m_work = true;            // dragging allowed

  // Hides the list when no thumbnail is shown.
  void f_Activ(bool _activ) override;
  void f_Drag(eng::Vec2 _pos) override;
  // Measured with the content at rest, wherever the player left it.
  void f_Reset() override;
};

}  // namespace salon
