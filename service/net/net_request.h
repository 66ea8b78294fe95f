#pragma once
// The service layer's single access point to the servers: one operation per message, each building its
// form fields on the transport and choosing the server, the request kind and the receiver of the reply.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "service/core/ad_types.h"
#include "service/core/tarn_types.h"
#include "service/net/net_base.h"

namespace eng {
class Component;
}

namespace Tarn::SDK::Net {

class INetRequestLoadSprite {
 public:
  virtual ~INetRequestLoadSprite() = default;
  // GETs a picture (PNG or JPEG, size-capped); the callback gets the texture, or none on any failure.
  virtual void LoadTexture(const std::string& _url, Dl_OnLoadTexture _onLoadTexture) = 0;
  // The same, wrapped whole in a sprite (pivot 0.5, 0.5 unless given).
  virtual void LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) = 0;
  virtual void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                          Dl_OnLoadSprite _onLoadSprite) = 0;
};

class INetRequest : public INetRequestLoadSprite {
 public:
  virtual void OnInstallRefferer(const std::string& _installRefferer) = 0;
  // Reply (empty on failure, after the reserve GET) to _onReceive with the boxed _eAdUnitType.
  virtual void DuvoredInit(DL_OnReceive _onReceive, Ads::EAdUnitType::E _eAdUnitType,
                           const std::string& _eAdUnitTypeList, bool _isQueueReset) = 0;
  virtual void DuvoredScenarioGet(DL_OnReceive _onReceive, Ads::EAdUnitType::E _eAdUnitType, bool _isQueueReset) = 0;
  virtual void SendSessionTime(int _sessionTime) = 0;
  virtual void SendEventLoaded(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                               Ads::EAdUnitPrice _adUnitPrice, const std::string& _tarnAdId) = 0;
  virtual void SendEventLoadFailed(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                                   Ads::EAdUnitPrice _adUnitPrice, const std::string& _tarnAdId,
                                   int32_t _errorCode) = 0;
  virtual void SendEventShowing(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                                Ads::EAdUnitPrice _adUnitPrice, int32_t _ruleId, const std::string& _tarnAdId) = 0;
  virtual void SendEventShowingError(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitPrice _adUnitPrice,
                                     const std::string& _tarnAdId, Ads::EAdUnitType::E _eAdUnitType,
                                     const std::string& _messageError) = 0;
  virtual void SendEventClick(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                              Ads::EAdUnitPrice _adUnitPrice, int32_t _ruleId, const std::string& _tarnAdId) = 0;
  // Reply to _onReceive with no extra object (read as reward data by the caller).
  virtual void SendEventRewarded(DL_OnReceive _onReceive, Ads::EAdNetworkType::E _eAdNetworkType,
                                 Ads::EAdUnitPrice _adUnitPrice, int32_t _ruleId, const std::string& _tarnAdId,
                                 bool _isIgnore) = 0;
  // Reply to _onReceive (TRate::Parse) with no extra object.
  virtual void SendRateAppResult(DL_OnReceive _onReceive, EButtonResponse _rateResult) = 0;
  // Self-reports, dropped while the serial queue is full.
  virtual void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                          const std::string& _messageCodeError) = 0;
  virtual void CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                         const std::string& _messageCodeError) = 0;
  virtual void SendCrashReport(const std::string& _crashDetails, const std::string& _error) = 0;
  virtual void SetEventsUID(std::function<void(bool)> _onEvents, const std::string& _uId) = 0;
  // Appends one analytics event for the next upload.
  virtual void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                         float _value) = 0;
};

class NetRequest : public NetBase, public INetRequest {
 public:
  // Makes the single instance, hosted on the service object, if there is none.
  static void Create(eng::Component* _serviceObject, const std::string& _authToken);
  // NetRequest.this: empty until Create, and again once the service object is gone.
  static INetRequest* This();
  static NetRequest* Instance();
  static void Destroy();
  // A self-report through the instance (CrashWarn when _isWarn), or only a log line without one.
  static void Report(bool _isWarn, const std::string& _className, const std::string& _methodName,
                     const std::string& _code, const std::string& _messageCodeError);

  // The text of one pending event: "U0", "U1", "U2", "U3" and the time "T" in Unix milliseconds.
  static std::string EventText(const std::string& _name, const std::string& _subName, const std::string& _extra,
                               float _value, int64_t _unixMs);

  void LoadTexture(const std::string& _url, Dl_OnLoadTexture _onLoadTexture) override;
  void LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) override;
  void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                  Dl_OnLoadSprite _onLoadSprite) override;

  void OnInstallRefferer(const std::string& _installRefferer) override;
  void DuvoredInit(DL_OnReceive _onReceive, Ads::EAdUnitType::E _eAdUnitType, const std::string& _eAdUnitTypeList,
                   bool _isQueueReset) override;
  void DuvoredScenarioGet(DL_OnReceive _onReceive, Ads::EAdUnitType::E _eAdUnitType, bool _isQueueReset) override;
  void SendSessionTime(int _sessionTime) override;
  void SendEventLoaded(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                       Ads::EAdUnitPrice _adUnitPrice, const std::string& _tarnAdId) override;
  void SendEventLoadFailed(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                           Ads::EAdUnitPrice _adUnitPrice, const std::string& _tarnAdId, int32_t _errorCode) override;
  void SendEventShowing(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                        Ads::EAdUnitPrice _adUnitPrice, int32_t _ruleId, const std::string& _tarnAdId) override;
  void SendEventShowingError(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitPrice _adUnitPrice,
                             const std::string& _tarnAdId, Ads::EAdUnitType::E _eAdUnitType,
                             const std::string& _messageError) override;
  void SendEventClick(Ads::EAdNetworkType::E _eAdNetworkType, Ads::EAdUnitType::E _eAdUnitType,
                      Ads::EAdUnitPrice _adUnitPrice, int32_t _ruleId, const std::string& _tarnAdId) override;
  void SendEventRewarded(DL_OnReceive _onReceive, Ads::EAdNetworkType::E _eAdNetworkType,
                         Ads::EAdUnitPrice _adUnitPrice, int32_t _ruleId, const std::string& _tarnAdId,
                         bool _isIgnore) override;
  void SendRateAppResult(DL_OnReceive _onReceive, EButtonResponse _rateResult) override;
  void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                  const std::string& _messageCodeError) override;
  void CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                 const std::string& _messageCodeError) override;
  void SendCrashReport(const std::string& _crashDetails, const std::string& _error) override;
  void SetEventsUID(std::function<void(bool)> _onEvents, const std::string& _uId) override;
  void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                 float _value) override;

 protected:
  void OnHostDestroyed() override;

 private:
  NetRequest() = default;
  // Default fields followed by the fields of the init and scenario-get requests.
  PostParams ScenarioParams(Ads::EAdUnitType::E _eAdUnitType, bool _isQueueReset) const;
  void Crash(const char* _mark, const std::string& _className, const std::string& _methodName,
             const std::string& _code, const std::string& _messageCodeError);
  static std::unique_ptr<NetRequest> s_this;
};

// Fills the transport's entries of Seams::net() (start-up, session time, install event, events,
// crash and error reports). Call once before TarnCenter::Create.
void ConnectSeams();

}  // namespace Tarn::SDK::Net
