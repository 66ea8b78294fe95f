// The panel's 27 operations. Each press names the call it made and what came back; callbacks report
// when they arrive, through the panel that exists then (a press may outlive its panel in tests).
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "service/core/center.h"
#include "service/core/dev_info.h"
#include "service/core/platform.h"
#include "service/core/seams.h"
#include "service/core/tarn_ads.h"
#include "service/core/tarn_center.h"
#include "service/core/thread_timer.h"
#include "service/testpanel/layout_test_panel.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

using Ads::EAdUnitStatus;
using Ads::EGravity;
using Panel = LayoutTestPanel;

void report(const char* key, const std::string& text) {
  if (Panel* p = Panel::This())
    p->Report(key, text);
  else
    eng::logInfo("TestPanel: %s: %s", key, text.c_str());
}

const char* yesNo(bool b) { return b ? "true" : "false"; }

std::string hex(eng::Color c) {
  auto byte = [](float v) { return int(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
  char s[16];
  std::snprintf(s, sizeof s, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return s;
}

std::string fixed(float v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.3f", v);
  return s;
}

const char* gravityName(EGravity g) {
  static const char* const names[] = {"TOP", "BOTTOM", "TOP_LEFT", "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT"};
  int i = int(g);
  return i >= 0 && i < 6 ? names[i] : "?";
}

const char* storeName(EStoreType s) {
  switch (s) {
    case EStoreType::_GOOGLE_PLAY: return "_GOOGLE_PLAY";
    case EStoreType::_HUAWEI: return "_HUAWEI";
    case EStoreType::_APPLE: return "_APPLE";
    case EStoreType::_AMAZON: return "_AMAZON";
  }
  return "?";
}

const char* ratingName(EContentRating r) {
  switch (r) {
    case EContentRating::_CHILDREN: return "_CHILDREN";
    case EContentRating::_TEEN: return "_TEEN";
    case EContentRating::_ADULT: return "_ADULT";
  }
  return "?";
}

const char* answerName(EButtonResponse r) {
  switch (r) {
    case EButtonResponse::_YES: return "_YES";
    case EButtonResponse::_NO: return "_NO";
    case EButtonResponse::_LAITER: return "_LAITER";
    case EButtonResponse::_ESC: return "_ESC";
  }
  return "?";
}

// The services a press needs; a press before start-up reports that instead of calling.
ITarnCenter* center(const char* key) {
  ITarnCenter* c = TarnCenter::This();
  if (!c) report(key, "not called: the service centre does not exist");
  return c;
}
Ads::ITarnAds* ads(const char* key) {
  Ads::ITarnAds* a = Ads::TarnAds::This();
  if (!a) report(key, "not called: the ads facade does not exist");
  return a;
}

std::string heightText() {
  Ads::ITarnAds* a = Ads::TarnAds::This();
  return "BannerGetHeight() -> " + fixed(a ? a->BannerGetHeight() : 0);
}

// --- banner ---

void bannerShow(Panel&, const char* key) {
  if (auto* a = ads(key)) report(key, std::string("BannerShow() -> ") + yesNo(a->BannerShow()) + "; " + heightText());
}

void bannerHide(Panel&, const char* key) {
  if (auto* a = ads(key)) {
    a->BannerHide();
    report(key, "BannerHide() -> done; " + heightText());
  }
}

void bannerGravity(Panel& p, const char* key) {
  auto* a = ads(key);
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  if (!a || !get) return;
  if (p.m_gravity < 0) p.m_gravity = int(get->eBannerGravity());
  p.m_gravity = (p.m_gravity + 1) % 6;
  a->BannerSetGravity(EGravity(p.m_gravity));
  report(key, std::string("BannerSetGravity(") + gravityName(EGravity(p.m_gravity)) + ") -> eBannerGravity " +
                  gravityName(get->eBannerGravity()) + "; " + heightText());
}

void bannerFon(Panel& p, const char* key) {
  auto* a = ads(key);
  if (!a) return;
  if (!p.m_fonKnown) {
    Ads::TarnAds* t = Ads::TarnAds::Instance();
    p.m_fonShown = t ? t->m_isBackground : true;
    p.m_fonKnown = true;
  }
  p.m_fonShown = !p.m_fonShown;
  a->BannerSetFon(p.m_fonShown);
  report(key, std::string("BannerSetFon(") + yesNo(p.m_fonShown) + ") -> done");
}

void bannerFonColor(Panel& p, const char* key) {
  static const eng::Color colors[] = {eng::Color::rgb(0xFF5C93), eng::Color::rgb(0x3F8CFF),
                                      eng::Color::rgb(0x21C4A8), {1, 1, 1, 1}};
  auto* a = ads(key);
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  if (!a || !get) return;
  eng::Color c = colors[p.m_fonColor];
  p.m_fonColor = (p.m_fonColor + 1) % int(std::size(colors));
  a->BannerFonColor(c);
  report(key, "BannerFonColor(" + hex(c) + ") -> backgroungColor " + hex(get->backgroungColor()));
}

void orientation(Panel& p, const char* key) {
  ITarnCenter* c = center(key);
  if (!c) return;
  int now = Layouts::eScreenOrientation();
  bool portrait = now == _PORTRAIT || now == _PORTRAIT_UPSIDE_DOWN;
  p.m_orientationAsked = portrait ? _LANDSCAPE_LEFT : _PORTRAIT;
  c->ChangeOrientation(p.m_orientationAsked);
  report(key, "ChangeOrientation(" + std::to_string(p.m_orientationAsked) + " " +
                  OrientationName(p.m_orientationAsked) + ") -> asked the plugin; laid out for " +
                  OrientationName(now) + " until it confirms");
  p.AwaitOrientation(key, p.m_orientationAsked);
}

// --- interstitial and reward ---

void interstitialReady(Panel&, const char* key) {
  if (auto* a = ads(key)) report(key, std::string("IsInterstitialReady() -> ") + ToString(a->IsInterstitialReady()));
}

void interstitialShow(Panel&, const char* key) {
  auto* a = ads(key);
  if (!a) return;
  // The call's line comes first: the callbacks may answer inside the call.
  report(key, "InterstitialShow(...) -> called; onInterstitialClosed follows once");
  a->InterstitialShow(
      [key](bool before) { report(key, std::string("onInterstitialBeforeShow(") + yesNo(before) + ")"); },
      [key](EAdUnitStatus s) { report(key, std::string("onInterstitialClosed(") + ToString(s) + ")"); });
}

void interstitialPeriod(Panel& p, const char* key) {
  // 0 is among the values to show that it is ignored.
  static const int periods[] = {10, 45, 0, 30};
  auto* a = ads(key);
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  if (!a || !get) return;
  int v = periods[p.m_period];
  p.m_period = (p.m_period + 1) % int(std::size(periods));
  a->InterstitialSetPeriodShow(v);
  report(key, "InterstitialSetPeriodShow(" + std::to_string(v) + ") -> interstitialPeriodShow " +
                  std::to_string(get->interstitialPeriodShow()) + " s");
}

void rewardReady(Panel&, const char* key) {
  if (auto* a = ads(key))
    report(key, std::string("RewardIsReady() -> ") + ToString(a->RewardIsReady()) + "; RewardGetTimeToShowing() -> " +
                    std::to_string(a->RewardGetTimeToShowing()) + " s");
}

void reward(const char* key, bool ignore) {
  auto* a = ads(key);
  if (!a) return;
  report(key, std::string(ignore ? "RewardShowIgnore" : "RewardShow") + "(..., testpanel, " + (ignore ? "ignore" : "show") +
                  ") -> called; onRewardFinished follows");
  auto cb = [key](bool finish, const std::string& k, const std::string& v) {
    report(key, std::string("onRewardFinished(") + yesNo(finish) + ", " + k + ", " + v + ")");
  };
  if (ignore)
    a->RewardShowIgnore(cb, "testpanel", "ignore");
  else
    a->RewardShow(cb, "testpanel", "show");
}
void rewardShow(Panel&, const char* key) { reward(key, false); }
void rewardShowIgnore(Panel&, const char* key) { reward(key, true); }

// --- dialogs and settings ---

void rateApp(Panel&, const char* key) {
  ITarnCenter* c = center(key);
  if (!c) return;
  bool opened = c->RateApp([key](EButtonResponse r) { report(key, std::string("onButtonResponce(") + answerName(r) + ")"); });
  report(key, std::string("RateApp(...) -> ") + yesNo(opened) + (opened ? "; waiting for the answer" : ""));
}

void appQuitTry(Panel&, const char* key) {
  ITarnCenter* c = center(key);
  if (!c) return;
  c->AppQuitTry([key](EButtonResponse r) {
    report(key, std::string("onButtonResponce(") + answerName(r) + ")" + (r == EButtonResponse::_YES ? " -> AppQuit()" : ""));
    // As the game answers a yes: the session time goes out and the application ends.
    if (r == EButtonResponse::_YES)
      if (ITarnCenter* now = TarnCenter::This()) now->AppQuit();
  });
  report(key, "AppQuitTry(...) -> called; waiting for the answer (_YES quits through AppQuit)");
}

void settings(Panel&, const char* key) {
  ITarnCenter* c = center(key);
  if (!c) return;
  c->LoadScenaSetting([key](bool closing) { report(key, std::string("onTarnSettingClosed(") + yesNo(closing) + ")"); },
                      [key] { report(key, "onTarnFinish()"); });
  report(key, "LoadScenaSetting(...) -> called; waiting for onTarnSettingClosed");
}

// --- pages ---

void storePage(Panel&, const char* key) {
  if (ITarnCenter* c = center(key)) {
    std::string url = Platforms::Platform::GetPathRateApp();
    c->RateAppGotoMarket();
    report(key, "RateAppGotoMarket() -> " + (url.empty() ? std::string("no page for this store") : "opened " + url));
  }
}

void site(Panel&, const char* key) {
  if (ITarnCenter* c = center(key)) {
    std::string url = Platforms::Platform::GetUrlSite(c->urlYourSite());
    c->OpenSite();
    report(key, "OpenSite() -> opened " + url + " (urlYourSite " + c->urlYourSite() + ")");
  }
}

void moreGames(Panel&, const char* key) {
  if (ITarnCenter* c = center(key)) {
    TarnCenter* t = TarnCenter::Instance();
    std::string url = Platforms::Platform::GetUrlMoreGames(t ? t->m_developerName : "");
    c->MoreGames();
    report(key, "MoreGames() -> " + (url.empty() ? std::string("no page for this store") : "opened " + url));
  }
}

// --- switches and language ---

void music(Panel&, const char* key) {
  TarnCenter* t = TarnCenter::Instance();
  if (!center(key) || !t) return;
  bool next = !t->GetMusic();
  t->SetMusic(next);
  report(key, std::string("SetMusic(") + yesNo(next) + ") -> GetMusic() " + yesNo(t->GetMusic()));
}

void sound(Panel&, const char* key) {
  TarnCenter* t = TarnCenter::Instance();
  if (!center(key) || !t) return;
  bool next = !t->GetSound();
  t->SetSound(next);
  report(key, std::string("SetSound(") + yesNo(next) + ") -> GetSound() " + yesNo(t->GetSound()));
}

void language(Panel&, const char* key) {
  if (ITarnCenter* c = center(key))
    report(key, "GetLanguage() -> " + std::to_string(c->GetLanguage()) + " (device " +
                    std::to_string(eng::app::systemLanguage()) + ")");
}

// --- data, session, events ---

void deviceData(Panel&, const char* key) {
  ITarnCenter* c = center(key);
  if (!c) return;
  bool called = false;
  c->GetData([&](const std::string& id, int type, const std::string& store, const std::string& os,
                 const std::string& package, const std::string& bundle, const std::string& lang, EStoreType eStore) {
    called = true;
    report(key, "GetData -> client " + (id.empty() ? std::string("(empty)") : id) + ", type " + std::to_string(type) +
                    ", store " + store + ", os " + os + ", package " + package + ", bundle " + bundle + ", language " +
                    lang + ", " + storeName(eStore));
  });
  if (!called) report(key, "GetData(...) -> no callback: the device data does not exist yet");
}

void sessionTime(Panel&, const char* key) {
  ThreadTimer* timer = ThreadTimer::This();
  if (!timer) {
    report(key, "not called: the session timer does not exist");
    return;
  }
  report(key, "GetActiveTimeInSecond(0) -> " + std::to_string(timer->GetActiveTimeInSecond(0)) +
                  " s; session reported every " + std::to_string(timer->m_sessionSendPeriod) + " s" +
                  (timer->m_isRun ? "" : "; the timer is stopped"));
}

void addEvents(Panel&, const char* key) {
  ITarnCenter* c = center(key);
  TarnCenter* t = TarnCenter::Instance();
  if (!c || !t) return;
  c->AddEvents("TestPanel", "press", "AddEvents", 1.0f);
  report(key, std::string("AddEvents(TestPanel, press, AddEvents, 1) -> ") +
                  (t->m_isEventsActive ? "queued for the events server" : "ignored: the events channel is off"));
}

// --- configuration, no-effect operations, scenario ---

void configuration(Panel&, const char* key) {
  auto* a = ads(key);
  Ads::ITarnAdsGet* g = Ads::TarnAds::thisGet();
  ITarnCenter* c = TarnCenter::This();
  if (!a || !g) return;
  // The token is a secret: only whether it is set.
  std::string networks;
  const std::pair<const char*, bool> nets[] = {
      {"cross", g->isCrossPromotion()}, {"exchange", g->isExchange()}, {"tarn", g->isTarnAdvertising()},
      {"admob", g->isAdmob()},          {"facebook", g->isFacebook()}, {"unity", g->isUnityAds()},
      {"huads", g->isHuAds()},          {"applovin", g->isAppLovin()}, {"ironsource", g->isIronSource()}};
  for (auto& [name, on] : nets)
    if (on) networks += std::string(networks.empty() ? "" : ",") + name;
  std::string formats = std::string(g->bannerIsUse() ? "banner " : "") + (g->interstitialIsUse() ? "interstitial " : "") +
                        (g->rewardIsUse() ? "reward" : "");
  report(key, "ITarnAds, ITarnAdsGet -> account " + a->tarnAdsAccountId() + ", token " +
                  (a->tarnAdsToken().empty() ? std::string("empty") : "set") + ", " + storeName(a->eStoreType()) +
                  ", " + ratingName(a->eContentRating()) + ", package " + a->GetPackageName() + ", testing " +
                  yesNo(g->isTesting()) + ", networks " + (networks.empty() ? "none" : networks) + ", formats " +
                  (formats.empty() ? "none" : formats) + ", gravity " + gravityName(g->eBannerGravity()) +
                  ", colour " + hex(g->backgroungColor()) + ", period " +
                  std::to_string(g->interstitialPeriodShow()) + " s, serviceObject " +
                  (c && c->serviceObject() ? c->serviceObject()->object().name() : std::string("none")));
}

void share(Panel&, const char* key) {
  ITarnCenter* c = center(key);
  if (!c) return;
  auto answered = std::make_shared<bool>(false);
  c->SharedLink("Nail Salon", c->urlYourSite());
  c->SharedImage("Nail Salon", "testpanel", "png");
  c->CheckPermissionCamera([key, answered](EButtonResponse r) {
    *answered = true;
    report(key, std::string("CheckPermissionCamera callback (") + answerName(r) + ") -> it should never be called");
  });
  if (!*answered) report(key, "SharedLink, SharedImage, CheckPermissionCamera -> no effect, no callback");
}

void scenarioReset(Panel&, const char* key) {
  auto& init = Seams::net().duvoredInit;
  if (!TarnCenter::This() || !init) {
    report(key, "not called: no scenario server in this build");
    return;
  }
  std::string list = Platforms::Center::FormatList();
  // The start-up request again, with the queues reset; its reply replaces the scenario.
  init([key](const std::string& reply, int32_t) {
         TarnCenter::OnInitReply(Ads::EAdUnitType::_SELECT, reply);
         report(key, reply.empty() ? std::string("init reply -> empty (failed); the stored scenario stays")
                                   : "init reply -> " + std::to_string(reply.size()) + " bytes applied");
       },
       Ads::EAdUnitType::_SELECT, list, true);
  report(key, "DuvoredInit(_SELECT, \"" + list + "\", reset) -> sent; waiting for the reply");
}

}  // namespace

const std::array<TestPanelOperation, kTestPanelButtons>& TestPanelOperations() {
  static const std::array<TestPanelOperation, kTestPanelButtons> ops = {{
      {"BannerShow", "Banner show", bannerShow},
      {"BannerHide", "Banner hide", bannerHide},
      {"BannerGravity", "Banner gravity", bannerGravity},
      {"BannerFon", "Banner strip", bannerFon},
      {"BannerFonColor", "Strip colour", bannerFonColor},
      {"Orientation", "Orientation", orientation},
      {"InterstitialReady", "Interstitial ready", interstitialReady},
      {"InterstitialShow", "Interstitial", interstitialShow},
      {"InterstitialPeriod", "Interstitial period", interstitialPeriod},
      {"RewardReady", "Reward ready", rewardReady},
      {"RewardShow", "Reward", rewardShow},
      {"RewardShowIgnore", "Reward, no limits", rewardShowIgnore},
      {"RateApp", "Rate dialog", rateApp},
      {"AppQuitTry", "Quit dialog", appQuitTry},
      {"Settings", "Settings", settings},
      {"RateAppGotoMarket", "Store page", storePage},
      {"OpenSite", "Site", site},
      {"MoreGames", "More games", moreGames},
      {"Music", "Music", music},
      {"Sound", "Sound", sound},
      {"Language", "Language", language},
      {"GetData", "Device data", deviceData},
      {"SessionTime", "Session time", sessionTime},
      {"AddEvents", "Send event", addEvents},
      {"Configuration", "Configuration", configuration},
      {"Share", "Share, camera", share},
      {"ScenarioReset", "Scenario reset", scenarioReset},
  }};
  return ops;
}

}  // namespace Tarn::SDK::UI
