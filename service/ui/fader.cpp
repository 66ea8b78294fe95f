/*
 * Fades a black sprite by polling one stored step action per update until it reports done, then
 * calling the stored finish callback. The Starting methods pair a step with a callback through
 * SetCallBack, which replaces any fade in progress without calling its callback. StartingTo100
 * chains both halves by starting the lightening from the darkening's finish.
 */
#include "service/ui/fader.h"

#include "platform/core/world.h"

namespace Tarn::SDK::UI {
namespace {
Fader* g_this = nullptr;
}  // namespace

IFader* Fader::This() { return g_this; }
Fader* Fader::Instance() { return g_this; }

void Fader::Init() {
  // Keeps the first instance; a later fader is still cleared and switched off.
  if (!g_this) g_this = this;
  SetAlpha(0);
  object().setActive(false);
}

void Fader::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void Fader::Set(eng::SpritePtr sprite, eng::Vec2 size) {
  if (mh_sprite) {
    mh_sprite->sprite = std::move(sprite);
    mh_sprite->drawMode = eng::DrawMode::sliced;
  }
  SetOrientation(size);
}

void Fader::SetOrientation(eng::Vec2 size) {
  if (mh_sprite) mh_sprite->size = size;
  if (mh_boxCollider) mh_boxCollider->size = size;
}

void Fader::SetAlpha(float a) {
  if (mh_sprite) mh_sprite->color = {0, 0, 0, a};
}

void Fader::Prepair(float a) {
  SetAlpha(a);
  m_step = a;
}

void Fader::SetCallBack(FaderActionType action, OnFader finish, float a) {
  mDL_faderActionType = std::move(action);
  mDL_faderActionFinish = std::move(finish);
  Prepair(a);
  object().setActive(true);
}

void Fader::update() {
  if (!mDL_faderActionType || !mDL_faderActionType()) return;
  mDL_faderActionType = nullptr;
  // Moved out and cleared before the call because finish may start another fade, which refills
  // both members.
  OnFader finish = std::move(mDL_faderActionFinish);
  mDL_faderActionFinish = nullptr;
  if (finish) finish();
}

bool Fader::FaderActionUp() {
  if (m_step < 1) {
    // The step may pass 1 here; the next update pins it to 1 and reports done.
    m_step += eng::time().dt() * kSpeed;
    SetAlpha(mac_color.evaluate(m_step));
    return false;
  }
  m_step = 1;
  SetAlpha(mac_color.evaluate(1));
  m_isFaderBlack = true;
  return true;
}

bool Fader::FaderActionDown() {
  if (m_step > 0) {
    m_step -= eng::time().dt() * kSpeed;
    SetAlpha(mac_color.evaluate(m_step));
    return false;
  }
  m_step = 0;
  SetAlpha(mac_color.evaluate(0));
  m_isFaderBlack = false;
  object().setActive(false);
  return true;
}

void Fader::StartingTo50(OnFader onFader50) {
  SetCallBack([this] { return FaderActionUp(); }, std::move(onFader50), 0);
}

void Fader::StartingFrom50(OnFader onFader100) {
  SetCallBack([this] { return FaderActionDown(); }, std::move(onFader100), 1);
}

void Fader::StartingTo100(OnFader onFader50, OnFader onFader100) {
  SetCallBack([this] { return FaderActionUp(); },
              [this, onFader50 = std::move(onFader50), onFader100 = std::move(onFader100)]() mutable {
                Prepair(1);
                if (onFader50) onFader50();
                StartingFrom50(std::move(onFader100));
              },
              0);
}

void Fader::BlackToTransparent(OnFader onFader) {
  // The flag turns true once a darkening completes, so during one the callback runs at once.
  if (m_isFaderBlack)
    StartingFrom50(std::move(onFader));
  else if (onFader)
    onFader();
}

}  // namespace Tarn::SDK::UI
