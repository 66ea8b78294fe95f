/*
 * Links the service centre to the Java plugin: requests go out as calls by method name on the Java
 * object, and answers come back through a listener that turns a name and its arguments into a
 * typed IOnCenter call. The listener runs on the plugin's threads, so a mutex guards its target
 * pointer. When the Java object could not be made, requests do nothing.
 */
#include "service/core/client.h"

#include <mutex>

#include "platform/core/log.h"
#include "platform/java/java_bridge.h"

namespace Tarn::SDK::Platforms {

// Receives the plugin's calls on the plugin's threads and forwards them while the client lives.
class Client::Listener : public eng::JavaProxy {
 public:
  explicit Listener(IOnCenter* target) : eng::JavaProxy(Client::kListener), target_(target) {}

  // Waits for a callback already in progress, because invoke holds the same mutex for its whole
  // run. For that reason the client must not be destroyed from inside a callback: that thread
  // already holds the mutex.
  void detach() {
    std::lock_guard lock(mutex_);
    target_ = nullptr;
  }

  void invoke(const std::string& method, const eng::JavaArgs& a) override {
    std::lock_guard lock(mutex_);
    if (!target_) return;
    if (method == "OnGetClientID")
      target_->OnGetClientID(eng::argInt(a, 0), eng::argString(a, 1), eng::argString(a, 2), eng::argString(a, 3));
    else if (method == "OnGetInstallRefferer")
      target_->OnGetInstallRefferer(eng::argString(a, 0));
    else if (method == "OnChangeOrientation")
      target_->OnChangeOrientation(eng::argInt(a, 0));
    else if (method == "OnCrashReport")
      target_->OnCrashReport(eng::argString(a, 0), eng::argString(a, 1));
    else if (method == "OnCheckPermissionCamera")
      target_->OnCheckPermissionCamera(eng::argInt(a, 0));
    else
      eng::logError("Client: unknown plugin callback '%s'", method.c_str());
  }

 private:
  std::mutex mutex_;
  IOnCenter* target_;
};

Client::Client(IOnCenter* onCenter, bool isTesting, EContentRating rating)
    : m_listener(std::make_shared<Listener>(onCenter)) {
  mc_sdk = eng::javaBridge().create(kClass, {eng::JavaActivity{}, std::shared_ptr<eng::JavaProxy>(m_listener),
                                             isTesting, int32_t(rating)});
  if (!mc_sdk) eng::logError("Client: the plugin could not be reached");
}

// The listener is shared with the Java object's arguments and may outlive the client, so it is cut
// off explicitly instead of relying on its destruction.
Client::~Client() { m_listener->detach(); }

void Client::Call(const char* method) {
  if (mc_sdk) mc_sdk->call(method);
}

void Client::GetClientID() { Call("GetClientID"); }
void Client::GetInstallRefferer(int storeType) {
  if (mc_sdk) mc_sdk->call("GetInstallRefferer", {int32_t(storeType)});
}
void Client::AddNetworkInit(int network, const std::string& appId) {
  if (mc_sdk) mc_sdk->call("AddNetworkInit", {int32_t(network), appId});
}
void Client::ChangeOrientation(int orientation) {
  if (mc_sdk) mc_sdk->call("ChangeOrientation", {int32_t(orientation)});
}
// Gives 0 when there is no plugin object.
float Client::BannerGetHeight() { return mc_sdk ? mc_sdk->callFloat("BannerGetHeight") : 0.f; }
void Client::AppQuit() { Call("AppQuit"); }

}  // namespace Tarn::SDK::Platforms
