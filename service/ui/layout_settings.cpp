/*
 * Runs the settings screen as a single instance that opens and closes in two fade steps: the fader
 * covers the view, the screen is switched underneath, and the fader clears again. Show pauses the
 * banner and blocks the game's input before its fade, and Hide releases both only once its own
 * fade is over. Without a fader the same steps run at once inside the call. m_busy spans a whole
 * transition and keeps out another Show or Hide. Opening ends at the parental gate, whose answer
 * comes back through OnResultParentControl.
 */
#include "service/ui/layout_settings.h"

#include "platform/core/log.h"
#include "service/ads/scenario_banner.h"
#include "service/core/tarn_ads.h"
#include "service/settings/frame_legal.h"
#include "service/settings/frame_parent_control.h"
#include "service/settings/frames.h"
#include "service/settings/locales.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/fader.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

LayoutSettings* g_this = nullptr;

bool portraitNow() {
  int o = Layouts::eScreenOrientation();
  return o == _PORTRAIT || o == _PORTRAIT_UPSIDE_DOWN;
}

// Pauses or resumes the banner, and shows the band exactly when the banner is on screen again.
void pauseBanner(bool pause) {
  Ads::ScenarioBanner* banner = Ads::ScenarioBanner::This();
  if (!banner) return;
  bool shown = banner->SetPause(pause);
  if (Ads::ITarnAds* ads = Ads::TarnAds::This()) ads->BannerSetFon(shown);
}

void fullScreenBlock(bool on) {
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(on);
}

}  // namespace

LayoutSettings* LayoutSettings::This() { return g_this; }

void LayoutSettings::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void LayoutSettings::Create() {
  if (g_this) return;
  LayoutSettings* l = CreateLayout<LayoutSettings>(kPath, kPositionZ);
  if (!l) return;
  g_this = l;
  l->Init();
  // Registering sets the language and lays the view out at once, so Init has to come first.
  if (Layouts* layouts = Layouts::Instance()) layouts->AddFrameSetOrientation(l);
}

void LayoutSettings::Init() {
  if (mc_frames) mc_frames->Init();
  object().setActive(false);
  // The sprites are taken once and not again on a turn. That works because these four have the
  // same density for portrait and landscape in the table of Layouts.
  if (ISettingsSprites* s = Layouts::getISettingsSprites()) {
    mc_ysBgFon.SetSprite(s->rect_180_angle_0_pivol_center());
    mc_ysTopBg.SetSprite(s->rect_180_angle_0_pivol_topCenter());
    mc_ysLineCenter.SetSprite(s->rect_180_angle_0_pivol_topLeft());
    mc_ysButPlay.SetSprite(s->rect_180_angle_34_pivol_center());
  }
  for (ButtonSettingFrame* b : ml_buttonFrame)
    if (b) b->Init();
}

void LayoutSettings::Show(DL_OnTarnSettingClosed onClosed, DL_OnTarnDone onFinish) {
  // A refused call drops its two callbacks without running them; those of the open screen stay in
  // place.
  if (m_busy || object().activeSelf()) {
    eng::logError("LayoutSettings: Show: the settings screen is already open");
    return;
  }
  mDl_onTarnSettingClosed = std::move(onClosed);
  mDL_onTarnFinish = std::move(onFinish);
  pauseBanner(true);
  fullScreenBlock(true);
  IFader* fader = Fader::This();
  // Must be set before the fade starts: with no fader, black and clear both run inside this call,
  // and setting it afterwards would leave the screen busy for good.
  m_busy = true;
  auto black = [this, fader] {
    // The flag is false on opening and true on closing.
    if (mDl_onTarnSettingClosed) mDl_onTarnSettingClosed(false);
    ALayout::Show();
    auto clear = [this] {
      m_busy = false;
      if (mc_frames && mc_frames->mc_frameParentControl) mc_frames->Show(mc_frames->mc_frameParentControl);
    };
    if (fader)
      fader->StartingFrom50(clear);
    else
      clear();
  };
  if (fader)
    fader->StartingTo50(black);
  else
    black();
}

void LayoutSettings::Hide() {
  // A call during a fade is ignored, not queued.
  if (m_busy) return;
  m_busy = true;
  IFader* fader = Fader::This();
  auto black = [this, fader] {
    object().setActive(false);
    if (mc_frames) mc_frames->Hide();
    if (mDl_onTarnSettingClosed) mDl_onTarnSettingClosed(true);
    auto clear = [this] {
      m_busy = false;
      pauseBanner(false);
      fullScreenBlock(false);
      // The callback is moved out and the member cleared before the call, so a callback that opens
      // the screen again can store a new one without losing it. By then m_busy is false and the
      // object inactive, so Show accepts.
      DL_OnTarnDone finish = std::move(mDL_onTarnFinish);
      mDL_onTarnFinish = nullptr;
      if (finish) finish();
    };
    if (fader)
      fader->StartingFrom50(clear);
    else
      clear();
  };
  if (fader)
    fader->StartingTo50(black);
  else
    black();
}

// A refusal closes the screen, and so does a pass when there is no settings frame to go to.
void LayoutSettings::OnResultParentControl(bool ok) {
  if (ok && mc_frames && mc_frames->mc_frameSettings)
    mc_frames->Show(mc_frames->mc_frameSettings);
  else
    Hide();
}

void LayoutSettings::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  if (!button || !mc_frames) return;
  switch (button->eButton()) {
    case EButtonSettings::_EXIT_SETTINGS: Hide(); break;
    case EButtonSettings::_FRAME_PROFILE: mc_frames->Show(mc_frames->mc_frameProfile); break;
    case EButtonSettings::_FRAME_SETTING: mc_frames->Show(mc_frames->mc_frameSettings); break;
    case EButtonSettings::_FRAME_LEGAL: mc_frames->Show(mc_frames->mc_frameLegal); break;
    case EButtonSettings::_FRAME_SUPORT: mc_frames->Show(mc_frames->mc_frameSuport); break;
    default: break;
  }
}

void LayoutSettings::SetLanguage(int id) {
  if (mc_frames) mc_frames->SetLanguage(id);
  ILocales* locales = Locales::This();
  const char* keys[] = {"layoutsettings", "layoutlegal", "layoutsuport"};
  // Keys and buttons are matched by index, so the button list must keep the order of the keys; a
  // fourth button would keep its text. Without a locale table the key itself is shown.
  for (size_t i = 0; i < 3 && i < ml_buttonFrame.size(); ++i)
    if (ml_buttonFrame[i]) ml_buttonFrame[i]->SetLanguage(locales ? locales->GetLocale(keys[i]) : keys[i]);
  AutoCorectorForButtons();
}

// Places the tabs one after another by the measured width of their texts, so it must run again
// after each change of text or orientation. In portrait, widths of 0.2, 0.3 and 0.25 give offsets
// of 0.03, 0.258 and 0.586. A null entry adds no width, but its index still counts towards the
// gaps.
void LayoutSettings::AutoCorectorForButtons() {
  bool portrait = portraitNow();
  float g = portrait ? 0.028f : 0.055f, s = portrait ? 0.03f : 0.08f;
  ILayout* layouts = Layouts::This();
  float sum = 0;
  for (size_t i = 0; i < ml_buttonFrame.size(); ++i) {
    ButtonSettingFrame* b = ml_buttonFrame[i];
    if (!b) continue;
    float w = layouts && b->textName() ? layouts->GetTextMeshWidth(*b->textName()) : 0;
    b->SetCorector(sum + s + g * float(i), w);
    sum += w;
  }
}

void LayoutSettings::Layout(bool landscape) {
  ILayout* layouts = Layouts::This();
  if (!layouts) return;
  if (mc_frames) {
    if (landscape)
      mc_frames->SetOrientationLandscape();
    else
      mc_frames->SetOrientationPortrait();
  }
  eng::Vec2 full = layouts->screenFullSize();
  float W = full.x, L = layouts->xLeft();
  mc_ysBgFon.SetSize(full);
  auto placeX = [](eng::Object* o, float x) {
    if (!o) return;
    eng::Vec3 p = o->transform().localPosition();
    o->transform().setLocalPosition({x, p.y, p.z});
  };
  placeX(mh_transLeft, L);
  placeX(mh_transRight, -L);
  mc_ysTopBg.SetSize({W, landscape ? 0.36f : 0.3f});
  if (mh_transLineCenter) {
    eng::Vec3 p = mh_transLineCenter->transform().localPosition();
    // The line's y is minus the height of the top band, so the two pairs of numbers must change
    // together.
    mh_transLineCenter->transform().setLocalPosition({L, landscape ? -0.36f : -0.3f, p.z});
  }
  mc_ysLineCenter.SetSize({W, landscape ? 0.013f : 0.01f});
  if (mh_transButPlay) {
    eng::Vec3 p = mh_transButPlay->transform().localPosition();
    mh_transButPlay->transform().setLocalPosition(landscape ? eng::Vec3{-0.3f, -0.21f, p.z} : eng::Vec3{L, -1.76f, p.z});
  }
  mc_ysButPlay.SetSize(landscape ? eng::Vec2{0.4f, 0.21f} : eng::Vec2{0.6f, 0.18f});
  for (size_t i = 0; i < ml_buttonFrame.size(); ++i) {
    if (!ml_buttonFrame[i]) continue;
    // The third button gets 0.6 * 2 + 0.1 = 1.3 in landscape and 0.65 in portrait.
    if (landscape)
      ml_buttonFrame[i]->SetOrientationLandscape(0.6f * float(i) + 0.1f);
    else
      ml_buttonFrame[i]->SetOrientationPortrait(0.3f * float(i) + 0.05f);
  }
  // This asks Layouts for the orientation instead of using the flag, so Layouts has to store the
  // new value before it calls the setters.
  AutoCorectorForButtons();
}

void LayoutSettings::SetOrientationPortrait() { Layout(false); }
void LayoutSettings::SetOrientationLandscape() { Layout(true); }

}  // namespace Tarn::SDK::UI
