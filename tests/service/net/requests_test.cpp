// Each request's address and form fields as the dev server receives them, and the replies applied
// end to end, including start-up through the service core's seams.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/app.h"
#include "platform/io/settings.h"
#include "service/core/seams.h"
#include "service/core/tarn_center.h"
#include "service/core/thread_timer.h"
#include "service/net/build_config.h"
#include "service/net/replies.h"
#include "tests/service/net/net_fixture.h"

using namespace Tarn::SDK;
using namespace Tarn::SDK::Net;
using Ads::EAdNetworkType;
using Ads::EAdUnitPrice;
using Ads::EAdUnitType;
using json = nlohmann::json;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using netsvc_test::kAccount;
using netsvc_test::kToken;
using netsvc_test::Logged;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// The tests compare whole field lists by position as well as content, so the helpers below build
// lists in sending order. When a request gains, loses or moves a field, the matching helper or
// expected list must change in the same place.
class RequestsTest : public netsvc_test::NetTest {
 protected:
  // The one request that reached a path.
  Logged only(const std::string& path) {
    // Filled inside the wait below, then read again, because the first look may come before a
    // second copy of the request has arrived.
    std::vector<Logged> got;
    EXPECT_TRUE(pumpUntil([&] { return !(got = requestsTo(path)).empty(); })) << path;
    // Half a second more of frames gives a wrongly repeated request time to reach the log; without
    // it the count of one could pass too early.
    pumpFor(0.5f);
    got = requestsTo(path);
    EXPECT_EQ(got.size(), 1u) << path;
    // EXPECT_EQ does not end the test, so an empty log must not be indexed. The caller gets a
    // blank entry and its own checks fail instead.
    return got.empty() ? Logged{} : got[0];
  }
  // The expected fields, without those whose platform value is empty (they are left out).
  static Fields present(Fields f) {
    // Device name and model come from the machine running the tests and may be empty there.
    // Numbers written as "0" are not empty and stay.
    std::erase_if(f, [](auto& p) { return p.second.empty(); });
    return f;
  }
  // The authentication suffix expected on requests to the scenario, event and crash addresses:
  // account first, then token.
  static std::string query() { return std::string("id=") + kAccount + "&token=" + kToken; }
  // Fields whose value is a clock reading: only their presence and form are checked.
  static Fields withoutTime(const Logged& l) {
    Fields f = l.fields;
    // Works on a copy, so the logged request keeps its real time. MatchesRegex must match the
    // whole value, so a sign, a decimal point or an empty text fails before the value is replaced
    // by the marker that the expected lists carry.
    for (auto& [n, v] : f)
      if (n == "T") {
        EXPECT_THAT(v, ::testing::MatchesRegex("[0-9]+"));
        v = "<time>";
      }
    return f;
  }
  // The fields that open each list. An empty client id makes present() drop "GAID", and the others
  // keep their order.
  static Fields defaults(const std::string& clientId = "client-1") {
    return present({{"Bundle", "com.tarn.nettest"}, {"GAID", clientId}, {"GaidType", "2"}, {"OSint", "0"}});
  }
  // The event fields follow the common ones. An empty adId drops "TarnAdId", while a unit type or
  // price of "0" stays. "T" holds the marker that withoutTime() puts in, so a request must pass
  // through that helper before it is compared with this list.
  static Fields eventDefaults(const std::string& network, const std::string& price, const std::string& adId,
                              const std::string& unitType) {
    Fields f = defaults();
    Fields more = present({{"AdNetworkId", network},
                           {"AdPriceLevel", price},
                           {"TarnAdId", adId},
                           {"BundleVer", "7"},
                           {"AdTypeId", unitType},
                           {"T", "<time>"},
                           {"SDKVerC", "6.1.1.6"}});
    f.insert(f.end(), more.begin(), more.end());
    return f;
  }
};

// Compares the full field list of both scenario requests, so an additional field fails the test
// just as a missing one does.
TEST_F(RequestsTest, ScenarioRequestsCarryTheirFieldsInOrderAndAgeOnlyOutsideChildrensApps) {
  struct Case {
    EContentRating audience;
    bool isInit;
  };
  // Children are tried through both calls and the other audiences through one each, so leaving out
  // the age fields is shown to depend on the audience and not on the address.
  const Case cases[] = {{EContentRating::_CHILDREN, true}, {EContentRating::_TEEN, true},
                        {EContentRating::_ADULT, false}, {EContentRating::_CHILDREN, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isInit ? "init " : "gs ") + std::to_string(int(c.audience)));
    // Two of these cases pass the children's rating and two use init, while only() expects one
    // logged request for its path, so every case starts from a fresh fixture and server.
    restart();
    // These values come back in the expected list: 1080 by 1920 as "W" and "H", orientation 1 as
    // "ScreenOrientation", and system language 15 as "Lang" with "DE".
    eng::app::setScreenSize(1080, 1920);
    eng::app::setOrientation(1);
    eng::app::setSystemLanguage(15);
    startServer();
    startTransport([&](Ads::TarnAds& a) {
      a.me_contentRating = c.audience;
      a.m_isTesting = true;
    });
    std::vector<std::string> replies;
    // Keeps a reference to replies, which therefore has to outlive the pumping below, where the
    // answer comes in.
    auto receive = [&](const std::string& text, const std::any&) { replies.push_back(text); };
    if (c.isInit)
      net().DuvoredInit(receive, EAdUnitType::_SELECT, "0,2", true);
    else
      net().DuvoredScenarioGet(receive, EAdUnitType::_REWARD, false);
    Logged r = only(c.isInit ? "/api/init" : "/api/gs");
    Fields expected = defaults();
    // "Test" is expected twice, first "1" and then "0", for init and get alike. This is why the
    // lists are vectors of pairs: a map keyed by name would lose one of them. The ad type is "-2"
    // for _SELECT and "2" for _REWARD, and "ResetQueue" follows the last argument of the call.
    Fields scenario = present({{"Test", "1"},
                               {"Test", "0"},
                               {"SDKVerC", "6.1.1.6"},
                               {"BundleVer", "7"},
                               {"H", "1920"},
                               {"W", "1080"},
                               {"ScreenOrientation", "1"},
                               {"Lang", "DE"},
                               {"OSV", "Linux 6"},
                               {"Make", eng::app::deviceName()},
                               {"Model", eng::app::deviceModel()},
                               {"AdTypeId", c.isInit ? "-2" : "2"},
                               {"ResetQueue", c.isInit ? "1" : "0"}});
    expected.insert(expected.end(), scenario.begin(), scenario.end());
    // The age fields stand between the scenario fields and the format list, so they must be
    // appended before "AdTypeList".
    if (c.audience != EContentRating::_CHILDREN) {
      expected.emplace_back("YOB", "0");
      expected.emplace_back("Gender", "O");
    }
    if (c.isInit) expected.emplace_back("AdTypeList", "0,2");
    EXPECT_THAT(r.fields, ElementsAreArray(expected));
    EXPECT_EQ(r.query, query());
    EXPECT_EQ(r.acceptEncoding, "gzip");
    // ASSERT rather than EXPECT, since the next line indexes the first reply.
    ASSERT_TRUE(pumpUntil([&] { return !replies.empty(); }));
    EXPECT_FALSE(replies[0].empty());
  }
}

// Covers the rule that a field with an empty value is left out entirely rather than sent as an
// empty text.
TEST_F(RequestsTest, EmptyValuesLeaveTheirFieldsOut) {
  startServer();
  // The second argument is the client id the plugin would give, here empty.
  startTransport({}, "");
  // No client id from the plugin and none stored: reported, and every request goes without "GAID".
  Logged report = only("/report");
  EXPECT_EQ(report.field("Details"), "U_SDK: DevInfo: OnCreate: ???");
  // The report text joins the code and the message as "code: message", the form CrashError gives
  // its reports.
  EXPECT_EQ(report.field("Report"), "401: _clientId.Length = 0");
  EXPECT_EQ(report.count("GAID"), 0);

  // A null receiver is accepted: the request still goes out and its reply has nobody to hear it.
  net().DuvoredInit(nullptr, EAdUnitType::_SELECT, "", true);
  Logged init = only("/api/init");
  EXPECT_EQ(init.count("GAID"), 0);
  EXPECT_EQ(init.count("AdTypeList"), 0) << "an empty format list is not sent";
  EXPECT_EQ(init.count("Test"), 2);
  EXPECT_THAT(init.names(), ::testing::Contains("GaidType")) << "numbers are always sent";
}

// One table row per event call. Each row holds the call, the address it must reach and the whole
// field list, with the fields of that event behind the shared ones.
TEST_F(RequestsTest, EventRequestsCarryTheEventDefaultsAndTheirOwnFields) {
  startServer();
  startTransport();
  struct Case {
    std::function<void()> send;
    const char* path;
    Fields expected;
  };
  // Appends an event's own fields behind the shared ones. Both lists come by value, so the result
  // is a new list.
  auto ev = [](Fields f, Fields tail) {
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
  };
  // Some rows carry a special case. Network 42 is not a known value and goes out as "-99", and its
  // empty ad id leaves "TarnAdId" out. The rewarded call takes no unit type, yet "2" is expected.
  // A rule id of -1 is sent as it is. Session and install start from defaults(), so they have
  // neither the ad fields nor "T".
  std::vector<Case> cases = {
      {[&] { net().SendEventLoaded(EAdNetworkType::_FACEBOOK, EAdUnitType::_INTERSTITIAL, EAdUnitPrice::_MEDIUM, "ad-1"); },
       "/api/ETAdLoaded", eventDefaults("4", "1", "ad-1", "1")},
      {[&] {
         net().SendEventLoadFailed(EAdNetworkType::E(42), EAdUnitType::_BANNER, EAdUnitPrice::_LOW, "", 3);
       },
       "/api/ETLoadFailed", ev(eventDefaults("-99", "0", "", "0"), {{"ErrorType", "3"}})},
      {[&] { net().SendEventShowing(EAdNetworkType::_CROSS_PROMOTION, EAdUnitType::_REWARD, EAdUnitPrice::_HIGH, 101, "h-1"); },
       "/api/ETShow", ev(eventDefaults("0", "2", "h-1", "2"), {{"RuleId", "101"}})},
      {[&] {
         net().SendEventShowingError(EAdNetworkType::_CROSS_PROMOTION, EAdUnitPrice::_LOW, "not333",
                                     EAdUnitType::_INTERSTITIAL, "_ShowFirstAvailableAdUnit");
       },
       "/api/ETShowError", ev(eventDefaults("0", "0", "not333", "1"), {{"Error", "_ShowFirstAvailableAdUnit"}})},
      {[&] { net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_HIGH, -1, "x"); },
       "/api/ETClick", ev(eventDefaults("3", "2", "x", "0"), {{"RuleId", "-1"}})},
      {[&] { net().SendEventRewarded(nullptr, EAdNetworkType::_UNITY_ADS, EAdUnitPrice::_MEDIUM, 9, "r", true); },
       "/api/ETReward", ev(eventDefaults("5", "1", "r", "2"), {{"RuleId", "9"}, {"RewardIgnore", "1"}})},
      {[&] { net().SendSessionTime(39); }, "/api/session",
       ev(defaults(), {{"OSV", "Linux 6"}, {"BundleVer", "7"}, {"TimerSec", "39"}, {"SDKVerC", "6.1.1.6"}})},
      {[&] { net().OnInstallRefferer("utm_source=a&utm_medium=b"); }, "/api/install",
       ev(defaults(), {{"SDKVerC", "6.1.1.6"}, {"UtmRaw", "utm_source=a&utm_medium=b"}})},
  };
  // One server serves all rows, which works because every row has its own path. Waiting in only()
  // before the next send keeps the rows from mixing in the queue.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    c.send();
    Logged r = only(c.path);
    EXPECT_THAT(withoutTime(r), ElementsAreArray(c.expected));
    EXPECT_EQ(r.query, query());
    EXPECT_FALSE(r.acceptEncoding) << "only scenario requests are offered gzip";
  }
  // The install row is part of the table above, so its reply has been handled by now.
  EXPECT_FALSE(dbLocal::This()->firstStart()) << "a delivered install event marks the first start done";
}

// The first start may be marked done only after a delivered install event. A failed one leaves the
// mark alone, so that a later start can still report it.
TEST_F(RequestsTest, FailedInstallEventKeepsTheFirstStartAndIsNotRetried) {
  startServer({"--fail", "/api/install=500"});
  startTransport();
  net().OnInstallRefferer("utm");
  only("/api/install");
  // Two retry periods are long enough for a request of the retrying queue to show up again, so a
  // count of one means that the install event is not in it.
  pumpFor(2 * BuildConfig::_SEND_RETRY_DELAY);
  EXPECT_EQ(requestsTo("/api/install").size(), 1u);
  EXPECT_TRUE(dbLocal::This()->firstStart());
}

// Covers the direct crash report and the two helpers that build its text.
TEST_F(RequestsTest, CrashReportsGoWithoutApiAndWithDollarsForAmpersands) {
  startServer();
  startTransport();
  // Each ampersand becomes one dollar, so "a&b&&c" arrives as "a$b$$c" and doubled ones are not
  // merged.
  net().SendCrashReport("native: Show", "a&b&&c");
  net().CrashError("Scenario", "OnShowing: _BANNER", "401", "bad & worse");
  net().CrashWarn("TDuvored_Scenario", "ParseScenario : _ALL", "", "only the message");
  net().SendCrashReport("details only", "");
  // A request is logged when it arrives but leaves the queue when its reply is handled, so both
  // are awaited. The queue keeps the sending order, which allows the reports to be checked by
  // index.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/report").size() == 4 && net().ml_netOthers.empty(); }));
  std::vector<Logged> r = requestsTo("/report");
  Fields head = defaults();
  Fields first = head;
  Fields tail = present({{"SDKVerC", "6.1.1.6"},
                         {"OSV", "Linux 6"},
                         {"Make", eng::app::deviceName()},
                         {"Model", eng::app::deviceModel()},
                         {"BundleVer", "7"},
                         {"Details", "native: Show"},
                         {"Report", "a$b$$c"},
                         {"T", "<time>"}});
  first.insert(first.end(), tail.begin(), tail.end());
  EXPECT_THAT(withoutTime(r[0]), ElementsAreArray(first));
  EXPECT_EQ(r[0].query, query());
  EXPECT_EQ(r[1].field("Details"), "U_SDK: Scenario: OnShowing: _BANNER: ???");
  EXPECT_EQ(r[1].field("Report"), "401: bad $ worse");
  EXPECT_EQ(r[2].field("Details"), "U_SDK: TDuvored_Scenario: ParseScenario : _ALL: !!!");
  EXPECT_EQ(r[2].field("Report"), "only the message");
  EXPECT_EQ(r[3].count("Report"), 0) << "an empty error leaves \"Report\" out";
}

// The rule id comes from TRate::_QID, which is shared state: it is -1 until a reply to a rate
// result sets it.
TEST_F(RequestsTest, RateResultCarriesRuleIdMinusOneThenTheServersQ) {
  startServer();
  startTransport();
  // TRate::Parse itself is the receiver, so the reply is applied as soon as it arrives. The second
  // result must wait for that, or it would still carry -1.
  net().SendRateAppResult(TRate::Parse, EButtonResponse::_LAITER);
  ASSERT_TRUE(pumpUntil([&] { return TRate::_QID == 7; }));
  EXPECT_EQ(TRate::_RATE_APP_TIME_SHOW_NEXT, 0);
  EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 4);
  net().SendRateAppResult(nullptr, EButtonResponse::_YES);
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/api/ETRateApp").size() == 2; }));
  std::vector<Logged> r = requestsTo("/api/ETRateApp");
  // The button answer travels in "AdPriceLevel": "2" for _LAITER here and "0" for _YES in the
  // second request.
  Fields first = eventDefaults("0", "2", "", "0");
  first.emplace_back("RuleId", "-1");
  EXPECT_THAT(withoutTime(r[0]), ElementsAreArray(first));
  EXPECT_EQ(r[1].field("RuleId"), "7");
  EXPECT_EQ(r[1].field("AdPriceLevel"), "0");
  EXPECT_EQ(r[1].count("TarnAdId"), 0);
}

// Parses a real init reply in the receiver and then looks at what was stored, handed to the
// delegates or left alone.
TEST_F(RequestsTest, InitReplyIsAppliedWithTheStoreRulesAndWithoutAnIgnoredRewardBlock) {
  startServer({"--scenario", netsvc_test::kNetData + "/init_period5.json"});
  startTransport();
  // Both lists start empty, so comparing them later also proves that the delegates were called.
  std::vector<float> bannerSizes, interSizes;
  TGlobalSetting::mDL_onBannerSizes = [&](float a, float b, float c, float d, float e) { bannerSizes = {a, b, c, d, e}; };
  TGlobalSetting::mDL_onInterSizes = [&](float a, float b, float c) { interSizes = {a, b, c}; };
  eng::Settings& s = eng::settings();
  // Read before the request, so the check compares with whatever was stored and does not depend on
  // particular limits.
  std::vector<int32_t> rewardBefore = {s.getInt(dbLocal::mk_rewardCountPerDayMax), s.getInt(dbLocal::mk_rewardCountShowing24),
                                       s.getInt(dbLocal::mk_rewardNextShowAvailable)};
  std::vector<bool> parsed;
  // Parsing happens inside the receiver, so once parsed has an entry, the stored values can be
  // read.
  net().DuvoredInit([&](const std::string& text, const std::any&) { parsed.push_back(TDuvored_Init::Parse(text)); },
                    EAdUnitType::_SELECT, "0,1,2", true);
  ASSERT_TRUE(pumpUntil([&] { return !parsed.empty(); }));
  EXPECT_TRUE(parsed[0]);
  EXPECT_EQ(dbLocal::This()->sessionPeriod(), 10) << "\"SessionPeriod\":5 is stored as 10";
  EXPECT_EQ(dbLocal::This()->domenUrlImage(), server->base() + "/pictures/");
  EXPECT_EQ(dbLocal::This()->domenUrlClick(), "") << "an empty domain is not stored";
  EXPECT_EQ(dbLocal::This()->domenUrlVideo(), server->base() + "/video/");
  std::vector<int32_t> rewardAfter = {s.getInt(dbLocal::mk_rewardCountPerDayMax), s.getInt(dbLocal::mk_rewardCountShowing24),
                                      s.getInt(dbLocal::mk_rewardNextShowAvailable)};
  EXPECT_EQ(rewardAfter, rewardBefore) << "a reward block with \"I\":true changes no limit";
  EXPECT_EQ(bannerSizes, (std::vector<float>{0.34f, 2.1f, 0.28f, 0.3f, 1.9f}));
  EXPECT_EQ(interSizes, (std::vector<float>{0.45f, 1.25f, 1.7f}));
  EXPECT_EQ(TRate::_QID, -1) << "the init reply's rate block is read, not applied";
}

// Goes through TarnCenter::Create instead of startTransport(), so the order of start-up itself is
// under test: transport, client id, init, result, then events and session time.
TEST_F(RequestsTest, ServiceStartUpRunsThroughTheSeamsAgainstTheDevServer) {
  startServer();
  // Supplies the account, token, audience and events user id during creation. They must be there
  // before init goes out, because the request checked below carries them.
  registerTemplate({[](TarnCenter& center, Ads::TarnAds& a) {
    center.m_eventsUID = "uid-9";
    a.m_tarnAdsAccountId = kAccount;
    a.m_tarnAdsToken = kToken;
    a.me_contentRating = EContentRating::_TEEN;
  }});
  std::vector<ETarnResult> results;
  TarnCenter::Create([&](ETarnResult r) { results.push_back(r); });
  // Checked before any frame is pumped, so the transport has to exist by the time Create returns.
  ASSERT_NE(NetRequest::This(), nullptr) << "start-up created the transport through its seam";
  answerClientId("dev-client");
  ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<ETarnResult>{ETarnResult::_INSTA});
  // at() throws on an empty list, which ends the test with a clear failure where indexing would be
  // undefined.
  Logged init = requestsTo("/api/init").at(0);
  EXPECT_EQ(init.field("GAID"), "dev-client");
  EXPECT_EQ(init.field("AdTypeList"), "0,1,2");
  EXPECT_EQ(init.field("YOB"), "0");
  EXPECT_EQ(init.query, query());
  EXPECT_TRUE(TarnCenter::Instance()->m_isEventsActive) << "the events channel started";

  // The plugin's install referrer, and the first start is marked done when it is delivered.
  plugin->answerFromThread(svc_test::kTarnAdsClass, "OnGetInstallRefferer", {std::string("utm_source=dev")});
  plugin->answerFromThread(svc_test::kTarnAdsClass, "OnCrashReport",
                           {std::string("java: onShow"), std::string("null & void")});
  TarnCenter::This()->AddEvents("Level", "Start", "1", 1);
  // The install event and the crash report are separate requests, so the wait covers both.
  ASSERT_TRUE(pumpUntil([&] { return !dbLocal::This()->firstStart() && !requestsTo("/report").empty(); }));
  EXPECT_EQ(requestsTo("/api/install").at(0).field("UtmRaw"), "utm_source=dev");
  EXPECT_EQ(requestsTo("/report").at(0).field("Report"), "null $ void");

  // Session time from the timer at its first-run period of 13 seconds, and the events upload.
  ASSERT_TRUE(pumpUntil([&] { return !requestsTo("/api/session").empty() && net().ml_events.empty(); }));
  EXPECT_EQ(requestsTo("/api/session").at(0).field("TimerSec"), "13");
  std::vector<Logged> uploads;
  // The events path has a two-digit part in front, such as "/01/api/events": 14 characters, with
  // "/api/events" starting at index 3. The length check rules out longer paths.
  for (auto& l : requests())
    if (l.path.size() == 14 && l.path.find("/api/events") == 3) uploads.push_back(l);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].field("Uid"), "uid-9");
  EXPECT_EQ(json::parse(*uploads[0].field("D"))[0]["U1"], "Start");

  // Quitting stops every routine of the service object and still reports the session time.
  int active = ThreadTimer::This()->m_activeTimeSecond;
  TarnCenter::This()->AppQuit();
  EXPECT_FALSE(net().m_coroutineEvents.running()) << "the events loop stops with the timer";
  // The second session request is the one from quitting; the first came from the timer.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/api/session").size() == 2; }));
  EXPECT_EQ(requestsTo("/api/session")[1].field("TimerSec"), std::to_string(active));
}

}  // namespace
