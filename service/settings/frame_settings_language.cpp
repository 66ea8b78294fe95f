/*
 * Shows one flag button per available language and switches between them. Init builds the buttons
 * once, and the orientation methods only move them. A press stores the language in Locales and
 * renews this frame's colours and texts; the back button hands the stored language to Layouts and
 * starts the slide-out. When that ends, OnHide tells FrameSettings, which deactivates this frame
 * and enables itself again. Paint and OnClick both rely on mc_buttonSettingsLanguageActive being
 * the button of the language held by Locales.
 */
#include "service/settings/frame_settings_language.h"

#include "platform/core/world.h"
#include "service/settings/frames.h"
#include "service/settings/locales.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {

void ButtonSettingsLanguage::Init(float x, float y, int languageID, eng::SpritePtr iconFlag) {
  transform().setLocalPosition({x, y, -0.1f});
  m_languageID = languageID;
  object().setName("Language" + std::to_string(languageID));
  if (mh_sprFlag) mh_sprFlag->sprite = std::move(iconFlag);
  if (ISettingsSprites* s = Layouts::getISettingsSprites())
    mh_sprBG.SetSprite(s->rect_180_angle_34_pivol_center(), {0.84f, 0.2f});
}

void ButtonSettingsLanguage::SetLanguage() {
  ILocales* locales = Locales::This();
  // For id 3 the key is ButtonsLanguagelan3; without a locale table the key itself is shown.
  std::string key = "ButtonsLanguagelan" + std::to_string(m_languageID);
  if (m_textName) m_textName->setText(locales ? locales->GetLocale(key) : key);
}

void FrameSettingsLanguage::Init() {
  AFrame::Init();
  Hide();
  // An empty title marks texts that are not filled yet; Show tests for it.
  if (mh_textTitle) mh_textTitle->setText("");
  if (ISettingsSprites* s = Layouts::getISettingsSprites()) mc_ysBgFon.SetSprite(s->rect_180_angle_0_pivol_center());
  ILocales* locales = Locales::This();
  if (!locales || !mc_buttonSettingsLanguage_OR || !mh_transListButtonsLanguages) return;
  int c = 0;
  for (auto& [id, extra] : locales->languagesAvailable()) {
    ButtonSettingsLanguage* b = mc_buttonSettingsLanguage_OR(mh_transListButtonsLanguages);
    // A null from the factory ends the list, so ml_buttonSetingLanguageItems holds no nulls and
    // the loops over it need no test.
    if (!b) break;
    // Two columns are filled row by row: the fourth button, with c = 3, lands at x 0.55 and y
    // -0.85.
    b->Init(c % 2 == 0 ? -0.55f : 0.55f, -0.25f * float(c / 2) - 0.6f, id, extra.flag());
    ml_buttonSetingLanguageItems.push_back(b);
    if (id == locales->GetLanguage()) mc_buttonSettingsLanguageActive = b;
    ++c;
  }
  Paint();
}

void FrameSettingsLanguage::Paint() {
  ILayout* layouts = Layouts::This();
  if (!layouts) return;
  for (ButtonSettingsLanguage* b : ml_buttonSetingLanguageItems)
    if (b->mh_sprBG.spRen())
      b->mh_sprBG.spRen()->color =
          b == mc_buttonSettingsLanguageActive ? layouts->GetButtonColorActive() : layouts->GetButtonColorDisabled();
}

void FrameSettingsLanguage::SetLocalY(float y) {
  eng::Object* t = mh_trans ? mh_trans : &object();
  eng::Vec3 p = t->transform().localPosition();
  t->transform().setLocalPosition({p.x, y, p.z});
}

void FrameSettingsLanguage::Show() {
  // Fills the title and the button names on the first show, unless an earlier SetLanguage call has
  // done it.
  if (mh_textTitle && mh_textTitle->text().empty())
    if (ILocales* locales = Locales::This()) SetLanguage(locales->GetLanguage());
  AFrame::Show();
  m_coroutine = startRoutine(IEShow(), "IEShow");
}

eng::Routine FrameSettingsLanguage::IEShow() {
  // The back button is inactive during the slide and returns once the frame is in place.
  if (mh_transButBack) mh_transButBack->setActive(false);
  co_await IESlidePopUp(mc_ysBgFon.spRen(), 1.8f, true);
  if (mh_transButBack) mh_transButBack->setActive(true);
  OnShow();
}

void FrameSettingsLanguage::OnShow() { AFrame::OnShow(); }

eng::Routine FrameSettingsLanguage::IEHide() {
  m_isPause = true;
  if (mh_transButBack) mh_transButBack->setActive(false);
  co_await IESlidePopUp(mc_ysBgFon.spRen(), 2.1f, false);
  OnHide();
}

void FrameSettingsLanguage::OnHide() {
  AFrame::OnHide();
  if (IFrameSettings* settings = FrameSettings::This()) settings->OnHideFrameLanguage();
}

void FrameSettingsLanguage::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  if (!button) return;
  if (button->eButton() == EButtonSettings::_BACK) {
    // A press during a slide is dropped, so a second IEHide is not started over a running routine.
    if (m_coroutine.running()) return;
    ILocales* locales = Locales::This();
    // Layouts gets the language here, not at each press; a press on a language calls only this
    // frame's own SetLanguage.
    if (Layouts* layouts = Layouts::Instance(); layouts && locales) layouts->SetLanguage(locales->GetLanguage());
    m_coroutine = startRoutine(IEHide(), "IEHide");
    return;
  }
  if (button->eButton() != EButtonSettings::_NONE) return;
  auto* language = dynamic_cast<ButtonSettingsLanguage*>(aButton);
  ILocales* locales = Locales::This();
  if (!language || !locales || language == mc_buttonSettingsLanguageActive) return;
  // If the returned id is not the requested one, the choice was not taken and the old button stays
  // marked. This call must come before SetLanguage, which ignores its argument and reads the texts
  // from Locales.
  if (locales->SetLanguageActive(language->languageID()) != language->languageID()) return;
  mc_buttonSettingsLanguageActive = language;
  Paint();
  SetLanguage(language->languageID());
}

void FrameSettingsLanguage::SetLanguage(int) {
  ILocales* locales = Locales::This();
  if (mh_textTitle) mh_textTitle->setText(locales ? locales->GetLocale("ButtonsLanguagelanChoose") : "ButtonsLanguagelanChoose");
  for (ButtonSettingsLanguage* b : ml_buttonSetingLanguageItems) b->SetLanguage();
}

void FrameSettingsLanguage::SetOrientationPortrait() {
  ILayout* layouts = Layouts::This();
  if (!layouts) return;
  mc_ysBgFon.SetSize(layouts->screenFullSize());
  ISettingsSprites* s = Layouts::getISettingsSprites();
  if (mh_transButBack) mh_transButBack->transform().setLocalPosition({-0.08f - layouts->xLeft(), 1.88f, -0.05f});
  if (s) mc_ysButBack.SetSprite(s->exit(), {0.08f, 0.08f});
  if (mh_transListButtonsLanguages) mh_transListButtonsLanguages->transform().setLocalScale({0.64f, 0.64f, 1});
  for (size_t i = 0; i < ml_buttonSetingLanguageItems.size(); ++i) {
    eng::Vec3 p = ml_buttonSetingLanguageItems[i]->transform().localPosition();
    // One column in creation order: index 2 lands at y -1.18. The list scale of 0.64 turns the row
    // step of 0.25 into 0.16.
    ml_buttonSetingLanguageItems[i]->transform().setLocalPosition({0, -0.25f * float(i) - 0.68f, p.z});
  }
}

void FrameSettingsLanguage::SetOrientationLandscape() {
  ILayout* layouts = Layouts::This();
  if (!layouts) return;
  mc_ysBgFon.SetSize(layouts->screenFullSize());
  ISettingsSprites* s = Layouts::getISettingsSprites();
  if (mh_transButBack) mh_transButBack->transform().setLocalPosition({-0.233f - layouts->xLeft(), 1.767f, -0.05f});
  if (s) mc_ysButBack.SetSprite(s->exit(), {0.1f, 0.1f});
  if (mh_transListButtonsLanguages) mh_transListButtonsLanguages->transform().setLocalScale({1, 1, 1});
  for (size_t i = 0; i < ml_buttonSetingLanguageItems.size(); ++i) {
    eng::Vec3 p = ml_buttonSetingLanguageItems[i]->transform().localPosition();
    // Back to two columns, even indices left and odd ones right. The integer division puts indices
    // 2 and 3 on the same row, at y -0.86.
    ml_buttonSetingLanguageItems[i]->transform().setLocalPosition(
        {i % 2 == 0 ? -0.55f : 0.55f, -0.25f * float(i / 2) - 0.61f, p.z});
  }
}

}  // namespace Tarn::SDK::UI
