/*
 * Joins the native ad plugin to the rest of the service. Calls go out through the client, and the
 * plugin's callbacks come back through OnMain, which moves them to the main queue. The client id
 * sets off the start: device info is filled in, the start-up request goes out and, on a first
 * start, the install referrer is asked for. The start-up reply races a time limit, so the start
 * goes on even when no server answers.
 */
#include "service/core/center.h"

#include <charconv>
#include <chrono>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "service/core/db_local.h"
#include "service/core/dev_info.h"
#include "service/core/seams.h"
#include "service/core/tarn_ads.h"
#include "service/core/tarn_center.h"
#include "service/core/thread_timer.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::Platforms {

using Ads::EAdNetworkType;
using Ads::EAdUnitType;

std::unique_ptr<Center> Center::s_this;

Center::Center() : m_alive(std::make_shared<Center*>(this)) {
  // The queue is picked once, here. A centre made without a world has none, and OnMain then drops
  // all its work.
  if (eng::World* w = eng::World::current()) m_queue = &w->mainQueue();
}

Center::~Center() {
  // The client first: no plugin callback may reach a centre that is going away.
  mi_clientAds.reset();
}

void Center::Create() {
  if (s_this) return;
  // The instance is in place before the client is built, as the client is given a pointer to it.
  // Without a facade the client starts with testing off and the _CHILDREN rating.
  s_this.reset(new Center());
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  s_this->mi_clientAds = std::make_unique<Client>(s_this.get(), get && get->isTesting(),
                                                  ads ? ads->eContentRating() : EContentRating::_CHILDREN);
}

Center* Center::This() { return s_this.get(); }
void Center::Destroy() { s_this.reset(); }

// The posted task holds only a weak reference to the token that the centre owns, so work still
// queued when the centre is destroyed is dropped. Locking keeps the token alive, not the centre,
// so Destroy must run on the thread that drains the queue.
void Center::OnMain(std::function<void(Center&)> work) {
  if (!m_queue) return;
  std::weak_ptr<Center*> alive = m_alive;
  m_queue->post([alive, work = std::move(work)] {
    if (auto c = alive.lock()) work(**c);
  });
}

void Center::GetClientID() {
  if (mi_clientAds) mi_clientAds->GetClientID();
}

// The answer can depend on the store: _ADMOB needs it on Google Play, Apple and Amazon, _HUADS
// only on Huawei. Networks not listed, the house ones among them, need none.
bool Center::NeedsNetworkInit(EAdNetworkType::E network, EStoreType store) {
  switch (network) {
    case EAdNetworkType::_ADMOB:
      return store == EStoreType::_GOOGLE_PLAY || store == EStoreType::_APPLE || store == EStoreType::_AMAZON;
    case EAdNetworkType::_FACEBOOK:
    case EAdNetworkType::_UNITY_ADS:
    case EAdNetworkType::_APPLOVIN:
    case EAdNetworkType::_IRON_SOURCE:
      return true;
    case EAdNetworkType::_HUADS:
      return store == EStoreType::_HUAWEI;
    default:
      return false;
  }
}

void Center::AddNetworkInit(EAdNetworkType::E network) {
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  if (!ads || !mi_clientAds || !NeedsNetworkInit(network, ads->eStoreType())) return;
  auto& appId = Seams::scenario().adNetworkAppId;
  // With no id lookup installed the network is still initialised, with an empty app id.
  mi_clientAds->AddNetworkInit(network, appId ? appId(network) : std::string());
}

void Center::ChangeOrientation(int orientation) {
  if (mi_clientAds) mi_clientAds->ChangeOrientation(orientation);
}

// The height as a share of the screen: 100 on a screen 2000 high gives 0.05. An unknown screen
// height gives 0 and avoids a division by zero.
float Center::BannerGetHeight() {
  int h = eng::app::screenSize().height;
  if (!mi_clientAds || h <= 0) return 0;
  return mi_clientAds->BannerGetHeight() / float(h);
}

// The order matters: the timer stops before its total is read, the total is handed over before the
// client is told, and the application quits last.
void Center::AppQuit() {
  ThreadTimer* timer = ThreadTimer::This();
  int active = 0;
  if (timer) {
    timer->Stop();
    active = timer->GetActiveTimeInSecond(0);
  }
  if (auto& send = Seams::net().sendSessionTime)
    send(active);
  else
    eng::logInfo("Center: AppQuit: session time %d s (no session server in this build)", active);
  if (mi_clientAds) mi_clientAds->AppQuit();
  eng::app::quit();
}

void Center::OnChangeOrientation(int orientation) {
  OnMain([orientation](Center&) {
    if (UI::Layouts* l = UI::Layouts::Instance()) l->ChangeOrientation(orientation);
  });
}

void Center::OnGetClientID(int clientType, const std::string& clientId, const std::string& osVersion,
                           const std::string& bundleCode) {
  OnMain([=](Center& c) { c.OnClientIdMain(clientType, clientId, osVersion, bundleCode); });
}

void Center::OnClientIdMain(int clientType, const std::string& clientId, const std::string& osVersion,
                            const std::string& bundleCode) {
  if (DevInfo* d = DevInfo::This()) d->OnCreate(clientType, clientId, osVersion, bundleCode);
  Starting();
  GetInstallRefferer();
}

// Banner and reward in use give "0,2,", and the last comma is then cut to leave "0,2". The text is
// empty when no format is in use or there is no facade.
std::string Center::FormatList() {
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  std::string list;
  if (!get) return list;
  if (get->bannerIsUse()) list += std::to_string(EAdUnitType::_BANNER) + ",";
  if (get->interstitialIsUse()) list += std::to_string(EAdUnitType::_INTERSTITIAL) + ",";
  if (get->rewardIsUse()) list += std::to_string(EAdUnitType::_REWARD) + ",";
  if (!list.empty()) list.pop_back();
  return list;
}

namespace {

// The start-up reply against the start's time bound: whichever comes first decides how the start goes on.
struct StartReply {
  // Leaves waiting once, for answered or timedOut. A late reply with content still moves timedOut
  // to answered.
  enum class State { waiting, answered, timedOut } state = State::waiting;
};

// An empty reply in time is passed on as a failed request. After the time limit it is dropped,
// because the limit has already passed an empty reply on, while a late reply with content is
// applied as a second one.
void onStartReply(StartReply& r, const std::string& reply) {
  if (r.state == StartReply::State::timedOut) {
    // The start already went on as without a server; a late failure has nothing more to say.
    if (reply.empty()) {
      eng::logError("Center: the start-up request failed after the start went on without it");
      return;
    }
    eng::logInfo("Center: the start-up reply came after the start went on without it; applying it now");
  }
  r.state = StartReply::State::answered;
  TarnCenter::OnInitReply(EAdUnitType::_SELECT, reply);
}

// The shared pointer is taken by value so that the routine's frame owns a share; Starting returns
// long before the wait is over.
eng::Routine IEStartReplyBound(std::shared_ptr<StartReply> r) {
  // Real time: a child on the preloader waits in seconds of the clock, whatever the frame rate does.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Center::kStartReplyWaitMs);
  while (r->state == StartReply::State::waiting && std::chrono::steady_clock::now() < until)
    co_await eng::nextFrame();
  if (r->state != StartReply::State::waiting) co_return;
  eng::logError("Center: Starting: no start-up reply within %d ms; starting as without a server",
                Center::kStartReplyWaitMs);
  // Set before going on, so that a reply arriving from here on is treated as late.
  r->state = StartReply::State::timedOut;
  TarnCenter::OnInitReply(EAdUnitType::_SELECT, "");
}

}  // namespace

void Center::Starting() {
  std::string list = FormatList();
  auto reply = std::make_shared<StartReply>();
  auto onReceive = [reply](const std::string& text, int32_t) { onStartReply(*reply, text); };
  if (auto& init = Seams::net().duvoredInit) {
    init(onReceive, EAdUnitType::_SELECT, list, true);
    // The transport may answer inside the call itself; the start has then gone on and needs no
    // time limit.
    if (reply->state != StartReply::State::waiting) return;
    if (TarnCenter* host = TarnCenter::Instance())
      host->startRoutine(IEStartReplyBound(reply), "IEStartReplyBound");
    return;
  }
  // Without a transport the request fails as an unreachable server would: an empty reply, later.
  eng::logError("Center: Starting: formats \"%s\": no scenario server in this build, the start-up request fails",
                list.c_str());
  // Posted, not called, so the failure arrives after Starting has returned, as a real one would.
  // It takes the same path as a server's reply.
  OnMain([onReceive](Center&) { onReceive("", EAdUnitType::_SELECT); });
}

// Asks only on a first start, and only when the database, device info and client all exist.
void Center::GetInstallRefferer() {
  IdbLocal* db = dbLocal::This();
  DevInfo* d = DevInfo::This();
  if (!db || !d || !db->firstStart() || !mi_clientAds) return;
  int store = 0;
  std::string text = d->STORE_TYPE();
  // Does not throw: text that is no number leaves the store at 0.
  std::from_chars(text.data(), text.data() + text.size(), store);
  mi_clientAds->GetInstallRefferer(store);
}

void Center::OnGetInstallRefferer(const std::string& referrer) {
  // The text is copied into the task, since the plugin's string need not outlive the callback. The
  // sender is looked up when the task runs, not when it is posted.
  OnMain([referrer](Center&) {
    if (auto& send = Seams::net().onInstallRefferer)
      send(referrer);
    else
      eng::logError("Center: install referrer '%s' not sent: no event server in this build",
                    eng::logSafe(referrer).c_str());
  });
}

void Center::OnCrashReport(const std::string& details, const std::string& error) {
  // Both texts are copied for the later run. With no sender they go to the log through logSafe, as
  // they come from outside the service.
  OnMain([details, error](Center&) {
    if (auto& send = Seams::net().sendCrashReport)
      send(details, error);
    else
      eng::logError("Center: plugin crash report not sent (no crash server in this build): %s: %s",
                    eng::logSafe(details).c_str(), eng::logSafe(error).c_str());
  });
}

}  // namespace Tarn::SDK::Platforms
