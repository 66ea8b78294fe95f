/*
 * Carries one photo from the press to the return to the level. f_Screen poses the hand or finger,
 * calls capture to fill mt_screen, undoes the pose and starts IEFotoWork, which flashes, pops the
 * frame up and brings in the two buttons. f_Save passes the PNG to the album if asked and starts
 * IEDiactiv, which shrinks the frame, restores the level's button and tab and ends in f_Init.
 * busy_ spans that whole sequence, and the f_DoneTouch(false) at its start is matched by
 * f_DoneTouch(true) once the buttons are in.
 */
#include "game/album/c_photo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/album/c_mg_albom.h"
#include "game/flow/c_button.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_particle.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/widgets/c_scroll.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace salon {
namespace {

void setAlpha(eng::SpriteRenderer* r, float a) {
  if (r) r->color.a = a;
}

}  // namespace

C_Photo* C_Photo::_get = nullptr;

// Only the registered instance clears _get. The save hook tests _get on each call, so after this
// it just calls f_DoneTouch(true).
C_Photo::~C_Photo() {
  if (_get == this) _get = nullptr;
}

eng::Vec2 C_Photo::fingerPose(int _idForm) {
  // These two shapes are long: the finger is posed smaller and higher to keep the tip in the frame.
  if (_idForm == 1 || _idForm == 8) return {0.55f, -0.45f};
  return {0.7f, -0.55f};
}

// The first instance to get here registers itself and the save hook; a later one leaves both
// alone. IEDiactiv calls this again after each photo, so it must stay repeatable.
void C_Photo::f_Init() {
  if (!_get) {
    _get = this;
    C_UI::hooks().photoSave = [](bool _save) {
      if (_get) _get->f_Save(_save);
      else C_TouchController::f_DoneTouch(true);
    };
  }
  if (c_buttonSave) c_buttonSave->f_Init();
  if (c_buttonDelite) c_buttonDelite->f_Init();
  if (ms_light) ms_light->setEnabled(false);
  if (ms_bg) ms_bg->setEnabled(false);
  if (mg_frame) mg_frame->setActive(false);
  busy_ = false;
  object().setActive(false);
}

// Calls must come in pairs, true then false: true records the finger's scale and y, and a second
// true would record the pose instead. The hand needs no record, since it goes back to the fixed
// scale 1 and y -0.84.
void C_Photo::f_SetHandScale(bool _foto) {
  if (_foto) {
    if (mt_hand) {
      eng::Transform& t = mt_hand->transform();
      t.setLocalScale({0.65f, 0.65f, 1});
      t.setLocalPosition({0, -0.4f, t.localPosition().z});
    }
    if (mt_finger) {
      eng::Transform& t = mt_finger->transform();
      // Only x is kept and later written to both axes, so the finger is taken to be scaled evenly.
      m_lastScaleFinger = t.localScale().x;
      m_lastPosFinger = t.localPosition().y;
      C_CharacterController* model = C_CharacterController::_get;
      eng::Vec2 pose = fingerPose(model ? model->m_idForm : 0);
      t.setLocalScale({pose.x, pose.x, 1});
      eng::Vec3 p = t.localPosition();
      t.setLocalPosition({p.x, pose.y + m_fingerPoseOffsetY, p.z});
    }
    return;
  }
  if (mt_hand) {
    eng::Transform& t = mt_hand->transform();
    t.setLocalScale({1, 1, 1});
    t.setLocalPosition({0, -0.84f, t.localPosition().z});
  }
  if (mt_finger) {
    eng::Transform& t = mt_finger->transform();
    t.setLocalScale({m_lastScaleFinger, m_lastScaleFinger, 1});
    eng::Vec3 p = t.localPosition();
    t.setLocalPosition({p.x, m_lastPosFinger, p.z});
  }
}

void C_Photo::f_Screen() {
  // A second press while a photo is on screen would pose the posed hand again.
  if (busy_) return;
  busy_ = true;
  f_SetHandScale(true);
  for (C_Scroll* s : {c_scrollFinger, c_scrollHand})
    if (s) s->f_Init();
  for (eng::Object* t : {mg_tableFinger, mg_tableHand})
    if (t) t->setActive(false);
  C_UI::f_DiactivButtons();
  C_TouchController::f_DoneTouch(false);

  object().setActive(true);
  if (mg_frame) mg_frame->setActive(false);
  // IEFotoWork activates mg_frame before the flash but scales mt_frame only after it; the zero
  // scale keeps the frame invisible until then.
  if (mt_frame) {
    mt_frame->transform().setLocalScale({0, 0, 1});
    mt_frame->transform().setLocalEuler({0, 0, 0});
  }
  // The capture renders within this call, so the pose and the hidden tables can be undone right
  // below, before another frame is drawn.
  capture();

  f_SetHandScale(false);
  for (eng::Object* t : {mg_tableFinger, mg_tableHand})
    if (t) t->setActive(true);
  stopRoutine("IEFotoWork");
  startRoutine(IEFotoWork(), "IEFotoWork");
}

// Renders the camera into a target of screen size and copies the collider's area out of it. On a
// 1920 x 1080 screen the scale is 540, so an area of 1.5 x 1 units centred on the screen gives 810
// x 540 pixels, read from left 555 and bottom 270.
void C_Photo::capture() {
  eng::Camera* cam = C_UI::f_GetCamera();
  if (!cam || !mc_collider) {
    eng::logError("C_Photo: no %s to take the photo with", cam ? "capture area" : "camera");
    // A single pixel keeps mt_screen non-null for apply, the sprite and f_Save below.
    mt_screen = eng::Texture::create(1, 1);
  } else {
    int sw = cam->pixelWidth(), sh = cam->pixelHeight();
    auto target = eng::RenderTarget::create(sw, sh);
    std::shared_ptr<eng::RenderTarget> previous = cam->target;
    cam->target = target;

    // Minimum and maximum over all four corners give an upright rectangle even when the collider
    // is turned.
    eng::Vec3 k[4];
    mc_collider->worldCorners(k);
    eng::Vec3 lo{std::min({k[0].x, k[1].x, k[2].x, k[3].x}), std::min({k[0].y, k[1].y, k[2].y, k[3].y}), 0};
    eng::Vec3 hi{std::max({k[0].x, k[1].x, k[2].x, k[3].x}), std::max({k[0].y, k[1].y, k[2].y, k[3].y}), 0};
    eng::Vec2 centre = cam->worldToScreen((lo + hi) * 0.5f);
    int scale = captureScale(sh);
    float w = (hi.x - lo.x) * float(scale), h = (hi.y - lo.y) * float(scale);
    int tw = std::max(1, int(w)), th = std::max(1, int(h));
    mt_screen = eng::Texture::create(tw, th);
    // What lies outside the screen (a very narrow screen) shows as the camera's background.
    mt_screen->fill(eng::Color32::from({cam->background.r, cam->background.g, cam->background.b, 1}));

    cam->render();
    // Screen y runs down from the top; the target's rows run up from the bottom.
    int left = int(std::floor(centre.x - w / 2));
    int bottom = int(std::floor(float(sh) - centre.y - h / 2));
    if (auto part = target->readPixels({left, bottom, tw, th})) {
      // The part read can be smaller than the area asked for. With left at -40, dx is 40: the
      // part's first column lands in column 40 and at most tw - 40 pixels are copied per row. dy
      // shifts the rows in the same way.
      int dx = std::max(0, left) - left, dy = std::max(0, bottom) - bottom;
      for (int y = 0; y < part->height() && y + dy < th; ++y)
        std::memcpy(mt_screen->data() + (size_t(y + dy) * tw + dx) * 4, part->data() + size_t(y) * part->width() * 4,
                    size_t(std::min(part->width(), tw - dx)) * 4);
    }
    mt_screen->detectOpaque();
    mt_screen->markDirty({0, 0, tw, th});
    cam->target = previous;
  }
  mt_screen->apply();
  // The second argument grows with the picture's height, so the sprite keeps the same world size
  // at any screen resolution.
  if (ms_image) ms_image->sprite = eng::Sprite::make(mt_screen, float(mt_screen->height()) * 0.7f, {0.5f, 0.5f});
}

eng::Routine C_Photo::IEFotoWork() {
  if (ms_bg) {
    setAlpha(ms_bg, 0);
    ms_bg->setEnabled(true);
  }
  if (ms_light) {
    ms_light->color = {1, 1, 1, 1};
    ms_light->setEnabled(true);
  }
  eng::Curve flash = C_Curve::f_GetCurve(1, 1, 0, 0.5f);
  eng::Curve dim = C_Curve::f_GetCurve(0, 0.7f);
  if (mg_frame) mg_frame->setActive(true);
  C_Sound::f_Clik(18);
  for (float step = 0; step < 1;) {
    step += eng::time().dt();
    setAlpha(ms_light, flash.evaluate(step));
    setAlpha(ms_bg, dim.evaluate(step));
    co_await eng::nextFrame();
  }
  if (ms_light) ms_light->setEnabled(false);

  eng::Curve scale = C_Curve::f_GetCurve(0, 1, 0.9f, 0.7f);
  eng::Curve tilt = C_Curve::f_GetCurve(0, 0, eng::random::range(-5.f, 5.f), 0.7f);
  // Step grows by 2 per second, so the frame pops up in half a second, after the one-second flash.
  for (float step = 0; step < 1;) {
    step += 2 * eng::time().dt();
    if (mt_frame) {
      float s = scale.evaluate(step);
      mt_frame->transform().setLocalScale({s, s, 1});
      mt_frame->transform().setLocalEuler({0, 0, tilt.evaluate(step)});
    }
    co_await eng::nextFrame();
  }

  C_Particle::f_Win();
  static const int kVoices[] = {2, 3, 7, 8, 12, 13};
  // The bound 6 is the length of kVoices and must change with it.
  C_Sound::f_Character(kVoices[eng::random::range(0, 6)]);
  if (c_buttonSave) c_buttonSave->f_Activ(true);
  if (c_buttonDelite) c_buttonDelite->f_Activ(true);
  C_TouchController::f_DoneTouch(true);
}

// Without a photo on screen it only gives the touch back. A failed encoding or a missing album is
// logged, and the photo still closes, so the player gets back to the level either way.
void C_Photo::f_Save(bool _save) {
  if (!busy_ || !object().activeInHierarchy()) {
    C_TouchController::f_DoneTouch(true);
    return;
  }
  if (_save) {
    std::optional<std::string> png = mt_screen ? mt_screen->encodePng() : std::nullopt;
    if (!png)
      eng::logError("C_Photo: the photo cannot be encoded as PNG; it is not kept");
    else if (!c_albom)
      eng::logError("C_Photo: no album to keep the photo in");
    else
      c_albom->f_Save(*png);
  }
  stopRoutine("IEDiactiv");
  startRoutine(IEDiactiv(), "IEDiactiv");
}

eng::Routine C_Photo::IEDiactiv() {
  if (c_buttonSave) c_buttonSave->f_Activ(false);
  if (c_buttonDelite) c_buttonDelite->f_Activ(false);
  co_await eng::seconds(1);
  float from = mt_frame ? mt_frame->transform().localScale().x : 0;
  eng::Curve scale = C_Curve::f_GetCurve(0, from);
  // Runs the rising curve backwards, from the frame's present scale to 0 in a quarter of a second.
  // Clamping step at 0 makes the last scale written exactly the curve's start.
  for (float step = 1; step > 0;) {
    step -= 4 * eng::time().dt();
    float s = scale.evaluate(std::max(step, 0.f));
    if (mt_frame) mt_frame->transform().setLocalScale({s, s, 1});
    if (step > 0) co_await eng::nextFrame();
  }
  if (mg_frame) mg_frame->setActive(false);
  switch (C_GameManenger::f_GetLevels()) {
    case E_Levels::choiseFinger:
      C_UI::f_ActivButton(E_Button::backStart);
      if (C_MG_ChoiseFinger::_get) C_MG_ChoiseFinger::_get->f_ChoiseGroup(E_GroupPanel::photoHand);
      break;
    case E_Levels::workFinger:
      C_UI::f_ActivButton(E_Button::backHand);
      // Through the hand model, so the photo does not depend on the work level's class.
      if (C_CharacterController::_get && C_CharacterController::_get->c_mg)
        C_CharacterController::_get->c_mg->f_ChoiseGroup(E_GroupPanel::photo);
      break;
    default:
      break;
  }
  C_TouchController::f_DoneTouch(true);
  // Comes last because it deactivates the object this routine runs on and clears busy_, which lets
  // the next f_Screen in.
  f_Init();
}

}  // namespace salon
