#pragma once
// The legal frame (privacy policy and terms of use, each opened in a scrollable page with a link to
// the site), and the profile and support frames with one row each.
#include <vector>

#include "service/settings/a_frame.h"

namespace Tarn::SDK::UI {

class FrameLegalDetails;

class IScroll {
 public:
  virtual ~IScroll() = default;
  virtual void SetPositionDefault(eng::Object* _transMaxDown) = 0;
  virtual void ResetPosition(eng::Object* _transMaxDown) = 0;
  virtual void Down(float _posStart_Y) = 0;
  virtual void Moving(float _posY) = 0;
};

// The moving content of a page: it follows the pointer up while text remains below the page's
// bottom, and down until it is back at its top.
class Scroll : public eng::Component, public IScroll {
 public:
  static constexpr float kTop = 2;
  eng::Object* mh_transFrameLegalDetails = nullptr;
  eng::Object* mh_transScroll = nullptr;
  float m_posStart_Y = 0;
  float m_posDown_Y = 0;
  eng::Object* m_transMaxDown = nullptr;

  void SetPositionDefault(eng::Object* _transMaxDown) override;
  void ResetPosition(eng::Object* _transMaxDown) override;
  void Down(float _posStart_Y) override;
  void Moving(float _posY) override;

 private:
  void SetY(float _y);
};

class FrameLegalDetails : public AFrame {
 public:
  eng::Object* mh_transButBack = nullptr;
  ButtonSetting* mc_butBack = nullptr;
  eng::BoxCollider2D* mh_boxColliderScroll = nullptr;
  YImage mc_ysBgFon;
  eng::Object* mh_transBody = nullptr;
  eng::TextMesh* mh_textBody = nullptr;
  eng::Object* mh_transBodyLink = nullptr;
  eng::TextMesh* mh_textBodyLink = nullptr;
  eng::SpriteRenderer* mh_spRenLine = nullptr;
  EButtonSettings me_buttonType = EButtonSettings::_PRIVACY_POLISY;
  eng::BoxCollider2D* m_collider2D = nullptr;
  IScroll* mi_scroll = nullptr;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnShow() override;
  void OnHide() override;
  void OnClick(AButton* _aButton) override;
  void SetType(EButtonSettings _ebuttonType);
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  // The site address the link opens for the current document.
  std::string LinkAddress() const;

 protected:
  // Presses on the page: drags scroll, buttons react on release.
  void update() override;

 private:
  eng::Routine IEShow();
  eng::Routine IEHide();
  void SetLocalY(float _y);
  void Orient(bool _landscape);
  void PlaceLink();
  Scroll* scroll() const;
  std::string m_rawBody;
  bool m_landscape = true;
};

class IFrameLegal {
 public:
  virtual ~IFrameLegal() = default;
  virtual void OnHideFrameDetails() = 0;
};

// The common part of the legal, profile and support frames: a tab and a group of rows.
class AFrameList : public AFrame {
 public:
  eng::Object* mh_transButtons = nullptr;
  ButtonSettingFrame* mc_buttonSettingFrame = nullptr;
  std::vector<ButtonSetting*> mmh_buttons;

  void Init() override;
  void Show() override;
  void Hide() override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;

 protected:
  void SetRowText(size_t _i, const char* _key);
};

class FrameLegal : public AFrameList, public IFrameLegal {
 public:
  static FrameLegal* This();
  FrameLegalDetails* mc_frameLegalDetails = nullptr;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnClick(AButton* _aButton) override;
  void OnHideFrameDetails() override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;

 protected:
  void onDestroy() override;
};

class FrameProfile : public AFrameList {
 public:
  void OnClick(AButton* _aButton) override;
  void SetLanguage(int) override { SetRowText(0, "profilesignIn"); }
};

class FrameSuport : public AFrameList {
 public:
  void OnClick(AButton* _aButton) override;
  void SetLanguage(int) override { SetRowText(0, "suportemail"); }
};

// Breaks a text into lines no wider than the width (world units) at the text mesh's current size;
// existing line breaks are kept.
std::string WrapText(const eng::TextMesh& _mesh, const std::string& _text, float _width);

}  // namespace Tarn::SDK::UI
