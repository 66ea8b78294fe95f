/*
 * Turns SDK messages into form fields, wraps them in a NetInfo and passes that to Send. Operations
 * start from GetDefaultParams, or from SendEventDefault for ad events, and append their own
 * fields; the two scenario requests share ScenarioParams. The NetInfo fixes command, server and
 * receiver, with nullptr where no answer is wanted. Analytics events take another path: AddEvents
 * makes a JSON text and leaves it with AddPendingEvent. Create has to run first, and s_this then
 * owns the instance until Destroy or the loss of its host.
 */
#include "service/net/net_request.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "service/core/dev_info.h"
#include "service/core/tarn_ads.h"
#include "service/net/build_config.h"
#include "service/net/replies.h"

namespace Tarn::SDK::Net {

using Ads::EAdNetworkType;
using Ads::EAdUnitPrice;
using Ads::EAdUnitType;

namespace {

constexpr const char* kUtmRaw = "UtmRaw";

// Fetches the device object once and answers empty strings without one, so the senders need no
// null test and their fields still go out.
struct Device {
  DevInfo* d = DevInfo::This();
  std::string bundle() const { return d ? d->BUNDLE_CODE() : std::string(); }
  std::string osVersion() const { return d ? d->OPERATING_SYSTEM_VERSION() : std::string(); }
  std::string make() const { return d ? d->MAKE() : std::string(); }
  std::string model() const { return d ? d->MODEL() : std::string(); }
};

int32_t price(EAdUnitPrice p) { return int32_t(p); }

// Shortest text that reads back as the same float, with '.' whatever the process locale.
std::string floatText(float v) {
  // The shortest form of a float fits easily in 64 characters. to_chars writes no terminating
  // zero, so the string is made from the range up to r.ptr; 0.1f gives "0.1".
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

// Works on its own copy, so the caller's text stays as it was. One character replaces one, so the
// length is kept: "a&b" becomes "a$b".
std::string replaceAll(std::string s, char from, char to) {
  for (char& c : s)
    if (c == from) c = to;
  return s;
}

}  // namespace

std::unique_ptr<NetRequest> NetRequest::s_this;

// A second call changes nothing, and its host and token are ignored. The instance is stored before
// Init runs, so a Report made during Init already finds it.
void NetRequest::Create(eng::Component* serviceObject, const std::string& authToken) {
  if (s_this) return;
  s_this.reset(new NetRequest());
  s_this->Init(serviceObject, authToken);
}

// The pointer is borrowed and may be null. Destroy or the end of the host invalidates it, so fetch
// it again rather than keep it.
INetRequest* NetRequest::This() { return s_this.get(); }
NetRequest* NetRequest::Instance() { return s_this.get(); }
void NetRequest::Destroy() { s_this.reset(); }

// When this is the current instance, the reset deletes the object that is running the method.
// Nothing after it, here or in the caller, may touch a member.
void NetRequest::OnHostDestroyed() {
  if (s_this.get() == this) s_this.reset();
}

// Static, so code can report a problem without first checking that the transport exists.
void NetRequest::Report(bool isWarn, const std::string& className, const std::string& methodName,
                        const std::string& code, const std::string& message) {
  if (NetRequest* r = s_this.get()) {
    if (isWarn)
      r->CrashWarn(className, methodName, code, message);
    else
      r->CrashError(className, methodName, code, message);
    return;
  }
  eng::logError("%s: %s: %s: %s (no crash server to report to)", className.c_str(), methodName.c_str(), code.c_str(),
                eng::logSafe(message).c_str());
}

// The NetBase:: qualifier is needed in these three forwarders: without it the override would call
// itself without end. They exist because a method of one base class does not implement the pure
// virtual of the other.
void NetRequest::LoadTexture(const std::string& url, Dl_OnLoadTexture cb) { NetBase::LoadTexture(url, std::move(cb)); }

void NetRequest::LoadSprite(const std::string& url, float ppu, Dl_OnLoadSprite cb) {
  NetBase::LoadSprite(url, ppu, std::move(cb));
}

void NetRequest::LoadSprite(const std::string& url, float ppu, eng::Vec2 pivot, Dl_OnLoadSprite cb) {
  NetBase::LoadSprite(url, ppu, pivot, std::move(cb));
}

void NetRequest::OnInstallRefferer(const std::string& installRefferer) {
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  AddPostParams(p, kUtmRaw, installRefferer);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_EVENT_INSTALL, BuildConfig::UrlEvent(), true));
}

// Both scenario requests get their common fields here, so a field added here reaches both.
PostParams NetRequest::ScenarioParams(EAdUnitType::E type, bool isQueueReset) const {
  PostParams p = GetDefaultParams();
  DevInfo* d = DevInfo::This();
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  AddPostParams(p, Keys::_TEST, get && get->isTesting() ? "1" : "0");
  AddPostParams(p, Keys::_TEST, "0");
  AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  // Without a device object these fields are left out altogether, unlike the senders that use
  // Device and send empty strings.
  if (d) {
    AddPostParams(p, Keys::_BUNDLE_CODE, d->BUNDLE_CODE());
    AddPostParams(p, Keys::_SCREEN_HEIGHT, d->SCREEN_HEIGHT());
    AddPostParams(p, Keys::_SCREEN_WIDTH, d->SCREEN_WIDTH());
    AddPostParams(p, Keys::_SCREEN_ORIENTATION, d->SCREEN_ORIENTATION());
    AddPostParams(p, Keys::_DEVICE_LANGUAGE, d->DEVICE_LANGUAGE());
    AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, d->OPERATING_SYSTEM_VERSION());
    AddPostParams(p, Keys::_MAKE, d->MAKE());
    AddPostParams(p, Keys::_MODEL, d->MODEL());
  }
  AddPostParams(p, Keys::_AD_TYPE_ID, int64_t(type));
  AddPostParams(p, Keys::_QUEUE_RESET, isQueueReset ? 1 : 0);
  // Age and gender never go out for a children's app.
  if (ads && ads->eContentRating() != EContentRating::_CHILDREN) {
    // A missing ads object means the rating is unknown, and then both fields are held back as
    // well.
    AddPostParams(p, Keys::_YOB, d ? d->YOB() : 0);
    AddPostParams(p, Keys::_GENDER, d ? d->GENDER() : std::string());
  }
  return p;
}

void NetRequest::DuvoredInit(DL_OnReceive onReceive, EAdUnitType::E type, const std::string& typeList,
                             bool isQueueReset) {
  PostParams p = ScenarioParams(type, isQueueReset);
  AddPostParams(p, Keys::_AD_TYPE_LIST, typeList);
  // The type is boxed as exactly EAdUnitType::E. The receiver has to unbox that same type; an
  // any_cast to int32_t would fail.
  Send(NetInfo(std::move(onReceive), std::any(type), std::move(p), Commands::_DUVORED_INIT, BuildConfig::UrlDuvored(),
               true));
}

void NetRequest::DuvoredScenarioGet(DL_OnReceive onReceive, EAdUnitType::E type, bool isQueueReset) {
  // Differs from DuvoredInit in the command and in sending no type list.
  Send(NetInfo(std::move(onReceive), std::any(type), ScenarioParams(type, isQueueReset),
               Commands::_DUVORED_SCENARIO_GET, BuildConfig::UrlDuvored(), true));
}

void NetRequest::SendSessionTime(int sessionTime) {
  Device dev;
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, dev.osVersion());
  AddPostParams(p, Keys::_BUNDLE_CODE, dev.bundle());
  AddPostParams(p, Keys::_SESSION_TIME, sessionTime);
  AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_SESSION_TIME, BuildConfig::UrlSession(), true));
}

void NetRequest::SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E type, EAdUnitPrice adPrice,
                                 const std::string& tarnAdId) {
  // SendEventDefault takes the price before the ad id and the type last, an order that differs
  // from the parameters of the event methods.
  Send(NetInfo(nullptr, {}, SendEventDefault(network, price(adPrice), tarnAdId, type), Commands::_EVENT_ON_LOADED,
               BuildConfig::UrlEvent(), true));
}

void NetRequest::SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E type, EAdUnitPrice adPrice,
                                     const std::string& tarnAdId, int32_t errorCode) {
  PostParams p = SendEventDefault(network, price(adPrice), tarnAdId, type);
  AddPostParams(p, Keys::_ERROR_TYPE_INT, errorCode);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_EVENT_LOAD_FAILED, BuildConfig::UrlEvent(), true));
}

void NetRequest::SendEventShowing(EAdNetworkType::E network, EAdUnitType::E type, EAdUnitPrice adPrice,
                                  int32_t ruleId, const std::string& tarnAdId) {
  PostParams p = SendEventDefault(network, price(adPrice), tarnAdId, type);
  AddPostParams(p, Keys::_ID_RULE, ruleId);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_EVENT_SHOWING, BuildConfig::UrlEvent(), true));
}

void NetRequest::SendEventShowingError(EAdNetworkType::E network, EAdUnitPrice adPrice, const std::string& tarnAdId,
                                       EAdUnitType::E type, const std::string& messageError) {
  PostParams p = SendEventDefault(network, price(adPrice), tarnAdId, type);
  AddPostParams(p, Keys::_ERROR, messageError);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_EVENT_SHOW_ERROR, BuildConfig::UrlEvent(), true));
}

void NetRequest::SendEventClick(EAdNetworkType::E network, EAdUnitType::E type, EAdUnitPrice adPrice, int32_t ruleId,
                                const std::string& tarnAdId) {
  PostParams p = SendEventDefault(network, price(adPrice), tarnAdId, type);
  AddPostParams(p, Keys::_ID_RULE, ruleId);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_EVENT_CLICK, BuildConfig::UrlEvent(), true));
}

void NetRequest::SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E network, EAdUnitPrice adPrice,
                                   int32_t ruleId, const std::string& tarnAdId, bool isIgnore) {
  // The caller gives no unit type because a reward event always belongs to _REWARD.
  PostParams p = SendEventDefault(network, price(adPrice), tarnAdId, EAdUnitType::_REWARD);
  AddPostParams(p, Keys::_ID_RULE, ruleId);
  AddPostParams(p, Keys::_IGNORE_REWARD, isIgnore ? 1 : 0);
  Send(NetInfo(std::move(onReceive), {}, std::move(p), Commands::_EVENT_REWARD, BuildConfig::UrlEvent(), true));
}

void NetRequest::SendRateAppResult(DL_OnReceive onReceive, EButtonResponse rateResult) {
  // The rating answer reuses the ad event layout: the pressed button goes in the price argument,
  // the ad id is empty, and network and type are fixed.
  PostParams p = SendEventDefault(EAdNetworkType::_CROSS_PROMOTION, int32_t(rateResult), "", EAdUnitType::_BANNER);
  // The rule field carries the question id here instead of an ad rule.
  AddPostParams(p, Keys::_ID_RULE, TRate::_QID);
  Send(NetInfo(std::move(onReceive), {}, std::move(p), Commands::_EVENT_RATE_APP, BuildConfig::UrlEvent(), true));
}

void NetRequest::Crash(const char* mark, const std::string& className, const std::string& methodName,
                       const std::string& code, const std::string& message) {
  // Stops failing requests from filling the queue with reports about themselves. The limit sits
  // here, so a direct call of SendCrashReport does not pass through it.
  if (ml_netOthers.size() >= BuildConfig::_QUEUE_MAX) return;
  std::string details = "U_SDK: " + className + ": " + methodName + ": " + mark;
  SendCrashReport(details, code.empty() ? message : code + ": " + message);
}

void NetRequest::CrashError(const std::string& className, const std::string& methodName, const std::string& code,
                            const std::string& message) {
  Crash("???", className, methodName, code, message);
}

void NetRequest::CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                           const std::string& message) {
  Crash("!!!", className, methodName, code, message);
}

void NetRequest::SendCrashReport(const std::string& crashDetails, const std::string& error) {
  Device dev;
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, dev.osVersion());
  AddPostParams(p, Keys::_MAKE, dev.make());
  AddPostParams(p, Keys::_MODEL, dev.model());
  AddPostParams(p, Keys::_BUNDLE_CODE, dev.bundle());
  AddPostParams(p, Keys::_CRASH_DETAILS, crashDetails);
  // The report server splits on '&'.
  AddPostParams(p, Keys::_CRASH_REPORT, replaceAll(error, '&', '$'));
  AddPostParams(p, Keys::_TIME, GetTime());
  // The last argument is false, so this address has no "/api" before "/report".
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_CRASH_REPORT, BuildConfig::UrlCrashReport(), false));
}

void NetRequest::SetEventsUID(std::function<void(bool)> onEvents, const std::string& uId) {
  NetBase::SetEventsUID(std::move(onEvents), uId);
}

std::string NetRequest::EventText(const std::string& name, const std::string& subName, const std::string& extra,
                                  float value, int64_t unixMs) {
  // The ordered variant keeps the keys as inserted, U0 to U3 and then T; the plain json type would
  // sort T to the front.
  nlohmann::ordered_json j;
  j["U0"] = name;
  j["U1"] = subName;
  j["U2"] = extra;
  // Sent as a JSON string. As a number the float would be widened to double, and 0.1f would print
  // as 0.10000000149011612.
  j["U3"] = floatText(value);
  j["T"] = unixMs;
  // Broken UTF-8 from a caller becomes U+FFFD instead of failing the event.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void NetRequest::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) {
  // The time is taken now, when the event happens, and not when the upload goes out.
  AddPendingEvent(EventText(name, subName, extra, value, Ads::GetUnixTimeStampMiliSeconds()));
}

}  // namespace Tarn::SDK::Net
