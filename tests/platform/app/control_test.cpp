/*
 * Drives a control session with text commands and checks the JSON answers it gives. Lines go in
 * through receive(); begin() and end() around each frame then carry them out on a fake host, which
 * records touches and screenshots with the frame they fell in. Answers come back through a
 * callback, one per line and in the order of the lines. The frame numbers in the answers and in
 * the host's records are what pin down the timing.
 */
#include "platform/app/control.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

using namespace eng;
using nlohmann::json;

namespace {

// Stands in for the game: it knows two objects, "a" and "b", and notes what the session asks of
// it. The tests advance frame themselves, and it must match the number passed to begin() and end()
// for the records to make sense.
struct FakeHost : ScriptHost {
  std::vector<std::string> touches;
  std::map<std::string, Vec2> objects{{"a", {10, 20}}, {"b", {110, 20}}};
  std::vector<std::string> shots, written;
  bool shotsWork = true;
  uint64_t frame = 0;
  void touch(TouchPhase p, Vec2 px) override {
    // An entry reads like "3 ended 10": frame, phase and x in whole pixels. x is enough, as both
    // objects have the same y.
    touches.push_back(std::to_string(frame) + " " + touchPhaseName(p) + " " + std::to_string(int(px.x)));
  }
  std::optional<Vec2> screenPoint(const std::string& path) override {
    auto it = objects.find(path);
    if (it == objects.end()) return std::nullopt;
    return it->second;
  }
  bool visible(const std::string& path) override { return objects.count(path) != 0; }
  bool screenshot(const std::string& path) override {
    // Only queued here; writePendingShots() stamps the frame in which the path is really handled.
    shots.push_back(path);
    return true;
  }
  bool writePendingShots() override {
    for (auto& s : shots) written.push_back(std::to_string(frame) + " " + s);
    shots.clear();
    return shotsWork;
  }
  bool dump(const std::string&) override { return true; }
  std::string dumpJson() override { return R"({"level":"start","frame":)" + std::to_string(frame) + "}"; }
  std::string level() override { return "start"; }
  bool inputUnlocked() override { return true; }
};

// A session, its host and the answers, with frames run as the game runs them.
struct ControlSessionTest : ::testing::Test {
  FakeHost host;
  std::vector<json> answers;
  ControlSession session{[this](const std::string& line) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // json::parse throws on text that is not valid JSON, so a malformed answer fails the test
    // right here.
    answers.push_back(json::parse(line));
  }};

  void send(std::initializer_list<const char*> lines) {
    for (const char* l : lines) session.receive(l);
  }
  // Returns how many frames ran (a frame runs only when a command is under way, as with --fixed-dt).
  int runHeld(int maxFrames = 200) {
    int ran = 0;
    while (ran < maxFrames) {
      // Raised before begin(), because the host stamps its records with it. If no command is under
      // way the number is taken back, so a later call goes on without a gap.
      ++host.frame;
      if (!session.begin(host, host.frame)) {
        --host.frame;
        break;
      }
      session.end(host, host.frame);
      ++ran;
    }
    return ran;
  }
};

TEST_F(ControlSessionTest, EachCommandIsAnsweredInOrderWhenItHasRunToItsEnd) {
  send({"state", "tap a", "frames 3", "state", "screenshot /tmp/x.png", "# nothing", ""});
  int ran = runHeld();
  // The comment line and the empty line are answered too: seven lines, seven answers.
  ASSERT_EQ(answers.size(), 7u);
  for (const json& a : answers) EXPECT_TRUE(a["ok"].get<bool>()) << a.dump();
  EXPECT_EQ(answers[0]["command"], "state");
  EXPECT_EQ(answers[0]["state"]["level"], "start");
  EXPECT_EQ(answers[0]["frame"], 1);  // frames begun: the first one has not run yet
  // The tap's up comes two frames after its down, and the answer only then.
  EXPECT_EQ(host.touches, (std::vector<std::string>{"1 began 10", "3 ended 10"}));
  EXPECT_EQ(answers[1]["frame"], 3);
  // frames N is exactly N frames, and the next command comes at the start of the frame after them.
  EXPECT_EQ(answers[2]["frame"], 6);
  EXPECT_EQ(answers[3]["frame"], 7);
  EXPECT_EQ(answers[3]["state"]["frame"], 7);
  // The screenshot is written at the end of the next frame.
  EXPECT_EQ(host.written, (std::vector<std::string>{"7 /tmp/x.png"}));
  EXPECT_EQ(answers[4]["frame"], 7);
  // Three frames for the tap, three for "frames 3" and one shared by the second state and the
  // screenshot.
  EXPECT_EQ(ran, 7);
  EXPECT_FALSE(session.busy());
}

TEST_F(ControlSessionTest, BadLinesAndFailedCommandsAreAnsweredWithAnErrorAndTheNextCommandsRun) {
  struct Case {
    const char* line;
    const char* command;
    const char* error;  // part of the answer's error
  };
  const Case cases[] = {
      {"jump a", "jump", "unknown command 'jump'"},
      {"tap", "tap", "expected 'tap OBJECT'"},
      {"tap missing", "tap", "no shown object 'missing' to tap"},
      {"release", "release", "no pressed finger to release"},
      {"expect visible missing", "expect", "expected 'missing' to be shown"},
      {"frames -1", "frames", "expected 'frames N'"},
      {"frames 2 3", "frames", "expected 'frames N'"},
      {"state now", "state", "expected 'state'"},
      {"screenshot", "screenshot", "expected 'screenshot PATH'"},
      {"go level nowhere", "go", "no level 'nowhere'"},
      {"tap \xff\xfe", "tap", "no shown object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    answers.clear();
    session.receive(c.line);
    // A good command behind each bad one shows that the queue goes on. The tap also lifts its
    // finger again, so the "release" case finds none pressed.
    session.receive("tap a");
    runHeld();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]["ok"].get<bool>());
    EXPECT_EQ(answers[0]["command"], c.command);
    // The "\xff\xfe" line is not valid UTF-8, yet its answer had to get through json::parse in the
    // callback to arrive here.
    EXPECT_NE(answers[0]["error"].get<std::string>().find(c.error), std::string::npos) << answers[0].dump();
    EXPECT_TRUE(answers[1]["ok"].get<bool>()) << answers[1].dump();
  }
  answers.clear();
  session.receiveOverlong();
  session.receive("state");
  runHeld();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["error"], "line longer than 4096 bytes");
  EXPECT_TRUE(answers[1]["ok"].get<bool>());

  answers.clear();
  // The host still accepts the path; the failure comes from writePendingShots(), and the answer
  // has to report it.
  host.shotsWork = false;
  send({"screenshot /nowhere/x.png"});
  runHeld();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0]["ok"].get<bool>());
}

TEST_F(ControlSessionTest, APressedFingerStaysDownFromOneCommandToTheNext) {
  send({"press a"});
  runHeld();
  send({"move b 2"});
  runHeld();
  send({"release"});
  runHeld();
  ASSERT_EQ(answers.size(), 3u);
  for (const json& a : answers) EXPECT_TRUE(a["ok"].get<bool>()) << a.dump();
  EXPECT_EQ(host.touches.front(), "1 began 10");
  // Cuts off the frame number. The release names no object, so the finger lifts at 110, where the
  // move to b left it.
  EXPECT_EQ(host.touches.back().substr(host.touches.back().find(' ')), " ended 110");
}

TEST_F(ControlSessionTest, QuitIsAnsweredAndNothingAfterItRuns) {
  send({"quit", "tap a"});
  // begin() itself answers quit and then returns false, so the tap queued behind it never reaches
  // the host.
  EXPECT_FALSE(session.begin(host, 1));
  EXPECT_TRUE(session.quitRequested());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["command"], "quit");
  EXPECT_TRUE(host.touches.empty());
}

TEST_F(ControlSessionTest, CommandsThatCameWhileTheGameRunsOnWaitForTheOneUnderWay) {
  // Without --fixed-dt frames run whether or not a command is under way.
  send({"frames 2"});
  for (uint64_t f = 1; f <= 2; ++f) {
    host.frame = f;
    session.begin(host, f);
    // Arrives between begin() and end() of frame 1, while "frames 2" still has a frame to go.
    if (f == 1) session.receive("state");
    session.end(host, f);
  }
  host.frame = 3;
  session.begin(host, 3);
  // The waiting state is taken up at the start of frame 3, so its answer carries 3 and follows the
  // one for "frames 2".
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["command"], "frames");
  EXPECT_EQ(answers[0]["frame"], 2);
  EXPECT_EQ(answers[1]["command"], "state");
  EXPECT_EQ(answers[1]["frame"], 3);
}

}  // namespace
