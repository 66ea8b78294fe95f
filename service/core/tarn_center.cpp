/*
 * Starts the service layer from a template object, then serves the game's app-level calls. Create
 * instantiates the template and runs Init, which builds the shared parts in an order that later
 * steps rely on; the first init reply leads to OnDuvoredInitFirst, which starts the ad formats and
 * the session timer and finally reports _INSTA. Later calls go to the part that handles them, or
 * take a fallback when its Seams entry is empty. After onDestroy has taken the shared parts down,
 * Create can build them again.
 */
#include "service/core/tarn_center.h"

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/settings.h"
#include "service/core/center.h"
#include "service/core/db_local.h"
#include "service/core/dev_info.h"
#include "service/core/platform.h"
#include "service/core/seams.h"
#include "service/core/tarn_ads.h"
#include "service/core/thread_timer.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK {
namespace {

// Set in Init and not in Create, so it stays null when the template or its component is absent.
TarnCenter* g_this = nullptr;

void openAddress(const char* what, const std::string& url) {
  if (url.empty()) {
    eng::logError("TarnCenter: %s: no address for this store", what);
    return;
  }
  eng::app::openUrl(url);
}

// The stored number is inverted: 0 means on and any other value off. A missing key is first
// written as 0, so a switch never set reads as on.
bool readSwitch(const char* key) {
  eng::Settings& s = eng::settings();
  if (!s.has(key)) s.setInt(key, 0);
  return s.getInt(key, 0) == 0;
}

void writeSwitch(const char* key, bool on) {
  eng::settings().setInt(key, on ? 0 : 1);
  eng::settings().save();
}

}  // namespace

ITarnCenter* TarnCenter::This() { return g_this; }
TarnCenter* TarnCenter::Instance() { return g_this; }

void TarnCenter::Create(DL_OnTarnResult onTarnResult) {
  if (g_this) {
    if (onTarnResult) onTarnResult(ETarnResult::_ALREADY_INSTALLED);
    return;
  }
  eng::World& w = eng::world();
  eng::Object* o = w.hasTemplate(kTemplatePath) ? w.instantiate(kTemplatePath) : nullptr;
  TarnCenter* center = o ? o->get<TarnCenter>() : nullptr;
  if (!center) {
    // An object without a TarnCenter is of no use, so it is removed at once and no stray copy
    // stays in the world.
    if (o) w.destroyNow(o);
    eng::logError("ERROR.. 001");
    return;
  }
  o->transform().setPosition({0, 10, 0});
  o->transform().setLocalEuler({0, 0, 0});
  center->Init(std::move(onTarnResult));
}

void TarnCenter::Init(DL_OnTarnResult onTarnResult) {
  object().keepOnLoad();
  eng::app::setScreenSleep(false);

  g_this = this;
  mDL_onTarnResult = std::move(onTarnResult);
  m_serviceObject = this;

  dbLocal::Create();

  // Handed over or stored before the transport is created, so that a reply finds its callback
  // waiting.
  DL_OnTarnDone onDone = [this] { OnDuvoredInitFirst(); };
  if (auto& create = Seams::scenario().duvoredCreate)
    create(std::move(onDone));
  else
    m_onInitDone = std::move(onDone);

  Ads::TarnAds* ads = get<Ads::TarnAds>();
  if (!ads) {
    eng::logError("TarnCenter: Init: the service object has no TarnAds; its configuration is empty");
    ads = object().add<Ads::TarnAds>();
  }
  // Must precede the steps below: they read the account, package name and store, and Platform
  // looks the store up through the singleton.
  ads->Init();

  ThreadTimer::Create();

  if (auto& create = Seams::net().create)
    create(this, "?id=" + ads->tarnAdsAccountId() + "&token=" + ads->tarnAdsToken());
  else
    eng::logError("TarnCenter: Init: no server transport in this build; requests fail");

  DevInfo::Create(ads->GetPackageName(), ads->eStoreType());
  Platforms::Center::Create();

  if (UI::Layouts* layouts = object().getInChildren<UI::Layouts>(true))
    layouts->Init();
  else
    eng::logError("TarnCenter: Init: the service object has no Layouts");

  m_pauseConnection = eng::input().onPause.connect([this] { OnApplicationPause(true); });
  m_resumeConnection = eng::input().onResume.connect([this] { OnApplicationPause(false); });

  // Comes last, because the start-up reply follows the plugin's answer, and by now the callback,
  // transport, timer and pause handlers are in place.
  Platforms::Center::This()->GetClientID();
}

void TarnCenter::OnInitReply(int32_t type, const std::string& json) {
  if (auto& onInit = Seams::scenario().duvoredOnInit) {
    onInit(type, json);
    return;
  }
  // Without the scenario engine a reply is applied as an unreadable one: no rules, the stored session
  // period, and the start-up callback.
  if (ThreadTimer* timer = ThreadTimer::This())
    if (IdbLocal* db = dbLocal::This()) timer->SetSessionPeriod(db->sessionPeriod());
  // The callback is moved out and the member emptied before the call, so a second reply, even one
  // arriving during done(), finds nothing to run. The nullptr is needed because a moved-from
  // std::function has no guaranteed state.
  if (g_this && g_this->m_onInitDone) {
    DL_OnTarnDone done = std::move(g_this->m_onInitDone);
    g_this->m_onInitDone = nullptr;
    done();
  }
}

void TarnCenter::OnDuvoredInitFirst() {
  if (m_initFirstDone) return;
  m_initFirstDone = true;
  eng::app::setTargetFrameRate(60);

  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  auto& scenario = Seams::scenario();
  // A format that is off is skipped silently; one that is on without a scenario is logged and
  // start-up goes on.
  auto make = [](bool used, const std::function<void()>& create, const char* name) {
    if (!used) return;
    if (create)
      create();
    else
      eng::logError("TarnCenter: the %s scenario is not in this build", name);
  };
  // With no TarnAds singleton, get is null and the three formats count as off.
  make(get && get->bannerIsUse(), scenario.createBanner, "banner");
  make(get && get->interstitialIsUse(), scenario.createInterstitial, "interstitial");
  make(get && get->rewardIsUse(), scenario.createReward, "reward");

  if (ThreadTimer* timer = ThreadTimer::This()) timer->Init();

  // With an empty id the channel keeps its configured state; otherwise the callback decides when
  // AddEvents starts sending.
  if (!m_eventsUID.empty()) {
    if (auto& set = Seams::net().setEventsUID)
      set([this](bool on) { m_isEventsActive = on; }, m_eventsUID);
    else
      eng::logError("TarnCenter: no events server in this build; the events channel stays off");
  }

  // Reported last, once the formats and timer are started, and from a local copy so that the
  // member is already empty while the callback runs.
  if (mDL_onTarnResult) {
    DL_OnTarnResult cb = std::move(mDL_onTarnResult);
    mDL_onTarnResult = nullptr;
    cb(ETarnResult::_INSTA);
  }
}

void TarnCenter::onDestroy() {
  // Another instance must not take down the parts of the registered one. They are destroyed in the
  // reverse of their creation order in Init, with dbLocal last.
  if (g_this != this) return;
  eng::input().onPause.disconnect(m_pauseConnection);
  eng::input().onResume.disconnect(m_resumeConnection);
  Platforms::Center::Destroy();
  DevInfo::Destroy();
  ThreadTimer::Destroy();
  dbLocal::Destroy();
  g_this = nullptr;
}

bool TarnCenter::GetMusic() { return readSwitch(mk_music); }
bool TarnCenter::GetSound() { return readSwitch(mk_sound); }
void TarnCenter::SetMusic(bool status) { writeSwitch(mk_music, status); }
void TarnCenter::SetSound(bool status) { writeSwitch(mk_sound, status); }

void TarnCenter::OnApplicationPause(bool isPause) {
  if (ThreadTimer* timer = ThreadTimer::This()) timer->OnAppPause(isPause);
}

int TarnCenter::GetLanguage() {
  if (auto& get = Seams::locales().getLanguage) return get();
  // Until the localisation is in the build: the stored choice, else the device language.
  eng::Settings& s = eng::settings();
  if (s.has(mk_language)) return s.getInt(mk_language, 10);
  int device = eng::app::systemLanguage();
  // A device index of 43 is reported as 10, English; any other index passes through unchanged.
  return device == 43 ? 10 : device;
}

void TarnCenter::LoadScenaSetting(DL_OnTarnSettingClosed onClosed, DL_OnTarnDone onFinish) {
  if (auto& open = Seams::dialogs().loadScenaSetting) {
    open(std::move(onClosed), std::move(onFinish));
    return;
  }
  // The caller locked its input until the screen is closed, so a screen that cannot open is closed at once.
  eng::logError("TarnCenter: LoadScenaSetting: the settings screen is not in this build; it counts as closed");
  if (onClosed) onClosed(true);
  if (onFinish) onFinish();
}

bool TarnCenter::RateApp(DL_OnButtonResponce cb) {
  if (auto& open = Seams::dialogs().rateApp) return open(std::move(cb));
  eng::logError("TarnCenter: RateApp: the rate dialog is not in this build");
  return false;
}

void TarnCenter::AppQuitTry(DL_OnButtonResponce cb) {
  if (auto& open = Seams::dialogs().appQuitTry) {
    open(std::move(cb));
    return;
  }
  // Without the dialog nobody can say yes, and the caller waits for an answer with its input locked.
  eng::logError("TarnCenter: AppQuitTry: the quit dialog is not in this build; the answer is no");
  if (cb) cb(EButtonResponse::_NO);
}

void TarnCenter::RateAppGotoMarket() { openAddress("RateAppGotoMarket", Platforms::Platform::GetPathRateApp()); }

void TarnCenter::OpenSite() {
  eng::logError("Click: OpenSite");
  openAddress("OpenSite", Platforms::Platform::GetUrlSite(m_urlYourSite));
}

void TarnCenter::MoreGames() { openAddress("MoreGames", Platforms::Platform::GetUrlMoreGames(m_developerName)); }

void TarnCenter::GetData(DL_OnGetData cb) {
  DevInfo* d = DevInfo::This();
  // Without DevInfo there is nothing to report, and the callback is not run.
  if (!cb || !d) return;
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  cb(d->CLIENT_ID(), d->CLIENT_TYPE(), d->STORE_TYPE(), d->OPERATING_SYSTEM_VERSION(), d->PACKAGE_NAME(),
     d->BUNDLE_CODE(), d->DEVICE_LANGUAGE(), ads ? ads->eStoreType() : EStoreType::_GOOGLE_PLAY);
}

void TarnCenter::ChangeOrientation(int orientation) {
  if (Platforms::Center* c = Platforms::Center::This()) c->ChangeOrientation(orientation);
}

void TarnCenter::AddEvents(const std::string& name, const std::string& sub, const std::string& extra, float value) {
  // Events are dropped, not queued, while the channel is off.
  if (!m_isEventsActive) return;
  if (auto& add = Seams::net().addEvents) add(name, sub, extra, value);
}

void TarnCenter::AppQuit() {
  if (Platforms::Center* c = Platforms::Center::This()) c->AppQuit();
}

}  // namespace Tarn::SDK
