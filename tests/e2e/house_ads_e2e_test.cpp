// The game executable against the loopback dev server with house ads on: a house banner on the start
// level and a house interstitial at the level change, at 16:9, 4:3 and portrait 9:16. The script
// closes the interstitial by its close button; the screenshots land in build/e2e for a look.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/platform/net/net_test_util.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

struct Rect {
  float x, y, w, h;
  bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The touch areas of a dump whose path starts so.
std::vector<std::pair<std::string, Rect>> areas(const json& dump, const std::string& prefix) {
  std::vector<std::pair<std::string, Rect>> out;
  for (const json& a : dump["touchables"]) {
    std::string path = a["path"];
    if (path.rfind(prefix, 0) != 0) continue;
    const json& r = a["rect"];
    out.push_back({path, Rect{r[0], r[1], r[2], r[3]}});
  }
  return out;
}

struct Case {
  int width, height;
};

TEST(E2E, HouseBannerAndInterstitialAtALevelChange) {
  const std::string out = std::string(NS_BINARY_DIR) + "/e2e";
  fs::create_directories(out);
  nettest::TempDir tmp;
  const std::string devData = std::string(NS_SOURCE_DIR) + "/tests/data/devserver";
  nettest::DevServerProcess server({"--scenario", devData + "/house_scenario.json", "--pictures", devData + "/pictures",
                                    "--log", tmp.file("requests.log")});
  ASSERT_TRUE(server.started());
  const std::string b = server.base();
  json config = {
      {"tarn",
       {{"account_id", "e2e"},
        {"token", "e2e-token"},
        {"networks", {{"cross_promotion", true}}},
        {"plugin", {{"client_id_delay", 0}, {"referrer_delay", 0}}}}},
      {"servers",
       {{"scenario", b}, {"session", b}, {"event", b}, {"crash", b}, {"events", b + "/NN"}, {"reserve", b}}},
      {"gifts", {{"open_at_start", false}}}};
  nettest::writeFile(tmp.file("config.json"), config.dump());

  for (const Case c : {Case{1280, 720}, Case{1024, 768}, Case{720, 1280}}) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    // The close button stands 0.17 of half the screen height in from the top-left corner.
    const int close = int(0.17f * c.height / 2 + 0.5f);
    const std::string data = tmp.file("data_" + size);
    std::string cmd = "OUT=" + out + " SIZE=" + size + " CLOSE_X=" + std::to_string(close) +
                      " CLOSE_Y=" + std::to_string(close) + " " + NS_BINARY_DIR +
                      "/nailsalon --headless --fixed-dt 0.02 --frames 4000 --seed 1 --size " + size +
                      " --data-dir " + data + " --config " + tmp.file("config.json") + " --script " + NS_SOURCE_DIR +
                      "/tests/e2e/house_ads.script 2>&1";
    int status = -1;
    std::string log = nettest::runCommand(cmd, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_EQ(log.find("openUrl"), std::string::npos) << "no tap opened a link\n" << log;

    for (const char* shot : {"house_banner_", "house_after_"}) {
      auto text = nettest::readFile(out + "/" + shot + size + ".json");
      json dump = json::parse(text, nullptr, false);
      ASSERT_TRUE(dump.is_object()) << shot;
      auto banner = areas(dump, "TarnCenter/ColliderForMainCameraGames/Banner2D");
      ASSERT_EQ(banner.size(), 1u) << shot << ": the banner strip blocks the game's taps";
      for (auto& [path, r] : areas(dump, "Game/UI/"))
        EXPECT_FALSE(r.overlaps(banner[0].second)) << shot << ": " << path << " lies under the banner";
    }
    for (const char* shot : {"house_banner_", "house_interstitial_", "house_interstitial_close_", "house_after_"})
      EXPECT_TRUE(fs::exists(out + "/" + shot + size + ".png")) << shot;
  }

  // One showing event each of the house banner and the house interstitial, with their ad ids.
  std::stringstream lines(nettest::readFile(tmp.file("requests.log")));
  int bannerShows = 0, interstitialShows = 0;
  for (std::string line; std::getline(lines, line);) {
    json j = json::parse(line, nullptr, false);
    if (!j.is_object() || j["path"] != "/api/ETShow") continue;
    std::map<std::string, std::string> f;
    for (const json& kv : j["fields"]) f[kv[0]] = kv[1];
    if (f["AdNetworkId"] != "0") continue;
    if (f["AdTypeId"] == "0" && f["TarnAdId"] == "house-banner-bakery") ++bannerShows;
    if (f["AdTypeId"] == "1" && f["TarnAdId"] == "house-inter-spa") ++interstitialShows;
  }
  EXPECT_EQ(bannerShows, 3);
  EXPECT_EQ(interstitialShows, 3);
}

}  // namespace
