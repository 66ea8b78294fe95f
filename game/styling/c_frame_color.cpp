/*
 * Turns a point on a picture into a colour: sample() casts a ray from the ring, reads the texel it
 * hits and quantises it, and f_Ray() decides what that reading leads to. In the palette a drag
 * changes only the preview and the chosen swatch, while a release also applies the colour and
 * stores it under m_idUsedButton. The strip reuses sample() but overrides f_Ray() and
 * f_SetColor(), so that a drag applies the colour too and nothing reaches the settings. Both find
 * the character controller through its static pointer and skip that step when it is null.
 */
#include "game/styling/c_frame_color.h"

#include <cmath>

#include "game/flow/c_curve.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/hand/c_character_controller.h"
#include "game/styling/c_frame_button_color.h"
#include "game/styling/c_size_brush.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace salon {
// Palette

eng::Color C_FrameColor::quantise(eng::Color _c) {
  // nearbyint rounds halves to even under the default rounding mode.
  auto q = [](float v) { return float(std::nearbyint(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f)) / 255.f; };
  // Each channel is clamped first, so 1.2 becomes 1 and -0.1 becomes 0. A value of 0.5 scales to
  // 127.5, rounds to the even 128 and comes back as 128/255, about 0.502.
  return {q(_c.r), q(_c.g), q(_c.b), q(_c.a)};
}

// Compares squared distance over all four channels, so a translucent white is not white. After
// quantise() a single step in one channel already gives (1/255)², about 1.5e-5, far above the
// limit, so only exact white passes.
bool C_FrameColor::isWhite(eng::Color _c) {
  float d = (_c.r - 1) * (_c.r - 1) + (_c.g - 1) * (_c.g - 1) + (_c.b - 1) * (_c.b - 1) + (_c.a - 1) * (_c.a - 1);
  return d < 1e-10f;
}

std::optional<eng::Color> C_FrameColor::sample() const {
  if (!mt_target || !ms_palette || !ms_palette->activeAndEnabled() || !ms_palette->sprite ||
      !ms_palette->sprite->texture)
    return std::nullopt;
  eng::physics::Ray ray{mt_target->transform().position(), {0, 0, 1}};
  eng::physics::QuadHit hit;
  auto uv = eng::physics::raycastQuad(ray, *ms_palette, &hit);
  // The distance is read only after a hit, since a miss leaves no uv to go with it.
  if (!uv || hit.distance > kProbeReach) return std::nullopt;
  const eng::Texture& tex = *ms_palette->sprite->texture;
  // The uv fractions become texel indices by truncation: 0.5 across a width of 256 gives column
  // 128.
  eng::Color32 px = tex.getPixel(int(uv->x * float(tex.width())), int(uv->y * float(tex.height())));
  // A transparent pixel (a rounded corner of the picture) is no paint either: it would lacquer black.
  if (px.a == 0) return std::nullopt;
  return quantise(px.toColor());
}

void C_FrameColor::f_Init() {
  if (mt_target) {
    mt_target->transform().setLocalScale({0, 0, 1});
    mt_target->setActive(false);
  }
  // A pop still in progress would otherwise go on writing the ring's scale after this reset.
  stopRoutine("IEActivTarget");
  A_ActivObj::f_Init();
}

void C_FrameColor::f_Activ(bool _activ) {
  if (_activ) f_SetUsedButton();
  A_ActivObj::f_Activ(_activ);
}

eng::Color C_FrameColor::f_GetColor(int _id) {
  eng::Color c{1, 1, 1, 1};
  // A failed parse returns a fresh white, not whatever the attempt left in c.
  if (!eng::Color::fromHex(C_PlayerPrefs::f_GetColor(_id).c_str(), c)) return {1, 1, 1, 1};
  return c;
}

void C_FrameColor::f_SetUsedButton() {
  for (size_t i = 0; i < c_buttons.size(); ++i)
    if (c_buttons[i]) c_buttons[i]->f_SetUsed(f_GetColor(int(i)), C_PlayerPrefs::f_GetUsedColor(int(i)));
  // The selection is dropped on each refresh, so a colour taken before the next swatch press is
  // applied without overwriting a stored one.
  m_idUsedButton = -1;
  if (mt_targetButton) mt_targetButton->setActive(false);
}

void C_FrameColor::f_SetUsedButton(int _buttonId) {
  if (_buttonId < 0 || _buttonId >= int(c_buttons.size()) || !c_buttons[size_t(_buttonId)]) return;
  // Selected before the stored-colour test below, so that an empty swatch also gets the marker and
  // becomes the place where the next colour is saved.
  m_idUsedButton = _buttonId;
  if (mt_targetButton) {
    mt_targetButton->setParent(&c_buttons[size_t(_buttonId)]->object(), false);
    mt_targetButton->transform().setLocalPosition({0, 0, mt_targetButton->transform().localPosition().z});
    mt_targetButton->setActive(true);
  }
  if (!C_PlayerPrefs::f_GetUsedColor(_buttonId)) return;
  if (mt_target) {
    eng::Transform& t = mt_target->transform();
    t.setLocalPosition({C_PlayerPrefs::f_GetColorPosX(_buttonId), C_PlayerPrefs::f_GetColorPosY(_buttonId),
                        t.localPosition().z});
  }
  if (object().activeInHierarchy()) startRoutine(IEActivTarget(), "IEActivTarget");
  f_SetColor(f_GetColor(_buttonId));
}

// The press position is ignored: the ring pops up where it was last left, and f_Drag() is what
// moves it.
I_Touch* C_FrameColor::f_Down(eng::Vec2) {
  if (C_SizeBrush::_get) C_SizeBrush::_get->f_OffVata();
  startRoutine(IEActivTarget(), "IEActivTarget");
  return this;
}

void C_FrameColor::f_Drag(eng::Vec2 _pos) {
  if (!mt_target) return;
  // The ring is hidden while the reading gives no colour, white included, but it keeps following
  // the touch and returns over the next usable pixel.
  mt_target->setActive(f_Ray(false));
  eng::Transform& t = mt_target->transform();
  // The depth is kept because sample() starts its ray there and accepts hits only within
  // kProbeReach.
  t.setPosition({_pos.x, _pos.y, t.position().z});
}

void C_FrameColor::f_Up(eng::Vec2) {
  if (mt_target) mt_target->setActive(false);
  // Works with the ring already hidden, as sample() needs only its transform.
  f_Ray(true);
}

eng::Routine C_FrameColor::IEActivTarget() {
  if (!mt_target) co_return;
  mt_target->transform().setLocalScale({0, 0, 1});
  mt_target->setActive(true);
  eng::Curve c = C_Curve::f_GetCurve(0, 1.1f, 1, 0.8f);
  for (float step = 0; step < 1;) {
    // Progress grows by 5 per second, so the pop lasts about 0.2 s, or some 12 frames at 60 fps.
    step += 5 * eng::time().dt();
    float s = c.evaluate(step);
    mt_target->transform().setLocalScale({s, s, 1});
    co_await eng::nextFrame();
  }
}

bool C_FrameColor::f_Ray(bool _up) {
  std::optional<eng::Color> c = sample();
  // White leaves before anything is written, so preview, swatch and model all keep their earlier
  // colour.
  if (!c || isWhite(*c)) return false;
  if (ms_spriteRenderer) ms_spriteRenderer->color = *c;
  if (m_idUsedButton >= 0 && m_idUsedButton < int(c_buttons.size()) && c_buttons[size_t(m_idUsedButton)])
    c_buttons[size_t(m_idUsedButton)]->f_SetUsed(*c, true);
  if (!_up) return true;
  static constexpr int kVoices[] = {-1, -1, -1, 6, 9, 10, 11};
  // Three of the seven entries are -1, which the test below turns into silence.
  int voice = kVoices[eng::random::range(0, 7)];
  if (voice > 0) C_Sound::f_Character(voice);
  f_SetColor(*c);
  // Without a chosen swatch the colour is applied but has no slot to go to.
  if (m_idUsedButton >= 0 && mt_target) {
    // Saved in local coordinates, the same space in which f_SetUsedButton(int) puts the ring back.
    eng::Vec3 p = mt_target->transform().localPosition();
    C_PlayerPrefs::f_SaveColor(m_idUsedButton, *c, {p.x, p.y});
  }
  return true;
}

void C_FrameColor::f_SetColor(eng::Color _color) {
  if (ms_spriteRenderer) ms_spriteRenderer->color = _color;
  if (auto* model = C_CharacterController::_get) model->f_SetColor(_color);
}

// Strip

void C_FrameColorSmall::f_Init() {
  stopRoutine("IEActiv");
  object().setActive(false);
}

void C_FrameColorSmall::f_Activ(bool _activ) {
  if (_activ == object().activeSelf()) return;
  if (!_activ) {
    f_Init();
    return;
  }
  if (ms_spriteRenderer) ms_spriteRenderer->color = m_startColorTarget;
  if (mt_target) {
    eng::Transform& t = mt_target->transform();
    t.setLocalPosition({0, 0, t.localPosition().z});
    mt_target->setActive(true);
  }
  object().setActive(true);
  startRoutine(IEActiv(true), "IEActiv");
}

// Samples as a release does, so the colour under the ring is applied without waiting for a touch.
void C_FrameColorSmall::f_DoneActiv() { f_Ray(true); }

I_Touch* C_FrameColorSmall::f_Down(eng::Vec2) { return this; }

void C_FrameColorSmall::f_Drag(eng::Vec2 _pos) {
  if (!mt_target) return;
  eng::Transform& t = mt_target->transform();
  eng::Vec3 w = t.position();
  // The touch sets x in world space, but the limit is in the parent's local units, so the position
  // is read back and clamped there: a local x of 0.7 ends at 0.49. This comes before f_Ray(),
  // which then samples the clamped place.
  t.setPosition({_pos.x, w.y, w.z});
  eng::Vec3 l = t.localPosition();
  t.setLocalPosition({std::fmin(std::fmax(l.x, -kRingLimit), kRingLimit), 0, l.z});
  f_Ray(false);
}

void C_FrameColorSmall::f_Up(eng::Vec2) { f_Ray(true); }

// The flag is ignored, so drag and release act alike. White still shows in the preview here,
// unlike in the palette, but is not applied to the model.
bool C_FrameColorSmall::f_Ray(bool) {
  std::optional<eng::Color> c = sample();
  if (!c) return false;
  if (ms_spriteRenderer) ms_spriteRenderer->color = *c;
  if (isWhite(*c)) return false;
  f_SetColor(*c);
  return true;
}

void C_FrameColorSmall::f_SetColor(eng::Color _color) {
  C_CharacterController* model = C_CharacterController::_get;
  if (!model) return;
  if (e_enum == E_GroupPanel::whiteStick)
    model->f_SetWhiteStickColor(_color);
  else if (e_enum == E_GroupPanel::whitePattern)
    model->f_SetWhitePatterColor(_color);
}

}  // namespace salon
