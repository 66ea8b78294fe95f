#pragma once
// The transport under every server request: multipart POSTs with the authentication suffix, requests
// sent at once or through one serial queue that retries, gzip replies, the batched analytics upload and
// picture downloads. Everything runs as frame routines on the service object; the HTTP client is polled
// once per frame by a small component on the same object.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "service/core/ad_types.h"
#include "service/net/net_info.h"

namespace eng {
class Component;
class HttpClient;
}  // namespace eng

namespace Tarn::SDK::Net {

class NetBase {
 public:
  virtual ~NetBase();
  NetBase(const NetBase&) = delete;
  NetBase& operator=(const NetBase&) = delete;

  // Keeps the host of the routines and the suffix of every server address.
  void Init(eng::Component* _serviceObject, const std::string& _authToken);

  // "Bundle", "GAID", "GaidType", "OSint" of the device record.
  PostParams GetDefaultParams() const;
  // An empty value is not appended.
  static void AddPostParams(PostParams& _postParams, const std::string& _key, const std::string& _value);
  static void AddPostParams(PostParams& _postParams, const std::string& _key, int64_t _value);
  PostParams SendEventDefault(Ads::EAdNetworkType::E _eAdNetworkType, int32_t _adUnitPrice,
                              const std::string& _tarnAdId, Ads::EAdUnitType::E _eAdUnitType) const;
  // Microseconds of frame time since the start, as decimal text.
  static std::string GetTime();

  void Send(NetInfo _netInfo);
  // Starts the events loop once; _onEvents(true) when it runs.
  void SetEventsUID(std::function<void(bool)> _onEvents, const std::string& _uId);
  // Appends one event text to ml_events, dropping the oldest beyond the pending bounds (one warning
  // each time the bounds are reached).
  void AddPendingEvent(std::string _event);

  void LoadTexture(const std::string& _url, Dl_OnLoadTexture _onLoadTexture);
  void LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite);
  void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot, Dl_OnLoadSprite _onLoadSprite);

  // Error report to the crash server (NetRequest).
  virtual void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                          const std::string& _messageCodeError) = 0;

  eng::HttpClient& client() { return *m_client; }

  eng::Component* m_serviceObject = nullptr;
  static std::string _AUTH_TOKEN;
  eng::RoutineHandle m_coroutineSessions;
  // The head is the request in flight or next to go.
  std::deque<std::shared_ptr<NetInfo>> ml_netOthers;
  eng::RoutineHandle m_coroutineOthers;
  std::string m_uID = "0";
  std::string m_urlRequestEvents;
  std::vector<std::string> ml_events;
  eng::RoutineHandle m_coroutineEvents;
  bool m_isSendAndWait = false;

 protected:
  NetBase();
  // Called when the service object goes away; the transport must not outlive it.
  virtual void OnHostDestroyed() {}

 private:
  class Pump;

  eng::Routine IESend(std::shared_ptr<NetInfo> _netInfo, bool _isDelay);
  eng::Routine IESendGet(std::shared_ptr<NetInfo> _netInfo);
  eng::Routine IEEvents();
  eng::Routine IELoadTexture(std::string _url, Dl_OnLoadTexture _onLoadTexture);
  eng::RoutineHandle Start(eng::Routine _routine, const char* _name);
  void StartQueueHead(bool _isDelay);
  void SendFinish(const std::shared_ptr<NetInfo>& _netInfo, bool _status, const std::string& _json);
  void Deliver(const NetInfo& _netInfo, const std::string& _json, const std::any& _object);
  void UploadEvents();
  void OnReceiveSendEvents(const std::string& _onReceive, const std::any& _objectStatus);

  std::unique_ptr<eng::HttpClient> m_client;
  Pump* m_pump = nullptr;
  eng::RoutineHandle m_coroutineUpload;
  // The latest session-time request: an older one that ends late must not release the queue.
  std::shared_ptr<NetInfo> m_sessionInFlight;
  // Every routine started here, stopped when the transport goes.
  std::vector<eng::RoutineHandle> m_routines;
  std::size_t m_uploadCount = 0;
  // Events of the upload in flight that the bounds dropped before its reply came.
  std::size_t m_uploadDropped = 0;
  bool m_eventsFullWarned = false;
};

}  // namespace Tarn::SDK::Net
