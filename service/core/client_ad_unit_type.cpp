/*
 * Drives one Java ad object and carries its reports back to the ad unit. One of the Create methods
 * has to run first; until it succeeds, Load, Show and the other requests do nothing. Reports
 * arrive in the listener on a plugin thread, are copied into a work item on the main queue, and
 * reach the unit when that item runs, provided the client still exists.
 */
#include "service/core/client_ad_unit_type.h"

#include <mutex>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/java/java_bridge.h"
#include "service/core/tarn_ads.h"

namespace Tarn::SDK::Platforms {

class ClientAdUnitType::Listener : public eng::JavaProxy, public std::enable_shared_from_this<Listener> {
 public:
  // A null queue, the case when no world is current at construction, makes invoke drop every
  // report.
  Listener(Ads::IOnClientAdUnit* unit, eng::MainQueue* queue)
      : eng::JavaProxy(ClientAdUnitType::kListener), unit_(unit), queue_(queue) {}

  // Called on the main thread by the client's destructor.
  void detach() {
    std::lock_guard lock(mutex_);
    unit_ = nullptr;
  }

  void invoke(const std::string& method, const eng::JavaArgs& a) override {
    std::lock_guard lock(mutex_);
    if (!unit_ || !queue_) return;
    // The queued work holds only a weak reference, so it does not keep the listener alive. The
    // arguments are copied out here because the work runs after this call has returned; only
    // OnFailedToLoad uses the code and message.
    std::weak_ptr<Listener> self = weak_from_this();
    int32_t code = eng::argInt(a, 0);
    std::string message = eng::argString(a, 1);
    queue_->post([self, method, code, message] {
      auto l = self.lock();
      if (!l) return;
      // The target is read under the lock but called after its release, so a unit may destroy its
      // client from within a report without blocking on the mutex in detach. The pointer stays
      // valid up to the call because detach also runs on the main thread.
      Ads::IOnClientAdUnit* unit = l->target();
      if (!unit) return;
      if (method == "OnLoaded")
        unit->OnLoaded();
      else if (method == "OnFailedToLoad")
        unit->OnFailedToLoad(code, message);
      else if (method == "OnShowing")
        unit->OnShowing();
      else if (method == "OnClicked")
        unit->OnClicked();
      else if (method == "OnClosed")
        unit->OnClosed();
      else if (method == "OnDestroy")
        unit->OnDestroy();
      else if (method == "OnRewarded")
        unit->OnRewarded();
      else
        eng::logError("ClientAdUnitType: unknown plugin callback '%s'", method.c_str());
    });
  }

 private:
  Ads::IOnClientAdUnit* target() {
    std::lock_guard lock(mutex_);
    return unit_;
  }

  std::mutex mutex_;
  Ads::IOnClientAdUnit* unit_;
  eng::MainQueue* queue_;
};

ClientAdUnitType::ClientAdUnitType(Ads::IOnClientAdUnit* unit) {
  eng::World* w = eng::World::current();
  m_listener = std::make_shared<Listener>(unit, w ? &w->mainQueue() : nullptr);
}

ClientAdUnitType::~ClientAdUnitType() { m_listener->detach(); }

// Builds the Java class name by appending the network's member name to the prefix, so those names
// must match the plugin's classes exactly. Calling it again replaces the object held before.
void ClientAdUnitType::Make(const char* prefix, Ads::EAdNetworkType::E network, bool withGravity) {
  std::string cls = std::string(prefix) + Ads::EAdNetworkType::GetMemberName(network);
  eng::JavaArgs args;
  args.emplace_back(std::shared_ptr<eng::JavaProxy>(m_listener));
  if (withGravity) {
    // Without the facade the banner falls back to the bottom.
    Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
    args.emplace_back(std::in_place_type<int32_t>, int32_t(get ? get->eBannerGravity() : Ads::EGravity::BOTTOM));
  }
  mc_sdk = eng::javaBridge().create(cls, args);
  if (!mc_sdk) eng::logError("ClientAdUnitType: '%s' could not be made", cls.c_str());
}

void ClientAdUnitType::CreateBanner(Ads::EAdNetworkType::E n) { Make(kBannerClass, n, true); }
void ClientAdUnitType::CreateInterstitial(Ads::EAdNetworkType::E n) { Make(kInterstitialClass, n, false); }
void ClientAdUnitType::CreateReward(Ads::EAdNetworkType::E n) { Make(kRewardClass, n, false); }

void ClientAdUnitType::Call(const char* method) {
  if (mc_sdk) mc_sdk->call(method);
}

void ClientAdUnitType::SetGravity(Ads::EGravity g) {
  if (mc_sdk) mc_sdk->call("SetGravity", {int32_t(g)});
}
void ClientAdUnitType::Load(const std::string& adUnitId, int32_t price) {
  if (mc_sdk) mc_sdk->call("Load", {adUnitId, price});
}
void ClientAdUnitType::Show() { Call("Show"); }
void ClientAdUnitType::Hide() { Call("Hide"); }
void ClientAdUnitType::Destroy() { Call("Destroy"); }

}  // namespace Tarn::SDK::Platforms
