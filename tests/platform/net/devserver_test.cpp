// The dev server binary driven by the real client, as the service layer will.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/io/gzip.h"
#include "platform/net/http_client.h"
#include "tests/platform/net/net_test_util.h"

using json = nlohmann::json;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using nettest::DevServerProcess;
using nettest::pump;

namespace {

const std::string kData = NS_TEST_DATA "/devserver";
const std::string kAuth = "?id=acc42&token=t0k3n";

std::vector<json> logLines(const std::string& path) {
  std::vector<json> out;
  std::stringstream ss(nettest::readFile(path));
  for (std::string line; std::getline(ss, line);) out.push_back(json::parse(line));
  return out;
}

std::vector<int> queueTypes(const json& reply) {
  std::vector<int> out;
  for (const json& q : reply.at("Q")) out.push_back(q.at("A").get<int>());
  return out;
}

class DevServerTest : public ::testing::Test {
 protected:
  void start(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--scenario", kData + "/scenario.json", "--pictures",
                                     kData + "/pictures", "--log", log_};
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<DevServerProcess>(args);
    ASSERT_TRUE(server_->started());
  }

  eng::HttpReply post(const std::string& path, const eng::HttpFields& fields,
                      const std::string& acceptEncoding = "") {
    eng::HttpHandle h =
        client_.post(server_->base() + path + kAuth, fields, {{"Accept-Encoding", acceptEncoding}});
    EXPECT_TRUE(pump(client_, h)) << path;
    return h.reply();
  }

  eng::HttpReply get(const std::string& path, const std::string& acceptEncoding = "") {
    eng::HttpHandle h = client_.get(server_->base() + path, {{"Accept-Encoding", acceptEncoding}});
    EXPECT_TRUE(pump(client_, h)) << path;
    return h.reply();
  }

  static json inflateJson(const eng::HttpReply& r) {
    EXPECT_EQ(r.status, 200);
    eng::GunzipResult text = eng::gunzip(r.body, 1 << 20);
    EXPECT_TRUE(text.ok()) << eng::gzipStatusText(text.status);
    return json::parse(text.data, nullptr, false);
  }

  nettest::TempDir dir_;
  std::string log_ = dir_.file("requests.jsonl");
  std::unique_ptr<DevServerProcess> server_;
  // Destroyed before the server, so no idle keep-alive connection delays its exit.
  eng::HttpClient client_;
};

TEST_F(DevServerTest, InitRepliesGzipWithSettingsAndTheRequestedQueues) {
  start();
  eng::HttpReply r = post("/api/init",
                          {{"Bundle", "com.example.salon"}, {"Test", "1"}, {"Test", "0"},
                           {"AdTypeId", "-2"}, {"ResetQueue", "1"}, {"AdTypeList", "0,2"}},
                          "gzip");
  json reply = inflateJson(r);
  ASSERT_TRUE(reply.is_object());
  EXPECT_EQ(reply.at("E"), "");
  EXPECT_EQ(reply.at("G").at("SessionPeriod"), 30);
  EXPECT_EQ(reply.at("G").at("P"), server_->base() + "/pictures/") << "{{base}} is filled in";
  EXPECT_EQ(reply.at("R").at("D"), 10);
  EXPECT_EQ(reply.at("A").at("Q"), 7);
  EXPECT_THAT(queueTypes(reply), ElementsAre(0, 2));

  // A format's own refresh (no type list) gets that format only.
  json one = inflateJson(post("/api/init", {{"AdTypeId", "1"}}, "gzip"));
  EXPECT_THAT(queueTypes(one), ElementsAre(1));
  EXPECT_EQ(one.at("Q")[0].at("R")[0].at("B").size(), 2u);
}

TEST_F(DevServerTest, ScenarioGetAndReserveGet) {
  start();
  struct Case {
    std::string adType;
    std::vector<int> queues;
  } cases[] = {{"0", {0}}, {"2", {2}}, {"-1", {0, 1, 2}}};
  for (const Case& c : cases) {
    json reply = inflateJson(post("/api/gs", {{"AdTypeId", c.adType}}, "gzip"));
    EXPECT_EQ(queueTypes(reply), c.queues) << c.adType;
    EXPECT_FALSE(reply.contains("G")) << "a scenario reply is only the queues";
  }
  json reserve = inflateJson(get("/stat/init/1/acc42", "gzip"));
  EXPECT_THAT(queueTypes(reserve), ElementsAre(0, 1, 2));
  EXPECT_TRUE(reserve.contains("G"));
  EXPECT_EQ(get("/stat/init/1").status, 404);
}

TEST_F(DevServerTest, ScenarioFileIsReadAgainForEveryRequest) {
  std::string file = dir_.file("scenario.json");
  nettest::writeFile(file, R"({"E":"","Q":[{"A":1,"R":[]}]})");
  server_ = std::make_unique<DevServerProcess>(std::vector<std::string>{"--scenario", file, "--log", log_});
  ASSERT_TRUE(server_->started());
  EXPECT_THAT(queueTypes(inflateJson(post("/api/gs", {}, "gzip"))), ElementsAre(1));
  nettest::writeFile(file, R"({"E":"","Q":[{"A":0,"R":[]},{"A":2,"R":[]}]})");
  EXPECT_THAT(queueTypes(inflateJson(post("/api/gs", {}, "gzip"))), ElementsAre(0, 2));
  nettest::writeFile(file, "{ not json");
  EXPECT_EQ(post("/api/gs", {}, "gzip").status, 500);
}

TEST_F(DevServerTest, EventRepliesAndPlainPaths) {
  start();
  eng::HttpReply reward = post("/api/ETReward", {{"RuleId", "5"}, {"RewardIgnore", "0"}});
  EXPECT_EQ(json::parse(reward.body), json::parse(R"({"I":false,"D":10,"S":0,"N":0})"));
  eng::HttpReply rate = post("/api/ETRateApp", {{"RuleId", "-1"}});
  EXPECT_EQ(json::parse(rate.body).at("Q"), 7);

  for (const char* path : {"/api/session", "/api/install", "/api/ETAdLoaded", "/api/ETLoadFailed",
                           "/api/ETShow", "/api/ETShowError", "/api/ETClick", "/report"}) {
    eng::HttpReply r = post(path, {{"GAID", "x"}});
    EXPECT_EQ(r.status, 200) << path;
  }
  EXPECT_EQ(post("/api/report", {}).status, 404) << "crash reports have no /api";
  EXPECT_EQ(post("/api/nothing", {}).status, 404);
}

TEST_F(DevServerTest, EventsUploadCountsTheEntriesOfD) {
  start();
  struct Case {
    std::string d;
    int status;
    int result;
  } cases[] = {
      {R"([{"U0":"level","U1":"","U2":"","U3":"1,5","T":1700000000000}])", 200, 1},
      {R"([{"U0":"a"},{"U0":"b"},{"U0":"c"}])", 200, 3},
      {"[]", 200, 0},
      {"[{\"U0\":\"a\"", 400, -1},
  };
  for (const Case& c : cases) {
    eng::HttpReply r = post("/api/events", {{"Bundle", "b"}, {"Uid", "0"}, {"D", c.d}});
    EXPECT_EQ(r.status, c.status) << c.d;
    if (c.status == 200) {
      EXPECT_EQ(json::parse(r.body), (json{{"Result", c.result}})) << c.d;
    }
  }
  // An events base of http://127.0.0.1:PORT/NN becomes /01 or /02 on the client.
  for (const char* path : {"/01/api/events", "/02/api/events"})
    EXPECT_EQ(post(path, {{"D", "[{},{}]"}}).body, R"({"Result":2})") << path;
  EXPECT_EQ(post("/0x/api/events", {{"D", "[]"}}).status, 404);
}

TEST_F(DevServerTest, PicturesComeFromTheFolderAndStayInIt) {
  start();
  eng::HttpReply icon = get("/pictures/banner1_icon.png");
  EXPECT_EQ(icon.status, 200);
  EXPECT_EQ(icon.body, nettest::readFile(kData + "/pictures/banner1_icon.png"));
  for (const char* path : {"/pictures/missing.png", "/pictures/%2e%2e/scenario.json",
                           "/pictures/..%2fscenario.json", "/pictures/"})
    EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(DevServerTest, RequestLogHasOneLinePerRequestWithFieldsInOrder) {
  start();
  post("/api/session", {{"Bundle", "b"}, {"OSV", "14"}, {"TimerSec", "31"}, {"Bundle", "again"}});
  // Read before the server stops: every line is flushed when it is written.
  std::vector<json> lines = logLines(log_);
  get("/pictures/banner1_icon.png?v=2", "gzip");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("method"), "POST");
  EXPECT_EQ(lines[0].at("path"), "/api/session");
  EXPECT_EQ(lines[0].at("query"), "id=acc42&token=t0k3n");
  EXPECT_EQ(lines[0].at("fields"),
            json::parse(R"([["Bundle","b"],["OSV","14"],["TimerSec","31"],["Bundle","again"]])"));
  EXPECT_TRUE(lines[0].at("acceptEncoding").is_null()) << "an empty value cannot be told from none";
  EXPECT_EQ(lines[0].at("status"), 200);

  lines = logLines(log_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].at("method"), "GET");
  EXPECT_EQ(lines[1].at("query"), "v=2");
  EXPECT_EQ(lines[1].at("fields"), json::array());
  EXPECT_EQ(lines[1].at("acceptEncoding"), "gzip");
}

TEST_F(DevServerTest, ForcedFailures) {
  start({"--fail", "/api/session=503", "--fail", "/api/install=empty", "--fail", "/api/init=badgzip",
         "--fail", "/api/ETClick=500*2", "--fail", "/pictures/*=404", "--fail", "/api/ETShow=delay:300"});

  EXPECT_EQ(post("/api/session", {}).status, 503);
  EXPECT_EQ(post("/api/session", {}).status, 503) << "without *N a forced failure never wears off";

  eng::HttpReply empty = post("/api/install", {});
  EXPECT_EQ(empty.status, 200);
  EXPECT_EQ(empty.body, "");

  eng::HttpReply bad = post("/api/init", {{"AdTypeList", "0"}}, "gzip");
  EXPECT_EQ(bad.status, 200);
  EXPECT_EQ(eng::gunzip(bad.body, 1 << 20).status, eng::GzipStatus::truncated);
  EXPECT_EQ(post("/api/gs", {}, "gzip").status, 200) << "other paths are untouched";

  std::vector<int> clicks;
  for (int i = 0; i < 3; ++i) clicks.push_back(post("/api/ETClick", {}).status);
  EXPECT_THAT(clicks, ElementsAre(500, 500, 200));

  EXPECT_EQ(get("/pictures/banner1_icon.png").status, 404);

  // A delayed reply: the frame loop keeps running meanwhile.
  auto t0 = std::chrono::steady_clock::now();
  eng::HttpHandle h = client_.post(server_->base() + "/api/ETShow" + kAuth, {});
  int frames = 0;
  while (!h.done() && std::chrono::steady_clock::now() - t0 < 3s) {
    client_.poll();
    ++frames;
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(h.done());
  EXPECT_EQ(h.reply().status, 200);
  EXPECT_GE(std::chrono::steady_clock::now() - t0, 300ms);
  EXPECT_GT(frames, 20);

  std::vector<json> lines = logLines(log_);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].at("status"), 503) << "the log shows the status actually sent";
}

TEST_F(DevServerTest, StopsCleanlyOnSigterm) {
  start();
  EXPECT_EQ(server_->stop(), 0);
}

TEST(DevServerOptions, BadOptionsExitWithUsageError) {
  const std::vector<std::string> bad[] = {
      {"--fail", "/api/init"},
      {"--fail", "/api/init=teapot"},
      {"--fail", "/api/init=99"},
      {"--fail", "/api/init=delay:"},
      {"--fail", "/api/init=500*0"},
      {"--port", "70000"},
      {"--port"},
      {"--bogus"},
  };
  for (const auto& args : bad) EXPECT_EQ(nettest::runDevServerToEnd(args), 2) << args[0] << " " << args.back();
  EXPECT_EQ(nettest::runDevServerToEnd({"--help"}), 0);
}

}  // namespace
