/*
 * Drives a scroll list from opening to button press. Dragging is handed to c_scrollMuve and layout
 * to c_siseFilter, while this code decides when each touch area is on and which routine may move
 * the content. On release the list briefly gives way to its buttons, and a point test finds the
 * one pressed. The plain list pops its buttons in one after another, whereas the decor list scales
 * as a whole and hides at once through f_Init.
 */
#include "game/widgets/c_scroll.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_ui.h"
#include "game/gifts/gift_schedule.h"
#include "game/widgets/c_scroll_button.h"
#include "game/widgets/c_scroll_muve.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

void C_Scroll::f_Init() {
  eng::Vec3 p = trans().position();
  trans().setPosition({C_UI::f_GetBorder(true) + m_offsetBorder, p.y, p.z});
  // Follows the placement at the screen edge because the layout works with world positions.
  f_Reset();
  f_ActivCollider(false);
  m_muve = false;
  if (c_scrollMuve) c_scrollMuve->f_Init();
  if (c_siseFilter) c_siseFilter->f_ActivButtonColiider(false);
  object().setActive(false);
}

void C_Scroll::f_Reset() {
  if (!c_siseFilter || !c_scrollMuve) return;
  eng::Vec2 c = c_siseFilter->f_Init();
  c_scrollMuve->f_SetBorder(c);
}

void C_Scroll::f_Activ(bool _activ) {
  // A hidden list asked to hide stays hidden rather than showing for its pop-out second.
  if (!_activ && !object().activeSelf()) return;
  object().setActive(true);
  if (_activ) trans().setLocalScale({1, 1, 1});  // a hide that was cut short leaves it shrunk
  stopRoutine("IEMuveScroll");
  stopRoutine("IEActiv");
  startRoutine(IEActiv(_activ), "IEActiv");
}

eng::Routine C_Scroll::IEActiv(bool _activ) {
  if (!_activ) f_ActivCollider(false);
  if (c_scrollMuve) c_scrollMuve->f_SetStartPos();
  // The loop waits between buttons, and f_Reset may collect them again meanwhile, so it walks a
  // copy of the list.
  std::vector<C_ScrollButton*> buttons = c_siseFilter ? c_siseFilter->c_buttons : std::vector<C_ScrollButton*>{};
  for (C_ScrollButton* b : buttons) {
    b->f_Activ(_activ);
    // Buttons appear a tenth of a second apart when showing. With six of them that takes 0.6
    // seconds, and the slide adds about 0.5 before the list accepts touches. When hiding, all of
    // them start in the same frame.
    if (_activ) co_await eng::seconds(0.1f);
  }
  if (_activ) co_await startRoutine(IEMuveScroll(), "IEMuveScroll");
  f_ActivCollider(_activ);
  if (!_activ) {
    // The buttons pop out first; then the window itself shrinks away, so no empty window is left.
    if (c_siseFilter) c_siseFilter->f_ActivChoiseButton(false);
    // The wait of 0.6 seconds and the shrink of about 0.4 add up to roughly one second before the
    // object is switched off.
    co_await eng::seconds(0.6f);
    eng::Curve shrink = C_Curve::f_GetCurve(1, 0);
    for (float step = 0; step < 1;) {
      step += 2.5f * eng::time().dt();
      float v = shrink.evaluate(step);
      trans().setLocalScale({v, v, 1});
      co_await eng::nextFrame();
    }
    object().setActive(false);
    trans().setLocalScale({1, 1, 1});
  }
}

eng::Routine C_Scroll::IEMuveScroll() {
  if (!c_scrollMuve) co_return;
  eng::Object* content = c_scrollMuve->mt_trans ? c_scrollMuve->mt_trans : &c_scrollMuve->object();
  int axis = c_scrollMuve->axis();
  eng::Vec3 p = content->transform().localPosition();
  eng::Curve curve = C_Curve::f_GetCurve(axis == 0 ? p.x : p.y, c_scrollMuve->restPos());
  float step = 0;
  while (step < 1) {
    step += 2 * eng::time().dt();
    // The other coordinate is read afresh each frame, so the slide controls only the scrolling
    // axis.
    eng::Vec3 q = content->transform().localPosition();
    float v = curve.evaluate(step);
    c_scrollMuve->f_SetLocalPos(axis == 0 ? eng::Vec3{v, q.y, -0.1f} : eng::Vec3{q.x, v, -0.1f});
    co_await eng::nextFrame();
  }
}

I_Touch* C_Scroll::f_Down(eng::Vec2 _pos) {
  m_muve = true;
  // The finger takes the content from the entry slide.
  stopRoutine("IEMuveScroll");
  if (c_scrollMuve) c_scrollMuve->f_Down(_pos);
  return this;
}

void C_Scroll::f_Drag(eng::Vec2 _pos) {
  if (c_scrollMuve) c_scrollMuve->f_Drag(_pos);
}

void C_Scroll::f_Up(eng::Vec2 _pos) {
  m_muve = false;
  // The order here makes the press work: the button areas go on first, the list's own area goes
  // off so it can't be hit in front of them, f_Ray tests the point and turns the list's area on
  // again, and last the button areas go off so the next touch reaches the list.
  if (c_siseFilter) c_siseFilter->f_ActivButtonColiider(true);
  if (c_scrollMuve) c_scrollMuve->f_Up(_pos);
  if (c_scrollMuve && c_scrollMuve->m_clikButton) {
    f_ActivCollider(false);
    f_Ray(_pos);
  }
  if (c_siseFilter) c_siseFilter->f_ActivButtonColiider(false);
}

void C_Scroll::f_Ray(eng::Vec2 _pos) {
  // With no direction and no length the ray is a test of the single point where the finger was
  // lifted.
  eng::physics::Hit2D hit = eng::physics::raycast(_pos, {0, 0}, 0);
  if (hit)
    if (auto* b = hit.collider->object().get<C_ScrollButton>()) b->f_Clik();
  f_ActivCollider(true);
}

void C_Scroll::f_SetMaskActiv(bool _activ) {
  if (!ms_mask) return;
  ms_mask->setEnabled(_activ);
  if (c_siseFilter) c_siseFilter->f_SetMask(_activ);
}

void C_Scroll::f_ChoiseButton(int _id) {
  if (c_siseFilter) c_siseFilter->f_ChoiseButton(_id);
}

void C_Scroll::update() {
  // Left out while a finger holds the list, so the content then follows f_Drag alone.
  if (!m_muve && c_scrollMuve) c_scrollMuve->f_DoneMuve();
}

// Decor lists

void C_ScrollFingers::f_Init() {
  if (c_colorPanel) c_colorPanel->f_Init();
  f_Reset();
  f_ActivCollider(false);
  m_muve = false;
  if (c_scrollMuve) c_scrollMuve->f_Init();
  if (c_siseFilter) c_siseFilter->f_ActivButtonColiider(false);
  f_SetMaskActiv(m_mask);
  // A hide can arrive in the middle of the pop-in or the slide, and both must end here or they
  // would go on changing the scale and position set for the hidden state.
  stopAllRoutines();
  object().setActive(false);
  trans().setLocalScale({0, 0, 1});
}

void C_ScrollFingers::f_Reset() {
  // A horizontal list puts its content back at a fixed start before it is measured, so an earlier
  // scroll doesn't shift the new bounds. With an offset of 0.5 the content starts at local x -0.5.
  if (c_scrollMuve && c_scrollMuve->axis() == 0) {
    eng::Object* content = c_scrollMuve->mt_trans ? c_scrollMuve->mt_trans : &c_scrollMuve->object();
    eng::Vec3 p = content->transform().localPosition();
    content->transform().setLocalPosition({-m_offsetBorder, p.y, p.z});
  }
  C_Scroll::f_Reset();
}

void C_ScrollFingers::f_Activ(bool _activ) {
  if (!_activ) {
    f_Init();
    return;
  }
  C_Sound::f_Clik(1);
  object().setActive(true);
  // Measured at full size: the layout reads world positions.
  trans().setLocalScale({1, 1, 1});
  // Runs before f_Reset so that the layout is made with the gift blocks already shown or hidden.
  for (size_t j = 0; j < c_itemsBlock.size(); ++j) f_ActivBlock(c_itemsBlock[j].mg_blockShop, int(j));
  f_Reset();
  f_SetMaskActiv(m_mask);
  // Back to nothing within the same call, so the full size needed for measuring is not drawn
  // before the pop-in.
  trans().setLocalScale({0, 0, 1});
  stopRoutine("IEMuveScroll");
  stopRoutine("IEActiv");
  startRoutine(IEActiv(true), "IEActiv");
}

// The argument is ignored because this list starts the routine only for showing.
eng::Routine C_ScrollFingers::IEActiv(bool) {
  if (c_scrollMuve) c_scrollMuve->f_SetStartPos();
  eng::Curve c = C_Curve::f_GetActivScale();
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float s = c.evaluate(step);
    trans().setLocalScale({s, s, 1});
    co_await eng::nextFrame();
  }
  if (c_colorPanel) c_colorPanel->f_Activ(true);
  // Not awaited, unlike in the plain list: touches are accepted while the content still slides,
  // and f_Down stops the slide when one comes.
  startRoutine(IEMuveScroll(), "IEMuveScroll");
  f_ActivCollider(true);
}

void C_ScrollFingers::f_ActivBlock(const std::vector<eng::Object*>& _obj, int _i) {
  // The block's place in c_itemsBlock is what selects its gift, so reordering the blocks changes
  // which gift opens them.
  bool open = giftBlockOpen(f_GetGift(), _i);
  for (eng::Object* o : _obj)
    if (o) o->setActive(open);
}

}  // namespace salon
