/*
 * Runs the service transport against a real dev server process and reads back what that server
 * received. A test usually calls startServer, which writes the server addresses into the
 * configuration, then startTransport, then pumps frames until the exchange it waits for is done.
 * The server appends each request to a log file in the test's temporary directory, and requests()
 * parses that file into Logged records. TearDown takes the world down before the server and checks
 * that the account token stayed out of the captured log lines.
 */
#include "tests/service/net/net_fixture.h"

#include <nlohmann/json.hpp>
#include <cstdio>
#include <sstream>
#include <thread>

#include "platform/app/config.h"
#include "service/net/replies.h"

namespace netsvc_test {

using namespace Tarn::SDK;
using json = nlohmann::json;

// With repeated names the first one wins. A field sent with an empty value gives an empty string,
// a missing one gives nullopt.
std::optional<std::string> Logged::field(const std::string& name) const {
  for (auto& [n, v] : fields)
    if (n == name) return v;
  return std::nullopt;
}

int Logged::count(const std::string& name) const {
  int c = 0;
  for (auto& f : fields) c += f.first == name;
  return c;
}

std::vector<std::string> Logged::names() const {
  std::vector<std::string> out;
  for (auto& f : fields) out.push_back(f.first);
  return out;
}

void NetTest::SetUp() {
  ServiceTest::SetUp();
  Net::ConnectSeams();
  // These are static and would carry over from an earlier test in the same process.
  Net::TRate::_RATE_APP_TIME_SHOW_NEXT = Net::TRate::_QID = Net::TRate::_MIN_COUNT_STAR_FOR_SHOW = -1;
  Net::TGlobalSetting::mDL_onBannerSizes = nullptr;
  Net::TGlobalSetting::mDL_onInterSizes = nullptr;
  tmp = std::make_unique<nettest::TempDir>();
  logPath = tmp->file("requests.log");
}

void NetTest::TearDown() {
  // The world goes first: it owns the host object, and the next line checks that the transport
  // disappeared with it, before Destroy() could hide a leftover.
  world.reset();
  EXPECT_EQ(Net::NetRequest::Instance(), nullptr) << "the transport goes with its service object";
  Net::NetRequest::Destroy();
  DevInfo::Destroy();
  dbLocal::Destroy();
  EXPECT_FALSE(anyLogContains(kToken)) << "an address with the account token reached the log";
  server.reset();
  ServiceTest::TearDown();
}

// The server is stopped before its log is removed, so requests() then sees new entries alone. host
// and ads belonged to the old world; call startTransport before using them again.
void NetTest::restart() {
  world.reset();
  Net::NetRequest::Destroy();
  DevInfo::Destroy();
  dbLocal::Destroy();
  server.reset();
  std::remove(logPath.c_str());
  newWorld();
}

void NetTest::startServer(std::vector<std::string> args, const std::string& extraServers) {
  auto has = [&](const char* opt) { return std::find(args.begin(), args.end(), opt) != args.end(); };
  if (!has("--scenario")) args.insert(args.end(), {"--scenario", kDevData + "/scenario.json"});
  if (!has("--pictures")) args.insert(args.end(), {"--pictures", kDevData + "/pictures"});
  args.insert(args.end(), {"--log", logPath});
  server = std::make_unique<nettest::DevServerProcess>(args);
  // A failed ASSERT returns from this function and not from the test that called it.
  ASSERT_TRUE(server->started());
  std::string b = server->base();
  json servers = {{"scenario", b}, {"session", b}, {"event", b}, {"crash", b}, {"events", b + "/NN"}, {"reserve", b}};
  // Replaces single entries by key, so a test can redirect one address and keep the rest.
  if (!extraServers.empty()) servers.update(json::parse(extraServers));
  eng::setConfig(*eng::Config::parse(json{{"servers", servers}}.dump()));
}

void NetTest::useRefusingServer() {
  // A port that was just free: bind, read it back, and close again.
  nettest::DevServerProcess probe({});
  ASSERT_TRUE(probe.started());
  std::string b = probe.base();
  probe.stop();
  json servers = {{"scenario", b}, {"session", b}, {"event", b}, {"crash", b}, {"events", b + "/NN"}, {"reserve", b}};
  eng::setConfig(*eng::Config::parse(json{{"servers", servers}}.dump()));
}

void NetTest::startTransport(std::function<void(Ads::TarnAds&)> configure, const std::string& clientId) {
  host = world->create("TarnCenter");
  ads = host->add<Ads::TarnAds>();
  ads->m_tarnAdsAccountId = kAccount;
  ads->m_tarnAdsToken = kToken;
  ads->m_bannerIsUse = ads->m_interstitialIsUse = ads->m_rewardIsUse = true;
  ads->m_isAdmob = true;
  // Runs after the defaults and before Init(), so a test can override any flag or account value
  // set above.
  if (configure) configure(*ads);
  ads->Init();
  dbLocal::Create();
  DevInfo::Create("com.tarn.nettest", ads->eStoreType());
  Net::NetRequest::Create(ads, std::string("?id=") + kAccount + "&token=" + kToken);
  DevInfo::This()->OnCreate(2, clientId, "Linux 6", "7");
}

bool NetTest::pumpUntil(const std::function<bool()>& cond, std::chrono::milliseconds cap) {
  // The cap is real time, not frame time. With a 2 ms sleep per 0.1 s frame, the default 15 s
  // allows at most 7500 frames, or 750 s of frame time.
  auto end = std::chrono::steady_clock::now() + cap;
  while (!cond()) {
    if (std::chrono::steady_clock::now() > end) return false;
    world->frame(kDt);
    // Long enough for a loopback exchange to finish within a frame or two.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void NetTest::pumpFor(float frameSeconds) {
  // Rounds up to whole frames: 0.25 s takes three frames of 0.1 s.
  double until = now() + frameSeconds;
  while (now() < until) {
    world->frame(kDt);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

std::vector<Logged> NetTest::requests() const {
  std::vector<Logged> out;
  std::stringstream ss(nettest::readFile(logPath));
  for (std::string line; std::getline(ss, line);) {
    json j = json::parse(line, nullptr, false);
    // Skips a line that does not parse, such as one the server is still writing.
    if (!j.is_object()) continue;
    Logged l;
    l.method = j.value("method", "");
    l.path = j.value("path", "");
    l.query = j.value("query", "");
    for (const json& f : j["fields"]) l.fields.emplace_back(f[0].get<std::string>(), f[1].get<std::string>());
    if (j["acceptEncoding"].is_string()) l.acceptEncoding = j["acceptEncoding"].get<std::string>();
    l.status = j.value("status", 0);
    out.push_back(std::move(l));
  }
  return out;
}

std::vector<Logged> NetTest::requestsTo(const std::string& path) const {
  std::vector<Logged> out;
  // requests() returns a fresh list that lives as long as the loop, so its entries can be moved
  // out.
  for (Logged& l : requests())
    if (l.path == path) out.push_back(std::move(l));
  return out;
}

bool NetTest::anyLogContains(const std::string& text) {
  std::lock_guard lock(logMutex);
  for (auto& [level, line] : logs)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace netsvc_test
