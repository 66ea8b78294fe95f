/*
 * Runs scripts against a fake host instead of the game. A test parses a text into a Script, then
 * run() steps it frame by frame while FakeHost records the touches it receives and answers queries
 * from maps and flags that the test sets. Bad syntax makes parse return nothing and fill err,
 * whereas a failure during stepping is kept in the script's own error(). Both kinds of message
 * start with the number of the script line, counted from 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/app/script.h"

using namespace eng;

namespace {

// Each touch is stored as "frame phase x", with x cut to a whole number. The y coordinate is not
// recorded, so these tests check movement along x only.
struct FakeHost : ScriptHost {
  std::vector<std::string> events;
  std::map<std::string, Vec2> objects{{"a", {10, 20}}, {"b", {110, 20}}};
  std::string shown = "start";
  // Advanced by run() before each step, so the first step is frame 1. It carries on counting when
  // a test calls run() again with the same host.
  int frame = 0;
  void touch(TouchPhase p, Vec2 px) override {
    events.push_back(std::to_string(frame) + " " + touchPhaseName(p) + " " + std::to_string(int(px.x)));
  }
  std::optional<Vec2> screenPoint(const std::string& path) override {
    auto it = objects.find(path);
    if (it == objects.end()) return std::nullopt;
    return it->second;
  }
  // A world offset of (1, 0) is offsetPx pixels to the right.
  std::optional<Vec2> screenPoint(const std::string& path, Vec2 worldOffset) override {
    // Uses the overload above, so a missing object stays empty here too. The y offset is negated
    // because world y points up and screen y points down. With offsetPx 100, an offset of 0.5 from
    // object a gives x = 10 + 50 = 60.
    auto p = screenPoint(path);
    if (p) *p = *p + Vec2{worldOffset.x * offsetPx, -worldOffset.y * offsetPx};
    return p;
  }
  float offsetPx = 0;
  bool visible(const std::string& path) override { return objects.count(path) != 0; }
  bool screenshot(const std::string&) override { return true; }
  bool dump(const std::string&) override { return true; }
  std::string level() override { return shown; }
  bool inputUnlocked() override { return unlocked; }
  // Knows just two levels and switches at once. A refused name leaves shown as it was.
  bool goLevel(const std::string& name) override {
    if (name != "albom" && name != "start") return false;
    shown = name;
    return true;
  }
  bool unlocked = true;
  std::map<std::string, int> counts, settingValues;
  // A path that is not in the map gives no value, which is different from a count of 0; the test
  // of expect count depends on that difference.
  std::optional<int> count(const std::string& path) override {
    auto it = counts.find(path);
    return it == counts.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::optional<int> setting(const std::string& key) override {
    auto it = settingValues.find(key);
    return it == settingValues.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::set<std::string> files;
  bool fileExists(const std::string& name) override { return files.count(name) != 0; }
};

// The frame number goes up before the step, so an event carries the number of the step that
// produced it. Tests may ask for more frames than the script needs.
void run(Script& s, FakeHost& h, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++h.frame;
    s.step(h);
  }
}

TEST(Script, TapsAndDragsBecomeTouchesOnLaterFrames) {
  std::string err;
  // The wait takes frames 1 and 2, so the tap begins on 3 and ends on 5. The drag begins on 6 and
  // covers 10 to 110 in four moves of 25, reaching 35, 60, 85 and 110 on frames 7 to 10, and lifts
  // on 11. The comments, the indented line and the passing expect must not add any touches.
  auto s = Script::parse("# start\nwait 2\ntap a\ndrag a b 4\n touch began 5 5 # raw\nexpect level start\n", err);
  ASSERT_TRUE(s) << err;
  FakeHost h;
  run(*s, h, 20);
  EXPECT_FALSE(s->failed()) << s->error();
  EXPECT_TRUE(s->finished());
  EXPECT_EQ(h.events, (std::vector<std::string>{"3 began 10", "5 ended 10", "6 began 10", "7 moved 35", "8 moved 60",
                                                "9 moved 85", "10 moved 110", "11 ended 110", "12 began 5"}));
}

TEST(Script, FailuresNameTheLine) {
  std::string err;
  auto s = Script::parse("wait 1\nexpect level albom\n", err);
  ASSERT_TRUE(s);
  FakeHost h;
  run(*s, h, 5);
  ASSERT_TRUE(s->failed());
  EXPECT_EQ(s->error(), "script line 2: expected level 'albom' but 'start' is shown");

  // The object is looked up when the tap runs, not at parsing, so this text parses and fails only
  // once it is stepped.
  auto t = Script::parse("tap missing\n", err);
  run(*t, h, 2);
  EXPECT_NE(t->error().find("no shown object 'missing'"), std::string::npos);

  // Covers unknown words, missing or extra arguments, counts that are not positive numbers, and
  // file names with a folder part or "..". Each bad line follows a good one, so the reported
  // number has to be 2.
  for (const char* bad : {"wiat 3", "wait", "wait -1", "drag a", "touch pressed 1 2", "touch began x 2",
                          "expect nothing x", "tap", "press", "move", "move a 0", "move a by 1", "move a by x 1",
                          "move a 3 4", "hold", "hold x", "release a", "go albom", "go level", "go level a b",
                          "expect file ../GiftInfo.json", "expect file data/Color_0_1", "expect file .."}) {
    // Cleared so that the message of the previous bad line cannot satisfy the check below.
    err.clear();
    EXPECT_FALSE(Script::parse(std::string("wait 1\n") + bad + "\n", err)) << bad;
    EXPECT_EQ(err.rfind("script line 2:", 0), 0u) << err;
  }
}

TEST(Script, ExpectFileAsksTheHostForAPlainName) {
  std::string err;
  auto s = Script::parse("expect file Color_0_1\nexpect file Color_0_2\n", err);
  ASSERT_TRUE(s) << err;
  FakeHost h;
  h.files = {"Color_0_1"};
  run(*s, h, 3);
  EXPECT_EQ(s->error(), "script line 2: expected the file 'Color_0_2' in the data folder");
}

TEST(Script, WaitLevelHoldsUntilTheLevelIsReadyOrGivesUp) {
  std::string err;
  // The level must be shown and the input unlocked before the wait ends. The test uses 3 frames on
  // the wrong level and 2 with input locked, which stays within the limit of 10, and the touch
  // then goes out in the very step that finds both conditions met.
  auto s = Script::parse("wait level albom 10\ntouch began 1 1\n", err);
  ASSERT_TRUE(s) << err;
  FakeHost h;
  run(*s, h, 3);
  EXPECT_TRUE(h.events.empty());
  h.shown = "albom";
  h.unlocked = false;
  run(*s, h, 2);
  EXPECT_TRUE(h.events.empty());
  h.unlocked = true;
  run(*s, h, 1);
  EXPECT_EQ(h.events.size(), 1u);

  // The host still shows albom, so the wait runs out after its 5 frames, well inside the 10 steps
  // given.
  auto t = Script::parse("wait level clearHand 5\n", err);
  run(*t, h, 10);
  EXPECT_EQ(t->error(), "script line 1: level 'clearHand' not ready after 5 frames ('albom' is shown)");
}

TEST(Script, APressedFingerMovesThroughPointsHoldsAndIsReleasedWhereItIs) {
  std::string err;
  // The first move covers 10 to 110 in two steps, 60 on frame 3 and 110 on frame 4. The second
  // aims at a plus half a world unit, 10 + 0.5 * 100 = 60, in a single step. The release names no
  // object and must lift the finger at that same 60.
  auto s = Script::parse("press a\nmove b 2\nhold 3\nmove a 1 by 0.5 0\nrelease\ntouch began 7 7\n", err);
  ASSERT_TRUE(s) << err;
  FakeHost h;
  h.offsetPx = 100;  // one world unit
  run(*s, h, 14);
  EXPECT_FALSE(s->failed()) << s->error();
  EXPECT_TRUE(s->finished());
  // The hold lets frames 5-7 pass with the finger down and still; the offset moves the last point.
  EXPECT_EQ(h.events, (std::vector<std::string>{"1 began 10", "3 moved 60", "4 moved 110", "9 moved 60",
                                                "10 ended 60", "11 began 7"}));
}

TEST(Script, FingerCommandsNeedTheRightFingerState) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"move a\n", "script line 1: no pressed finger to move"},
      {"hold 2\n", "script line 1: no pressed finger to hold"},
      {"release\n", "script line 1: no pressed finger to release"},
      {"press a\npress b\n", "script line 2: a finger is already pressed"},
      {"press missing\n", "script line 1: no shown object 'missing' to press"},
      {"press a\nmove missing\n", "script line 2: no shown object 'missing' to move to"},
  };
  for (const Case& c : cases) {
    std::string err;
    auto s = Script::parse(c.text, err);
    ASSERT_TRUE(s) << c.text << err;
    FakeHost h;
    run(*s, h, 5);
    EXPECT_EQ(s->error(), c.error) << c.text;
  }
}

}  // namespace

TEST(Script, GoLevelAsksTheGameAndFailsForALevelItDoesNotHave) {
  std::string err;
  // FakeHost.goLevel changes the level at once, so the second line passes, and the third asks for
  // a name that it refuses.
  auto s = Script::parse("go level albom\nexpect level albom\ngo level attic\n", err);
  ASSERT_TRUE(s) << err;
  FakeHost h;
  run(*s, h, 3);
  EXPECT_EQ(h.shown, "albom");
  ASSERT_TRUE(s->failed());
  EXPECT_NE(s->error().find("script line 3: no level 'attic'"), std::string::npos) << s->error();
}

TEST(Script, ExpectCountAndSettingCompareWithTheGameAndNameWhatTheyFound) {
  struct Case {
    const char* line;
    const char* error;  // empty: passes
  };
  const Case cases[] = {
      {"expect count Thumbs/* 3", ""},
      {"expect count Thumbs/* 2", "script line 1: expected 'Thumbs/*' shown 2 times but found 3"},
      {"expect count Nothing 0", "script line 1: expected 'Nothing' shown 0 times but found none"},
      {"expect setting FrameIndex 1", ""},
      {"expect setting FrameIndex 0", "script line 1: expected setting 'FrameIndex' = 0 but found 1"},
      {"expect setting Missing 0", "script line 1: expected setting 'Missing' = 0 but found none"},
  };
  for (const Case& c : cases) {
    std::string err;
    auto s = Script::parse(std::string(c.line) + "\n", err);
    ASSERT_TRUE(s) << c.line << ": " << err;
    FakeHost h;
    h.counts["Thumbs/*"] = 3;
    h.settingValues["FrameIndex"] = 1;
    run(*s, h, 2);
    EXPECT_EQ(s->error(), c.error) << c.line;
  }
  // The number is missing, is not a number, or is followed by an extra word.
  for (const char* bad : {"expect count a", "expect count a x", "expect setting k 1 2"}) {
    std::string err;
    EXPECT_FALSE(Script::parse(std::string(bad) + "\n", err)) << bad;
  }
}
