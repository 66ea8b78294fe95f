#pragma once
// The connection to the maker's Android plugin: the Java object "com.tarnads.tarnplugin.TarnAds" and
// the native listener through which it answers.
#include <memory>
#include <string>

#include "service/core/tarn_types.h"

namespace eng {
class JavaObject;
}

namespace Tarn::SDK::Platforms {

// What the service centre asks of the plugin.
class IClientAds {
 public:
  virtual ~IClientAds() = default;
  virtual void GetClientID() = 0;
  virtual void GetInstallRefferer(int _storeType) = 0;
  virtual void AddNetworkInit(int _eAdNetworkType, const std::string& _appId) = 0;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // Banner height in pixels.
  virtual float BannerGetHeight() = 0;
  virtual void AppQuit() = 0;
};

// The plugin's callbacks, as forwarded by Client; they may arrive on any thread.
class IOnCenter {
 public:
  virtual ~IOnCenter() = default;
  virtual void OnChangeOrientation(int _screenOrientation) = 0;
  virtual void OnGetClientID(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                             const std::string& _bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& _installRefferer) = 0;
  virtual void OnCheckPermissionCamera(int _buttonResponse) = 0;
  virtual void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) = 0;
};

class Client : public IClientAds {
 public:
  static constexpr const char* kClass = "com.tarnads.tarnplugin.TarnAds";
  static constexpr const char* kListener = "com.tarnads.tarnplugin.IOnClient";

  Client(IOnCenter* _onCenter, bool _isTesting, EContentRating _eContentRating);
  // No callback reaches the centre after this.
  ~Client() override;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool connected() const { return bool(mc_sdk); }

  void GetClientID() override;
  void GetInstallRefferer(int _storeType) override;
  void AddNetworkInit(int _eAdNetworkType, const std::string& _appId) override;
  void ChangeOrientation(int _screenOrientation) override;
  float BannerGetHeight() override;
  void AppQuit() override;

 private:
  class Listener;
  void Call(const char* _method);
  std::shared_ptr<Listener> m_listener;
  std::shared_ptr<eng::JavaObject> mc_sdk;
};

}  // namespace Tarn::SDK::Platforms
