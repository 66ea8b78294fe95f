// One headless session against the loopback dev server: start-up, networks, banners rotating by their
// show time, an interstitial and a rewarded ad, and the session time, as the server's request log sees
// them. Real transport, real clock, the desktop stand-in plugin.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

#include "service/core/center.h"
#include "service/net/net_request.h"
#include "tests/platform/net/net_test_util.h"
#include "tests/service/ads/ads_fixture.h"

namespace ads_test {
namespace {

using json = nlohmann::json;

// One request read back from the server's log. The fields stay in log order as pairs, so a name
// sent twice is kept twice and field() answers with the first one.
struct Logged {
  std::string path;
  std::vector<std::pair<std::string, std::string>> fields;
  // An absent field answers "-", which sets it apart from a field sent empty. The excerpt printed
  // at the end of the session test relies on this to leave out fields a request did not have.
  std::string field(const std::string& name) const {
    for (auto& [n, v] : fields)
      if (n == name) return v;
    return "-";
  }
};

class DevServerTest : public AdsTest {
 protected:
  // --fail options of the dev server.
  virtual std::vector<std::string> failures() const { return {}; }

  // The base set-up has to run first, because the calls after it replace the net and the clock
  // source it leaves behind. The server is then started before the configuration is written, since
  // its address is known only once it runs.
  void SetUp() override {
    AdsTest::SetUp();
    SetAdsNet(nullptr);
    AdClock::SetSource({});
    Net::ConnectSeams();
    tmp = std::make_unique<nettest::TempDir>();
    logPath = tmp->file("requests.log");
    std::vector<std::string> args{"--scenario", kData + "/e2e_scenario.json", "--log", logPath};
    for (const std::string& f : failures()) args.insert(args.end(), {"--fail", f});
    server = std::make_unique<nettest::DevServerProcess>(args);
    ASSERT_TRUE(server->started());
    std::string b = server->base();
    // Every service points at the one loopback server, and requests are told apart by path alone.
    // That is why the tests filter the log by path.
    json servers = {{"scenario", b}, {"session", b}, {"event", b}, {"crash", b}, {"events", b + "/NN"}, {"reserve", b}};
    eng::setConfig(*eng::Config::parse(json{{"servers", servers}}.dump()));

    auto p = instantPlugin();
    p.clientIdDelay = 0.02;
    p.defaults.loadDelay = 0.02;
    p.callbackDelay = 0.01;
    // The reward falls due at 0.5 s and the ad closes at 1.0 s, so a rewarded ad pays out before
    // it closes. Swapping the two would make the reward test receive false.
    p.adCloseAfter = 1.0;
    p.rewardAfter = 0.5;
    usePlugin(p);
    configure([](TarnAds& a) {
      a.m_isFacebook = true;
      a.m_tarnAdsAccountId = "acc-e2e";
      a.m_tarnAdsToken = "tok-e2e";
    });
  }

  // The server goes last, after the service and the request object that talk to it have been taken
  // down.
  void TearDown() override {
    AdsTest::TearDown();
    Net::NetRequest::Destroy();
    server.reset();
  }

  // Frames of 0.1 s, about ten times faster than real time, until the condition holds.
  bool pumpUntil(const std::function<bool()>& cond, double frameSeconds = 30) {
    // The default of 30 gives 300 frames, which is 30 game seconds but only about 3 real ones. A
    // wait on something the server does in real time needs a budget ten times as large as the real
    // delay.
    for (int i = 0; i < int(frameSeconds * 10); ++i) {
      // The condition is tested before each frame, so one that already holds costs no game time.
      // The check after the loop covers the last frame.
      if (cond()) return true;
      world->frame(0.1f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return cond();
  }
  // The condition never holds, so the full number of frames runs: 0.5 gives five frames.
  void pump(double frameSeconds) {
    pumpUntil([] { return false; }, frameSeconds);
  }

  // The whole file is read again on each call, as the server process keeps adding to it while the
  // test runs.
  std::vector<Logged> requests() const {
    std::vector<Logged> out;
    std::stringstream ss(nettest::readFile(logPath));
    for (std::string line; std::getline(ss, line);) {
      // With exceptions off, a line that does not parse gives a discarded value. That is no object
      // and is skipped, so a line caught half written does no harm and is picked up by a later
      // call.
      json j = json::parse(line, nullptr, false);
      if (!j.is_object()) continue;
      Logged l;
      l.path = j.value("path", "");
      for (const json& f : j["fields"]) l.fields.emplace_back(f[0].get<std::string>(), f[1].get<std::string>());
      out.push_back(std::move(l));
    }
    return out;
  }
  // The match is on the exact path and keeps log order, so index 0 is the earliest such request.
  std::vector<Logged> to(const std::string& path) const {
    std::vector<Logged> out;
    for (auto& r : requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  // Members are destroyed in reverse order, so the directory holding the log outlives the server
  // process that writes to it.
  std::unique_ptr<nettest::TempDir> tmp;
  std::unique_ptr<nettest::DevServerProcess> server;
  std::string logPath;
};

TEST_F(DevServerTest, ASessionOfBannersAnInterstitialAndARewardAsTheServerSeesIt) {
  // A copy is taken so that the template lambda owns its configuration and does not reach back
  // into the fixture when the service object is built.
  auto f = configureAds;
  world->registerTemplate(TarnCenter::kTemplatePath,
                          [f](eng::World& w, eng::Object* parent) { return buildServiceObject(w, parent, f); });
  TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
  ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, (std::vector<ETarnResult>{ETarnResult::_INSTA}));
  EXPECT_TRUE(Duvored::This()->isInitDone());
  EXPECT_TRUE(logged("desktop plugin: network 4 initialised"));
  EXPECT_TRUE(logged("desktop plugin: network 3 initialised"));

  // Banners: one goes up when the game asks, and is replaced after its four seconds.
  ASSERT_TRUE(pumpUntil([] { return ScenarioBanner::This()->loader().eAdUnitStatus() == EAdUnitStatus::_READY; }));
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  // Six seconds of frames leave two to spare after the banner's four. The Destroy call proves that
  // the old banner went, and the next wait proves that another took its place.
  ASSERT_TRUE(pumpUntil([&] { return bridge->count("Destroy", "ExampleBanner_ADMOB") >= 1; }, 6));
  ASSERT_TRUE(pumpUntil([] { return ScenarioBanner::This()->isShowing(); }));

  // An interstitial from Facebook, whose rule serves one use, then AdMob's.
  std::vector<EAdUnitStatus> closed;
  ASSERT_TRUE(pumpUntil([] { return ScenarioInterstitial::This()->IsReady() == EAdUnitStatus::_READY; }));
  TarnAds::This()->InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed.push_back(s); });
  ASSERT_TRUE(pumpUntil([&] { return !closed.empty(); }, 5));
  EXPECT_EQ(closed[0], EAdUnitStatus::_SHOWED);
  ASSERT_TRUE(pumpUntil([] { return ScenarioInterstitial::This()->IsReady() == EAdUnitStatus::_READY; }));
  // The AdMob unit was loaded once, so the second ready state came from the next rule and not from
  // Facebook again.
  EXPECT_EQ(bridge->count("Load", "ExampleInterstitial_ADMOB"), 1);

  // A rewarded ad that pays out.
  std::vector<bool> rewarded;
  ASSERT_TRUE(pumpUntil([] { return ScenarioReward::This()->IsReady() == EAdUnitStatus::_READY; }));
  TarnAds::This()->RewardShow([&](bool ok, const std::string&, const std::string&) { rewarded.push_back(ok); }, "k", "v");
  ASSERT_TRUE(pumpUntil([&] { return !rewarded.empty(); }, 5));
  EXPECT_EQ(rewarded[0], true);

  // The callbacks come before the requests are in the log, so both paths are waited for. This also
  // makes the index 0 reads of these two paths further down valid.
  ASSERT_TRUE(pumpUntil([&] { return !to("/api/session").empty() && !to("/api/ETReward").empty(); }, 15));
  pump(0.5);

  std::vector<Logged> init = to("/api/init");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].field("AdTypeList"), "0,1,2");
  EXPECT_EQ(init[0].field("AdTypeId"), "-2");
  std::vector<Logged> shows = to("/api/ETShow");
  std::vector<std::string> shown;
  // Each showing is reduced to "format/network", so a banner from AdMob counts as "0/3" and the
  // Facebook interstitial as "1/4". Banners go on rotating while the other ads are tested, hence
  // at least two of them but exactly one of each other format.
  for (auto& s : shows) shown.push_back(s.field("AdTypeId") + "/" + s.field("AdNetworkId"));
  EXPECT_GE(std::count(shown.begin(), shown.end(), "0/3"), 2) << "two banners";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "1/4"), 1) << "the interstitial";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "2/3"), 1) << "the rewarded ad";
  EXPECT_EQ(to("/api/ETReward")[0].field("RewardIgnore"), "0");
  EXPECT_EQ(to("/api/session")[0].field("TimerSec"), "10");

  // The excerpt for the record: every request the server logged, in order.
  for (const Logged& r : requests()) {
    std::string line = r.path;
    for (const char* k : {"AdTypeList", "AdTypeId", "AdNetworkId", "AdPriceLevel", "RuleId", "RewardIgnore", "TimerSec"})
      if (r.field(k) != "-") line += std::string(" ") + k + "=" + r.field(k);
    std::printf("[devserver] %s\n", line.c_str());
  }
  std::lock_guard lock(logMutex);
  for (auto& [level, text] : logs)
    if (text.find("network") != std::string::npos && text.find("initialised") != std::string::npos)
      std::printf("[game] %s\n", text.c_str());
}

// A start-up server that answers late, or never in time: the start waits for it within its bound only.
struct SlowStart {
  // This becomes the last part of the test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::vector<std::string> failures;
  bool repliedBeforeTheStart;
};

// googletest finds this by the argument's namespace, so it has to stay beside SlowStart. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const SlowStart& s, std::ostream* os) { *os << s.name; }

class SlowStartTest : public DevServerTest, public ::testing::WithParamInterface<SlowStart> {
 protected:
  // DevServerTest::SetUp calls this to build the server's arguments, so the parameter takes effect
  // before any request is made.
  std::vector<std::string> failures() const override { return GetParam().failures; }
};

TEST_P(SlowStartTest, TheStartWaitsForTheReplyOnlyWithinItsBoundAndALateReplyIsStillApplied) {
  auto f = configureAds;
  world->registerTemplate(TarnCenter::kTemplatePath,
                          [f](eng::World& w, eng::Object* parent) { return buildServiceObject(w, parent, f); });
  using Clock = std::chrono::steady_clock;
  Clock::time_point sent{};
  TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
  // The time is taken when the init request first appears in the log, so starting the service does
  // not count towards the wait. The 150 gives 1500 frames and at least 15 real seconds, well past
  // the 7 s delays.
  ASSERT_TRUE(pumpUntil([&] {
    if (sent == Clock::time_point{} && !to("/api/init").empty()) sent = Clock::now();
    return !results.empty();
  }, 150));
  double waited = std::chrono::duration<double>(Clock::now() - sent).count();
  EXPECT_EQ(results, (std::vector<ETarnResult>{ETarnResult::_INSTA}));
  // With the 5000 ms named in the log text below, the limit is 6 s. A start that sat out a 7 s
  // delay would go over it. If the request was never seen, sent is still the clock's zero and the
  // check is likely to fail as well.
  EXPECT_LT(waited, Platforms::Center::kStartReplyWaitMs / 1000.0 + 1.0) << "the start never waits much past its bound";
  EXPECT_EQ(Duvored::This()->isInitDone(), GetParam().repliedBeforeTheStart);
  if (GetParam().repliedBeforeTheStart) return;
  EXPECT_TRUE(logged("no start-up reply within 5000 ms"));
  EXPECT_FALSE(ScenarioBanner::This()->ml_listRules) << "the start went on as without a server";

  // The reply that comes after all is applied as any start-up reply: rules for the formats.
  ASSERT_TRUE(pumpUntil([] { return Duvored::This()->isInitDone(); }, 150));
  EXPECT_TRUE(logged("came after the start went on"));
  ASSERT_TRUE(ScenarioBanner::This()->ml_listRules);
  EXPECT_EQ(results.size(), 1u) << "the start is reported once";
}

// A reply after 1.5 s falls inside the 5 s bound, and one after 7 s falls outside. In the third
// case init fails with 500, and the late answer comes from the reserve address, whose paths begin
// with /stat/.
INSTANTIATE_TEST_SUITE_P(
    Servers, SlowStartTest,
    ::testing::Values(SlowStart{"ReplyWithinTheBound", {"/api/init=delay:1500"}, true},
                      SlowStart{"InitHangs", {"/api/init=delay:7000"}, false},
                      SlowStart{"InitFailsAndTheReserveHangs", {"/api/init=500", "/stat/*=delay:7000"}, false}),
    [](const ::testing::TestParamInfo<SlowStart>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ads_test
