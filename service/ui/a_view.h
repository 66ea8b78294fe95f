#pragma once
// Overlay views and buttons of the service layer. Every view is made from a resource, registers with
// the layout manager, receives taps through 2D hit tests on the service camera, and is shown or hidden
// by switching its scene object on or off.
#include <functional>
#include <string>

#include "platform/core/object.h"

namespace Tarn::SDK::UI {

class AButton;

enum class EButton : int32_t {
  _NONE = 0,
  _CLOSED = 1,
  _REDIRECT = 2,
  _YES = 3,
  _NO = 4,
  _LAITER = 5,
  _ESC = 6,
  _CANCEL = 7,
};

using DL_OnClick = std::function<void(AButton* _aButton)>;

class IAView {
 public:
  virtual ~IAView() = default;
  virtual const std::string& keyCategory() const = 0;
  virtual void OnClick(AButton* _aButton) = 0;
  virtual void SetLanguage(int _languageID) = 0;
  virtual void SetOrientationPortrait() = 0;
  virtual void SetOrientationLandscape() = 0;
  virtual void Hide() = 0;
  // The view's object is on.
  virtual bool isActive() const = 0;
  // One tap at a world point of the service camera: a hit button is clicked on behalf of this view.
  virtual void TapAt(eng::Vec2 _worldPoint) = 0;
};

class AView : public eng::Component, public IAView {
 public:
  std::string m_keyCategory;

  const std::string& keyCategory() const override { return m_keyCategory; }
  void OnClick(AButton*) override {}
  void SetLanguage(int) override {}
  void SetOrientationPortrait() override {}
  void SetOrientationLandscape() override {}
  void Hide() override { object().setActive(false); }
  bool isActive() const override { return object().activeInHierarchy(); }
  void TapAt(eng::Vec2 _worldPoint) override;
};

class ALayout : public AView {
 public:
  static constexpr const char* kLayoutsPath = "Tarn/UI/Layouts/";

  virtual void Show() { object().setActive(true); }

  // Makes the template "Tarn/UI/Layouts/" + pathFull under parent (the service camera when null), at
  // the parent's position moved by positionZ along z, and returns its layout component of type T.
  template <class T>
  static T* CreateLayout(const std::string& _pathFull, float _positionZ, eng::Object* _parent = nullptr) {
    eng::Object* o = Instantiate(_pathFull, _positionZ, _parent);
    T* layout = o ? o->get<T>() : nullptr;
    if (o && !layout) LogMissing(_pathFull);
    return layout;
  }

 private:
  static eng::Object* Instantiate(const std::string& _pathFull, float _positionZ, eng::Object* _parent);
  static void LogMissing(const std::string& _pathFull);
};

class IAButton {
 public:
  virtual ~IAButton() = default;
  virtual void Click(DL_OnClick _onClick) = 0;
};

class AButton : public eng::Component, public IAButton {
 public:
  eng::RoutineHandle m_coroutine;
  DL_OnClick mDL_onClick;

  // The press: runs IEClick unless a press is already running.
  void Click(DL_OnClick _onClick) override;

 protected:
  // A press routine (feedback, then OnClick); the base one clicks at once.
  virtual eng::Routine IEClick();
  virtual void OnClick();
};

}  // namespace Tarn::SDK::UI
