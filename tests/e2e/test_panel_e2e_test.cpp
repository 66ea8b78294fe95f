// The game executable with the service test panel against the loopback dev server and the C++
// stand-in plugin: every button pressed in turn at 16:9 and portrait 9:16, each press logging its
// result; and the panel refused outside test mode. Screenshots land in build/e2e.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/net/net_test_util.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Lines come back in log order, so front() is the earliest match. An empty result means no line
// held the text, and callers check for that before using front().
std::vector<std::string> linesWith(const std::string& log, const std::string& part) {
  std::vector<std::string> out;
  std::stringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

// The desktop opener SDL starts for a URL, replaced by one that writes the address down.
void fakeOpener(const nettest::TempDir& tmp) {
  fs::create_directories(tmp.file("bin"));
  const std::string path = tmp.file("bin/xdg-open");
  // The script appends, so the addresses of one run gather in opened.txt, one per line, whichever
  // button opened them.
  nettest::writeFile(path, "#!/bin/sh\necho \"$1\" >> " + tmp.file("opened.txt") + "\n");
  // The lookup in PATH skips files without the execute bit, so without this the search would go on
  // to a real opener further along.
  chmod(path.c_str(), 0755);
}

// All the servers share the one loopback address, and just the testing flag differs between the
// two tests. The plugin's delays are cut to a second or less, so that its callbacks arrive while
// the script is still running. The token is the text that the first test later searches for in the
// log.
json config(const std::string& base, bool testing) {
  return {{"tarn",
           {{"account_id", "e2e"},
            {"token", "e2e-secret-token"},
            {"events_uid", "e2e-user"},
            {"testing", testing},
            {"plugin", {{"client_id_delay", 0}, {"referrer_delay", 0}, {"ad_close_after", 1}, {"reward_after", 0.5},
                        {"load_delay", 0.2}}}}},
          {"servers",
           {{"scenario", base}, {"session", base}, {"event", base}, {"crash", base}, {"events", base + "/NN"},
            {"reserve", base}}}};
}

// One server and one temporary folder serve all the runs of a test, so requests.log grows from run
// to run. The server is declared after the folder and therefore goes first, while the folder
// holding its log still exists.
struct Fixture {
  nettest::TempDir tmp;
  std::string out = std::string(NS_BINARY_DIR) + "/e2e";
  std::unique_ptr<nettest::DevServerProcess> server;

  Fixture() {
    fs::create_directories(out);
    const std::string devData = std::string(NS_SOURCE_DIR) + "/tests/data/devserver";
    server = std::make_unique<nettest::DevServerProcess>(std::vector<std::string>{
        "--scenario", devData + "/scenario.json", "--pictures", devData + "/pictures", "--log",
        tmp.file("requests.log")});
    fakeOpener(tmp);
  }

  // Runs the game to its end and returns its standard output and errors in one string, with the
  // wait status in the last argument. 5000 frames of 0.02 s allow at most 100 s of game time for
  // the script.
  std::string play(const std::string& size, bool testing, const char* script, int& status) {
    const std::string name = "config_" + std::string(testing ? "test" : "release") + ".json";
    nettest::writeFile(tmp.file(name), config(server->base(), testing).dump());
    // The folder of the fake opener stands first in PATH, ahead of the system's own. The data
    // folder's name joins the size and the config name, so a portrait run does not inherit what
    // the landscape run saved.
    std::string cmd = "PATH=" + tmp.file("bin") + ":$PATH OUT=" + out + " SIZE=" + size + " " + NS_BINARY_DIR +
                      "/nailsalon --headless --fixed-dt 0.02 --frames 5000 --seed 1 --size " + size + " --data-dir " +
                      tmp.file("data_" + size + name) + " --config " + tmp.file(name) + " --test-panel --script " +
                      NS_SOURCE_DIR + "/tests/e2e/" + script + " 2>&1";
    return nettest::runCommand(cmd, status);
  }
};

// A result each press must have logged, beyond the line of its call.
struct Case {
  // The button's name as the log prints it after "TestPanel: ".
  const char* key;
  // Text that at least one of this button's lines must contain.
  const char* result;
};

TEST(E2E, TestPanelPressesEveryButtonAndLogsEachResult) {
  Fixture f;
  ASSERT_TRUE(f.server->started());
  const char* const keys[] = {"BannerShow",   "BannerHide",        "BannerGravity",    "BannerFon",    "BannerFonColor",
                              "Orientation",  "InterstitialReady", "InterstitialShow", "InterstitialPeriod",
                              "RewardReady",  "RewardShow",        "RewardShowIgnore", "RateApp",      "AppQuitTry",
                              "Settings",     "RateAppGotoMarket", "OpenSite",         "MoreGames",    "Music",
                              "Sound",        "Language",          "GetData",          "SessionTime",  "AddEvents",
                              "Configuration", "Share",            "ScenarioReset"};
  // A button may have several rows: Settings has three, and each must be found, though not
  // necessarily on the same line. The order in which the results arrive is not checked.
  const Case callbacks[] = {
      {"BannerShow", "BannerShow() -> "},
      {"Orientation", "plugin confirmed"},
      {"InterstitialShow", "onInterstitialClosed("},
      {"InterstitialPeriod", "InterstitialSetPeriodShow(10) -> interstitialPeriodShow 10 s"},
      {"RewardShow", "onRewardFinished("},
      {"RewardShowIgnore", "onRewardFinished("},
      {"RateApp", "onButtonResponce(_LAITER)"},
      {"AppQuitTry", "onButtonResponce(_LAITER)"},
      {"Settings", "onTarnSettingClosed(false)"},
      {"Settings", "onTarnSettingClosed(true)"},
      {"Settings", "onTarnFinish()"},
      {"RateAppGotoMarket", "opened market://details?id=com.tarn.nailsalon"},
      {"Music", "SetMusic(false) -> GetMusic() false"},
      {"GetData", "GetData -> client "},
      {"AddEvents", "queued for the events server"},
      {"Configuration", "token set"},
      {"Share", "no effect, no callback"},
      {"ScenarioReset", "bytes applied"},
  };

  for (const char* size : {"1280x720", "720x1280"}) {
    SCOPED_TRACE(size);
    // The opener appends, so addresses left from the landscape run would let the portrait run pass
    // without opening anything.
    fs::remove(f.tmp.file("opened.txt"));
    int status = -1;
    std::string log = f.play(size, true, "test_panel.script", status);
    // A run that crashed or stopped on an error ends the test here, since its log and its screen
    // dump may be incomplete.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;

    for (const char* key : keys) {
      // The closing ": " keeps a name from matching a longer one: "TestPanel: RateApp: " is not
      // found in a line of RateAppGotoMarket, nor BannerFon in one of BannerFonColor.
      auto lines = linesWith(log, std::string("TestPanel: ") + key + ": ");
      ASSERT_FALSE(lines.empty()) << key << " logged nothing\n" << log;
      // The first line is the one of the call itself and must carry a result after the arrow.
      // Later lines may come from callbacks and are checked by the rows below.
      EXPECT_NE(lines.front().find(" -> "), std::string::npos) << key << ": no result: " << lines.front();
    }
    for (const Case& c : callbacks) {
      bool found = false;
      for (const std::string& line : linesWith(log, std::string("TestPanel: ") + c.key + ": "))
        found = found || line.find(c.result) != std::string::npos;
      EXPECT_TRUE(found) << c.key << ": expected '" << c.result << "'";
    }
    // The Configuration button reports "token set" in place of the value given in config().
    EXPECT_EQ(log.find("e2e-secret-token"), std::string::npos) << "the token is never logged";

    // The three store and site pages went to the desktop's opener.
    std::string opened = nettest::readFile(f.tmp.file("opened.txt"));
    for (const char* url : {"market://details?id=com.tarn.nailsalon", "https://tarn.example/googlePlay/com.tarn.nailsalon",
                            "market://search?q=pub:Tarn"})
      EXPECT_NE(opened.find(url), std::string::npos) << url << "\n" << opened;

    // Every button lies inside the screen, clear of the others.
    json dump = json::parse(nettest::readFile(f.out + "/testpanel_" + std::string(size) + ".json"), nullptr, false);
    // With exceptions turned off, a missing or broken dump parses to a discarded value, which is
    // no object, so the test stops here instead of throwing below.
    ASSERT_TRUE(dump.is_object());
    int w = 0, h = 0;
    // "720x1280" gives w = 720 and h = 1280, the bounds for the checks below.
    std::sscanf(size, "%dx%d", &w, &h);
    std::vector<std::array<float, 4>> rects;
    for (const json& a : dump["touchables"]) {
      std::string path = a["path"];
      // The dump lists touchables from outside the panel too, and these may lie under its buttons.
      if (path.find("LayoutTestPanel/") == std::string::npos) continue;
      std::array<float, 4> r{a["rect"][0], a["rect"][1], a["rect"][2], a["rect"][3]};
      EXPECT_GE(r[0], 0) << path;
      EXPECT_GE(r[1], 0) << path;
      EXPECT_LE(r[0] + r[2], float(w)) << path;
      EXPECT_LE(r[1] + r[3], float(h)) << path;
      // A button is compared with those before it, so each pair is tested once. The comparisons
      // are strict, so buttons that merely touch pass: one from x = 0 to 100 and another starting
      // at 100 do not overlap.
      for (const auto& o : rects)
        EXPECT_FALSE(r[0] < o[0] + o[2] && o[0] < r[0] + r[2] && r[1] < o[1] + o[3] && o[1] < r[1] + r[3]) << path;
      rects.push_back(r);
    }
    for (const char* shot : {"testpanel_", "testpanel_rate_", "testpanel_after_"})
      EXPECT_TRUE(fs::exists(f.out + "/" + shot + size + ".png")) << shot;
  }

  // The scenario reset sent the start-up request once more in each run.
  int inits = 0;
  std::stringstream lines(nettest::readFile(f.tmp.file("requests.log")));
  for (std::string line; std::getline(lines, line);) {
    // A line that is not JSON becomes a discarded value and is skipped rather than ending the test
    // with an exception.
    json j = json::parse(line, nullptr, false);
    if (j.is_object() && j["path"] == "/api/init") ++inits;
  }
  // Two screen sizes, with one request at start-up and one from ScenarioReset in each: 2 x 2 = 4.
  // The count relies on both runs sharing one server log.
  EXPECT_EQ(inits, 4);
}

// The panel is still asked for on the command line, and just the testing flag in the config is
// off.
TEST(E2E, TestPanelIsRefusedOutsideTestMode) {
  Fixture f;
  ASSERT_TRUE(f.server->started());
  int status = -1;
  std::string log = f.play("1280x720", false, "test_panel_refused.script", status);
  // The refusal must not bring the game down: it still runs its script and exits with 0.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  EXPECT_FALSE(linesWith(log, "TestPanel: refused: the service layer is not in test mode").empty()) << log;
  EXPECT_TRUE(linesWith(log, "TestPanel: open").empty()) << log;
}

}  // namespace
