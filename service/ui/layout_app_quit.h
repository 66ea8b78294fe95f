#pragma once
// The quit dialog: asks whether the player wants to leave, in the device's system language (not the
// service layer's language setting), and answers the caller with _YES (quit) or _LAITER (continue).
#include <string>

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/core/tarn_types.h"
#include "service/settings/y_image.h"
#include "service/ui/a_view.h"

namespace Tarn::SDK::UI {

struct AppQuitTexts {
  int language;  // system-language index; -1 for every other language
  const char* title1;
  const char* title2;
  const char* quit;
  const char* next;
};
// The four texts of a system language.
const AppQuitTexts& GetAppQuitTexts(int _systemLanguage);
// Arabic and Hebrew texts run right to left.
bool IsRightToLeft(const std::string& _utf8);

class ILayoutAppQuit {
 public:
  virtual ~ILayoutAppQuit() = default;
  virtual void Show(DL_OnButtonResponce _onButtonResponce) = 0;
};

class LayoutAppQuit : public ALayout, public ILayoutAppQuit {
 public:
  static constexpr const char* kPath = "LayoutAppQuit";
  static constexpr float kPositionZ = 3;

  // Makes, registers and hides the dialog once.
  static void Create();
  static LayoutAppQuit* This();

  void Show(DL_OnButtonResponce _onButtonResponce) override;
  void Show() override { ALayout::Show(); }
  void OnClick(AButton* _aButton) override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  void Hide() override;
  // Question font size, shrunk when its widest word does not fit the panel.
  void SetSizetitle2(int _fontSize);

  DL_OnButtonResponce mDL_onButtonResponce;
  YImageWithBox mh_fon;
  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::TextMesh* mh_textTitle1 = nullptr;
  eng::TextMesh* mh_textTitle2 = nullptr;
  eng::TextMesh* mh_textButAppQuit = nullptr;
  eng::BoxCollider2D* mh_boxButAppQuit = nullptr;
  eng::TextMesh* mh_textButContinue = nullptr;
  eng::BoxCollider2D* mh_boxButContinue = nullptr;
  // Backing plates of the two buttons (drawn behind their texts).
  eng::SpriteRenderer* mh_spRenButAppQuit = nullptr;
  eng::SpriteRenderer* mh_spRenButContinue = nullptr;

 protected:
  void onDestroy() override;

 private:
  void Layout(bool _landscape);
  void PlaceTitle(eng::TextMesh* _text, float _x0, float _a, float _k, float _y);
  void PlaceButton(eng::TextMesh* _text, eng::BoxCollider2D* _box, eng::SpriteRenderer* _plate, float _xRight,
                   float _y, float _height);
  float PanelWidth() const;
};

}  // namespace Tarn::SDK::UI
