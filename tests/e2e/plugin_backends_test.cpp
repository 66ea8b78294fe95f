// The game executable against the loopback dev server, once with the C++ stand-in plugin and once with
// the Java stand-in on the desktop Java VM: both start to _INSTA and show a native banner, and the
// server sees the same requests, with the same fields, in the same order.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/platform/net/net_test_util.h"

namespace {

using json = nlohmann::json;

struct GameRun {
  std::string output;   // the game's log
  std::vector<json> requests;  // the server's log, one object per request
  int status = -1;
};

// One headless run of about eight seconds of game time: start-up, the game scene and its banner, and no
// session report yet (its first period is 13 s), so both runs send the same requests.
GameRun play(const std::string& backend, const json& extraPlugin = json::object()) {
  nettest::TempDir tmp;
  std::string log = tmp.file("requests.log");
  nettest::DevServerProcess server(
      {"--scenario", std::string(NS_TEST_DATA) + "/devserver/native_banner_scenario.json", "--log", log});
  EXPECT_TRUE(server.started());
  std::string b = server.base();
  // The referrer answers a little later, so that the install event does not race the init request
  // that went out just before it (the server logs requests as it handles them).
  json plugin = {{"backend", backend},   {"client_id_delay", 0}, {"referrer_delay", 0.2},
                 {"load_delay", 0.05},  {"callback_delay", 0.01}, {"jvm_options", {"-Xcheck:jni"}}};
  plugin.update(extraPlugin);
  json config = {{"tarn", {{"account_id", "acc-jvm"}, {"token", "tok-jvm"}, {"plugin", plugin}}},
                 {"servers",
                  {{"scenario", b}, {"session", b}, {"event", b}, {"crash", b}, {"events", b + "/NN"}, {"reserve", b}}}};
  nettest::writeFile(tmp.file("config.json"), config.dump());
  GameRun r;
  r.output = nettest::runCommand(std::string(NS_BINARY_DIR) + "/nailsalon --headless --size 320x180 --fixed-dt 0.02 --frames 400" +
                       " --data-dir " + tmp.path() + " --config " + tmp.file("config.json") + " 2>&1",
                   r.status);
  server.stop();
  std::stringstream lines(nettest::readFile(log));
  for (std::string line; std::getline(lines, line);) {
    json j = json::parse(line, nullptr, false);
    if (j.is_object()) r.requests.push_back(j);
  }
  return r;
}

// "POST /api/ETShow AdTypeId AdNetworkId ..." for each request: what must agree between the two plugins.
std::vector<std::string> shape(const GameRun& r) {
  std::vector<std::string> out;
  for (const json& q : r.requests) {
    std::string s = q.value("method", "") + " " + q.value("path", "");
    for (const json& f : q["fields"]) s += " " + f[0].get<std::string>();
    out.push_back(s);
  }
  return out;
}

bool bannerShown(const GameRun& r) {
  for (const json& q : r.requests) {
    if (q.value("path", "") != "/api/ETShow") continue;
    std::map<std::string, std::string> f;
    for (const json& kv : q["fields"]) f[kv[0].get<std::string>()] = kv[1].get<std::string>();
    if (f["AdTypeId"] == "0" && f["AdNetworkId"] == "3") return true;
  }
  return false;
}

TEST(PluginBackends, TheJavaPluginStartsTheGameAndShowsABannerWithTheRequestsOfTheCppOne) {
  GameRun cpp = play("cpp");
  GameRun jvm = play("jvm");
  for (const GameRun* r : {&cpp, &jvm}) {
    EXPECT_TRUE(WIFEXITED(r->status) && WEXITSTATUS(r->status) == 0) << r->output;
    EXPECT_NE(r->output.find("TarnPreloader: start result _INSTA"), std::string::npos) << r->output;
    EXPECT_TRUE(bannerShown(*r)) << r->output;
  }
  EXPECT_NE(jvm.output.find("jvm: started"), std::string::npos) << jvm.output;
  EXPECT_EQ(jvm.output.find("in native method"), std::string::npos) << "no complaint of -Xcheck:jni\n" << jvm.output;
  EXPECT_EQ(cpp.output.find("jvm: started"), std::string::npos);
  EXPECT_EQ(shape(jvm), shape(cpp));
  for (const std::string& s : shape(jvm)) std::printf("[requests] %s\n", s.c_str());
}

TEST(PluginBackends, AFailureOnAJavaPluginThreadReachesTheCrashServer) {
  GameRun jvm = play("jvm", {{"crash_after", 0.5}});
  const json* report = nullptr;
  for (const json& q : jvm.requests)
    if (q.value("path", "") == "/report") report = &q;
  ASSERT_TRUE(report) << jvm.output;
  std::string fields = report->dump();
  EXPECT_NE(fields.find("stand-in plugin: a simulated failure on a plugin thread"), std::string::npos) << fields;
  EXPECT_NE(fields.find("java.lang.IllegalStateException"), std::string::npos) << fields;
}

}  // namespace
