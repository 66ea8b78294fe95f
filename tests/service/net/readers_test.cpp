// The reply readers on their own: what each accepts, what it applies, and how it fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/io/settings.h"
#include "service/net/net_request.h"
#include "service/net/replies.h"
#include "service/net/t_duvored_scenario.h"
#include "tests/platform/net/net_test_util.h"
#include "tests/service/net/net_fixture.h"

using namespace Tarn::SDK;
using namespace Tarn::SDK::Net;
using Ads::EAdUnitType;

namespace {

// Sets up the ads facade and the local store but neither server nor transport, since the readers
// work on plain text. All three ad formats start in use; a test that needs otherwise clears the
// flag itself.
class ReadersTest : public netsvc_test::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    host = world->create("TarnCenter");
    ads = host->add<Ads::TarnAds>();
    ads->m_bannerIsUse = ads->m_interstitialIsUse = ads->m_rewardIsUse = true;
    ads->Init();
    dbLocal::Create();
  }
  // Reads the settings directly, in the order of the reply keys D, S and N, so a reply with D 3, S
  // 1 and N 77 gives {3, 1, 77}.
  std::vector<int32_t> reward() const {
    eng::Settings& s = eng::settings();
    return {s.getInt(dbLocal::mk_rewardCountPerDayMax), s.getInt(dbLocal::mk_rewardCountShowing24),
            s.getInt(dbLocal::mk_rewardNextShowAvailable)};
  }
};

// The result tells whether the text was readable, not whether it was applied: a reply with a
// server error text returns true and stores nothing. One value of a wrong type refuses the whole
// reply, so in "size as text" the valid reward block is not stored either.
TEST_F(ReadersTest, InitReplyIsAppliedOnlyWhenReadableAndWithoutAnError) {
  struct Case {
    const char* name;
    std::string json;
    bool result;
    int period;                   // stored session period afterwards
    std::vector<int32_t> reward;  // stored reward data afterwards
  };
  // What a new store holds before any reply; the matching session period is 13. Cases that expect
  // these values show that nothing was written.
  const std::vector<int32_t> firstRun = {-1, 55, 0};
  // An absent reward block leaves the stored data alone, while an empty one stores zeros for its
  // missing keys. A null counts as a missing key, so {"D":null} also ends as {0, 0, 0}.
  const std::vector<Case> cases = {
      {"applied", R"({"E":"","G":{"SessionPeriod":40},"R":{"I":false,"D":3,"S":1,"N":77}})", true, 40, {3, 1, 77}},
      {"period 5 is stored as 10", R"({"G":{"SessionPeriod":5}})", true, 10, firstRun},
      {"ignored reward block", R"({"G":{"SessionPeriod":20},"R":{"I":true,"D":3,"S":1,"N":77}})", true, 20, firstRun},
      {"server error text", R"({"E":"bad account","G":{"SessionPeriod":40},"R":{"D":3}})", true, 13, firstRun},
      {"no blocks at all", R"({"Q":[]})", true, 13, firstRun},
      {"missing reward keys", R"({"R":{}})", true, 13, {0, 0, 0}},
      {"empty text", "", false, 13, firstRun},
      {"malformed", R"({"G":{"SessionPeriod":40})", false, 13, firstRun},
      {"an array", R"([{"G":{}}])", false, 13, firstRun},
      {"period as text", R"({"G":{"SessionPeriod":"40"}})", false, 13, firstRun},
      {"fractional period", R"({"G":{"SessionPeriod":40.5}})", false, 13, firstRun},
      {"period over 32 bits", R"({"G":{"SessionPeriod":2147483648}})", false, 13, firstRun},
      {"huge period", R"({"G":{"SessionPeriod":1e400}})", false, 13, firstRun},
      {"reward flag as number", R"({"R":{"I":1,"D":3}})", false, 13, firstRun},
      {"G as text", R"({"G":"x","R":{"D":3}})", false, 13, firstRun},
      {"size as text", R"({"G":{"Banner_Icon_H":"big"},"R":{"D":3}})", false, 13, firstRun},
      {"bad rate block", R"({"A":{"Q":"7"},"G":{"SessionPeriod":40}})", false, 13, firstRun},
      {"E as number", R"({"E":0})", false, 13, firstRun},
      {"null values are missing keys", R"({"E":null,"G":null,"R":{"D":null}})", true, 13, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are cleared before the store is made again, so each case starts from first-run
    // values and not from those of the case before.
    eng::settings().clear();
    dbLocal::Destroy();
    dbLocal::Create();
    EXPECT_EQ(TDuvored_Init::Parse(c.json), c.result);
    EXPECT_EQ(dbLocal::This()->sessionPeriod(), c.period);
    EXPECT_EQ(reward(), c.reward);
  }
  EXPECT_FALSE(logged("no crash server")) << "the init reader reports nothing";
}

TEST_F(ReadersTest, GlobalSettingsStoreOnlyNonEmptyDomainsAndHandOverTheSizes) {
  // Stored beforehand so that the empty RD in the reply has something to overwrite if the check
  // for empty domains were lost.
  dbLocal::This()->domenUrlClick("https://click.old/");
  std::vector<float> sizes;
  // The handler writes to a local variable and must not be called after this test; NetTest::SetUp
  // clears it for the next one.
  TGlobalSetting::mDL_onInterSizes = [&](float a, float b, float c) { sizes = {a, b, c}; };
  EXPECT_TRUE(TDuvored_Init::Parse(R"({"G":{"P":"https://img/","RD":"","Inter_Icon_H":1,"Inter_Screen_W":2.5}})"));
  EXPECT_EQ(dbLocal::This()->domenUrlImage(), "https://img/");
  EXPECT_EQ(dbLocal::This()->domenUrlClick(), "https://click.old/");
  EXPECT_EQ(sizes, (std::vector<float>{1, 0, 2.5f})) << "a missing size keeps its initial 0";
}

// The cases run in order and build on each other: a refused or ignored reply must leave the values
// of the last applied one. {4, 2, 9} from the first case therefore still holds after the three
// that follow, so moving a case changes what later ones expect.
TEST_F(ReadersTest, RewardRateAndEventsReadersReportTheirOwnErrors) {
  struct Case {
    const char* name;
    std::function<void()> parse;
    const char* cls;              // reader expected to report, or nullptr
    std::function<void()> check;  // what must hold afterwards
  };
  int32_t events = -1;
  // Copies the expected values into the check, which runs long after this helper has returned.
  // eventsIs below holds a reference instead, as it must see the count at the time of the check.
  auto rewardIs = [this](std::vector<int32_t> v) { return [this, v] { EXPECT_EQ(reward(), v); }; };
  auto eventsIs = [&events](int32_t n) { return [&events, n] { EXPECT_EQ(events, n); }; };
  // A missing N gives -1, and a star count of 0 or none gives 2, while 5 is kept. A refused text
  // changes none of the three.
  auto rateIs = [](int32_t next, int32_t qid, int32_t stars) {
    return [=] {
      EXPECT_TRUE(TRate::_RATE_APP_TIME_SHOW_NEXT == next && TRate::_QID == qid &&
                  TRate::_MIN_COUNT_STAR_FOR_SHOW == stars)
          << TRate::_RATE_APP_TIME_SHOW_NEXT << " " << TRate::_QID << " " << TRate::_MIN_COUNT_STAR_FOR_SHOW;
    };
  };
  const std::vector<Case> cases = {
      {"reward applied", [] { TDuvored_Reward::Parse(R"({"I":false,"D":4,"S":2,"N":9})"); }, nullptr, rewardIs({4, 2, 9})},
      {"reward ignored", [] { TDuvored_Reward::Parse(R"({"I":true,"D":1,"S":1,"N":1})"); }, nullptr, rewardIs({4, 2, 9})},
      {"reward empty", [] { TDuvored_Reward::Parse(""); }, "TDuvored_Reward", rewardIs({4, 2, 9})},
      {"reward wrong type", [] { TDuvored_Reward::Parse(R"({"D":[1],"S":5})"); }, "TDuvored_Reward", rewardIs({4, 2, 9})},
      {"rate applied", [] { TRate::Parse(R"({"N":100,"Q":7,"R":0})", {}); }, nullptr, rateIs(100, 7, 2)},
      {"rate without stars", [] { TRate::Parse(R"({"Q":8})", {}); }, nullptr, rateIs(-1, 8, 2)},
      {"rate stars", [] { TRate::Parse(R"({"N":1,"Q":8,"R":5})", {}); }, nullptr, rateIs(1, 8, 5)},
      {"rate empty", [] { TRate::Parse("", {}); }, "TRate", rateIs(1, 8, 5)},
      {"rate huge", [] { TRate::Parse(R"({"Q":99999999999999999999})", {}); }, "TRate", rateIs(1, 8, 5)},
      {"events count", [&] { events = TEvents::Parse(R"({"Result":2})"); }, nullptr, eventsIs(2)},
      {"events missing count", [&] { events = TEvents::Parse(R"({"Other":2})"); }, nullptr, eventsIs(0)},
      {"events wrong type", [&] { events = TEvents::Parse(R"({"Result":"2"})"); }, "TEvents", eventsIs(0)},
      {"events truncated", [&] { events = TEvents::Parse(R"({"Result":)"); }, "TEvents", eventsIs(0)},
      {"events negative", [&] { events = TEvents::Parse(R"({"Result":-4})"); }, nullptr, eventsIs(-4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard lock(logMutex);
      logs.clear();
    }
    // No case expects -1, so a parse that failed to assign its result would show. A missing count
    // and an unreadable text both give 0; the log check below tells them apart.
    events = -1;
    c.parse();
    c.check();
    if (c.cls) {
      EXPECT_TRUE(logged(std::string(c.cls) + ": Parse: 401: ")) << "the reader's own report";
    } else {
      // The shorter text has no reader name, so a report from any of the readers would fail the
      // case.
      EXPECT_FALSE(logged(": Parse: 401"));
    }
    // True for names that start with "rate". That reader logs its input even when it then refuses
    // it.
    if (std::string(c.name).rfind("rate", 0) == 0) {
      EXPECT_TRUE(logged("--->> TRate: Parse: _json = "));
    }
  }
}

// Covers both sources of queues: a readable text gives its own, filtered by the formats in use,
// and an unreadable one gives those in the local store. With interstitials switched off, formats 0
// and 2 remain in either case.
TEST_F(ReadersTest, ScenarioReaderKeepsQueuesOfFormatsInUseAndFallsBackToTheStoredOnes) {
  ads->m_interstitialIsUse = false;
  std::string text = nettest::readFile(netsvc_test::kDevData + "/scenario.json");
  std::vector<TQueue> q = TDuvored_Scenario::ParseScenario(EAdUnitType::_SELECT, text, false);
  ASSERT_EQ(q.size(), 2u) << "the interstitial queue is dropped";
  EXPECT_EQ(q[0].A, 0);
  EXPECT_EQ(q[1].A, 2);
  // The rules are optional, so check that they are present before dereferencing them.
  ASSERT_TRUE(q[0].R);
  ASSERT_EQ(q[0].R->size(), 2u);
  const TRules& cross = (*q[0].R)[0];
  EXPECT_EQ(cross.U, 101);
  EXPECT_EQ(cross.S, 20);
  ASSERT_EQ(cross.B.size(), 1u);
  EXPECT_EQ(cross.B[0].Y, "house-banner-1");
  EXPECT_EQ(cross.B[0].I, "banner1_icon.png");
  EXPECT_EQ(cross.B[0].V, "");
  EXPECT_EQ((*q[0].R)[1].L, -1);
  EXPECT_FALSE(logged(": 402: "));

  EXPECT_TRUE(TDuvored_Scenario::ParseScenario(EAdUnitType::_ALL, R"({"E":""})", false).empty())
      << "a readable text without queues gives none";
  TQueue bare;
  ASSERT_TRUE(TDuvored_Scenario::ReadQueue(R"({"A":1})", bare, nullptr));
  EXPECT_FALSE(bare.R) << "a queue without a rules array";

  struct Case {
    EAdUnitType::E type;
    bool isDefault;
    std::vector<int32_t> formats;
  };
  // For an unreadable text the type selects among the stored queues: _ALL gives each format in
  // use, a single format gives its own queue if it is in use, and _SELECT and _GAME_TOP give none.
  const Case cases[] = {{EAdUnitType::_ALL, false, {0, 2}},      {EAdUnitType::_BANNER, false, {0}},
                        {EAdUnitType::_INTERSTITIAL, false, {}}, {EAdUnitType::_REWARD, true, {2}},
                        {EAdUnitType::_SELECT, false, {}},       {EAdUnitType::_GAME_TOP, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EAdUnitType::GetMemberName(c.type));
    {
      std::lock_guard lock(logMutex);
      logs.clear();
    }
    // This is valid JSON, but a number stands where a queue object belongs, so the text is
    // refused. It is nine characters long, the count the warning must show.
    std::vector<TQueue> stored = TDuvored_Scenario::ParseScenario(c.type, "{\"Q\":[1]}", c.isDefault);
    std::vector<int32_t> formats;
    for (auto& s : stored) formats.push_back(s.A);
    EXPECT_EQ(formats, c.formats);
    std::string warning = std::string("TDuvored_Scenario: ParseScenario : ") + EAdUnitType::GetMemberName(c.type) +
                          ": 402: ";
    // With isDefault set, the fallback is expected and no warning is logged.
    EXPECT_EQ(logged(warning), !c.isDefault);
    if (!c.isDefault) {
      EXPECT_TRUE(logged(" :: _json.count = 9"));
    }
  }
  // The rule read from the scenario file above has S 20, but the stored one has 30: parsing a
  // scenario does not by itself replace the stored queues.
  for (auto& s : TDuvored_Scenario::ParseScenario(EAdUnitType::_BANNER, "", true)) {
    ASSERT_TRUE(s.R);
    EXPECT_EQ((*s.R)[0].A, 3) << "the stored banner queue is the first-run default";
    EXPECT_EQ((*s.R)[0].S, 30);
  }
}

// Compares whole strings, which also fixes the order of the keys. The number becomes text in its
// short form, so 0.1f gives "0.1", while the time stays a JSON number.
TEST_F(ReadersTest, EventTextIsTheJsonOfTheFourTextsAndTheTime) {
  EXPECT_EQ(NetRequest::EventText("Level", "", "x", 2.5f, 1700000000123),
            R"({"U0":"Level","U1":"","U2":"x","U3":"2.5","T":1700000000123})");
  EXPECT_EQ(NetRequest::EventText("a", "b", "c", 0.1f, 0), R"({"U0":"a","U1":"b","U2":"c","U3":"0.1","T":0})");
  // If the quote were not escaped, it would end the U0 string early and let the caller's text
  // change the object. Parsing the event back must return the same characters.
  std::string odd = NetRequest::EventText("q\"", "b\\", "line\nbreak", -3, 5);
  nlohmann::json j = nlohmann::json::parse(odd);
  EXPECT_EQ(j["U0"], "q\"");
  EXPECT_EQ(j["U1"], "b\\");
  EXPECT_EQ(j["U2"], "line\nbreak");
  EXPECT_EQ(j["U3"], "-3");
  EXPECT_EQ(j.size(), 5u) << "a quote cannot add or change a key";
  // Neither byte can occur in UTF-8, and a strict JSON writer would throw on them.
  EXPECT_NO_THROW(nlohmann::json::parse(NetRequest::EventText("\xff\xfe", "", "", 1, 1)))
      << "broken UTF-8 still makes a valid event";
}

}  // namespace
