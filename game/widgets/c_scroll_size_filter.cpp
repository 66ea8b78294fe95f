/*
 * Lays out a list's buttons and handles what applies to them as a group: masking, colliders and
 * the choice. f_Init gathers the buttons into c_buttons, numbers them, then hands over to the
 * direction's f_SetNewSize, whose result describes the scroll range. The other methods work on
 * that gathered list, so f_Init has to be called again when buttons are added or removed.
 */
#include "game/widgets/c_scroll_size_filter.h"

#include <functional>

#include "game/widgets/c_scroll_button.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace salon {
namespace {
// Touch-area size of a button: it is the button's authored extent, while its picture may be popped out.
eng::Vec2 extent(const C_ScrollButton* b) {
  if (b->mc_collider) return b->mc_collider->size;
  if (auto* c = b->object().get<eng::BoxCollider2D>()) return c->size;
  return {0, 0};
}
}  // namespace

eng::Vec2 C_ScrollSizeFilter::f_Init() {
  c_buttons.clear();
  // Whether the list itself is shown does not matter, only the objects between the content and a button.
  std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
    // Depth first, a parent before its children, so the hierarchy order decides the button
    // indices.
    for (C_ScrollButton* b : o->getAll<C_ScrollButton>()) c_buttons.push_back(b);
    for (eng::Transform* c : o->transform().children())
      if (c->object().activeSelf()) walk(&c->object());
  };
  walk(&object());
  // Both f_SetNewSize versions index or read the last button, or rely on one existing, so an empty
  // list ends here.
  if (c_buttons.empty()) return {0, 0};
  for (size_t i = 0; i < c_buttons.size(); ++i) c_buttons[i]->f_Init(int(i));
  return f_SetNewSize();
}

void C_ScrollSizeFilter::f_SetMask(bool _mask) {
  // Every picture of a button (plate, icon, shadow), so none shows outside the window.
  for (C_ScrollButton* b : c_buttons)
    for (eng::SpriteRenderer* r : b->object().getAllInChildren<eng::SpriteRenderer>(true))
      r->maskInteraction = _mask ? eng::MaskInteraction::visibleInsideMask : eng::MaskInteraction::none;
}

void C_ScrollSizeFilter::f_ActivButtonColiider(bool _activ) {
  for (C_ScrollButton* b : c_buttons) b->f_ActivCollider(_activ);
}

void C_ScrollSizeFilter::f_ChoiseButton(int _id) {
  if (_id >= int(c_buttons.size())) {
    eng::logError("C_ScrollSizeFilter: %s: no button %d of %zu", object().name().c_str(), _id, c_buttons.size());
    return;
  }
  // Switching all off first leaves at most one button chosen, also when the same id is chosen
  // again.
  for (C_ScrollButton* b : c_buttons) b->f_Work(false);
  if (_id < 0) {
    f_ActivChoiseButton(false);
    return;
  }
  f_ActivChoiseButton(true);
  C_ScrollButton* b = c_buttons[size_t(_id)];
  b->f_Work(true);
  if (mt_choiseButton) {
    mt_choiseButton->setParent(&b->object(), false);
    // Centres the marker on its new parent, with a small z offset from the button.
    mt_choiseButton->transform().setLocalPosition({0, 0, -0.01f});
  }
}

void C_ScrollSizeFilter::f_ActivChoiseButton(bool _activ) {
  if (mt_choiseButton) mt_choiseButton->setActive(_activ);
}

int C_ScrollSizeFilter::f_GetActivButton() const {
  int n = 0;
  for (C_ScrollButton* b : c_buttons)
    if (b->object().activeSelf()) ++n;
  // Counts the current state, so buttons hidden since f_Init lower the result but keep their
  // indices.
  return n;
}

eng::Vec2 C_ScrollSizeFilterHorizontal::f_SetNewSize() {
  float x = 0;
  for (size_t i = 0; i < c_buttons.size(); ++i) {
    // Steps from centre to centre: widths 1 and 0.6 with a gap of 0.05 move x by 0.5 + 0.3 + 0.05
    // = 0.85.
    if (i > 0) x += m_offset + extent(c_buttons[i - 1]).x / 2 + extent(c_buttons[i]).x / 2;
    c_buttons[i]->object().transform().setLocalPosition({x, 0, 0});
  }
  return {-c_buttons.back()->object().transform().position().x, 0};
}

eng::Vec2 C_ScrollSizeFilterVertical::f_SetNewSize() {
  float y = 0;
  for (size_t i = 0; i < c_buttons.size(); ++i) {
    if (i > 0) y -= m_offset + extent(c_buttons[i - 1]).y / 2 + extent(c_buttons[i]).y / 2;
    c_buttons[i]->object().transform().setLocalPosition({0, y, 0});
  }
  // y runs downward from 0, so the negation yields a length that is never below 0 for non-negative
  // sizes and gap.
  return {-y, 0};
}

}  // namespace salon
