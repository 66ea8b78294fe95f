/*
 * Plays the plugin's part on the desktop by turning Java class and method names into C++ objects
 * that answer through a listener proxy. DesktopPlugin::create picks the object by class name, and
 * the object shares ownership of the plugin to reach its settings, its set of initialised networks
 * and its thread. Calls take effect at once, while listener answers are scheduled on that thread
 * with configured delays. Order matters for an ad: AddNetworkInit must name its network before a
 * Load can fill, and Show needs a Load whose answer has already arrived.
 */
#include "platform/java/desktop_plugin.h"

#include <sys/utsname.h>

#include <cctype>
#include <random>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/files.h"
#include "platform/java/test_ad_view.h"

namespace eng {
namespace {

constexpr const char* kPackage = "com.tarnads.tarnplugin.";
constexpr const char* kNetworks = "com.tarnads.tarnplugin.exampleNetworks.";

// "_UNITY_ADS" -> "unityads": the network ids of the config file.
std::string networkId(const std::string& member) {
  std::string out;
  for (char c : member)
    if (c != '_') out += char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The position in the table is the network's number, so the order of the entries must not change:
// "_ADMOB" is 3 and "_GAME_OFFERS" is 9. A new entry also needs a higher loop bound. An unknown
// name gives -99.
int32_t networkNumber(const std::string& member) {
  static const char* kMembers[] = {"_CROSS_PROMOTION", "_EXCHANGE", "_TARN_ADVERTISING", "_ADMOB",       "_FACEBOOK",
                                   "_UNITY_ADS",       "_HUADS",    "_APPLOVIN",         "_IRON_SOURCE", "_GAME_OFFERS"};
  for (int i = 0; i < 10; ++i)
    if (member == kMembers[i]) return i;
  return -99;
}

std::string osVersion() {
  struct utsname u;
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
  return "desktop";
}

// Builds a random id in the layout of a version 4 UUID: 32 hex digits grouped 8-4-4-4-12, which
// makes 36 characters with the dashes.
std::string newClientId() {
  std::random_device rd;
  std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
  const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    int v = int(gen() & 15);
    if (i == 12) v = 4;
    // The variant digit keeps two random bits below a fixed 8, so it is 8, 9, a or b: a drawn 13
    // has low bits 1 and becomes 9.
    if (i == 16) v = 8 | (v & 3);
    id += hex[v];
    if (i == 7 || i == 11 || i == 15 || i == 19) id += '-';
  }
  return id;
}

class PluginObject : public JavaObject {
 public:
  PluginObject(std::shared_ptr<DesktopPlugin> plugin, std::string className, std::shared_ptr<JavaProxy> proxy)
      : plugin_(std::move(plugin)), class_(std::move(className)), proxy_(std::move(proxy)) {}
  const std::string& className() const override { return class_; }
  float callFloat(const std::string& method, const JavaArgs& args) override {
    call(method, args);
    return 0;
  }

 protected:
  // Calls the listener from the plugin thread after the delay.
  void answer(double delay, std::string method, JavaArgs args) {
    // The task holds the proxy and not this object, so an answer can still arrive after the object
    // is gone. Without a listener nothing is scheduled.
    std::shared_ptr<JavaProxy> proxy = proxy_;
    if (!proxy) return;
    plugin_->thread().schedule(delay, [proxy, method = std::move(method), args = std::move(args)] {
      proxy->invoke(method, args);
    });
  }
  void unknown(const std::string& method) {
    logError("desktop plugin: %s has no method '%s'", class_.c_str(), method.c_str());
  }

  std::shared_ptr<DesktopPlugin> plugin_;
  std::string class_;
  std::shared_ptr<JavaProxy> proxy_;
};

// "com.tarnads.tarnplugin.TarnAds": device identity, referrer, networks, orientation, banner height.
class TarnAdsObject : public PluginObject {
 public:
  using PluginObject::PluginObject;

  void call(const std::string& method, const JavaArgs& args) override {
    const DesktopPluginSettings& s = plugin_->settings();
    if (method == "GetClientID") {
      std::string id = s.clientIdEmpty ? std::string() : plugin_->clientId();
      answer(s.clientIdDelay, "OnGetClientID", {s.clientType, id, osVersion(), s.bundleCode});
    } else if (method == "GetInstallRefferer") {
      answer(s.referrerDelay, "OnGetInstallRefferer", {s.installReferrer});
    } else if (method == "AddNetworkInit") {
      // Takes effect at once and sends no answer. Load later looks up the number of its own member
      // in the same set, so 3 here lets "_ADMOB" units fill.
      int32_t network = argInt(args, 0, -99);
      logInfo("desktop plugin: network %d initialised", network);
      plugin_->setNetworkReady(network);
    } else if (method == "ChangeOrientation") {
      int32_t o = argInt(args, 0);
      // The desktop cannot turn its screen: the reported orientation follows the request, and
      // automatic rotation goes back to what the window's shape says.
      if (o >= 1 && o <= 4)
        app::setOrientation(o);
      else if (o == 5)
        app::setOrientation(0);
      // Sent for every request, even for a value outside 1 to 5, which changes nothing. The
      // orientation is read now, not when the answer runs.
      answer(s.orientationDelay, "OnChangeOrientation", {int32_t(app::orientation())});
    } else if (method == "AppQuit") {
      logInfo("desktop plugin: AppQuit");
    } else if (method != "BannerGetHeight") {
      unknown(method);
    }
  }

  float callFloat(const std::string& method, const JavaArgs& args) override {
    if (method != "BannerGetHeight") {
      call(method, args);
      return 0;
    }
    int h = plugin_->settings().bannerHeight;
    // A configured height is used as it is; otherwise a screen 1920 pixels high gives 153.6.
    return h > 0 ? float(h) : float(app::screenSize().height) * 0.08f;
  }
};

// "ExampleBanner_ADMOB", "ExampleInterstitial_UNITY_ADS", ...: one simulated ad of one network.
class AdUnitObject : public PluginObject {
 public:
  AdUnitObject(std::shared_ptr<DesktopPlugin> plugin, std::string className, std::shared_ptr<JavaProxy> proxy,
               TestAdView::Kind kind, std::string member, int gravity)
      : PluginObject(std::move(plugin), std::move(className), std::move(proxy)),
        kind_(kind),
        member_(std::move(member)),
        gravity_(gravity) {}
  ~AdUnitObject() override { removeView(); }

  void call(const std::string& method, const JavaArgs& args) override {
    if (method == "Load")
      load(argString(args, 0), argInt(args, 1));
    else if (method == "Show")
      show();
    else if (method == "Hide")
      hide();
    else if (method == "Destroy")
      destroy();
    else if (method == "SetGravity")
      setGravity(argInt(args, 0, gravity_));
    else
      unknown(method);
  }

 private:
  // Shared with load answers waiting on the plugin thread, which may outlive the ad object. The
  // mutex is needed because that thread sets loaded while show() and destroy() use it from the
  // caller's thread.
  struct State {
    std::mutex mutex;
    bool loaded = false;
    uint64_t generation = 0;  // a Destroy makes every answer still on its way stale
  };

  // Decides the outcome right away and delays only the telling. error stays -1 for a fill and
  // otherwise holds the code for OnFailedToLoad. The checks run in order, so an uninitialised
  // network is reported even when the unit id is empty as well.
  void load(const std::string& unitId, int32_t price) {
    const DesktopNetworkSettings& n = plugin_->settings().network(networkId(member_));
    uint64_t gen;
    {
      std::lock_guard lock(state_->mutex);
      state_->loaded = false;
      gen = state_->generation;
    }
    int32_t error = -1;
    std::string message;
    if (!plugin_->networkReady(networkNumber(member_))) {
      error = 6;
      message = "the network was not initialised";
    } else if (unitId.empty()) {
      error = 1;
      message = "empty ad unit id";
    } else if (!(random::value() < n.fill)) {
      // Reached when the draw is not below fill: with fill 0.25, a draw of 0.6 lands here and one
      // of 0.1 fills.
      error = n.error;
      message = "no fill (desktop stand-in)";
    }
    logInfo("desktop plugin: %s Load price %d: %s", class_.c_str(), price, error < 0 ? "will fill" : message.c_str());
    auto state = state_;
    std::shared_ptr<JavaProxy> proxy = proxy_;
    plugin_->thread().schedule(n.loadDelay, [state, gen, proxy, error, message] {
      {
        // If Load noted generation 0 and a Destroy has since raised it to 1, the two differ here
        // and the answer ends without a callback.
        std::lock_guard lock(state->mutex);
        if (state->generation != gen) return;
        state->loaded = error < 0;
      }
      // loaded is set before the listener hears of it, so a Show made in reply finds the ad. The
      // lock is released by now, so that Show can take it.
      if (!proxy) return;
      if (error < 0)
        proxy->invoke("OnLoaded", {});
      else
        proxy->invoke("OnFailedToLoad", {error, message});
    });
  }

  void show() {
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->loaded) {
        logError("desktop plugin: %s Show without a loaded ad", class_.c_str());
        return;
      }
    }
    if (view_) {
      view_->setVisible(true);
      answer(plugin_->settings().callbackDelay, "OnShowing", {});
      return;
    }
    const DesktopPluginSettings& s = plugin_->settings();
    TestAdView::AdSetup setup;
    setup.kind = kind_;
    setup.network = member_;
    setup.gravity = gravity_;
    setup.bannerHeightPx = s.bannerHeight;
    setup.closeAfter = s.adCloseAfter;
    setup.rewardAfter = s.rewardAfter;
    view_ = TestAdView::show(setup);
    view_->onGone = [this] { view_ = nullptr; };
    view_->onClick = [this] { answer(plugin_->settings().callbackDelay, "OnClicked", {}); };
    view_->onClose = [this](bool earned) {
      // Dropped because view_ is cleared right here. If the old view reported its end later,
      // onGone could otherwise wipe the pointer to a newer ad.
      if (view_) view_->onGone = nullptr;
      view_ = nullptr;
      {
        std::lock_guard lock(state_->mutex);
        // One load pays for one showing: after a close, the next Show needs a new Load.
        state_->loaded = false;
      }
      double d = plugin_->settings().callbackDelay;
      if (earned) answer(d, "OnRewarded", {});
      answer(d, "OnClosed", {});
      answer(d, "OnDestroy", {});
    };
    answer(s.callbackDelay, "OnShowing", {});
  }

  void hide() {
    // loaded and view_ stay as they are, so a later Show brings the same view back instead of
    // building a second one.
    if (view_) view_->setVisible(false);
  }

  void destroy() {
    removeView();
    std::lock_guard lock(state_->mutex);
    state_->loaded = false;
    // This is what silences a Load still under way. Clearing loaded alone would not do, since the
    // late answer would set it again.
    ++state_->generation;
  }

  void setGravity(int gravity) {
    gravity_ = gravity;
    if (view_) view_->setGravity(gravity);
  }

  void removeView() {
    if (view_) {
      // Cleared first so that remove() cannot call onGone back into this object, which may be in
      // its destructor.
      view_->onGone = nullptr;
      view_->remove();
    }
    view_ = nullptr;
  }

  TestAdView::Kind kind_;
  std::string member_;
  int gravity_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  // Not owned: nothing here deletes it. It stays set while the ad is hidden and is null when there
  // is no view.
  TestAdView* view_ = nullptr;
};

// Each key falls back on its own, so a network that sets only .error keeps the fill and delay of
// def.
DesktopNetworkSettings readNetwork(const Config& c, const std::string& base, const DesktopNetworkSettings& def) {
  DesktopNetworkSettings n;
  n.fill = c.getDouble(base + ".fill", def.fill);
  n.loadDelay = c.getDouble(base + ".load_delay", def.loadDelay);
  n.error = int32_t(c.getInt(base + ".error", def.error));
  return n;
}

}  // namespace

const DesktopNetworkSettings& DesktopPluginSettings::network(const std::string& id) const {
  auto it = networks.find(id);
  return it != networks.end() ? it->second : defaults;
}

DesktopPluginSettings DesktopPluginSettings::fromConfig() {
  const Config& c = config();
  DesktopPluginSettings s;
  const std::string p = "tarn.plugin.";
  s.clientIdDelay = c.getDouble(p + "client_id_delay", s.clientIdDelay);
  s.clientIdEmpty = c.getBool(p + "client_id_empty", s.clientIdEmpty);
  s.clientType = int32_t(c.getInt(p + "client_type", s.clientType));
  s.bundleCode = c.getString(p + "bundle_code", s.bundleCode);
  s.installReferrer = c.getString(p + "install_referrer", s.installReferrer);
  s.referrerDelay = c.getDouble(p + "referrer_delay", s.referrerDelay);
  s.orientationDelay = c.getDouble(p + "orientation_delay", s.orientationDelay);
  s.callbackDelay = c.getDouble(p + "callback_delay", s.callbackDelay);
  s.bannerHeight = int(c.getInt(p + "banner_height", s.bannerHeight));
  s.adCloseAfter = c.getDouble(p + "ad_close_after", s.adCloseAfter);
  s.rewardAfter = c.getDouble(p + "reward_after", s.rewardAfter);
  // Must come before the loop, whose networks inherit from s.defaults: with tarn.plugin.fill at
  // 0.5, a network without its own fill gets 0.5 and not the struct's 1.0.
  s.defaults = readNetwork(c, "tarn.plugin", s.defaults);
  for (const std::string& id : c.keys("tarn.plugin.networks"))
    s.networks[id] = readNetwork(c, "tarn.plugin.networks." + id, s.defaults);
  return s;
}

DesktopPlugin::DesktopPlugin(DesktopPluginSettings settings) : settings_(std::move(settings)) {}
DesktopPlugin::~DesktopPlugin() = default;

bool DesktopPlugin::networkReady(int32_t network) const {
  std::lock_guard lock(mutex_);
  return readyNetworks_.count(network) != 0;
}

void DesktopPlugin::setNetworkReady(int32_t network) {
  std::lock_guard lock(mutex_);
  readyNetworks_.insert(network);
}

std::string DesktopPlugin::clientId() {
  DataFiles& files = dataFiles();
  bool tooLarge = false;
  auto path = files.pathOf(kClientIdFile);
  auto text = path ? readFile(*path, kMaxClientIdFileBytes, &tooLarge) : std::nullopt;
  if (tooLarge)
    logError("desktop plugin: %s is larger than %zu KB, so it is damaged; a new client id replaces it", kClientIdFile,
             kMaxClientIdFileBytes >> 10);
  if (text) {
    // Strips the newline written below, and trailing spaces and carriage returns too. A file with
    // nothing else in it counts as having no id, so a new one is made.
    std::string id = *text;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    if (!id.empty()) return id;
  }
  std::string id = newClientId();
  // A failed write does not stop the answer, but the id is not kept in memory: the next call goes
  // by the file again.
  if (!files.writeText(kClientIdFile, id + "\n"))
    logError("desktop plugin: the client id could not be stored in the data folder");
  return id;
}

int DesktopPlugin::shownAds() const { return TestAdView::count(); }

std::shared_ptr<JavaObject> DesktopPlugin::create(const std::string& className, const JavaArgs& args) {
  auto self = shared_from_this();
  // The listener is argument 1 here but argument 0 for the ad classes below, where argument 1 of a
  // banner is its gravity.
  if (className == std::string(kPackage) + "TarnAds") return std::make_shared<TarnAdsObject>(self, className, argProxy(args, 1));
  struct Kind {
    const char* prefix;
    TestAdView::Kind kind;
  };
  for (Kind k : {Kind{"ExampleBanner", TestAdView::Kind::banner}, Kind{"ExampleInterstitial", TestAdView::Kind::interstitial},
                 Kind{"ExampleReward", TestAdView::Kind::reward}}) {
    std::string prefix = std::string(kNetworks) + k.prefix;
    if (className.rfind(prefix, 0) != 0) continue;
    std::string member = className.substr(prefix.size());
    // Only numbers 3 to 8 have ad classes. "ExampleBanner_ADMOB" leaves "_ADMOB", number 3, and
    // passes; "_GAME_OFFERS" (9) or an unknown suffix (-99) ends at the error line and returns
    // null.
    if (networkNumber(member) < 3 || networkNumber(member) > 8) break;
    int gravity = k.kind == TestAdView::Kind::banner ? argInt(args, 1, 1) : 1;
    return std::make_shared<AdUnitObject>(self, className, argProxy(args, 0), k.kind, member, gravity);
  }
  logError("desktop plugin: no class '%s'", className.c_str());
  return nullptr;
}

}  // namespace eng
