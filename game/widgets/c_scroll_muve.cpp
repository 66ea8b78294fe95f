/*
 * Turns touches into motion of a list's content. The down call records where the content was, each
 * drag eases its world position toward the finger, and the up call turns the last drag step into a
 * glide speed. With no finger down, f_DoneMuve either springs back or glides. Bounds are compared
 * with the local position while drags and glides move the world position, so the two must not be
 * mixed. f_Init has to run before the first drag, because it builds the resistance curve.
 */
#include "game/widgets/c_scroll_muve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"

namespace salon {
namespace {
// Keeps a lerp factor from overshooting on a long frame: 12 * 0.1 s gives 1.2, which becomes 1.
float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float dt() { return eng::time().dt(); }
}  // namespace

void C_ScrollMuve::f_Init() {
  ac_elastick = eng::Curve{{0.f, 1.f}, {m_distanceBorder, 0.f}};
  m_inertia = false;
  m_returnBorder = false;
}

void C_ScrollMuve::f_Down(eng::Vec2) {
  // Each touch starts as a press; f_ClikButton only ever clears this, so dragging away and back
  // does not restore it.
  m_clikButton = true;
  m_inertia = false;
  m_returnBorder = false;
  // A tap after a fling must not glide again toward the old fling's target.
  m_inertiaDistance = 0;
  m_clikStart = content().position().xy();
}

void C_ScrollMuve::f_Drag(eng::Vec2) { f_ClikButton(); }

void C_ScrollMuve::f_Up(eng::Vec2) {
  // Zero when there was no drag or the last one moved nothing, so a finger that stops before
  // lifting starts no glide.
  if (m_inertiaDistance > 0) {
    m_currentSpeed = m_inertiaDistance;
    m_inertia = true;
  }
}

void C_ScrollMuve::f_DoneMuve() {
  if (f_CheckBorder()) {
    // A glide that runs past an end stops there and springs back, instead of pushing on against it.
    m_inertia = false;
    eng::Vec3 target = f_UpReturnBorder();
    // The target is a local position, so this blend is local; the glide below blends world
    // positions.
    f_SetLocalPos(eng::lerp(content().localPosition(), target, clamp01(m_speed * dt())));
  } else if (m_inertia) {
    float v = f_CurentTimeInertia();
    // The speed can dip below zero on the last frames of a glide; the clamp then holds the content
    // still instead of moving it backwards.
    f_SetPos(eng::lerp(content().position(), m_inertiaMuve, clamp01(m_speed * v * dt())));
  }
}

float C_ScrollMuve::f_CurentTimeInertia() {
  if (m_currentSpeed < 0) {
    m_currentSpeed = 0;
    m_inertia = false;
  }
  m_currentSpeed -= 0.5f * dt();
  return m_currentSpeed;
}

void C_ScrollMuve::f_ClikButton() {
  eng::Vec2 d = content().position().xy() - m_clikStart;
  if (d.length() > kClikDistance) m_clikButton = false;
}

void C_ScrollMuve::f_SetBorder(eng::Vec2 _border) {
  // With an upper bound of 0, a candidate of -3 becomes the lower bound, while 2 gives 0 and
  // leaves no room to scroll.
  if (m_setMinMaxPos) return;
  // Compared with the upper bound, which never moves: measured against the last lower bound, a second
  // layout of the same buttons would read as a list that fits and stop it scrolling.
  m_minMaxPos.x = _border.x < m_minMaxPos.y ? _border.x : m_minMaxPos.y;
}

void C_ScrollMuve::f_SetLocalPos(eng::Vec3 _pos) { content().setLocalPosition(_pos); }
void C_ScrollMuve::f_SetPos(eng::Vec3 _pos) { content().setPosition(_pos); }

// Resistance applies only when the content is past a bound and the target pulls it further out;
// dragging back inward runs at full speed.
float C_ScrollMuve::speedFor(float _local, float _world, float _q) {
  m_currentSpeed = 1;
  float over = 0;
  if (_local > m_minMaxPos.y && _q > _world)
    over = _local - m_minMaxPos.y;
  else if (_local < m_minMaxPos.x && _q < _world)
    over = m_minMaxPos.x - _local;
  if (over > 0) {
    m_currentSpeed = f_ReturnElastick(over);
    // At an overshoot of 0.3 the default curve gives 0, which would freeze the content under the
    // finger, so a tenth of the speed remains.
    if (m_currentSpeed <= 0) m_currentSpeed = 0.1f;
  }
  return m_speed * m_currentSpeed * dt();
}

// Horizontal

void C_ScrollHorizontalMuve::f_Init() {
  eng::Vec3 p = content().localPosition();
  f_SetLocalPos({m_minMaxPos.y, p.y, -0.1f});
  C_ScrollMuve::f_Init();
}

void C_ScrollHorizontalMuve::f_SetStartPos() {
  eng::Vec3 p = content().localPosition();
  // Bounds of -3 and 0 give a start at -1, one unit left of rest; a list that fits starts at rest.
  float x = m_minMaxPos.x < m_minMaxPos.y ? (m_minMaxPos.y + m_minMaxPos.x) / 3 : m_minMaxPos.y;
  f_SetLocalPos({x, p.y, -0.1f});
}

void C_ScrollHorizontalMuve::f_Down(eng::Vec2 _pos) {
  C_ScrollMuve::f_Down(_pos);
  // Needs the m_clikStart just set by the base call. Finger at 2 and content at 0.5 give 1.5, so a
  // drag to 2.3 aims at 0.8.
  m_clikOffset.x = _pos.x - m_clikStart.x;
}

void C_ScrollHorizontalMuve::f_Drag(eng::Vec2 _pos) {
  eng::Vec3 cur = content().position();
  eng::Vec3 target{_pos.x - m_clikOffset.x, cur.y, cur.z};
  float t = clamp01(f_Speed(target.x));
  f_SetPos(eng::lerp(cur, target, t));
  // Measures the step the content really made, after resistance, not the finger's.
  f_SetInertia(cur.x, content().position().x);
  f_ClikButton();
}

float C_ScrollHorizontalMuve::f_Speed(float _pos) {
  return speedFor(content().localPosition().x, content().position().x, _pos);
}

void C_ScrollHorizontalMuve::f_SetInertia(float _previosPos, float _donePos) {
  m_inertiaMuve = content().position();
  if (_previosPos > _donePos) m_inertiaMuve.x -= 1;
  if (_previosPos < _donePos) m_inertiaMuve.x += 1;
  // A last step of 0.04 gives a glide speed of 0.4, which runs out after about 0.8 s.
  m_inertiaDistance = std::fabs(_previosPos - _donePos) * 10;
}

void C_ScrollHorizontalMuve::f_Up(eng::Vec2 _pos) {
  if (f_CheckBorder())
    m_returnBorder = true;
  else
    C_ScrollMuve::f_Up(_pos);
}

bool C_ScrollHorizontalMuve::f_CheckBorder() {
  float x = content().localPosition().x;
  // Strict comparisons: content exactly on a bound is inside, so the spring back can end there.
  return x > m_minMaxPos.y || x < m_minMaxPos.x;
}

eng::Vec3 C_ScrollHorizontalMuve::f_UpReturnBorder() {
  m_returnBorder = f_CheckBorder();
  eng::Vec3 p = content().localPosition();
  // Meaningful only outside the bounds: a position that is not below the lower one goes to the
  // upper one.
  return {p.x < m_minMaxPos.x ? m_minMaxPos.x : m_minMaxPos.y, p.y, p.z};
}

// Vertical

void C_ScrollVerticalMuve::f_Init() {
  f_SetLocalPos({0, m_minMaxPos.x, -0.1f});
  C_ScrollMuve::f_Init();
}

void C_ScrollVerticalMuve::f_SetStartPos() {
  eng::Vec3 p = content().localPosition();
  f_SetLocalPos({p.x, m_minMaxPos.x - 0.5f, -0.1f});
}

void C_ScrollVerticalMuve::f_Down(eng::Vec2 _pos) {
  C_ScrollMuve::f_Down(_pos);
  m_clikOffset.y = _pos.y - m_clikStart.y;
}

void C_ScrollVerticalMuve::f_Drag(eng::Vec2 _pos) {
  eng::Vec3 cur = content().position();
  eng::Vec3 target{cur.x, _pos.y - m_clikOffset.y, cur.z};
  float t = clamp01(f_Speed(target.y));
  f_SetPos(eng::lerp(cur, target, t));
  f_SetInertia(cur.y, content().position().y);
  f_ClikButton();
}

float C_ScrollVerticalMuve::f_Speed(float _pos) {
  return speedFor(content().localPosition().y, content().position().y, _pos);
}

void C_ScrollVerticalMuve::f_SetInertia(float _previosPos, float _donePos) {
  m_inertiaMuve = content().position();
  if (_previosPos > _donePos) m_inertiaMuve.y -= 1;
  if (_previosPos < _donePos) m_inertiaMuve.y += 1;
  m_inertiaDistance = std::fabs(_previosPos - _donePos) * 10;
}

void C_ScrollVerticalMuve::f_Up(eng::Vec2 _pos) {
  if (f_CheckBorder())
    m_returnBorder = true;
  else
    C_ScrollMuve::f_Up(_pos);
}

bool C_ScrollVerticalMuve::f_CheckBorder() {
  float y = content().localPosition().y;
  return y > m_minMaxPos.y || y < m_minMaxPos.x;
}

eng::Vec3 C_ScrollVerticalMuve::f_UpReturnBorder() {
  m_returnBorder = f_CheckBorder();
  eng::Vec3 p = content().localPosition();
  return {p.x, p.y > m_minMaxPos.y ? m_minMaxPos.y : m_minMaxPos.x, p.z};
}

void C_ScrollVerticalMuve::f_SetBorder(eng::Vec2 _border) {
  if (m_setMinMaxPos) return;
  // Derived from the lower bound, so repeated layouts agree: length 4 and span 1 allow a rise of
  // 3, and a shorter list than the span allows none.
  m_minMaxPos.y = m_minMaxPos.x + std::max(0.f, _border.x - m_span);
}

}  // namespace salon
