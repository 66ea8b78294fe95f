/*
 * Checks the animator and the JSON loader behind it, from the text of a controller to the values
 * written on objects. The fixture builds a small object tree, controllers are parsed with their
 * clips found by name or written inline, and time is moved on by hand with step(), or by world
 * frames in one test. The checks look at the state reached, the triggers left set and what the
 * tracks wrote to transforms and renderers. The loader tests at the end need no world: they look
 * at error texts, curve shapes and the library's cache.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

namespace {

// Clips by name for the controllers below: a 1 s one-shot, a 2 s loop and a pose without length.
ClipPtr testClip(const std::string& name, std::string& err) {
  static std::map<std::string, std::string> texts = {
      {"raise", R"({"length": 1, "tracks": [
          {"path": "Arm", "property": "euler.z", "keys": [[0, 0], [1, 90]], "tangents": "linear"},
          {"path": "Arm/Hand", "property": "sprite", "keys": [[0, "open"], [0.5, "fist"]]}]})"},
      {"wave", R"({"length": 2, "loop": true, "tracks": [
          {"path": "Arm", "property": "position.x", "keys": [[0, 0], [1, 1], [2, 0]], "tangents": "linear"},
          {"path": "", "property": "color.a", "keys": [[0, 1], [2, 0.5]], "tangents": "linear"}]})"},
      {"rest", R"({"tracks": [{"path": "Arm", "property": "scale.y", "keys": [[0, 2]]}]})"},
  };
  auto it = texts.find(name);
  // The text set here ends up inside the loader's own message: BadFilesSayWhatIsWrong expects
  // "clip 'missing': no such clip".
  if (it == texts.end()) {
    err = "no such clip";
    return nullptr;
  }
  return anim::parseClip(it->second, name, err);
}

// Parses a controller that the test takes to be valid. EXPECT_TRUE does not stop the test, so
// after a parse error the loader's text is printed and a null pointer is returned.
ControllerPtr controller(const std::string& json, const std::string& name = "test") {
  std::string err;
  auto c = anim::parseController(json, name, testClip, err);
  EXPECT_TRUE(c) << err;
  return c;
}

// Raise moves on to Wave without a trigger, by reaching its end, while Wave needs both Stop and
// half its length. The "*" row applies from whichever state is current. Hold has no clip, so this
// also covers a state without one.
const char* kFigure = R"({
  "default": "Rest",
  "states": [{"name": "Rest", "clip": "rest"}, {"name": "Raise", "clip": "raise"}, {"name": "Wave", "clip": "wave"},
             {"name": "Hold"}],
  "transitions": [
    {"from": "Rest", "to": "Raise", "trigger": "Up"},
    {"from": "Raise", "to": "Wave", "exitTime": 1},
    {"from": "Wave", "to": "Hold", "trigger": "Stop", "exitTime": 0.5},
    {"from": "*", "to": "Rest", "trigger": "Reset"}
  ]})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Track paths start at the object that holds the animator: "" is Figure itself and "Arm/Hand"
    // its grandchild. Renaming an object here means changing the paths in testClip too.
    Object* root = w.create("Figure");
    arm = w.create("Arm", root);
    hand = w.create("Hand", arm);
    // The sprite track writes to this renderer, and the color.a track of Wave to the one on
    // Figure.
    hand->add<SpriteRenderer>();
    root->add<SpriteRenderer>();
    a = root->add<Animator>();
    for (const char* n : {"open", "fist"}) sprites[n] = std::make_shared<Sprite>();
    // count() comes first because operator[] would add an empty entry for an unknown name.
    a->spriteResolver = [this](const std::string& n) { return sprites.count(n) ? sprites[n] : nullptr; };
  }
  World w;
  Object *arm = nullptr, *hand = nullptr;
  Animator* a = nullptr;
  std::map<std::string, SpritePtr> sprites;
};

TEST_F(AnimatorTest, TriggerThenExitTimeWalkTheStates) {
  a->setController(controller(kFigure));
  EXPECT_EQ(a->stateName(), "Rest");
  EXPECT_EQ(arm->transform().localScale().y, 2);  // pose at time 0 is applied at once
  a->step(0.5f);
  EXPECT_TRUE(a->isState("Rest"));
  a->setTrigger("Up");
  // The step that takes the trigger enters Raise at time 0 and does not spend its own 0.25 s
  // there; the 1.2 s reached below are 0.5 + 0.7.
  a->step(0.25f);
  EXPECT_TRUE(a->isState("Raise"));
  EXPECT_FALSE(a->triggerSet("Up"));  // consumed
  a->step(0.5f);
  EXPECT_TRUE(a->isState("Raise"));
  a->step(0.7f);  // reaches 1.2 s of a 1 s clip: over into Wave, 0.2 s in
  EXPECT_TRUE(a->isState("Wave"));
  // The 0.2 s past the end of Raise carry over into Wave, and 0.2 of 2 s is 0.1.
  EXPECT_NEAR(a->normalizedTime(), 0.1f, 1e-5f);
  // Stop needs the trigger and half the clip.
  a->setTrigger("Stop");
  // 0.2 + 0.5 is 0.7 s, or 0.35 of the clip, short of the exit time 0.5. The next step reaches 1.1
  // s, or 0.55, and the trigger that stayed set takes effect.
  a->step(0.5f);
  EXPECT_TRUE(a->isState("Wave"));
  a->step(0.4f);
  EXPECT_TRUE(a->isState("Hold"));
}

TEST_F(AnimatorTest, AnyStateTransitionSkipsItsOwnTargetUnlessSelf) {
  a->setController(controller(kFigure));
  a->setTrigger("Reset");
  a->step(0.1f);
  EXPECT_TRUE(a->isState("Rest"));
  EXPECT_TRUE(a->triggerSet("Reset"));  // not taken, so it stays set
  a->resetTrigger("Reset");
  EXPECT_FALSE(a->triggerSet("Reset"));
  a->setController(controller(R"({"states": [{"name": "A", "clip": "raise"}],
      "transitions": [{"from": "*", "to": "A", "trigger": "Go", "self": true}]})"));
  // Moves A to 0.6 s first, so that a time of 0 after the trigger shows a restart.
  a->step(0.6f);
  a->setTrigger("Go");
  a->step(0.1f);
  EXPECT_NEAR(a->normalizedTime(), 0, 1e-6f);  // restarted
}

TEST_F(AnimatorTest, TracksWriteTheirValuesAtTheClipTime) {
  a->setController(controller(kFigure));
  ASSERT_TRUE(a->play("Raise"));
  auto* handR = hand->get<SpriteRenderer>();
  // 90 degrees over 1 s give 22.5 at 0.25 s and 67.5 at 0.75 s. The sprite does not blend: "open"
  // holds until the key at 0.5 s.
  a->step(0.25f);
  EXPECT_NEAR(arm->transform().localEuler().z, 22.5f, 1e-3f);
  EXPECT_EQ(handR->sprite, sprites["open"]);
  a->step(0.5f);
  EXPECT_NEAR(arm->transform().localEuler().z, 67.5f, 1e-3f);
  EXPECT_EQ(handR->sprite, sprites["fist"]);
  // The third argument is a fraction of the clip's length, and play() writes the pose itself,
  // without a step. Alpha falls by 0.5 over 2 s, so at 0.5 s it is 1 - 0.125 = 0.875.
  ASSERT_TRUE(a->play("Wave", 0, 0.25f));  // 0.5 s into the 2 s loop
  EXPECT_NEAR(arm->transform().localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(a->get<SpriteRenderer>()->color.a, 0.875f, 1e-4f);
  EXPECT_FALSE(a->play("Nowhere"));
}

TEST_F(AnimatorTest, LoopingClipRepeatsAndStaysInItsState) {
  a->setController(controller(kFigure));
  a->play("Wave");
  std::vector<float> first, second;
  // Eight steps of 0.25 s make one 2 s loop, so both rounds sample the same clip times.
  for (int i = 0; i < 8; ++i) {
    a->step(0.25f);
    first.push_back(arm->transform().localPosition().x);
  }
  for (int i = 0; i < 8; ++i) {
    a->step(0.25f);
    second.push_back(arm->transform().localPosition().x);
  }
  EXPECT_TRUE(a->isState("Wave"));
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(first[i], second[i], 1e-4f) << i;
  EXPECT_NEAR(first[3], 1, 1e-4f);  // the peak at 1 s
  // Normalized time counts on past 1 in a loop: 4 s of a 2 s clip is 2.
  EXPECT_NEAR(a->normalizedTime(), 2, 1e-4f);
}

TEST_F(AnimatorTest, SwappingTheControllerRestartsAndClearsTriggers) {
  a->setController(controller(kFigure));
  a->setTrigger("Up");
  a->step(0.1f);
  // Raise has no row for Stop, so the trigger is still set at the swap. The new controller does
  // have one from W, and a trigger that survived would move it to R in the next step.
  a->setTrigger("Stop");
  auto other = controller(R"({"default": "W", "states": [{"name": "R", "clip": "rest"}, {"name": "W", "clip": "wave"}],
      "transitions": [{"from": "W", "to": "R", "trigger": "Stop"}]})");
  a->setController(other);
  EXPECT_EQ(a->controller(), other);
  EXPECT_EQ(a->stateName(), "W");
  EXPECT_FALSE(a->triggerSet("Stop"));
  a->step(0.1f);
  EXPECT_TRUE(a->isState("W"));
  a->setController(nullptr);
  EXPECT_EQ(a->stateName(), "");
  a->step(0.1f);  // nothing to do, nothing breaks
}

TEST_F(AnimatorTest, RunsOnFrameTimeAndRestartsWhenReactivated) {
  w.setFixedDt(0.25f);
  a->setController(controller(kFigure));
  a->setTrigger("Up");
  w.frame(0);
  EXPECT_TRUE(a->isState("Raise"));
  a->object().setActive(false);
  w.frame(0);
  EXPECT_TRUE(a->isState("Raise"));  // no updates while inactive
  a->object().setActive(true);
  // Activation alone brings back the default state, before another frame runs.
  EXPECT_TRUE(a->isState("Rest"));
}

TEST_F(AnimatorTest, SecondLayerOverridesTheFirstAndMissingObjectsAreReportedOnce) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::error) errors.push_back(s);
  });
  a->setController(controller(R"({"layers": [
      {"name": "Base", "states": [{"name": "Wave", "clip": "wave"}]},
      {"name": "Over", "states": [{"name": "Pin", "clip": {"tracks": [
          {"path": "Arm", "property": "position.x", "keys": [[0, 7]]},
          {"path": "Ghost", "property": "position.x", "keys": [[0, 1]]}]}}]}]})"));
  a->step(0.5f);
  a->step(0.5f);
  // The sink writes into the local vector, so it has to be taken off before that goes out of
  // scope.
  setLogSink({});
  EXPECT_EQ(a->stateName(1), "Pin");
  // Base alone would put x at 1 after 1 s; the 7 shows that the later layer has the last word.
  EXPECT_EQ(arm->transform().localPosition().x, 7);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Ghost"), std::string::npos);
}

TEST(AnimLoader, BadFilesSayWhatIsWrong) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {"{", "controller c: not valid JSON"},
      {R"({"states": []})", "controller c: states must be a non-empty list"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "controller c: state 2: state 'A' is defined twice"},
      {R"({"default": "B", "states": [{"name": "A"}]})", "controller c: default state 'B' is not a state"},
      {R"({"states": [{"name": "A", "clip": "missing"}]})", "controller c: state 1: clip 'missing': no such clip"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "trigger": "t"}]})",
       "controller c: transition 1: to 'Z' is not a state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
       "controller c: transition 1: needs a trigger or an exitTime"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "rotation", "keys": [[0, 1]]}]}}]})",
       "clip A: track 1: unknown property 'rotation'"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "scale.x", "keys": [[0]]}]}}]})",
       "clip A: track 1: key 1: expected [time, value]"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "sprite", "keys": [[0, 3]]}]}}]})",
       "clip A: track 1: key 1: sprite name: expected a text"},
      {R"({"layers": [{"states": [{"name": "A"}]}, {"states": 5}]})", "controller c: layer 2: states must be"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(anim::parseController(c.json, "c", testClip, err)) << c.json;
    // rfind from position 0 matches at the start of the text only, so each expected text is a
    // prefix and the rest of the message may differ. Numbers in the messages count from 1, and an
    // inline clip is reported under its state's name.
    EXPECT_EQ(err.rfind(c.expected, 0), 0u) << "got: " << err;
  }
}

TEST(AnimLoader, TangentModesShapeTheCurve) {
  std::string err;
  auto clip = anim::parseClip(R"({"tracks": [
      {"property": "position.x", "keys": [[0, 0], [1, 1], [2, 0]]},
      {"property": "position.x", "keys": [[0, 0], [1, 1], [2, 0]], "tangents": "linear"},
      {"property": "position.x", "keys": [[0, 0], [1, 1], [2, 3]], "tangents": "smooth"}]})",
                              "c", err);
  ASSERT_TRUE(clip) << err;
  // The text gives no length, so it comes from the last key, at 2 s.
  EXPECT_EQ(clip->length, 2);
  EXPECT_FALSE(clip->loop);
  // Without "tangents" the curve is flat at its keys: 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125.
  EXPECT_NEAR(clip->tracks[0].curve.evaluate(0.25f), 0.15625f, 1e-5f);  // eased
  EXPECT_NEAR(clip->tracks[1].curve.evaluate(0.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(clip->tracks[1].curve.evaluate(1.5f), 0.5f, 1e-5f);
  // The smooth slope at the middle key follows from its neighbours: (3 - 0) / (2 - 0) = 1.5.
  EXPECT_NEAR(clip->tracks[2].curve.keys()[1].outTangent, 1.5f, 1e-5f);
}

TEST(AnimLoader, ShippedShowcaseFilesLoad) {
  anim::Library lib(NS_SOURCE_DIR "/assets/anim");
  std::string err;
  auto c = lib.controller("showcase_figure", &err);
  ASSERT_TRUE(c) << err;
  EXPECT_EQ(lib.controller("showcase_figure"), c);  // read once
  EXPECT_GE(c->layers[0].findState("Wave"), 0);
  EXPECT_FALSE(lib.controller("no_such_controller", &err));
  EXPECT_NE(err.find("cannot read"), std::string::npos);
}

}  // namespace
