/*
 * Drives the service through start-up, settings, store addresses, events and quit. The start is a
 * chain with two outside answers: Create builds the parts and asks the plugin for the client id,
 * that answer is handled in the next frame and sends the start-up request, and the reply to this
 * request completes the start. Seams are replaced by lambdas that record or hold back a step.
 * Cases that need several starts make a new world for each, since a second Create in the same
 * world only reports _ALREADY_INSTALLED.
 */
#include <gtest/gtest.h>

#include "service/core/center.h"
#include "service/core/db_local.h"
#include "service/core/dev_info.h"
#include "service/core/platform.h"
#include "service/core/thread_timer.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;
using svc_test::kTarnAdsClass;

namespace {

class TarnCenterTest : public svc_test::ServiceTest {
 protected:
  // A scenario engine and transport that record what start-up asks of them.
  void installParts() {
    // Has to run before create(), since the first recorded steps happen inside it.
    auto& s = Seams::scenario();
    // Keeps the completion callback instead of calling it, so the start stays open until
    // duvoredOnInit gets a reply.
    s.duvoredCreate = [this](DL_OnTarnDone done) {
      order.push_back("Duvored.Create");
      EXPECT_NE(dbLocal::This(), nullptr) << "the local store comes first";
      EXPECT_EQ(Ads::TarnAds::This(), nullptr) << "the ads facade comes after the scenario engine";
      heldDone = std::move(done);
    };
    s.duvoredOnInit = [this](int32_t type, const std::string& json) {
      initReplies.push_back({type, json});
      if (heldDone) {
        // Moved out and cleared before it runs, so a second reply finds nothing left to call.
        auto d = std::move(heldDone);
        heldDone = nullptr;
        d();
      }
    };
    s.createBanner = [this] { order.push_back("ScenarioBanner"); };
    s.createInterstitial = [this] { order.push_back("ScenarioInterstitial"); };
    s.createReward = [this] { order.push_back("ScenarioReward"); };
    auto& n = Seams::net();
    n.create = [this](eng::Component* host, const std::string& suffix) {
      order.push_back("NetRequest.Create");
      // These three checks pin the place in the sequence: the service object and the timer exist,
      // the device record does not yet.
      EXPECT_EQ(host, TarnCenter::This()->serviceObject());
      EXPECT_NE(ThreadTimer::This(), nullptr);
      EXPECT_EQ(DevInfo::This(), nullptr);
      authSuffix = suffix;
    };
    n.duvoredInit = [this](Seams::Net::OnReceive onReceive, int32_t type, const std::string& list, bool reset) {
      order.push_back("DuvoredInit");
      initType = type;
      initList = list;
      initReset = reset;
      // The test plays the server: it calls this when the reply should arrive.
      pendingReply = std::move(onReceive);
    };
    Seams::locales().create = [this] {
      order.push_back("Locales.Create");
      EXPECT_NE(Platforms::Center::This(), nullptr) << "the layouts start after the plugin connection";
    };
    plugin->onCreate = [this](const std::string& cls) {
      // Other plugin classes, such as ad units, come through the same hook; only the main one
      // counts as the connection.
      if (cls != kTarnAdsClass) return;
      order.push_back("Client");
      EXPECT_NE(DevInfo::This(), nullptr);
    };
    // Plugin calls go into the same list as the seams, so their relative order can be compared,
    // for example GetClientID after Locales.Create.
    plugin->onCall = [this](const svc_test::FakeCall& c) { order.push_back(c.method); };
  }

  void create() {
    TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
  }

  std::vector<std::string> order;
  std::vector<ETarnResult> results;
  std::vector<std::pair<int32_t, std::string>> initReplies;
  // This callback and the next are held back until the test lets the start go on.
  DL_OnTarnDone heldDone;
  Seams::Net::OnReceive pendingReply;
  std::string authSuffix, initList;
  int32_t initType = 0;
  bool initReset = false;
};

TEST_F(TarnCenterTest, StartsInOrderAndReportsOnceAfterTheClientIdAndTheReply) {
  registerTemplate({[](TarnCenter&, Ads::TarnAds& ads) {
    ads.m_tarnAdsAccountId = "acc";
    ads.m_tarnAdsToken = "tok";
  }});
  installParts();
  create();
  ASSERT_NE(TarnCenter::This(), nullptr);
  // The whole list is compared, so an extra or repeated step fails too. DuvoredInit is absent
  // because the client id has not been answered.
  EXPECT_EQ(order, (std::vector<std::string>{"Duvored.Create", "NetRequest.Create", "Client", "Locales.Create",
                                             "GetClientID"}));
  EXPECT_EQ(authSuffix, "?id=acc&token=tok");
  EXPECT_TRUE(TarnCenter::Instance()->object().keptOnLoad());
  EXPECT_EQ(TarnCenter::Instance()->transform().position(), eng::Vec3(0, 10, 0));
  EXPECT_FALSE(eng::app::screenSleepAllowed());

  frames(3);
  EXPECT_TRUE(results.empty()) << "nothing happens until the plugin answers";
  answerClientId("abc");
  EXPECT_EQ(DevInfo::This()->CLIENT_ID(), "") << "the answer is handled on the main thread";
  frames(1);
  EXPECT_EQ(DevInfo::This()->CLIENT_ID(), "abc");
  ASSERT_TRUE(pendingReply);
  EXPECT_EQ(initType, Ads::EAdUnitType::_SELECT);
  // Banner is 0, interstitial 1 and reward 2; with all three in use the list names them all.
  EXPECT_EQ(initList, "0,1,2");
  EXPECT_TRUE(initReset);
  EXPECT_TRUE(results.empty()) << "the start-up reply has not arrived";

  // Called directly, with no frame after it: the result and the three scenarios must follow inside
  // this call.
  pendingReply("{\"Q\":[]}", Ads::EAdUnitType::_SELECT);
  ASSERT_EQ(results, std::vector<ETarnResult>{ETarnResult::_INSTA});
  ASSERT_EQ(initReplies.size(), 1u);
  EXPECT_EQ(initReplies[0], (std::pair<int32_t, std::string>{Ads::EAdUnitType::_SELECT, "{\"Q\":[]}"}));
  EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
            (std::vector<std::string>{"ScenarioBanner", "ScenarioInterstitial", "ScenarioReward"}));
  EXPECT_TRUE(TarnCenter::Instance()->routineRunning("IERUN")) << "the session timer runs on the service object";
  EXPECT_EQ(eng::app::targetFrameRate(), 60);

  // The same reply function called again must not report a second time, on later frames either.
  pendingReply("{}", Ads::EAdUnitType::_SELECT);
  frames(2);
  EXPECT_EQ(results.size(), 1u) << "the start-up callback is called at most once";

  TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
  ASSERT_EQ(results.size(), 2u) << "a second Create answers inside the call";
  EXPECT_EQ(results[1], ETarnResult::_ALREADY_INSTALLED);
}

TEST_F(TarnCenterTest, WithoutServerOrScenarioEngineTheStartStillCompletes) {
  // No seams are installed, so their defaults after reset apply. The request made in the first
  // frame fails, and the failure comes back in the second, where the start still ends in _INSTA.
  registerTemplate();
  create();
  answerClientId();
  frames(1);
  EXPECT_TRUE(results.empty()) << "the failed request answers on a later frame";
  EXPECT_TRUE(logged("the start-up request fails"));
  frames(1);
  EXPECT_EQ(results, std::vector<ETarnResult>{ETarnResult::_INSTA});
  EXPECT_EQ(ThreadTimer::This()->m_sessionSendPeriod, 13) << "the stored first-run period reaches the timer";
  frames(5);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(TarnCenterTest, MissingTemplateLogsAndNeverCallsBack) {
  create();
  frames(2);
  EXPECT_TRUE(logged("ERROR.. 001"));
  EXPECT_EQ(TarnCenter::This(), nullptr);
  EXPECT_TRUE(results.empty());
}

TEST_F(TarnCenterTest, FormatListFollowsTheFormatSwitches) {
  struct Case {
    bool banner, interstitial, reward;
    const char* list;
  };
  // The list is the numbers of the formats in use joined by commas: banner and reward without
  // interstitial give "0,2", and no format gives an empty string.
  const Case cases[] = {{true, true, true, "0,1,2"}, {true, false, true, "0,2"}, {false, true, false, "1"},
                        {false, false, true, "2"},   {false, false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // The service of the previous pass must be gone, or Create would answer _ALREADY_INSTALLED.
    newWorld();
    registerTemplate({[c](TarnCenter&, Ads::TarnAds& ads) {
      ads.m_bannerIsUse = c.banner;
      ads.m_interstitialIsUse = c.interstitial;
      ads.m_rewardIsUse = c.reward;
    }});
    results.clear();
    order.clear();
    installParts();
    create();
    answerClientId();
    frames(1);
    EXPECT_EQ(initList, c.list);
    ASSERT_TRUE(pendingReply);
    // Even an empty format list leads to a request, and an empty reply still completes the start.
    pendingReply("", Ads::EAdUnitType::_SELECT);
    EXPECT_EQ(results, std::vector<ETarnResult>{ETarnResult::_INSTA});
    int scenarios = 0;
    // rfind with position 0 is a prefix test, and each match adds 1. For the list "0,2" the sum
    // must be 2.
    for (auto& o : order) scenarios += o.rfind("Scenario", 0) == 0;
    EXPECT_EQ(scenarios, int(c.banner) + int(c.interstitial) + int(c.reward));
  }
}

TEST_F(TarnCenterTest, InstallReferrerIsAskedOnlyOnTheFirstStart) {
  for (bool firstStart : {true, false}) {
    SCOPED_TRACE(firstStart);
    newWorld();
    // Settings and recorded calls survive a new world, so both are emptied for each pass.
    eng::settings().clear();
    // A stored 0 under this key marks an earlier start; without the key the start counts as the
    // first.
    if (!firstStart) eng::settings().setInt(dbLocal::mk_isFirstStart, 0);
    plugin->calls.clear();
    std::vector<std::string> sent;
    Seams::net().onInstallRefferer = [&](const std::string& r) { sent.push_back(r); };
    registerTemplate({[](TarnCenter&, Ads::TarnAds& ads) { ads.me_storeType = EStoreType::_AMAZON; }});
    create();
    answerClientId();
    frames(1);
    ASSERT_EQ(plugin->count("GetInstallRefferer"), firstStart ? 1 : 0);
    if (!firstStart) continue;
    EXPECT_EQ(eng::argInt(plugin->last("GetInstallRefferer")->args, 0), int32_t(EStoreType::_AMAZON));
    plugin->answerFromThread(kTarnAdsClass, "OnGetInstallRefferer", {std::string("utm_source=x")});
    EXPECT_TRUE(sent.empty());
    frames(1);
    EXPECT_EQ(sent, std::vector<std::string>{"utm_source=x"});
    EXPECT_TRUE(dbLocal::This()->firstStart()) << "only a delivered install event marks the first start done";
  }
}

TEST_F(TarnCenterTest, MusicAndSoundDefaultOnAndAreStoredAsOneForOff) {
  registerTemplate();
  create();
  struct Switch {
    const char* key;
    bool (TarnCenter::*get)();
    void (TarnCenter::*set)(bool);
  };
  // Both switches go through the same steps by way of member pointers. The stored value is the
  // reverse of the switch: 0 is on, 1 is off.
  for (Switch s : {Switch{TarnCenter::mk_music, &TarnCenter::GetMusic, &TarnCenter::SetMusic},
                   Switch{TarnCenter::mk_sound, &TarnCenter::GetSound, &TarnCenter::SetSound}}) {
    SCOPED_TRACE(s.key);
    TarnCenter& c = *TarnCenter::Instance();
    ASSERT_FALSE(eng::settings().has(s.key));
    EXPECT_TRUE((c.*s.get)());
    EXPECT_EQ(eng::settings().getInt(s.key, -1), 0) << "the default is stored when read";
    (c.*s.set)(false);
    // Opens the file as a second Settings object, which shows that the value is on disk and not
    // just in memory.
    EXPECT_EQ(eng::Settings(dir + "/settings.dat").getInt(s.key, -1), 1) << "the switch is saved";
    EXPECT_FALSE((c.*s.get)());
    (c.*s.set)(true);
    EXPECT_EQ(eng::settings().getInt(s.key, -1), 0);
    EXPECT_TRUE((c.*s.get)());
  }
}

TEST_F(TarnCenterTest, StoreAndSiteAddressesFollowTheStoreType) {
  struct Case {
    EStoreType store;
    const char* rate;
    const char* site;
    const char* more;
  };
  // Stores without a rating or developer address have empty text here. The split literals show
  // that for them the site and the id are joined with no separator.
  const Case cases[] = {
      {EStoreType::_GOOGLE_PLAY, "market://details?id=com.tarn.app", "https://s.example/googlePlay/com.tarn.app",
       "market://search?q=pub:Dev"},
      {EStoreType::_HUAWEI, "https://appgallery.cloud.huawei.com/marketshare/app/Ccom.tarn.app",
       "https://s.example/huawei/com.tarn.app", "https://appgallery.cloud.huawei.com/marketshare/app/Ccom.tarn.app"},
      {EStoreType::_AMAZON, "https://www.amazon.com/gp/product/com.tarn.app", "https://s.example/amazon/com.tarn.app",
       "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3ADev"},
      {EStoreType::_APPLE, "", "https://s.example" "com.tarn.app", ""},
      {EStoreType(7), "", "https://s.example" "com.tarn.app", ""},
  };
  eng::app::setPackageId("com.tarn.app");  // what a store outside the four falls back to
  std::vector<std::string> opened;
  eng::app::setUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.store));
    newWorld();
    opened.clear();
    registerTemplate({[c](TarnCenter& center, Ads::TarnAds& ads) {
      ads.me_storeType = c.store;
      // One id for all four stores, so the cases differ only in the form of the address.
      ads.m_GooglePlay_PackageName = ads.m_Amazon_PackageName = "com.tarn.app";
      ads.m_Huawei_AppID = ads.m_Apple_AppID = "com.tarn.app";
      center.m_urlYourSite = "https://s.example";
      center.m_developerName = "Dev";
    }});
    create();
    EXPECT_EQ(Platforms::Platform::GetPathRateApp(), c.rate);
    EXPECT_EQ(Platforms::Platform::GetUrlSite("https://s.example"), c.site);
    EXPECT_EQ(Platforms::Platform::GetUrlMoreGames("Dev"), c.more);
    TarnCenter::This()->RateAppGotoMarket();
    TarnCenter::This()->OpenSite();
    TarnCenter::This()->MoreGames();
    std::vector<std::string> expected;
    // For Apple only the site remains, so three clicks open one address.
    for (const char* u : {c.rate, c.site, c.more})
      if (*u) expected.push_back(u);
    EXPECT_EQ(opened, expected) << "an empty address is not opened";
  }
  EXPECT_TRUE(logged("Click: OpenSite"));
  // The opener captures a local vector, so it is removed before the test ends.
  eng::app::setUrlOpener({});
}

TEST_F(TarnCenterTest, PackageNameOfShortStoreIdsFallsBackToTheAppId) {
  eng::app::setPackageId("com.tarn.own");
  Ads::TarnAds ads;
  ads.me_storeType = EStoreType::_GOOGLE_PLAY;
  // On Google Play five characters fall back to the app id and six are kept, so the limit lies
  // between them. Huawei keeps even the two characters of "12".
  ads.m_GooglePlay_PackageName = "com.x";
  EXPECT_EQ(ads.GetPackageName(), "com.tarn.own");
  ads.m_GooglePlay_PackageName = "com.xy";
  EXPECT_EQ(ads.GetPackageName(), "com.xy");
  ads.me_storeType = EStoreType::_HUAWEI;
  ads.m_Huawei_AppID = "12";
  EXPECT_EQ(ads.GetPackageName(), "12");
}

TEST_F(TarnCenterTest, AppQuitStopsTheTimerReportsTheSessionAndTellsThePlugin) {
  std::vector<int> sessions;
  Seams::net().sendSessionTime = [&](int t) { sessions.push_back(t); };
  registerTemplate();
  create();
  answerClientId();
  frames(3);
  ASSERT_TRUE(TarnCenter::Instance()->routineRunning("IERUN"));
  // These 25 frames give 2.5 s and the 3 before them at most 0.3 s more, so the whole seconds are
  // 2 either way.
  frames(25);  // 2.5 s of active time
  TarnCenter::This()->AppQuit();
  EXPECT_EQ(sessions, std::vector<int>{2});
  EXPECT_FALSE(TarnCenter::Instance()->routineRunning("IERUN"));
  EXPECT_EQ(plugin->count("AppQuit"), 1);
  EXPECT_TRUE(eng::app::quitRequested());
}

TEST_F(TarnCenterTest, PauseSignalsReachTheSessionTimer) {
  registerTemplate();
  create();
  // The signal reaches the timer inside emit, so no frame is needed before the check.
  eng::input().onPause.emit();
  EXPECT_TRUE(ThreadTimer::This()->m_isAppPause);
  eng::input().onResume.emit();
  EXPECT_FALSE(ThreadTimer::This()->m_isAppPause);
}

TEST_F(TarnCenterTest, GetDataPassesTheDeviceRecordInOrder) {
  eng::app::setSystemLanguage(15);
  registerTemplate({[](TarnCenter&, Ads::TarnAds& ads) {
    ads.me_storeType = EStoreType::_HUAWEI;
    ads.m_Huawei_AppID = "hw.app";
  }});
  create();
  answerClientId("id-9");
  frames(1);
  std::vector<std::string> got;
  TarnCenter::This()->GetData([&](const std::string& id, int type, const std::string& store, const std::string& osv,
                                  const std::string& pkg, const std::string& bundle, const std::string& lang,
                                  EStoreType e) {
    got = {id, std::to_string(type), store, osv, pkg, bundle, lang, std::to_string(int(e))};
  });
  // The type 2, "Linux 6" and "7" come from answerClientId. The store appears twice as 1, once as
  // text and once as the enum value, and "hw.app" is the Huawei id.
  EXPECT_EQ(got, (std::vector<std::string>{"id-9", "2", "1", "Linux 6", "hw.app", "7", "DE", "1"}));
  TarnCenter::This()->GetData(nullptr);  // an empty callback is ignored
}

TEST_F(TarnCenterTest, EventsChannelStaysOffWithoutAnEventsUid) {
  int added = 0;
  bool channelAsked = false;
  Seams::net().addEvents = [&](auto&&...) { ++added; };
  Seams::net().setEventsUID = [&](std::function<void(bool)> on, const std::string& uid) {
    channelAsked = true;
    // Also catches a call made in the pass with the empty uid.
    EXPECT_EQ(uid, "u-1");
    on(true);
  };
  // Both passes add one event and added ends at 1, so only the pass with a uid may send.
  for (const char* uid : {"", "u-1"}) {
    SCOPED_TRACE(uid);
    newWorld();
    registerTemplate({[uid](TarnCenter& c, Ads::TarnAds&) { c.m_eventsUID = uid; }});
    create();
    answerClientId();
    frames(2);
    TarnCenter::This()->AddEvents("level", "", "x", 1.5f);
  }
  EXPECT_TRUE(channelAsked);
  EXPECT_EQ(added, 1);
}

}  // namespace

TEST_F(TarnCenterTest, QuitAndSettingsWithoutTheirScreensAnswerAtOnceAsTheirFailurePath) {
  registerTemplate();
  create();
  // The HUD locks its input until these callbacks come, so they must come even without a screen.
  std::vector<EButtonResponse> answers;
  // No dialog seam is installed, so the answer comes inside the call: _NO, which leaves the app
  // running.
  TarnCenter::This()->AppQuitTry([&](EButtonResponse r) { answers.push_back(r); });
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_NO});
  EXPECT_FALSE(eng::app::quitRequested());

  std::vector<std::string> settings;
  // The first callback has to come with true, and before the second.
  TarnCenter::This()->LoadScenaSetting([&](bool closed) { settings.push_back(closed ? "closed" : "opening"); },
                                       [&] { settings.push_back("finished"); });
  EXPECT_EQ(settings, (std::vector<std::string>{"closed", "finished"}));

  // With the screens in the build they answer, not the fallback.
  int opened = 0;
  // These screens only count and drop the callbacks, so a new entry in answers or settings could
  // come only from the fallback.
  Seams::dialogs().appQuitTry = [&](DL_OnButtonResponce) { ++opened; };
  Seams::dialogs().loadScenaSetting = [&](DL_OnTarnSettingClosed, DL_OnTarnDone) { ++opened; };
  TarnCenter::This()->AppQuitTry([&](EButtonResponse r) { answers.push_back(r); });
  TarnCenter::This()->LoadScenaSetting([&](bool) { settings.push_back("fallback"); }, nullptr);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(settings.size(), 2u);
}
