/*
 * Stands in for the center, ads and fader services without a platform behind them. The fakes write
 * calls into one shared log, so order across services can be checked, and they either run a
 * callback inside the call or keep it in a public member for the test to fire. ServiceDouble owns
 * them and points the global services() table at them while it lives. Its accessors return nullptr
 * until creation succeeds or a test sets created.
 */
#pragma once
// A service layer double for game tests: records calls, answers at once or when the test says so.
#include <functional>
#include <string>
#include <vector>

#include "game/flow/services.h"

namespace salon::testing {

using namespace Tarn::SDK;
using namespace Tarn::SDK::Ads;
using namespace Tarn::SDK::UI;

struct Calls {
  std::vector<std::string> log;
  void add(std::string s) { log.push_back(std::move(s)); }
  int count(const std::string& s) const {
    int n = 0;
    for (auto& l : log) n += l == s;
    return n;
  }
};

class FakeCenter : public ITarnCenter {
 public:
  explicit FakeCenter(Calls& c) : calls(c) {}
  Calls& calls;
  bool music = true, sound = true;
  int language = 10;
  DL_OnButtonResponce pendingQuit;
  DL_OnTarnSettingClosed settingClosed;
  DL_OnTarnDone settingDone;
  std::string site = "https://example.org";

  const std::string& urlYourSite() const override { return site; }
  // Reports success but drops the callback, so code that waits for the answer never gets one from
  // this fake.
  bool RateApp(DL_OnButtonResponce) override {
    calls.add("RateApp");
    return true;
  }
  void RateAppGotoMarket() override {}
  void OpenSite() override {}
  void MoreGames() override {}
  void SharedLink(const std::string&, const std::string&) override {}
  void SharedImage(const std::string&, const std::string&, const std::string&) override {}
  void CheckPermissionCamera(DL_OnButtonResponce) override {}
  // The callback is kept, not run: the test gives the answer by calling pendingQuit. A second call
  // replaces the first callback.
  void AppQuitTry(DL_OnButtonResponce cb) override {
    calls.add("AppQuitTry");
    pendingQuit = std::move(cb);
  }
  eng::Component* serviceObject() const override { return nullptr; }
  bool GetMusic() override {
    calls.add("GetMusic");
    return music;
  }
  bool GetSound() override {
    calls.add("GetSound");
    return sound;
  }
  int GetLanguage() override {
    calls.add("GetLanguage");
    return language;
  }
  void LoadScenaSetting(DL_OnTarnSettingClosed closed, DL_OnTarnDone done) override {
    calls.add("LoadScenaSetting");
    settingClosed = std::move(closed);
    settingDone = std::move(done);
  }
  void GetData(DL_OnGetData) override {}
  void ChangeOrientation(int) override {}
  void AddEvents(const std::string&, const std::string&, const std::string&, float) override {}
  void AppQuit() override { calls.add("AppQuit"); }
};

class FakeAds : public ITarnAds {
 public:
  explicit FakeAds(Calls& c) : calls(c) {}
  Calls& calls;
  bool answerAtOnce = true;  // false: the test calls closeInterstitial()
  bool bannerShown = true;
  DL_OnInterstitialBeforeShow before;
  DL_OnInterstitialClosed closed;
  std::string account, token;

  // Ends a held interstitial in the order before(false), then closed. The member is emptied before
  // its callback runs, because that callback may call InterstitialShow again; clearing it
  // afterwards would wipe out the newly stored one. A second call without a new show reports no
  // second closing.
  void closeInterstitial() {
    if (before) before(false);
    auto c = std::move(closed);
    closed = nullptr;
    if (c) c(EAdUnitStatus::_READY);
  }

  const std::string& tarnAdsAccountId() const override { return account; }
  const std::string& tarnAdsToken() const override { return token; }
  EStoreType eStoreType() const override { return EStoreType::_GOOGLE_PLAY; }
  EContentRating eContentRating() const override { return EContentRating::_CHILDREN; }
  std::string GetPackageName() const override { return "test"; }
  void BannerSetFon(bool s) override { calls.add(s ? "BannerSetFon(true)" : "BannerSetFon(false)"); }
  void BannerFonColor(eng::Color) override {}
  bool BannerShow() override {
    calls.add("BannerShow");
    return bannerShown;
  }
  void BannerHide() override {}
  void BannerSetGravity(EGravity) override {}
  float BannerGetHeight() override { return 0; }
  void InterstitialSetPeriodShow(int) override {}
  EAdUnitStatus IsInterstitialReady() override { return EAdUnitStatus::_NOT_USED; }
  void InterstitialShow(DL_OnInterstitialBeforeShow b, DL_OnInterstitialClosed c) override {
    calls.add("InterstitialShow");
    // Answering at once skips the before callback and reports _NOT_USED, leaving both stored
    // callbacks as they were.
    if (answerAtOnce) {
      c(EAdUnitStatus::_NOT_USED);
      return;
    }
    before = std::move(b);
    closed = std::move(c);
    before(true);
  }
  int RewardGetTimeToShowing() override { return 99; }
  EAdUnitStatus RewardIsReady() override { return EAdUnitStatus::_NOT_USED; }
  void RewardShow(DL_OnRewardFinished cb, const std::string& k, const std::string& v) override { cb(false, k, v); }
  void RewardShowIgnore(DL_OnRewardFinished cb, const std::string& k, const std::string& v) override {
    cb(false, k, v);
  }
};

class FakeFader : public IFader {
 public:
  explicit FakeFader(Calls& c) : calls(c) {}
  Calls& calls;
  bool answerAtOnce = true;
  OnFader pending;
  void StartingTo50(OnFader f) override { f(); }
  // The only fade that is logged and can be held back; the others run their callbacks before they
  // return.
  void StartingFrom50(OnFader f) override {
    calls.add("StartingFrom50");
    if (answerAtOnce)
      f();
    else
      pending = std::move(f);
  }
  void StartingTo100(OnFader a, OnFader b) override {
    a();
    b();
  }
  void BlackToTransparent(OnFader f) override { f(); }
};

// Installs the doubles as the game's service layer; `created` says whether TarnCenter already exists.
struct ServiceDouble {
  // Declared first, so it is built before the fakes that keep a reference to it and destroyed
  // after them.
  Calls calls;
  FakeCenter center{calls};
  FakeAds ads{calls};
  FakeFader fader{calls};
  bool created = false;
  DL_OnTarnResult pendingCreate;
  bool answerCreateAtOnce = true;
  ETarnResult result = ETarnResult::_INSTA;

  // The lambdas capture this, so the object must stay where it was built while it is installed.
  // They read created at each call, so a change shows at once.
  ServiceDouble() {
    services().create = [this](DL_OnTarnResult cb) {
      calls.add("Create");
      if (!answerCreateAtOnce) {
        pendingCreate = std::move(cb);
        return;
      }
      finishCreate(cb);
    };
    services().center = [this]() -> ITarnCenter* { return created ? &center : nullptr; };
    services().ads = [this]() -> ITarnAds* { return created ? &ads : nullptr; };
    services().fader = [this]() -> IFader* { return created ? &fader : nullptr; };
  }
  // Sets created before running the callback, so the callback can already reach the services; an
  // _ERROR result leaves created as it was. With answerCreateAtOnce off, the test passes
  // pendingCreate here itself.
  void finishCreate(const DL_OnTarnResult& cb) {
    if (result != ETarnResult::_ERROR) created = true;
    cb(result);
  }
  // Resets the whole table, so two doubles must not overlap: the first to go would remove the
  // other's entries too.
  ~ServiceDouble() { services() = {}; }
};

}  // namespace salon::testing
