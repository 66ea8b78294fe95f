#pragma once
// The language choice of the settings frame: a flag button per available language. A pressed
// language is stored at once; closing the choice applies it to every overlay view.
#include <functional>
#include <vector>

#include "service/settings/a_frame.h"

namespace Tarn::SDK::UI {

class ButtonSettingsLanguage : public AButtonSetting {
 public:
  YImageWithBox mh_sprBG;
  eng::SpriteRenderer* mh_sprFlag = nullptr;
  eng::TextMesh* m_textName = nullptr;
  int m_languageID = 0;

  int languageID() const { return m_languageID; }
  void Init(float _x, float _y, int _languageID, eng::SpritePtr _iconFlag);
  // The language's own name from the table.
  void SetLanguage();
};

class FrameSettingsLanguage : public AFrame {
 public:
  // Makes a language button under the list (the template of one button).
  using ButtonFactory = std::function<ButtonSettingsLanguage*(eng::Object* _list)>;

  eng::Object* mh_transButBack = nullptr;
  YImageWithBox mc_ysButBack;
  YImage mc_ysBgFon;
  eng::Object* mh_transListButtonsLanguages = nullptr;
  ButtonFactory mc_buttonSettingsLanguage_OR;
  std::vector<ButtonSettingsLanguage*> ml_buttonSetingLanguageItems;
  ButtonSettingsLanguage* mc_buttonSettingsLanguageActive = nullptr;
  eng::TextMesh* mh_textTitle = nullptr;

  void Init() override;
  void Show() override;
  void Hide() override { object().setActive(false); }
  void OnClick(AButton* _aButton) override;
  void OnShow() override;
  void OnHide() override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;

 private:
  eng::Routine IEShow();
  eng::Routine IEHide();
  void SetLocalY(float _y);
  void Paint();
};

}  // namespace Tarn::SDK::UI
