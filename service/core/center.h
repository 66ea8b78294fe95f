#pragma once
// The service centre's side of the plugin: it owns the connection (Client), receives the plugin's
// callbacks on any thread and moves their work to the main thread.
#include <memory>
#include <string>

#include "service/core/ad_types.h"
#include "service/core/client.h"

namespace eng {
class MainQueue;
}

namespace Tarn::SDK::Platforms {

class ICenter {
 public:
  virtual ~ICenter() = default;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // Banner height as a fraction of the screen height.
  virtual float BannerGetHeight() = 0;
  virtual void AppQuit() = 0;
};

class Center : public ICenter, public IOnCenter {
 public:
  // Makes the single instance and connects to the plugin.
  static void Create();
  static Center* This();
  static void Destroy();
  ~Center() override;

  // Asks the plugin for the client id; the answer arrives as OnGetClientID.
  void GetClientID();
  // Asks the plugin to initialise one network, when the store of the build uses it.
  void AddNetworkInit(Ads::EAdNetworkType::E _eAdNetworkType);
  // Whether a network is initialised for a store.
  static bool NeedsNetworkInit(Ads::EAdNetworkType::E _eAdNetworkType, EStoreType _eStoreType);

  // ICenter
  void ChangeOrientation(int _screenOrientation) override;
  float BannerGetHeight() override;
  void AppQuit() override;

  // IOnCenter: any thread.
  void OnChangeOrientation(int _screenOrientation) override;
  void OnGetClientID(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                     const std::string& _bundle_code) override;
  void OnGetInstallRefferer(const std::string& _installRefferer) override;
  void OnCheckPermissionCamera(int) override {}
  void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

  // The ad formats in use as their numbers joined by "," (banner, interstitial, reward).
  static std::string FormatList();

  // Longest real time the start-up request and its reserve fallback together hold the start. Past it
  // the start goes on as when both failed; a reply that still comes is applied then.
  static constexpr int kStartReplyWaitMs = 5000;

  std::unique_ptr<IClientAds> mi_clientAds;

 private:
  Center();
  // Runs work on the main thread at the next frame, unless the centre is gone by then.
  void OnMain(std::function<void(Center&)> _work);
  void OnClientIdMain(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                      const std::string& _bundle_code);
  void Starting();
  void GetInstallRefferer();

  eng::MainQueue* m_queue = nullptr;
  std::shared_ptr<Center*> m_alive;
  static std::unique_ptr<Center> s_this;
};

}  // namespace Tarn::SDK::Platforms
