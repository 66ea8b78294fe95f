#pragma once
// Links from the service core to the parts of the service layer that are built separately: the server
// protocol, the scenario engine, the house-ad layouts, the dialogs and the localisation. Each part
// fills its entries when it starts; an empty entry means the part is not in this build, and every
// caller then does what the service layer does when that part fails (an empty reply, no scenario,
// no dialog, the device language), logs it, and goes on.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "service/core/ad_types.h"
#include "service/core/tarn_types.h"

namespace eng {
class Component;
}

namespace Tarn::SDK::Seams {

// Requests to the maker's servers.
struct Net {
  using OnReceive = std::function<void(const std::string& _reply, int32_t _eAdUnitType)>;
  // The transport, hosted on the service object, with the authentication suffix of every request.
  std::function<void(eng::Component* _serviceObject, const std::string& _authToken)> create;
  // The init request; the reply (empty on failure) goes to onReceive with the request's type.
  std::function<void(OnReceive _onReceive, int32_t _eAdUnitType, const std::string& _eAdUnitTypeList,
                     bool _isQueueReset)>
      duvoredInit;
  // Starts the events channel; onEvents(true) when it runs.
  std::function<void(std::function<void(bool)> _onEvents, const std::string& _uId)> setEventsUID;
  std::function<void(const std::string& _installRefferer)> onInstallRefferer;
  std::function<void(const std::string& _crashDetails, const std::string& _error)> sendCrashReport;
  std::function<void(int _sessionTime)> sendSessionTime;
  std::function<void(const std::string& _className, const std::string& _methodName, const std::string& _code,
                     const std::string& _messageCodeError)>
      crashError;
  std::function<void(const std::string& _name, const std::string& _subName, const std::string& _extra,
                     float _value)>
      addEvents;
};

// The scenario engine, the format scenarios and the ad-unit data.
struct Scenario {
  // Keeps the start-up callback, run once when the first scenario reply has been applied.
  std::function<void(DL_OnTarnDone _onTarnDone)> duvoredCreate;
  std::function<void(int32_t _eAdUnitType, const std::string& _json)> duvoredOnInit;
  std::function<void()> createBanner, createInterstitial, createReward;
  // The session timer's banner countdown: whether a banner scenario exists and shows a banner, and
  // its end of display time.
  std::function<bool()> bannerIsShowing;
  std::function<void()> bannerOnTimerFinish;
  // The application id of a network in the ad-unit data in use (test or live).
  std::function<std::string(Ads::EAdNetworkType::E)> adNetworkAppId;

  // The facade's format operations, while the format is in use.
  std::function<bool()> bannerShow;
  std::function<void()> bannerHide;
  std::function<void()> bannerSetGravity;
  std::function<Ads::EAdUnitStatus()> interstitialIsReady;
  std::function<void(Ads::DL_OnInterstitialBeforeShow, Ads::DL_OnInterstitialClosed)> interstitialShow;
  std::function<int()> rewardGetTimeToShowing;
  std::function<Ads::EAdUnitStatus()> rewardIsReady;
  std::function<void(Ads::DL_OnRewardFinished, bool _isShowIgnore, const std::string& _key,
                     const std::string& _value)>
      rewardShow;
};

// The banner background band of the house-ad layouts.
struct HouseAds {
  std::function<void()> initBannerFon;
  std::function<void(bool _isShow)> setFon;
  std::function<void(eng::Color _color)> setColor;
};

// The service dialogs and the settings screen.
struct Dialogs {
  std::function<void(DL_OnTarnSettingClosed, DL_OnTarnDone)> loadScenaSetting;
  std::function<bool(DL_OnButtonResponce)> rateApp;
  std::function<void(DL_OnButtonResponce)> appQuitTry;
};

// The localisation.
struct Locales {
  std::function<void()> create;
  std::function<int()> getLanguage;
};

Net& net();
Scenario& scenario();
HouseAds& houseAds();
Dialogs& dialogs();
Locales& locales();
// Empties every entry (the state of a build without those parts).
void reset();

}  // namespace Tarn::SDK::Seams
