/*
 * Checks the way from SDL events, or from a replay file, to the touches a game sees in each frame.
 * Events go to handleEvent(), and the next beginFrame() folds them into one phase and position per
 * finger, so events must be fed before the frame they should appear in. describe() turns the
 * touches of a frame into one string, which lets live input, replays and recordings be compared
 * directly. One test near the end goes through a World and the process-wide input() instead of an
 * Input of its own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/options.h"
#include "platform/core/world.h"
#include "platform/input/events.h"
#include "platform/input/input.h"

using namespace eng;

namespace {

// The which field names the mouse. SDL puts SDL_TOUCH_MOUSEID there for mouse events it derives
// from touches, so the default of 0 stands for a real mouse.
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. The default
// device only has to differ from SDL_MOUSE_TOUCHID, which marks touches derived from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// "id:phase@x,y" for each touch, so a frame compares as one string.
std::string describe(const Input& in) {
  std::string s;
  for (const Touch& t : in.touches()) {
    char buf[96];
    // Touches are printed in the order of touches(), without sorting by id, so the expected
    // strings check that order too. %g prints whole positions without decimals, as 10 and not
    // 10.000000.
    std::snprintf(buf, sizeof buf, "%s%d:%s@%g,%g", s.empty() ? "" : " ", t.fingerId, touchPhaseName(t.phase),
                  t.position.x, t.position.y);
    s += buf;
  }
  return s;
}

class InputTest : public ::testing::Test {
 protected:
  // The factor for finger positions: a fraction of 0.5, 0.25 becomes pixel 400, 150.
  void SetUp() override { app::setScreenSize(800, 600); }
  // Feeds the events, then starts the next frame.
  std::string frame(std::initializer_list<SDL_Event> events) {
    // All events come before beginFrame, so the string returned describes the frame that has just
    // taken them in. The first frame has number 1.
    for (const SDL_Event& e : events) in.handleEvent(e);
    in.beginFrame(++n);
    return describe(in);
  }
  Input in;
  uint64_t n = 0;
};

TEST_F(InputTest, MouseIsFingerZeroThroughEveryPhase) {
  EXPECT_EQ(frame({mouseButton(true, 10, 20)}), "0:began@10,20");
  EXPECT_EQ(frame({}), "0:stationary@10,20");
  EXPECT_EQ(frame({}), "0:stationary@10,20");
  // Two motions within one frame become a single moved touch at the last position.
  EXPECT_EQ(frame({mouseMotion(12, 25), mouseMotion(15, 30)}), "0:moved@15,30");
  // The delta is measured from the previous frame and not from the previous event: 15 - 10 and 30
  // - 20, where the last motion alone would give 3 and 5.
  EXPECT_EQ(in.touch(0)->deltaPosition, Vec2(5, 10));
  EXPECT_EQ(frame({}), "0:stationary@15,30");
  // The release position is reported with the ended phase itself, with no extra moved frame before
  // it. The touch is gone one frame later.
  EXPECT_EQ(frame({mouseButton(false, 16, 31)}), "0:ended@16,31");
  EXPECT_EQ(frame({}), "");
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.touch(0), nullptr);
}

TEST_F(InputTest, MouseWithoutTheLeftButtonMakesNoTouch) {
  EXPECT_EQ(frame({mouseMotion(5, 5)}), "");
  EXPECT_EQ(in.mousePosition(), Vec2(5, 5));
  EXPECT_EQ(frame({mouseButton(true, 5, 5, SDL_BUTTON_RIGHT)}), "");
  // Buttons are numbered 0 for left and 2 for right here, unlike SDL, where the right button is 3.
  EXPECT_TRUE(in.mouseButton(2));
  EXPECT_FALSE(in.mouseButton(0));
  // Mouse events that SDL makes up from touches would report each finger twice.
  EXPECT_EQ(frame({mouseButton(true, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}), "");
}

TEST_F(InputTest, TapWithinOneFrameStillShowsBeganThenEnded) {
  // A finger shows one phase per frame, so the release is held over to the next one; otherwise the
  // began would be lost. The motion before the release still counts for the first frame, hence 3,4
  // and not 1,2.
  EXPECT_EQ(frame({mouseButton(true, 1, 2), mouseMotion(3, 4), mouseButton(false, 5, 6)}), "0:began@3,4");
  EXPECT_EQ(frame({}), "0:ended@5,6");
  EXPECT_EQ(frame({}), "");
}

TEST_F(InputTest, FingersScaleToTheScreenAndTakeTheLowestFreeId) {
  EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 100, 0.5f, 0.25f)}), "0:began@400,150");
  // The first finger keeps id 0 while it is down, so the second one gets 1. The SDL ids 100 and
  // 200 do not show up in the touches.
  EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 200, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 100, 0.5f, 0.5f)}),
            "0:moved@400,300 1:began@80,60");
  EXPECT_EQ(frame({finger(SDL_FINGERUP, 100, 0.5f, 0.5f)}), "0:ended@400,300 1:stationary@80,60");
  // Id 0 is free again once its touch has been reported ended.
  EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 300, 1, 1)}), "1:stationary@80,60 0:began@800,600");
  // The new finger has the lower id but is listed second, because the list goes by arrival and not
  // by id.
  EXPECT_EQ(in.touchCount(), 2);
  // Touch events that SDL makes up from the mouse are dropped.
  EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 1, 0, 0, SDL_MOUSE_TOUCHID)}), "1:stationary@80,60 0:stationary@800,600");
}

TEST_F(InputTest, LifecycleEventsReachTheSignalsOnceAndCancelTouches) {
  std::vector<std::string> log;
  in.onPause.connect([&] { log.push_back("pause"); });
  in.onResume.connect([&] { log.push_back("resume"); });
  in.onFocus.connect([&](bool f) { log.push_back(f ? "focus" : "blur"); });
  // The connection id is kept so that this handler can be removed between the two quit events
  // below.
  int quitId = in.onQuit.connect([&] { log.push_back("quit"); });

  frame({mouseButton(true, 10, 10)});
  // The second loss of focus changes nothing, so the log must hold only one "blur". The same goes
  // for the repeated background event further down.
  in.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  in.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(in.focused());
  EXPECT_EQ(frame({}), "0:cancelled@10,10");
  EXPECT_EQ(frame({mouseMotion(20, 20)}), "");  // the button state was dropped with the focus
  frame({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_WILLENTERBACKGROUND)});
  EXPECT_TRUE(in.paused());
  frame({plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_QUIT)});
  // From here on a quit event has no handler, so the log ends with a single "quit".
  in.onQuit.disconnect(quitId);
  frame({plain(SDL_QUIT)});
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "focus", "pause", "resume", "quit"}));
}

TEST_F(InputTest, PauseCancelsATouchThatBeganInTheSameFrame) {
  // The cancel arrives in the same frame as the press and has to wait one frame, so that the game
  // sees began before cancelled.
  EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), plain(SDL_APP_WILLENTERBACKGROUND)}), "0:began@400,300");
  // The finger still moves on the glass, but after the pause its motion is ignored and the touch
  // ends where it was. Its later release must not bring it back either.
  EXPECT_EQ(frame({finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f)}), "0:cancelled@400,300");
  EXPECT_EQ(frame({finger(SDL_FINGERUP, 1, 0.2f, 0.2f)}), "");
}

TEST_F(InputTest, CancelledTouchesEndEveryFingerWithoutAFocusOrPauseSignal) {
  int signals = 0;
  in.onFocus.connect([&](bool) { ++signals; });
  in.onPause.connect([&] { ++signals; });
  frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  // The first finger has already been reported as began and the second has not. After the cancel,
  // the first is therefore cancelled in the next frame, while the second shows began there and
  // cancelled one frame later.
  in.handleEvent(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
  in.cancelTouches();
  EXPECT_EQ(frame({}), "0:cancelled@400,300 1:began@80,60");
  EXPECT_EQ(frame({finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}), "1:cancelled@80,60");
  // A new press with the same SDL id starts a fresh touch with id 0, at 0.2 * 800 = 160 and 0.2 *
  // 600 = 120.
  EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 1, 0.2f, 0.2f)}), "0:began@160,120");
  EXPECT_EQ(signals, 0);
  EXPECT_TRUE(in.focused());
}

// ---- replay files ----

TEST(TouchReplay, ReadsRecordsCommentsAndBlankLines) {
  std::string err;
  // Mixes a comment line, a blank line, a comment after a record and a Windows line ending; five
  // records must remain. Each is a frame, a finger, a phase and a position.
  auto r = TouchReplay::parse("# a tap and a drag\n\n3 0 began 10 20   # down\n3 1 began 1.5 2.25\n"
                              "5 0 moved 11 21\r\n6 0 ended 12 22\n6 1 cancelled 0 0\n",
                              "t.replay", err);
  ASSERT_TRUE(r) << err;
  ASSERT_EQ(r->records().size(), 5u);
  EXPECT_EQ(r->frame(3).size(), 2u);
  // A frame without records gives an empty list, although it lies between frames that have some.
  EXPECT_EQ(r->frame(4).size(), 0u);
  EXPECT_EQ(r->frame(5)[0].phase, TouchPhase::moved);
  EXPECT_EQ(r->frame(3)[1].position, Vec2(1.5f, 2.25f));
  EXPECT_EQ(r->lastFrame(), 6u);
}

TEST(TouchReplay, BadLinesNameTheLineAndTheReason) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Together the cases set the rules of the format: frames count from 1 and never go back, a
  // finger appears at most once per frame, it must begin before any other phase, and it cannot
  // begin again while down. Comment lines count in the line number.
  const Case cases[] = {
      {"1 0 began 1\n", "t:1: expected 'frame finger phase x y', got 4 fields"},
      {"# ok\n0 0 began 1 1\n", "t:2: frame '0' is not a frame number"},
      {"x 0 began 1 1\n", "t:1: frame 'x'"},
      {"1 -1 began 1 1\n", "t:1: finger '-1' is not a finger id"},
      {"1 0 pressed 1 1\n", "t:1: unknown phase 'pressed'"},
      {"1 0 began 1 y\n", "t:1: position '1 y' is not two numbers"},
      {"1 0 began 1 nan\n", "t:1: position"},
      {"5 0 began 1 1\n4 0 ended 1 1\n", "t:2: frame 4 comes after frame 5"},
      {"1 0 moved 1 1\n", "t:1: finger 0 is moved before it began"},
      {"1 0 began 1 1\n2 0 began 1 1\n", "t:2: finger 0 began again while down"},
      {"1 0 began 1 1\n1 0 moved 2 2\n", "t:2: finger 0 appears twice in frame 1"},
      {"1 0 began 1 1\n2 0 ended 1 1\n3 0 stationary 1 1\n", "t:3: finger 0 is stationary before it began"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(TouchReplay::parse(c.text, "t", err)) << c.text;
    // Only the start of the message is compared, so some of the expected texts stop before its
    // end.
    EXPECT_EQ(err.rfind(c.expected, 0), 0u) << "got: " << err;
  }
  std::string err;
  EXPECT_FALSE(TouchReplay::load("/nonexistent/file.replay", err));
  EXPECT_NE(err.find("cannot read"), std::string::npos);
}

TEST(TouchReplay, FeedsTouchesByFrameAndHoldsUnlistedFingersStill) {
  std::string err;
  // Frames 3 and 5 have no records and must show the fingers stationary at their last position. On
  // frame 6 only finger 0 is listed, so finger 1 stays stationary until its own end on frame 7.
  auto r = TouchReplay::parse("2 0 began 10 10\n4 0 moved 20 10\n4 1 began 5 5\n6 0 ended 30 10\n7 1 ended 5 5\n",
                              "t", err);
  ASSERT_TRUE(r) << err;
  Input in;
  in.setReplay(std::make_shared<TouchReplay>(*r));
  // Live events are ignored while replaying.
  in.handleEvent(mouseButton(true, 99, 99));
  std::vector<std::string> frames;
  // Starts before the first record and goes one frame past the last, so both ends must come out
  // empty.
  for (uint64_t f = 1; f <= 8; ++f) {
    in.beginFrame(f);
    frames.push_back(describe(in));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"", "0:began@10,10", "0:stationary@10,10", "0:moved@20,10 1:began@5,5",
                                              "0:stationary@20,10 1:stationary@5,5", "0:ended@30,10 1:stationary@5,5",
                                              "1:ended@5,5", ""}));
}

TEST(TouchReplay, RecordingReplaysToTheSameTouches) {
  app::setScreenSize(640, 480);
  std::string path = (std::filesystem::temp_directory_path() / "input_test_record.replay").string();
  // Each inner list holds the events of one frame. The mix covers a mouse and a finger down
  // together, a tap within one frame and a loss of focus, and the empty last frame leaves room for
  // phases that were held over.
  std::vector<std::vector<SDL_Event>> script = {
      {mouseButton(true, 3, 4)},
      {},
      {mouseMotion(7, 9)},
      {finger(SDL_FINGERDOWN, 5, 0.3f, 0.7f)},
      {finger(SDL_FINGERMOTION, 5, 0.31f, 0.71f), mouseButton(false, 8, 9)},
      {finger(SDL_FINGERDOWN, 6, 0.9f, 0.1f), finger(SDL_FINGERUP, 6, 0.9f, 0.1f)},
      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
      {},
  };
  std::vector<std::string> live;
  {
    // The block ends the life of the recording Input before its file is loaded below.
    Input in;
    std::string err;
    ASSERT_TRUE(in.startRecording(path, err)) << err;
    uint64_t f = 10;  // recording need not start at frame 1
    for (auto& events : script) {
      for (auto& e : events) in.handleEvent(e);
      in.beginFrame(f++);
      live.push_back(describe(in));
    }
  }
  std::string err;
  auto r = TouchReplay::load(path, err);
  ASSERT_TRUE(r) << err;
  Input in;
  in.setReplay(std::make_shared<TouchReplay>(*r));
  std::vector<std::string> replayed;
  // The recording keeps its frame numbers, so the replay has to start at 10 as well to line up.
  for (uint64_t f = 10; f < 10 + script.size(); ++f) {
    in.beginFrame(f);
    replayed.push_back(describe(in));
  }
  // Finger events were scaled to pixels when live, while the replay reads pixels straight from the
  // file. Both sides are printed with %g, so they must agree to six significant digits.
  EXPECT_EQ(replayed, live);
  std::filesystem::remove(path);
}

TEST(TouchReplay, InstallFeedsTheWorldsFramesAndRejectsABadFile) {
  auto dir = std::filesystem::temp_directory_path();
  std::string good = (dir / "input_test_good.replay").string(), bad = (dir / "input_test_bad.replay").string();
  std::string rec = (dir / "input_test_install.record").string();
  {
    std::FILE* f = std::fopen(good.c_str(), "w");
    std::fputs("2 0 began 50 60\n3 0 ended 50 60\n", f);
    std::fclose(f);
    f = std::fopen(bad.c_str(), "w");
    std::fputs("1 0 began 1 1\n2 0 hover 1 1\n", f);
    std::fclose(f);
  }
  Options o;
  o.replayPath = bad;
  std::string err;
  {
    // The rejected install gets a world of its own, so the one used below starts with nothing
    // installed and at its first frame.
    World w;
    EXPECT_FALSE(installInput(w, o, err));
    EXPECT_EQ(err, "--replay " + bad + ":2: unknown phase 'hover' (began, moved, stationary, ended, cancelled)");
  }
  o.replayPath = good;
  // Replaying and recording run together, so the file written here should hold the same two
  // records that were played.
  o.recordPath = rec;
  World w;
  bool hookRan = false;
  // Set before installInput, which needs the world's input hook for itself and so has to call this
  // one as well.
  w.onInput = [&] { hookRan = true; };
  ASSERT_TRUE(installInput(w, o, err)) << err;
  std::vector<std::string> seen;
  // The world's first frame is number 1, so the records for frames 2 and 3 appear in the second
  // and third entries.
  for (int i = 0; i < 4; ++i) {
    w.frame(0.016f);
    seen.push_back(describe(input()));
  }
  EXPECT_TRUE(hookRan);  // an existing hook is kept
  EXPECT_EQ(seen, (std::vector<std::string>{"", "0:began@50,60", "0:ended@50,60", ""}));
  // input() is shared by the whole process. It is reset before the file it was recording is read
  // back.
  input().reset();
  auto recorded = TouchReplay::load(rec, err);
  ASSERT_TRUE(recorded) << err;
  EXPECT_EQ(recorded->records().size(), 2u);
  // Events from the display reach the process input through the listener.
  dispatchEvent(plain(SDL_QUIT));
  int quits = 0;
  // Connected after the first quit event has been sent, so only the second one is counted.
  input().onQuit.connect([&] { ++quits; });
  dispatchEvent(plain(SDL_QUIT));
  EXPECT_EQ(quits, 1);
  // The handler refers to the local quits, while input() lives on after this test, so it must not
  // stay connected.
  input().onQuit.clear();
  for (auto& p : {good, bad, rec}) std::filesystem::remove(p);
}


TEST_F(InputTest, AKeyDownReachesItsSignalByNameOnceAndMakesNoTouch) {
  std::vector<std::string> keys;
  in.onKeyDown.connect([&](const std::string& k) { keys.push_back(k); });
  // The flag marks the repeated events that SDL sends while a key is held.
  auto key = [](SDL_Keycode code, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  };
  // The second F9 is such a repeat and must not raise the signal again. Keys never become touches,
  // so the frame stays empty.
  EXPECT_EQ(frame({key(SDLK_F9, false), key(SDLK_F9, true), key(SDLK_ESCAPE, false)}), "");
  EXPECT_EQ(keys, (std::vector<std::string>{"F9", "Escape"}));
}

}  // namespace
