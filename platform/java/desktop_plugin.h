#pragma once
// The desktop stand-in for the maker's Android plugin. It answers every call the service layer makes
// of "com.tarnads.tarnplugin.TarnAds" and of the example ad-network classes as the real plugin does,
// with callbacks on a thread of its own:
//  - a stable client id kept in the data folder, the OS version and the bundle code of this build;
//  - the install referrer, orientation changes and the banner height;
//  - simulated ad networks whose fill, delays and load errors come from the --config file; shown ads
//    are drawn on screen on a camera of their own, labelled as test ads, and close with a button.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/core/math.h"
#include "platform/java/java_bridge.h"
#include "platform/java/plugin_thread.h"

namespace eng {

struct DesktopNetworkSettings {
  double fill = 1.0;        // chance that a load is filled, 0..1
  double loadDelay = 1.0;   // seconds from "Load" to its answer
  int32_t error = 3;        // load error code of an unfilled request (no fill)
};

struct DesktopPluginSettings {
  double clientIdDelay = 0;  // seconds; the real plugin answers within milliseconds
  bool clientIdEmpty = false;  // answer with an empty client id (the plugin's failure case)
  int32_t clientType = 2;      // an installation id kept in the data folder
  std::string bundleCode = "1";
  std::string installReferrer = "utm_source=desktop&utm_medium=none";
  double referrerDelay = 0.2;
  double orientationDelay = 0.1;
  double callbackDelay = 0.05;  // showing, click and close events
  int bannerHeight = 0;         // pixels; 0: 8 % of the screen height
  double adCloseAfter = 0;      // seconds after which a shown full-screen ad closes itself; 0: only the button
  double rewardAfter = 3;       // seconds a rewarded ad must stay up to earn its reward
  DesktopNetworkSettings defaults;
  std::map<std::string, DesktopNetworkSettings> networks;  // by id: "admob", "unityads", ...

  const DesktopNetworkSettings& network(const std::string& id) const;
  // From eng::config(), object "tarn.plugin".
  static DesktopPluginSettings fromConfig();
};

class DesktopPlugin : public JavaBridge, public std::enable_shared_from_this<DesktopPlugin> {
 public:
  static constexpr const char* kClientIdFile = "tarn_plugin_client_id";
  // An id is a few dozen bytes; a file past this is not read into memory.
  static constexpr std::size_t kMaxClientIdFileBytes = 1u << 20;

  explicit DesktopPlugin(DesktopPluginSettings settings);
  ~DesktopPlugin() override;

  std::shared_ptr<JavaObject> create(const std::string& className, const JavaArgs& args) override;

  const DesktopPluginSettings& settings() const { return settings_; }
  PluginThread& thread() { return thread_; }
  // Networks asked for with "AddNetworkInit" (by number).
  bool networkReady(int32_t network) const;
  void setNetworkReady(int32_t network);
  // The stable client id, made and stored on first use.
  std::string clientId();
  // Test-ad views on screen (main thread).
  int shownAds() const;

 private:
  DesktopPluginSettings settings_;
  mutable std::mutex mutex_;
  std::set<int32_t> readyNetworks_;
  PluginThread thread_;
};

}  // namespace eng
