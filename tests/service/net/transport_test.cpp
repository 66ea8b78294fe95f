// The transport against the real dev server: at-once and serial sending, retries in frame time, the
// reserve fallback, gzip and bad replies, the events loop, pictures, and cancelling by stopping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/app/config.h"
#include "platform/io/gzip.h"
#include "platform/net/http_client.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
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
using netsvc_test::kAccount;
using netsvc_test::Logged;

namespace {

// One call of a receiver, kept so that a test can count the calls and check both arguments.
struct Reply {
  std::string text;
  // The ad unit type for scenario requests, and without a value for the rewarded event.
  std::any extra;
};

// Tests here watch the transport's public state, such as the queue and the running flags, next to
// the server's log: the log shows what arrived, the state shows what still waits.
class TransportTest : public netsvc_test::NetTest {
 protected:
  // The receiver holds a reference to out, so the list must live until the request has answered or
  // been stopped.
  DL_OnReceive collect(std::vector<Reply>& out) {
    return [&out](const std::string& text, const std::any& extra) { out.push_back({text, extra}); };
  }
  // The shortest way to put a request into the serial queue; adId tells the requests apart later.
  void sendLoaded(const std::string& adId) {
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_HIGH, adId);
  }
  // Frame time at which each new request appeared in the server's log, while pumping until cond.
  std::vector<double> pumpAndStamp(const std::function<bool()>& cond) {
    std::vector<double> stamps;
    // Requests logged before the call are not stamped, so the first stamp belongs to the first new
    // request.
    std::size_t seen = requests().size();
    EXPECT_TRUE(pumpUntil([&] {
      std::size_t n = requests().size();
      // Runs before the condition is looked at, so requests seen in the last frame are stamped
      // too. Several that appear between two looks get the same time.
      for (; seen < n; ++seen) stamps.push_back(now());
      return cond();
    }));
    return stamps;
  }
};

// Covers both outcomes of the fallback: the reserve answers, or it fails as well and the receiver
// gets the empty text.
TEST_F(TransportTest, FailedInitIsFollowedByExactlyOneReserveGet) {
  struct Case {
    const char* initFail;
    const char* reserveFail;  // nullptr: the reserve answers
  };
  // The first three rows vary how init fails, by status, by damaged gzip and by an empty body, as
  // each must lead to the reserve. In the last two the reserve fails too.
  const Case cases[] = {{"500", nullptr}, {"badgzip", nullptr}, {"empty", nullptr}, {"503", "500"}, {"404", "badgzip"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initFail) + " / " + (c.reserveFail ? c.reserveFail : "ok"));
    restart();
    std::vector<std::string> args = {"--fail", std::string("/api/init=") + c.initFail};
    if (c.reserveFail) args.insert(args.end(), {"--fail", std::string("/stat/init/*=") + c.reserveFail});
    startServer(args);
    // The store type becomes the number in the reserve address: 1 for _HUAWEI, as checked below.
    startTransport([](Ads::TarnAds& a) { a.me_storeType = EStoreType::_HUAWEI; });
    std::vector<Reply> replies;
    net().DuvoredInit(collect(replies), EAdUnitType::_SELECT, "0,1,2", true);
    ASSERT_TRUE(pumpUntil([&] { return !replies.empty(); }));
    // Goes on for two retry periods after the answer, so that a second reply or a late retry would
    // be counted.
    pumpFor(2 * BuildConfig::_SEND_RETRY_DELAY);

    ASSERT_EQ(replies.size(), 1u) << "the receiver hears once";
    // The ad unit type given to the first request must survive the change to the reserve address,
    // since the receiver uses it to tell which request was answered.
    EXPECT_EQ(std::any_cast<EAdUnitType::E>(replies[0].extra), EAdUnitType::_SELECT);
    std::vector<Logged> log = requests();
    ASSERT_EQ(log.size(), 2u) << "one init, one reserve GET, nothing more";
    EXPECT_EQ(log[0].path, "/api/init");
    EXPECT_EQ(log[1].method, "GET");
    EXPECT_EQ(log[1].path, std::string("/stat/init/1/") + kAccount);
    EXPECT_EQ(log[1].query, "") << "the reserve address carries no token";
    EXPECT_EQ(log[1].acceptEncoding, "gzip");
    if (c.reserveFail) {
      // A double failure still calls the receiver, once, so a caller waiting for init is not left
      // hanging.
      EXPECT_EQ(replies[0].text, "");
    } else {
      json reply = json::parse(replies[0].text);
      EXPECT_EQ(reply["Q"].size(), 3u) << "the reserve reply holds every queue";
      EXPECT_EQ(reply["G"]["SessionPeriod"], 30);
    }
  }
}

// The queue sends one request at a time and goes on to the next after a success, so a failing head
// holds back what stands behind it.
TEST_F(TransportTest, SerialQueueRetriesItsHeadEveryRetryPeriodAndKeepsTheOrder) {
  // "503*2" fails the first two tries and lets the third through, giving 503, 503, 200 in the log.
  startServer({"--fail", "/api/ETAdLoaded=503*2"});
  startTransport();
  sendLoaded("first");
  net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_HIGH, 5, "second");
  net().SendEventShowing(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_HIGH, 5, "third");
  // The head counts as queued while it is being sent. It leaves the list on success, which is what
  // makes the retry possible.
  EXPECT_EQ(net().ml_netOthers.size(), 3u);

  std::vector<double> at = pumpAndStamp([&] { return net().ml_netOthers.empty(); });
  std::vector<Logged> log = requests();
  ASSERT_EQ(log.size(), 5u);
  std::vector<std::pair<std::string, int>> seen;
  for (auto& l : log) seen.emplace_back(l.path, l.status);
  EXPECT_THAT(seen, ElementsAre(std::pair<std::string, int>{"/api/ETAdLoaded", 503},
                                std::pair<std::string, int>{"/api/ETAdLoaded", 503},
                                std::pair<std::string, int>{"/api/ETAdLoaded", 200},
                                std::pair<std::string, int>{"/api/ETClick", 200},
                                std::pair<std::string, int>{"/api/ETShow", 200}));
  EXPECT_EQ(log[2].field("TarnAdId"), "first") << "the retried request is the same one";
  ASSERT_EQ(at.size(), 5u);
  // Compares tries 1 to 2 and 2 to 3. The lower bound allows a hundredth of a second for rounding,
  // and the upper one leaves two seconds for the reply and the frame it is handled in.
  for (int i : {1, 2}) {
    EXPECT_GE(at[i] - at[i - 1], BuildConfig::_SEND_RETRY_DELAY - 0.01) << "retry " << i;
    EXPECT_LT(at[i] - at[i - 1], BuildConfig::_SEND_RETRY_DELAY + 2) << "retry " << i;
  }
  EXPECT_LT(at[4] - at[2], 2) << "once the head goes through, the rest follow at once";
}

// Session time has its own routine. While it runs, the serial queue does not start, and only its
// success starts a waiting head.
TEST_F(TransportTest, SessionTimeInFlightHoldsTheQueueAndItsFailureDoesNotStartIt) {
  // The first two session requests fail and the third succeeds, which matches the three sends
  // below.
  startServer({"--fail", "/api/session=500*2"});
  startTransport();
  auto loaded = [&] { return int(requestsTo("/api/ETAdLoaded").size()); };

  // The order matters: the session request has to be running when the event is queued, or the
  // event would go out at once.
  net().SendSessionTime(13);
  sendLoaded("a");
  EXPECT_TRUE(net().m_coroutineSessions.running());
  EXPECT_FALSE(net().m_coroutineOthers.running()) << "a session-time request in flight holds the queue";
  ASSERT_TRUE(pumpUntil([&] { return !net().m_coroutineSessions.running(); }));
  pumpFor(2 * BuildConfig::_SEND_RETRY_DELAY);
  EXPECT_EQ(loaded(), 0) << "a failed session-time request does not start the queue";
  EXPECT_EQ(net().ml_netOthers.size(), 1u);

  // The next queued request starts the head, and both go in order.
  net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_HIGH, 1, "b");
  ASSERT_TRUE(pumpUntil([&] { return net().ml_netOthers.empty(); }));
  std::vector<Logged> events;
  for (auto& l : requests())
    if (l.path != "/api/session") events.push_back(l);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].field("TarnAdId"), "a");
  EXPECT_EQ(events[1].field("TarnAdId"), "b");

  // A failed session time again, then a successful one starts the waiting head.
  net().SendSessionTime(26);
  sendLoaded("c");
  ASSERT_TRUE(pumpUntil([&] { return !net().m_coroutineSessions.running(); }));
  pumpFor(BuildConfig::_SEND_RETRY_DELAY);
  // One logged event is still just "a".
  EXPECT_EQ(loaded(), 1);
  // This one succeeds and starts the queue without any new request being added.
  net().SendSessionTime(39);
  ASSERT_TRUE(pumpUntil([&] { return net().ml_netOthers.empty(); }));
  EXPECT_EQ(loaded(), 2);
  std::vector<Logged> sessions = requestsTo("/api/session");
  ASSERT_EQ(sessions.size(), 3u) << "session time is never retried";
  EXPECT_EQ(sessions[2].status, 200);
  EXPECT_EQ(sessions[2].field("TimerSec"), "39");
}

// The limit refuses new requests and keeps the old ones, in contrast to the pending events, where
// the oldest are dropped.
TEST_F(TransportTest, QueueHoldsAtMost233RequestsAndDropsTheRest) {
  // With no server to take them, nothing leaves the queue and the limit can be reached.
  useRefusingServer();
  startTransport();
  // Of "ad0" to "ad239" the first 233 fit, so the last one kept is "ad232" and the remaining seven
  // are dropped.
  for (int i = 0; i < 240; ++i) sendLoaded("ad" + std::to_string(i));
  // Crash reports share the queue and its limit, so a full queue drops them as well.
  net().CrashError("Test", "Full", "1", "dropped");
  net().SendCrashReport("details", "dropped too");
  ASSERT_EQ(net().ml_netOthers.size(), BuildConfig::_QUEUE_MAX);
  // Looks up the ad id in the fields already built for a queued request; an empty text means there
  // is none.
  auto adId = [](const std::shared_ptr<NetInfo>& info) {
    for (auto& [n, v] : info->ml_postParams)
      if (n == Keys::_TARN_AD_ID) return v;
    return std::string();
  };
  EXPECT_EQ(adId(net().ml_netOthers.front()), "ad0");
  EXPECT_EQ(adId(net().ml_netOthers.back()), "ad232");
  pumpFor(3 * BuildConfig::_SEND_RETRY_DELAY);
  EXPECT_EQ(net().ml_netOthers.size(), BuildConfig::_QUEUE_MAX) << "nothing is lost while the server refuses";
  EXPECT_EQ(adId(net().ml_netOthers.front()), "ad0");
}

// Whatever goes wrong, the receiver is called once with the empty text and its own ad unit type,
// so a caller needs just one check for failure.
TEST_F(TransportTest, BadRepliesGiveTheEmptyTextAndNeverACrash) {
  struct Case {
    const char* name;
    std::vector<std::string> fail;
    std::string servers;  // merged into the "servers" configuration
    bool delivered;       // the real reply arrives
  };
  // The two delays test the time-out from both sides: 1500 ms runs past the configured 300 ms,
  // while 400 ms passes under the default.
  const std::vector<Case> cases = {
      {"status 500", {"--fail", "/api/gs=500"}, "", false},
      {"status 404", {"--fail", "/api/gs=404"}, "", false},
      {"truncated gzip", {"--fail", "/api/gs=badgzip"}, "", false},
      {"empty body", {"--fail", "/api/gs=empty"}, "", false},
      {"slower than the time-out", {"--fail", "/api/gs=delay:1500"}, R"({"timeout_ms":300})", false},
      {"slow but in time", {"--fail", "/api/gs=delay:400"}, "", true},
      {"served", {}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    startServer(c.fail, c.servers);
    startTransport();
    std::vector<Reply> replies;
    net().DuvoredScenarioGet(collect(replies), EAdUnitType::_INTERSTITIAL, true);
    ASSERT_TRUE(pumpUntil([&] { return !replies.empty(); }));
    // Another second of frames, so that a second answer or a repeated request would be seen.
    pumpFor(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(std::any_cast<EAdUnitType::E>(replies[0].extra), EAdUnitType::_INTERSTITIAL);
    if (c.delivered) {
      EXPECT_EQ(json::parse(replies[0].text)["Q"][0]["A"], 1);
    } else {
      EXPECT_EQ(replies[0].text, "");
    }
    EXPECT_EQ(requestsTo("/api/gs").size(), 1u) << "a scenario get is not retried";
  }

  // Nothing listening at all.
  restart();
  useRefusingServer();
  startTransport();
  std::vector<Reply> replies;
  // Two kinds of request share one list here. The rewarded event is expected second, and its
  // missing extra value confirms that.
  net().DuvoredScenarioGet(collect(replies), EAdUnitType::_BANNER, false);
  net().SendEventRewarded(collect(replies), EAdNetworkType::_ADMOB, EAdUnitPrice::_LOW, 3, "", false);
  ASSERT_TRUE(pumpUntil([&] { return replies.size() == 2; }));
  EXPECT_EQ(replies[0].text, "");
  EXPECT_EQ(replies[1].text, "");
  EXPECT_FALSE(replies[1].extra.has_value()) << "the rewarded event has no extra object";
}

// Controls the exact bytes of the reply body by routing the reserve GET to a file that each case
// rewrites.
TEST_F(TransportTest, GzipRepliesAreInflatedWholeWithinTheCap) {
  // The reserve GET of a failed init, served from a raw file, so the body is exactly the file.
  std::string dir = tmp->file("raw");
  // The path below the folder is the reserve address itself: /stat/init/, the store number 0 and
  // the account.
  std::string file = dir + "/stat/init/0/" + kAccount;
  std::filesystem::create_directories(dir + "/stat/init/0");
  // Init fails without a count, so every case falls back to the reserve.
  startServer({"--fail", "/api/init=500", "--pictures", dir});
  // Adding "/pictures" to the reserve base makes the server look the address up in the raw folder.
  // This needs the running server's address and has to be in place before the transport starts.
  eng::setConfig(*eng::Config::parse(
      json{{"servers", {{"scenario", server->base()}, {"reserve", server->base() + "/pictures"}}}}.dump()));
  startTransport();

  const std::string text = R"({"Q":[{"A":0,"R":[]}]})";
  std::string zipped = eng::gzip(text);
  struct Case {
    const char* name;
    std::string body;
    std::string expected;
  };
  // A gzip file may hold several members in a row, so both halves must be joined. Cutting 5 bytes
  // reaches into the 8-byte trailer with checksum and length: the packed data is whole, but its
  // end cannot be verified. The bomb is one byte over the cap, the smallest size that must be
  // refused.
  const Case cases[] = {
      {"one member", zipped, text},
      {"two members", eng::gzip(text.substr(0, 7)) + eng::gzip(text.substr(7)), text},
      {"plain text", text, ""},
      {"junk behind the stream", zipped + "junk", ""},
      {"cut short", zipped.substr(0, zipped.size() - 5), ""},
      {"gzip bomb", eng::gzip(std::string(BuildConfig::_MAX_INFLATED_BYTES + 1, ' ')), ""},
      {"empty", "", ""},
  };
  // The same server and transport serve all cases; just the file changes between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nettest::writeFile(file, c.body);
    std::vector<Reply> replies;
    net().DuvoredInit(collect(replies), EAdUnitType::_BANNER, "", true);
    ASSERT_TRUE(pumpUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0].text, c.expected);
  }
  // Other faults also give the empty text, so the log line shows that the cap was the reason here.
  EXPECT_TRUE(logged("over the size cap")) << "the bomb ends at the cap";
}

// Follows a failure through two requests: the failed rate result calls TRate::Parse with the empty
// text, and the parser then sends a crash report of its own.
TEST_F(TransportTest, FailedRateReplyReachesTheCrashServerAsTheReadersReport) {
  startServer({"--fail", "/api/ETRateApp=500"});
  startTransport();
  net().SendRateAppResult(TRate::Parse, EButtonResponse::_NO);
  ASSERT_TRUE(pumpUntil([&] { return !requestsTo("/report").empty(); }));
  Logged report = requestsTo("/report")[0];
  EXPECT_EQ(report.field("Details"), "U_SDK: TRate: Parse: ???");
  EXPECT_THAT(*report.field("Report"), ::testing::StartsWith("401: "));
  EXPECT_EQ(TRate::_QID, -1) << "an empty reply changes nothing";
  EXPECT_TRUE(logged("--->> TRate: Parse: _json = "));
}

// Follows two events through a failed upload and its repeat.
TEST_F(TransportTest, EventsGoInOneUploadInOrderAndStayUntilTheServerTakesThem) {
  // The pattern matches the events path with its leading "/0", and "500*1" fails the first upload
  // alone.
  startServer({"--fail", "/0*=500*1"});
  startTransport();
  std::vector<bool> started;
  net().SetEventsUID([&](bool on) { started.push_back(on); }, "uid-7");
  EXPECT_EQ(started, std::vector<bool>{true});
  // The address gets one of two numbers, 01 or 02, so the test accepts either.
  EXPECT_THAT(net().m_urlRequestEvents, ::testing::MatchesRegex(".*/0[12]/api/events"));
  net().SetEventsUID(nullptr, "other");
  EXPECT_EQ(net().m_uID, "uid-7") << "a running loop is not started again";

  // Texts with a quote and a backslash would break a pasted event; the server must still read them.
  net().AddEvents("Level", "", "start", 1.5f);
  net().AddEvents("say \"hi\"", "back\\slash", "x", -2.f);
  // m_isSendAndWait is true from the sending of an upload until its reply is handled, so its
  // changes mark the start and end of each one.
  ASSERT_TRUE(pumpUntil([&] { return net().m_isSendAndWait; }));
  double first = now();
  EXPECT_NEAR(first, BuildConfig::_EVENTS_PERIOD, 0.25) << "the first upload waits one period";
  ASSERT_TRUE(pumpUntil([&] { return !net().m_isSendAndWait; }));
  EXPECT_EQ(net().ml_events.size(), 2u) << "a failed upload keeps its events";
  ASSERT_TRUE(pumpUntil([&] { return net().m_isSendAndWait; }));
  // Measured from the start of one upload to the start of the next, so the time spent on the
  // failed reply is included.
  EXPECT_NEAR(now() - first, BuildConfig::_EVENTS_PERIOD, 0.25) << "and they go again one period later";
  ASSERT_TRUE(pumpUntil([&] { return net().ml_events.empty(); }));
  std::vector<Logged> log = requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].status, 500);
  EXPECT_EQ(json::parse(*log[0].field("D")).size(), 2u) << "both events went in the first upload";
  EXPECT_EQ(log[1].status, 200);
  // Uploads carry no "T" or "SDKVerC" among the fields; the time stands inside each event instead.
  EXPECT_THAT(log[1].names(), ElementsAre("Bundle", "GAID", "GaidType", "OSint", "BundleVer", "Uid", "D"));
  EXPECT_EQ(log[1].field("Uid"), "uid-7");
  EXPECT_EQ(log[1].query, "") << "the events address has no authentication suffix";
  json d = json::parse(*log[1].field("D"));
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["U0"], "Level");
  EXPECT_EQ(d[0]["U1"], "") << "an empty sub-name is still written";
  EXPECT_EQ(d[0]["U3"], "1.5");
  EXPECT_EQ(d[1]["U0"], "say \"hi\"");
  EXPECT_EQ(d[1]["U1"], "back\\slash");
  EXPECT_EQ(d[1]["U3"], "-2");
  EXPECT_TRUE(d[1]["T"].is_number_integer());
}

// Events removed after a success must be those that were sent, not whatever the list holds when
// the reply comes.
TEST_F(TransportTest, EventsAddedDuringAnUploadWaitForTheNextOne) {
  // Holding back the first reply for 400 ms leaves time to add an event while the upload is
  // running.
  startServer({"--fail", "/0*=delay:400*1"});
  startTransport();
  net().SetEventsUID(nullptr, "");
  EXPECT_EQ(net().m_uID, "0") << "an empty user id is sent as 0";
  net().AddEvents("one", "a", "", 1);
  ASSERT_TRUE(pumpUntil([&] { return net().m_isSendAndWait; }));
  // The list now holds "one" and "two", but the running upload contains "one" alone.
  net().AddEvents("two", "b", "", 2);
  ASSERT_TRUE(pumpUntil([&] { return !net().m_isSendAndWait; }));
  ASSERT_EQ(net().ml_events.size(), 1u) << "only the uploaded event is taken";
  EXPECT_NE(net().ml_events[0].find("\"two\""), std::string::npos);
  ASSERT_TRUE(pumpUntil([&] { return net().ml_events.empty(); }));
  std::vector<Logged> log = requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(json::parse(*log[0].field("D")).size(), 1u);
  EXPECT_EQ(json::parse(*log[1].field("D"))[0]["U0"], "two");
  EXPECT_EQ(log[1].field("Uid"), "0");
}

// The reply tells how many events the server took. A count above the number sent cannot be right,
// so nothing is removed and the error is reported.
TEST_F(TransportTest, AnEventsReplyTakingMoreThanWasSentIsReportedAndKeepsTheEvents) {
  // The events address lands on the rewarded-event path, whose reply is the fixture's "R" block.
  startServer({"--scenario", netsvc_test::kNetData + "/events_reply_too_many.json"});
  // The question mark puts the rest of the address into the query, so the path stays
  // /api/ETReward. The crash address points to the same server to bring the report into this log.
  eng::setConfig(*eng::Config::parse(
      json{{"servers", {{"events", server->base() + "/api/ETReward?shard=NN"}, {"crash", server->base()}}}}.dump()));
  startTransport();
  net().SetEventsUID(nullptr, "u");
  net().AddEvents("one", "", "", 1);
  ASSERT_TRUE(pumpUntil([&] { return !requestsTo("/report").empty(); }));
  Logged report = requestsTo("/report")[0];
  EXPECT_EQ(report.field("Details"), "U_SDK: NetBase: OnReceiveSendEvents: ???");
  // The reply says 5 although one event was sent.
  EXPECT_THAT(*report.field("Report"), ::testing::StartsWith("402: Result 5 "));
  EXPECT_EQ(net().ml_events.size(), 1u) << "the event stays for the next upload";
  // The flag has to be cleared on this path too, or the loop could not upload again.
  EXPECT_FALSE(net().m_isSendAndWait);
}

// Requests belong to routines of the ads object, so stopping those routines must also end the
// transfer and leave the receiver uncalled.
TEST_F(TransportTest, StoppingTheRoutinesCancelsTheRequestInFlight) {
  startServer({"--fail", "/api/gs=delay:1500"});
  startTransport();
  std::vector<Reply> replies;
  net().DuvoredScenarioGet(collect(replies), EAdUnitType::_BANNER, true);
  sendLoaded("queued");
  // Once the queued event is delivered, the delayed scenario request is the one request left,
  // which gives the count of 1 below.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/api/gs").size() == 1 && net().ml_netOthers.empty(); }));
  EXPECT_EQ(net().client().running(), 1u);
  ads->stopAllRoutines();
  EXPECT_EQ(net().client().running(), 0u) << "the stopped routine dropped its request";
  pumpFor(1);
  EXPECT_TRUE(replies.empty()) << "a stopped request calls nobody";
}

// No frame is pumped in this test, so finishRunning has to complete the transfers by itself. It
// returns how many are still running when the time is up.
TEST_F(TransportTest, RequestsRunningAtQuitGetTheirGraceAndNoMore) {
  // The session delay of 300 ms fits into the two seconds granted, while the install delay of 3
  // seconds far exceeds its 200 ms.
  startServer({"--fail", "/api/session=delay:300", "--fail", "/api/install=delay:3000"});
  startTransport();
  // What quitting leaves behind: the session report just started, and no frame will poll it again.
  net().SendSessionTime(42);
  EXPECT_EQ(eng::HttpClient::finishRunning(std::chrono::seconds(2)), 0u);
  ASSERT_EQ(requestsTo("/api/session").size(), 1u);
  EXPECT_EQ(requestsTo("/api/session")[0].field("TimerSec"), "42");

  net().OnInstallRefferer("utm_source=quit");
  auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(eng::HttpClient::finishRunning(std::chrono::milliseconds(200)), 1u) << "a hanging server is not waited for";
  // Two seconds is less than the server's delay, so waiting for the reply would fail here, while a
  // slow machine still has room.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

// The pending list has two bounds, a count and a total size, and both push out events from the
// front.
TEST_F(TransportTest, PendingEventsKeepTheNewestWithinTheirBoundsAndWarnOnce) {
  useRefusingServer();
  startTransport();
  net().SetEventsUID(nullptr, "u");
  const std::size_t n = BuildConfig::_MAX_PENDING_EVENTS;
  // Ten more than fit, so "e0" to "e9" are dropped and "e10" becomes the first.
  for (std::size_t i = 0; i < n + 10; ++i) net().AddEvents("e" + std::to_string(i), "", "", 1);
  ASSERT_EQ(net().ml_events.size(), n);
  // The quotes belong to the searched text, so "e10" is not confused with "e100".
  EXPECT_NE(net().ml_events.front().find("\"e10\""), std::string::npos) << "the oldest went first";
  EXPECT_NE(net().ml_events.back().find("\"e" + std::to_string(n + 9) + "\""), std::string::npos);
  // Ten events were dropped, but the warning is written once, which keeps a long outage from
  // flooding the log.
  EXPECT_EQ(loggedCount("the oldest are dropped"), 1);

  // Big events reach the byte bound first.
  net().ml_events.clear();
  std::string big(100'000, 'x');
  for (int i = 0; i < 60; ++i) net().AddEvents("big", big, "", 1);
  std::size_t bytes = 0;
  for (const std::string& e : net().ml_events) bytes += e.size();
  EXPECT_LE(bytes, BuildConfig::_MAX_PENDING_EVENT_BYTES);
  // The lower bound shows that no more is dropped than needed: the total stays within two big
  // events of the limit.
  EXPECT_GT(bytes, BuildConfig::_MAX_PENDING_EVENT_BYTES - 2 * big.size());
}

// The reply counts events as they were sent, but the front of the list may have moved since. Those
// already dropped must be subtracted, or new events would be removed in their place.
TEST_F(TransportTest, EventsDroppedDuringAnUploadAreNotTakenTwice) {
  startServer({"--fail", "/0*=delay:500*1"});
  startTransport();
  net().SetEventsUID(nullptr, "u");
  const std::size_t n = BuildConfig::_MAX_PENDING_EVENTS;
  for (std::size_t i = 0; i < n; ++i) net().AddEvents("old" + std::to_string(i), "", "", 1);
  ASSERT_TRUE(pumpUntil([&] { return net().m_isSendAndWait; }));
  // While the full list is in flight, three new events push out three of the uploaded ones.
  for (int i = 0; i < 3; ++i) net().AddEvents("new" + std::to_string(i), "", "", 1);
  ASSERT_TRUE(pumpUntil([&] { return !net().m_isSendAndWait; }));
  ASSERT_EQ(net().ml_events.size(), 3u) << "the server took every uploaded event; only the new ones wait";
  EXPECT_NE(net().ml_events[0].find("\"new0\""), std::string::npos);
}

// Every picture request answers its callback, with a null pointer when the picture cannot be had.
TEST_F(TransportTest, PicturesComeAsTexturesAndSpritesOrNone) {
  std::string dir = tmp->file("pics");
  std::filesystem::create_directories(dir);
  std::string png = nettest::readFile(netsvc_test::kDevData + "/pictures/banner1_icon.png");
  nettest::writeFile(dir + "/icon.png", png);
  nettest::writeFile(dir + "/text.png", "this is not a picture");
  // A real PNG header that claims 20000 x 20000 pixels.
  std::string huge = png.substr(0, 33);
  for (int i : {16, 20}) {
    huge[i] = 0, huge[i + 1] = 0, huge[i + 2] = char(0x4E), huge[i + 3] = char(0x20);
  }
  nettest::writeFile(dir + "/huge.png", huge);
  startServer({"--pictures", dir});
  startTransport();
  std::string base = server->base() + "/pictures/";

  std::string error;
  // The same bytes decoded directly give the size and pixel to compare with, so the test does not
  // depend on the picture's dimensions.
  auto expected = eng::Texture::decode(png, {}, &error);
  ASSERT_TRUE(expected) << error;
  std::map<std::string, std::shared_ptr<eng::Texture>> textures;
  int answers = 0;
  // The name is captured by value, because the callback runs after the loop variable is gone.
  for (std::string name : {"icon.png", "text.png", "huge.png", "missing.png"})
    net().LoadTexture(base + name, [&, name](std::shared_ptr<eng::Texture> t) {
      textures[name] = std::move(t);
      // Null answers are counted as well. The map alone could not tell a failed picture from one
      // not yet answered, as looking up a missing name also gives null.
      ++answers;
    });
  std::shared_ptr<eng::Sprite> sprite;
  bool spriteAnswered = false;
  net().LoadSprite(base + "icon.png", 50, {0, 1}, [&](std::shared_ptr<eng::Sprite> s) {
    sprite = std::move(s);
    spriteAnswered = true;
  });
  ASSERT_TRUE(pumpUntil([&] { return answers == 4 && spriteAnswered; }));
  ASSERT_TRUE(textures["icon.png"]);
  EXPECT_EQ(textures["icon.png"]->width(), expected->width());
  EXPECT_EQ(textures["icon.png"]->height(), expected->height());
  // Comparing a pixel checks the content, which equal sizes alone would not.
  EXPECT_EQ(textures["icon.png"]->getPixel(3, 4), expected->getPixel(3, 4));
  EXPECT_FALSE(textures["text.png"]);
  EXPECT_FALSE(textures["huge.png"]) << "a picture over the size cap is refused";
  EXPECT_FALSE(textures["missing.png"]);
  ASSERT_TRUE(sprite);
  // The sprite covers the full width of its texture, and the scale and pivot are those passed to
  // LoadSprite.
  EXPECT_EQ(sprite->rect.w, expected->width());
  EXPECT_EQ(sprite->pixelsPerUnit, 50);
  EXPECT_EQ(sprite->pivot, eng::Vec2(0, 1));

  bool centred = false;
  // The form without a pivot uses the centre. A null sprite leaves centred false, so a failed load
  // ends in the time-out below.
  net().LoadSprite(base + "icon.png", 100, [&](std::shared_ptr<eng::Sprite> s) {
    centred = s && s->pivot == eng::Vec2(0.5f, 0.5f);
  });
  ASSERT_TRUE(pumpUntil([&] { return centred; }));
  for (const Logged& l : requests()) EXPECT_FALSE(l.acceptEncoding) << "pictures are not offered gzip";
}

}  // namespace
