#pragma once
// The service centre as the game sees it.
#include <string>

#include "service/core/tarn_types.h"

namespace eng {
class Component;
}

namespace Tarn::SDK {

class ITarnCenterExtra {
 public:
  virtual ~ITarnCenterExtra() = default;
  virtual const std::string& urlYourSite() const = 0;
  // False when a rate dialog is already open (the new callback is then ignored).
  virtual bool RateApp(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void RateAppGotoMarket() = 0;
  virtual void OpenSite() = 0;
  virtual void MoreGames() = 0;
  virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
  virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                           const std::string& _imageType) = 0;
  virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};

class ITarnCenter : public ITarnCenterExtra {
 public:
  // The persistent component that hosts the service layer's frame routines.
  virtual eng::Component* serviceObject() const = 0;
  virtual bool GetMusic() = 0;
  virtual bool GetSound() = 0;
  // System-language index of the active language (English 10).
  virtual int GetLanguage() = 0;
  virtual void LoadScenaSetting(DL_OnTarnSettingClosed _onTarnSettingClosed, DL_OnTarnDone _onTarnFinish) = 0;
  virtual void GetData(DL_OnGetData _onGetData) = 0;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  virtual void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                         float _value) = 0;
  virtual void AppQuit() = 0;
};

}  // namespace Tarn::SDK
