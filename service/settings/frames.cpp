/*
 * Switches between the settings screen's frames and runs the main settings frame with its rows.
 * Frames keeps one active frame, hides it before showing another and sends presses to it alone,
 * while language and orientation go to every frame that is set. FrameSettings handles its own rows
 * and passes other buttons on to LayoutSettings. It also owns the way into the language choice: it
 * disables itself when that opens and is enabled again through OnHideFrameLanguage. Both classes
 * can be reached through their This methods only after Init.
 */
#include "service/settings/frames.h"

#include "platform/core/log.h"
#include "service/core/tarn_center.h"
#include "service/settings/frame_legal.h"
#include "service/settings/frame_parent_control.h"
#include "service/settings/frame_settings_language.h"
#include "service/settings/locales.h"
#include "service/ui/layout_settings.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {
Frames* g_frames = nullptr;
FrameSettings* g_settings = nullptr;
}  // namespace

IFrames* Frames::This() { return g_frames; }
Frames* Frames::Instance() { return g_frames; }

void Frames::onDestroy() {
  // A newer instance may have registered itself by now; its pointer must survive.
  if (g_frames == this) g_frames = nullptr;
}

std::vector<AFrame*> Frames::all() const {
  std::vector<AFrame*> out;
  // Frames that are not set are left out, so the loops over this list need no null test.
  for (AFrame* f : std::initializer_list<AFrame*>{mc_frameParentControl, mc_frameProfile, mc_frameSettings,
                                                 mc_frameLegal, mc_frameSuport})
    if (f) out.push_back(f);
  return out;
}

void Frames::Init() {
  // Registered before the frames' own Init, so Frames::This() already works inside them.
  g_frames = this;
  for (AFrame* f : all()) f->Init();
}

void Frames::Show(IAFrame* frame) {
  // Passing the active frame again hides it and shows it anew. Passing null hides the old frame
  // and leaves none active.
  if (mi_aFrameActive) mi_aFrameActive->Hide();
  mi_aFrameActive = frame;
  if (frame) frame->Show();
}

void Frames::OnClick(AButton* button) {
  // With no active frame the cast gives null and the press is dropped.
  if (auto* view = dynamic_cast<IAView*>(mi_aFrameActive)) view->OnClick(button);
}

void Frames::SetLanguage(int id) {
  // Hidden frames are included, so their texts are already right when they are shown.
  for (AFrame* f : all()) f->SetLanguage(id);
}
void Frames::SetOrientationPortrait() {
  for (AFrame* f : all()) f->SetOrientationPortrait();
}
void Frames::SetOrientationLandscape() {
  for (AFrame* f : all()) f->SetOrientationLandscape();
}

void Frames::Hide() {
  if (mi_aFrameActive) mi_aFrameActive->Hide();
  mi_aFrameActive = nullptr;
}

IFrameSettings* FrameSettings::This() { return g_settings; }

void FrameSettings::onDestroy() {
  if (g_settings == this) g_settings = nullptr;
}

void FrameSettings::Init() {
  g_settings = this;
  AFrame::Init();
  // The language choice is not in the list of Frames::all, so its Init, language and orientation
  // have to be passed on by this class.
  if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->Init();
  Hide();
  ISettingsSprites* s = Layouts::getISettingsSprites();
  for (ButtonSetting* b : mmh_buttons)
    if (b && s) b->yImageWithBox().SetSprite(s->rect_180_angle_34_pivol_center(), {0.89f, 0.2f});
}

ButtonSetting* FrameSettings::Row(EButtonSettings e) const {
  for (ButtonSetting* b : mmh_buttons)
    if (b && b->eButton() == e) return b;
  return nullptr;
}

void FrameSettings::Show() {
  ITarnCenter* center = TarnCenter::This();
  ISettingsSprites* s = Layouts::getISettingsSprites();
  // Both states are read again at each show, so the buttons follow changes made while the frame
  // was hidden. Without a center both count as on.
  if (mc_butMusic) mc_butMusic->Init(center ? center->GetMusic() : true, s ? s->music() : nullptr);
  if (mc_butSound) mc_butSound->Init(center ? center->GetSound() : true, s ? s->sound() : nullptr);
  ILocales* locales = Locales::This();
  ILayout* layouts = Layouts::This();
  if (ButtonSetting* row = Row(EButtonSettings::_LANGUAGE); row && layouts && row->yImageWithBox().spRen()) {
    // The same limit as in OnClick: with a single language the row has the disabled colour and a
    // press on it does nothing.
    bool several = locales && locales->languagesAvailable().size() >= 2;
    row->yImageWithBox().spRen()->color = several ? layouts->GetButtonColorActive() : layouts->GetButtonColorDisabled();
  }
  AFrame::Show();
  OnShow();
}

void FrameSettings::OnShow() {
  AFrame::OnShow();
  // Opening the language choice disables this component. Enabling it at every show also covers a
  // frame that was hidden before the choice had closed.
  setEnabled(true);
  if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive();
}

void FrameSettings::Hide() {
  OnHide();
  object().setActive(false);
}

void FrameSettings::OnHide() {
  if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetDisabled();
  AFrame::OnHide();
}

void FrameSettings::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  if (!button) return;
  ITarnCenter* center = TarnCenter::This();
  switch (button->eButton()) {
    case EButtonSettings::_LANGUAGE: {
      ILocales* locales = Locales::This();
      if (!locales || locales->languagesAvailable().size() < 2 || !mc_frameSettingsLanguage) return;
      // The checks above must return before this line: if the choice did not open, nothing would
      // call OnHideFrameLanguage and the frame would stay disabled.
      setEnabled(false);
      mc_frameSettingsLanguage->Show();
      return;
    }
    case EButtonSettings::_MORE_GAMES:
      if (center) center->MoreGames();
      return;
    case EButtonSettings::_SITE:
      if (center) center->OpenSite();
      return;
    case EButtonSettings::_RATE:
      if (center) center->RateAppGotoMarket();
      return;
    default:
      // Types without a case of their own are left to the settings layout.
      if (LayoutSettings* l = LayoutSettings::This()) l->OnClick(aButton);
      return;
  }
}

void FrameSettings::OnHideFrameLanguage() {
  // Called from the choice's OnHide at the end of its slide-out, so deactivating its object here
  // does not cut the slide short.
  if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->Hide();
  setEnabled(true);
}

void FrameSettings::SetLanguage(int id) {
  ILocales* locales = Locales::This();
  auto text = [&](const char* key) { return locales ? locales->GetLocale(key) : std::string(key); };
  if (mc_butMusic) mc_butMusic->SetLanguage(text("settingsmusic"));
  if (mc_butSound) mc_butSound->SetLanguage(text("settingssound"));
  // The flag follows the language held by Locales, not the id passed in.
  if (mh_butLanguageFlag) mh_butLanguageFlag->sprite = locales ? locales->GetLanguageFlag(locales->GetLanguage()) : nullptr;
  struct RowText {
    EButtonSettings e;
    const char* key;
  };
  // Rows are found by button type, so their order in mmh_buttons does not matter and a row that is
  // absent is skipped.
  for (RowText r : {RowText{EButtonSettings::_LANGUAGE, "settingslanguage"},
                    RowText{EButtonSettings::_MORE_GAMES, "settingsmoreGames"},
                    RowText{EButtonSettings::_SITE, "settingssite"}, RowText{EButtonSettings::_RATE, "settingsrateNow"}})
    if (ButtonSetting* b = Row(r.e)) b->SetLanguage(text(r.key));
  if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->SetLanguage(id);
}

void FrameSettings::Orient(bool landscape) {
  ISettingsSprites* s = Layouts::getISettingsSprites();
  if (mc_butMusic && s) mc_butMusic->SetOrientation(s->music());
  if (mc_butSound && s) mc_butSound->SetOrientation(s->sound());
  if (mh_transButtons) {
    // The group is scaled as a whole, so the rows and the gaps between them shrink together.
    float k = landscape ? 1 : 0.7f;
    // Six rows at 0.7 would reach the play button at the bottom of a portrait screen from -0.2.
    mh_transButtons->transform().setLocalPosition({0, landscape ? 0 : kPortraitRowsY, 0});
    mh_transButtons->transform().setLocalScale({k, k, 1});
  }
  if (mc_frameSettingsLanguage) {
    if (landscape)
      mc_frameSettingsLanguage->SetOrientationLandscape();
    else
      mc_frameSettingsLanguage->SetOrientationPortrait();
  }
}

void FrameSettings::SetOrientationPortrait() { Orient(false); }
void FrameSettings::SetOrientationLandscape() { Orient(true); }

}  // namespace Tarn::SDK::UI
