#pragma once
// The rate dialog: a title asking for a rating, in the service layer's language, over five stars. It
// is open from a successful Show until Hide(answer), which resumes the session timer, answers the
// caller and reports the answer to the server. Tapping the panel rates (_YES), the close button
// answers _LAITER, and the title backdrop cycles the title through every language (a check of the
// title table).
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/core/tarn_types.h"
#include "service/ui/a_view.h"
#include "service/ui/y_image_or.h"

namespace Tarn::SDK::UI {

struct RateTitle {
  int language;  // system-language index; -1 for every other language
  const char* title;
  float sizePortrait;
  float sizeLandscape;
};
// The title and its size for a language and orientation; the font size is the size x 500, truncated.
const RateTitle& GetTitleSize(int _language, bool _isPortrait, float* _size = nullptr);

class ILayoutRateApp {
 public:
  virtual ~ILayoutRateApp() = default;
  // False, changing nothing, while a caller's callback is held.
  virtual bool Show(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void Hide(EButtonResponse _eButtonResponse) = 0;
};

class LayoutRateApp : public ALayout, public ILayoutRateApp {
 public:
  static constexpr const char* kPath = "LayoutRateApp";
  static constexpr float kPositionZ = 3;
  static constexpr const char* kStarsPath = "Tarn/Services/Frames/Rate/Stars/";
  static constexpr int kLastLanguage = 41;

  static void Create();
  static LayoutRateApp* This();

  bool Show(DL_OnButtonResponce _onButtonResponce) override;
  void Show() override { ALayout::Show(); }
  void Hide(EButtonResponse _eButtonResponse) override;
  // The plain hide: switches the dialog off and nothing else.
  void Hide() override { ALayout::Hide(); }
  void OnClick(AButton* _aButton) override;
  void SetLanguage(int) override {}
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  bool isOpen() const { return bool(mDL_onButtonResponce_RateApp); }

  eng::SpriteRenderer* mh_spRenFon = nullptr;  // full-screen backdrop with a tap area
  eng::SpriteRenderer* mh_spRenBG = nullptr;
  eng::BoxCollider2D* mh_boxBG = nullptr;
  eng::SpriteRenderer* mh_spRenTitle = nullptr;
  eng::BoxCollider2D* mh_boxTitle = nullptr;
  eng::TextMesh* mh_textTitle = nullptr;
  eng::Object* mh_transObjStars = nullptr;
  std::vector<eng::SpriteRenderer*> mhl_spRenStars;
  eng::SpriteRenderer* mh_spRenClose = nullptr;
  DL_OnButtonResponce mDL_onButtonResponce_RateApp;
  bool m_isPortrait = true;
  int m_systemLanguage = 10;
  // The star pictures, rebuilt at the density of each orientation.
  YImageOR m_stars[5];

 protected:
  void onDestroy() override;

 private:
  void Layout(bool _portrait);
};

}  // namespace Tarn::SDK::UI
