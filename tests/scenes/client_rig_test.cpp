// The client rigs and the start level's art as the level's code relies on them: every client builds
// with every picture, its controllers answer every trigger and settle in "Put_Hands", the clips name only
// parts and pictures that exist, and the hands rest on the table. The last case renders the start screen
// with each client and the hands with nails to build/*.png for looking at.
#include "scenes/client_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/hand_layout.h"
#include "tests/support/headless_screen.h"

using namespace eng;

namespace {

const char* const kTriggers[] = {"Idle", "Walk", "Happy_0", "Happy_1", "Happy_2", "Happy_3", "Put_Hand", "Up_Hand"};

class ClientRigTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(screen.open()) << screen.error; }
  void TearDown() override {
    errors.fail();
    assets().clear();
  }
  testsupport::HeadlessScreen screen{320, 180};
  testsupport::ErrorLines errors;
};

// Steps the animator in frames of 1/60 s until its state is `state` or `limit` seconds have passed;
// returns the time it took, or a negative number.
float stepUntil(Animator* a, const std::string& state, float limit) {
  const float dt = 1.0f / 60;
  for (float t = 0; t <= limit; t += dt) {
    a->step(dt);
    if (a->isState(state)) return t + dt;
  }
  return -1;
}

// Lowest and highest world y of the object's sprite (with its children's when `children`).
std::pair<float, float> spriteSpanY(Object* o, bool children = true) {
  float lo = 1e9f, hi = -1e9f;
  std::vector<SpriteRenderer*> rs =
      children ? o->getAllInChildren<SpriteRenderer>() : std::vector{o->get<SpriteRenderer>()};
  for (auto* r : rs) {
    Vec3 c[4];
    r->worldCorners(c);
    for (const Vec3& p : c) {
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
  }
  return {lo, hi};
}

}  // namespace

TEST_F(ClientRigTest, EveryClientBuildsWithEveryPicture) {
  ASSERT_EQ(scenes::clientCount(), 4);
  World w;
  Object* level = w.create("Level");
  for (int c = 0; c < scenes::clientCount(); ++c) {
    SCOPED_TRACE(c);
    scenes::ClientRig rig = scenes::buildClientRig(w, level, c);
    ASSERT_TRUE(rig.root && rig.anim);
    EXPECT_EQ(rig.root->parent(), level);
    EXPECT_EQ(rig.controllerOn, "client_" + std::to_string(c));
    EXPECT_EQ(rig.controllerOff, "client_" + std::to_string(c) + "_off");
    ASSERT_TRUE(rig.anim->controller());
    EXPECT_EQ(rig.anim->controller()->name, rig.controllerOn);
    EXPECT_TRUE(rig.anim->isState("Idle"));
    for (const char* p : {"Body/Torso", "Body/Head", "Body/Head/Face", "Body/Head/HairBack", "Body/Head/HairFront",
                          "Body/ArmL", "Body/ArmL/ForearmL", "Body/ArmL/ForearmL/HandL", "Body/ArmR",
                          "Body/ArmR/ForearmR", "Body/ArmR/ForearmR/HandR"}) {
      Object* o = rig.root->findChild(p);
      ASSERT_TRUE(o) << p;
      auto* r = o->get<SpriteRenderer>();
      EXPECT_TRUE(r && r->sprite) << p;
    }
    EXPECT_GT(rig.bodySize.x, 0.3f);
    EXPECT_GT(rig.bodySize.y, 0.9f);
  }
}

TEST_F(ClientRigTest, ClientsOutsideTheRangeBuildNothing) {
  World w;
  testsupport::ErrorLines expected("client rig");
  for (int c : {-1, 4}) {
    scenes::ClientRig rig = scenes::buildClientRig(w, nullptr, c);
    EXPECT_FALSE(rig.root);
    EXPECT_FALSE(rig.anim);
  }
  EXPECT_EQ(expected.lines.size(), 2u);
  EXPECT_TRUE(w.roots().empty());
}

// Every trigger works from any state, the one-shots among them included.
TEST_F(ClientRigTest, EveryTriggerEntersItsStateFromAnyState) {
  World w;
  for (int c = 0; c < scenes::clientCount(); ++c) {
    scenes::ClientRig rig = scenes::buildClientRig(w, nullptr, c);
    ASSERT_TRUE(rig.anim && rig.anim->controller());
    for (const char* from : {"Idle", "Walk", "Happy_2", "Put_Hands", "Up_Hand"}) {
      for (const char* trigger : kTriggers) {
        SCOPED_TRACE(std::to_string(c) + " " + from + " -> " + trigger);
        ASSERT_TRUE(rig.anim->play(from, 0, 0.3f));
        rig.anim->setTrigger(trigger);
        rig.anim->step(1.0f / 60);
        EXPECT_TRUE(rig.anim->isState(trigger)) << rig.anim->stateName();
        EXPECT_FALSE(rig.anim->triggerSet(trigger));
      }
    }
  }
}

TEST_F(ClientRigTest, OneShotsSettleInTheirNextState) {
  struct Case {
    const char* trigger;
    const char* settles;
    float within;  // seconds
  };
  const Case cases[] = {{"Put_Hand", "Put_Hands", 2}, {"Happy_0", "Put_Hands", 2}, {"Happy_1", "Put_Hands", 2},
                        {"Happy_2", "Put_Hands", 2},  {"Happy_3", "Put_Hands", 2}, {"Up_Hand", "Idle", 1}};
  World w;
  for (int c = 0; c < scenes::clientCount(); ++c) {
    scenes::ClientRig rig = scenes::buildClientRig(w, nullptr, c);
    ASSERT_TRUE(rig.anim && rig.anim->controller());
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(c) + " " + k.trigger);
      rig.anim->play("Walk");
      rig.anim->setTrigger(k.trigger);
      float t = stepUntil(rig.anim, k.settles, k.within);
      EXPECT_GT(t, 0) << "still in " << rig.anim->stateName();
      // The code waits 0.4 s before it looks for "Put_Hands"; the state it settles in then holds.
      for (int i = 0; i < 300; ++i) rig.anim->step(1.0f / 60);
      EXPECT_TRUE(rig.anim->isState(k.settles)) << rig.anim->stateName();
    }
  }
}

TEST_F(ClientRigTest, OffStageControllerHoldsOneStillPose) {
  World w;
  for (int c = 0; c < scenes::clientCount(); ++c) {
    SCOPED_TRACE(c);
    scenes::ClientRig rig = scenes::buildClientRig(w, nullptr, c);
    std::string err;
    auto off = anim::library().controller(rig.controllerOff, &err);
    ASSERT_TRUE(off) << err;
    rig.anim->setController(off);
    rig.anim->step(0.1f);
    EXPECT_TRUE(rig.anim->isState("Idle"));
    Object* hand = rig.root->findChild("Body/ArmL/ForearmL/HandL");
    ASSERT_TRUE(hand);
    Vec3 before = hand->transform().position();
    for (int i = 0; i < 90; ++i) rig.anim->step(1.0f / 30);
    Vec3 after = hand->transform().position();
    EXPECT_NEAR(before.x, after.x, 1e-5f);
    EXPECT_NEAR(before.y, after.y, 1e-5f);
  }
}

// Transitions snap, so a state that leaves a part unkeyed would keep the previous state's pose on it:
// every clip of a controller keys the same parts and properties, and only parts and pictures that exist.
TEST_F(ClientRigTest, ClipsKeyEveryPartTheyShareAndNameOnlyWhatExists) {
  World w;
  for (int c = 0; c < scenes::clientCount(); ++c) {
    scenes::ClientRig rig = scenes::buildClientRig(w, nullptr, c);
    std::set<std::pair<std::string, int>> first;
    for (const std::string& name : {rig.controllerOn, rig.controllerOff}) {
      auto def = anim::library().controller(name);
      ASSERT_TRUE(def) << name;
      for (const AnimState& s : def->layers.at(0).states) {
        SCOPED_TRACE(name + " " + s.name);
        ASSERT_TRUE(s.clip);
        std::set<std::pair<std::string, int>> channels;
        for (const AnimTrack& t : s.clip->tracks) {
          channels.insert({t.path, int(t.property)});
          Object* target = t.path.empty() ? rig.root : rig.root->findChild(t.path);
          EXPECT_TRUE(target) << t.path;
          if (t.property != AnimProperty::sprite) continue;
          EXPECT_TRUE(target && target->get<SpriteRenderer>()) << t.path;
          for (const SpriteKey& k : t.sprites) EXPECT_TRUE(assets().sprite(k.name)) << k.name;
        }
        if (first.empty()) first = channels;
        EXPECT_EQ(channels, first);
      }
    }
  }
}

// With the root at kClientStandY: the head's top near y 0.62, and in "Put_Hands" the hands on the table
// top, in front of the body.
TEST_F(ClientRigTest, StandsBehindTheTableAndRestsItsHandsOnIt) {
  World w;
  for (int c = 0; c < scenes::clientCount(); ++c) {
    SCOPED_TRACE(c);
    scenes::ClientRig rig = scenes::buildClientRig(w, nullptr, c);
    rig.root->transform().setLocalPosition({0, scenes::kClientStandY, 0});
    rig.anim->play("Idle");
    rig.anim->applyPose();
    auto head = spriteSpanY(rig.root->findChild("Body/Head"), false);
    EXPECT_NEAR(head.second, 0.62f, 0.04f);
    EXPECT_GT(head.first, -0.02f);

    rig.anim->setTrigger("Put_Hand");
    ASSERT_GT(stepUntil(rig.anim, "Put_Hands", 2), 0);
    rig.anim->step(0.5f);
    float torsoZ = rig.root->findChild("Body/Torso")->transform().position().z;
    for (const char* hand : {"Body/ArmL/ForearmL/HandL", "Body/ArmR/ForearmR/HandR"}) {
      SCOPED_TRACE(hand);
      Object* h = rig.root->findChild(hand);
      auto span = spriteSpanY(h);
      EXPECT_LT(span.first, scenes::kTableTopY);           // fingertips on the table top
      EXPECT_GT(span.first, scenes::kTableTopY - 0.16f);   // not below its front edge
      EXPECT_LT(span.second, scenes::kTableTopY + 0.25f);  // the hand lies, it is not raised
      EXPECT_LT(h->transform().position().z, torsoZ);
      EXPECT_LT(std::fabs(h->transform().position().x), 0.3f);
    }
  }
}

// The same nail places fit every hand: the skin of a finger lies under each nail's base across its
// width, on every client's hand and enlarged finger (the pictures' pixels, not the tables they came from).
TEST_F(ClientRigTest, NailPlacesSitOnTheFingersOfEveryHand) {
  SpritePtr round = assets().sprite("game/nails/nail_0");
  ASSERT_TRUE(round);
  const float nailW = round->size().x, nailH = round->size().y;
  for (int c = 0; c < scenes::clientCount(); ++c) {
    for (const char* kind : {"hand", "finger"}) {
      SCOPED_TRACE(std::string(kind) + " " + std::to_string(c));
      SpritePtr pic = assets().sprite(std::string("game/hand/") + kind + "_" + std::to_string(c));
      ASSERT_TRUE(pic && pic->texture);
      // Picture-local units (pivot at 0,0, y up) to a texture pixel; row 0 is the bottom one.
      auto at = [&](Vec2 p) {
        int px = int(pic->rect.x + pic->pivot.x * pic->rect.w + p.x * pic->pixelsPerUnit);
        int py = int(pic->rect.y + pic->pivot.y * pic->rect.h + p.y * pic->pixelsPerUnit);
        return pic->texture->getPixel(px, py);
      };
      const bool hand = std::string(kind) == "hand";
      Color32 skin = at(hand ? Vec2{0.0f, 0.62f} : Vec2{0.0f, 1.2f});
      ASSERT_EQ(skin.a, 255);
      if (hand) {
        EXPECT_NE(at({0.0f, 0.1f}), skin);  // the cuff at the wrist
      }
      std::vector<scenes::NailPlace> places(std::begin(scenes::kHandNails), std::end(scenes::kHandNails));
      if (!hand) places = {scenes::kFingerNail};
      for (size_t f = 0; f < places.size(); ++f) {
        SCOPED_TRACE(f);
        const scenes::NailPlace& n = places[f];
        float a = n.rotation * 3.14159265f / 180;
        Vec2 up{-std::sin(a), std::cos(a)}, side{std::cos(a), std::sin(a)};
        for (float along : {0.08f, 0.4f}) {
          for (float across : {-0.4f, 0.0f, 0.4f}) {
            Vec2 p{n.pos.x + (up.x * along * nailH + side.x * across * nailW) * n.scale,
                   n.pos.y + (up.y * along * nailH + side.y * across * nailW) * n.scale};
            Color32 got = at(p);
            EXPECT_EQ(got.a, 255) << along << " " << across;
            EXPECT_LT(std::abs(got.r - skin.r) + std::abs(got.g - skin.g) + std::abs(got.b - skin.b), 90)
                << along << " " << across;
          }
        }
      }
    }
  }
}

// Each shape's base keeps the colour layer's pixel grid, its shine covers the same area, and on the
// enlarged finger the nail's tip rests on the screen with the finger's bottom below it.
TEST_F(ClientRigTest, EveryNailShapeFitsTheColourLayerAndTheScreen) {
  for (int s = 0; s < 9; ++s) {
    SCOPED_TRACE(s);
    SpritePtr base = assets().sprite("game/nails/nail_" + std::to_string(s));
    SpritePtr shine = assets().sprite("game/nails/nail_" + std::to_string(s) + "_shine");
    ASSERT_TRUE(base && shine);
    ASSERT_TRUE(assets().sprite("game/nails/nail_" + std::to_string(s) + "_icon"));
    EXPECT_EQ(base->rect.w, 288);
    EXPECT_NEAR(base->pixelsPerUnit, 640, 0.01f);
    EXPECT_NEAR(shine->size().x, base->size().x, 0.01f);
    EXPECT_NEAR(shine->size().y, base->size().y, 0.01f);
    float k = scenes::kShapeFingerScale[s], y = scenes::kShapeFingerPosY[s];
    float nailTop = y + k * (scenes::kFingerNail.pos.y + base->size().y * scenes::kFingerNail.scale);
    EXPECT_LT(y, -1.0f);
    EXPECT_GT(k, 0.5f);
    EXPECT_LT(nailTop, 0.95f);
    EXPECT_GT(nailTop, 0.5f);
  }
}

// Nothing is cut off: every part, hand and small picture keeps a transparent border inside its canvas
// (the hand pictures and fingers only at the sides and the top; their bottom is under the screen's edge).
TEST_F(ClientRigTest, NoPictureIsCutOffAtItsEdges) {
  struct Case {
    std::string name;
    bool bottom;  // the bottom row must be clear too
  };
  std::vector<Case> cases;
  const char* parts[] = {"head",   "face",        "face_blink",  "face_happy",  "hair_back",  "hair_front",
                         "torso",  "arm_l",       "arm_r",       "forearm_l",   "forearm_r",  "hand_l",
                         "hand_r", "hand_flat_l", "hand_flat_r", "hand_open_l", "hand_open_r"};
  for (int c = 0; c < scenes::clientCount(); ++c) {
    for (const char* p : parts) cases.push_back({"anim/client_" + std::to_string(c) + "/" + p, true});
    cases.push_back({"game/hand/hand_" + std::to_string(c), false});
    cases.push_back({"game/hand/finger_" + std::to_string(c), false});
  }
  for (int s = 0; s < 9; ++s)
    for (const char* sfx : {"", "_shine", "_icon"})
      cases.push_back({"game/nails/nail_" + std::to_string(s) + sfx, true});
  for (const char* p : {"cloud_0", "cloud_1", "cloud_2", "sun", "sun_ray", "plant", "bottles", "towels", "vase"})
    cases.push_back({std::string("game/start/") + p, true});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SpritePtr sp = assets().sprite(k.name);
    ASSERT_TRUE(sp && sp->texture);
    const IntRect& r = sp->rect;
    int worst = 0;
    for (int x = r.x; x < r.x + r.w; ++x) {
      worst = std::max(worst, int(sp->texture->getPixel(x, r.y + r.h - 1).a));
      if (k.bottom) worst = std::max(worst, int(sp->texture->getPixel(x, r.y).a));
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
      worst = std::max(worst, int(sp->texture->getPixel(r.x, y).a));
      worst = std::max(worst, int(sp->texture->getPixel(r.x + r.w - 1, y).a));
    }
    EXPECT_LT(worst, 24);
  }
}

namespace {

Object* spriteAt(World& w, Object* parent, const char* name, const std::string& picture, Vec3 pos, float rot = 0,
                 float scale = 1) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalEuler({0, 0, rot});
  o->transform().setLocalScale({scale, scale, 1});
  if (!picture.empty()) o->add<SpriteRenderer>()->sprite = assets().sprite(picture);
  return o;
}

// The start level's art put together as its authored places say (the level's code does the same with
// moving clouds and sun), with a camera showing y -1..1.
Object* buildStartArt(World& w) {
  Object* cam = w.create("Camera");
  cam->transform().setLocalPosition({0, 0, -10});
  auto* c = cam->add<Camera>();
  c->orthoSize = 1;
  c->background = Color::rgb(0x000000);
  Object* level = w.create("Level");
  Object* sky = spriteAt(w, level, "Sky", "game/start/sky", scenes::kSkyPos);
  const float cloudX[] = {-1.3f, 0.2f, 1.5f}, cloudY[] = {0.62f, 0.3f, 0.52f};
  for (int i = 0; i < 3; ++i)
    spriteAt(w, sky, "Cloud", "game/start/cloud_" + std::to_string(i), {cloudX[i], cloudY[i], -0.1f + 0.01f * i});
  Object* sun = spriteAt(w, sky, "Sun", "game/start/sun", scenes::kSunPos, -12, 1.12f);
  for (int i = 0; i < scenes::kSunRays; ++i) {
    Object* turn = spriteAt(w, sun, "Turn", "", {0, 0, 0.005f}, 360.0f * i / scenes::kSunRays);
    spriteAt(w, turn, "Ray", "game/start/sun_ray", {0, 0.12f, 0});
  }
  spriteAt(w, level, "Front", "game/start/front", scenes::kFrontPos);
  spriteAt(w, level, "Table", "game/start/table", scenes::kTablePos);
  for (const scenes::StartDecor& d : scenes::kStartDecor) spriteAt(w, level, "Decor", d.sprite, d.pos);
  return level;
}

}  // namespace

// Renders the start screen with each client at three screen shapes, all clients in their moves side by
// side, and the hands and fingers with nails, to build/start_*.png. The art must cover the whole screen.
TEST(ClientRigPictures, RenderTheStartScreenEveryClientAndTheHands) {
  struct Case {
    int width, height;
  };
  const Case sizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
  const std::string out = std::string(NS_BINARY_DIR) + "/start_";
  testsupport::ErrorLines errors;
  for (const Case& k : sizes) {
    testsupport::HeadlessScreen screen(k.width, k.height);
    ASSERT_TRUE(screen.open()) << screen.error;
    assets().setScreenScale(0);  // rasterise for this screen
    const std::string size = std::to_string(k.width) + "x" + std::to_string(k.height);
    for (int c = 0; c < scenes::clientCount(); ++c) {
      if (k.width != 1280 && c != (k.width == 1024 ? 1 : 3)) continue;
      World w;
      Object* level = buildStartArt(w);
      scenes::ClientRig rig = scenes::buildClientRig(w, level, c);
      rig.root->transform().setLocalPosition({0, scenes::kClientStandY, -0.9f});
      rig.anim->setTrigger("Put_Hand");
      screen.display.attach(w);
      for (int i = 0; i < 60; ++i) w.frame(1.0f / 30);
      auto shot = screen.display.readScreen();
      ASSERT_TRUE(shot);
      shot->savePng(out + "client_" + std::to_string(c) + "_" + size + ".png");
      for (auto [x, y] : {std::pair{0, 0},
                          {k.width - 1, 0},
                          {0, k.height - 1},
                          {k.width - 1, k.height - 1},
                          {k.width / 2, 0},
                          {0, k.height / 2},
                          {k.width - 1, k.height / 2}})
        EXPECT_GT(shot->getPixel(x, y).r, 40) << size << " " << x << "," << y;
    }
    if (k.width == 1280) {
      // Close-ups of each client, a pair of states side by side, rasterised for the zoom.
      assets().clear();
      assets().setScreenScale(k.height / 200.0f * 1.7f);
      for (int c = 0; c < scenes::clientCount(); ++c) {
        World w;
        Object* level = buildStartArt(w);
        w.find("Camera")->get<Camera>()->orthoSize = 0.6f;
        w.find("Camera")->transform().setLocalPosition({0, 0.02f, -10});
        const char* states[] = {"Happy_1", "Put_Hands"};
        for (int i = 0; i < 2; ++i) {
          scenes::ClientRig rig = scenes::buildClientRig(w, level, c);
          rig.root->transform().setLocalPosition({-0.33f + 0.66f * i, -0.62f, -0.9f});
          rig.anim->play(states[i], 0, i ? 0.66f : 0.35f);  // Put_Hands blinks at 0.65
          rig.anim->applyPose();
        }
        screen.display.attach(w);
        w.frame(1.0f / 1000);
        auto shot = screen.display.readScreen();
        ASSERT_TRUE(shot);
        shot->savePng(out + "closeup_" + std::to_string(c) + ".png");
      }
      assets().clear();
    }
    if (k.width == 2520) {
      // Every client in its moves, in columns: the happy moves, then walking, idling and the hands.
      const char* states[2][4] = {{"Happy_0", "Happy_1", "Happy_2", "Happy_3"},
                                  {"Walk", "Idle", "Put_Hand", "Up_Hand"}};
      for (int row = 0; row < 2; ++row) {
        for (float at : {0.3f, 0.6f}) {
          World w;
          Object* level = buildStartArt(w);
          for (int col = 0; col < 4; ++col) {
            scenes::ClientRig rig = scenes::buildClientRig(w, level, (col + row) % 4);
            rig.root->transform().setLocalPosition({-1.65f + col * 1.1f, scenes::kClientStandY, -0.9f});
            rig.anim->play(states[row][col], 0, at);
            rig.anim->applyPose();
          }
          screen.display.attach(w);
          w.frame(1.0f / 1000);
          auto shot = screen.display.readScreen();
          ASSERT_TRUE(shot);
          shot->savePng(out + "moves_" + std::to_string(row) + "_" + std::to_string(int(at * 10)) + ".png");
        }
      }

      // Hands with nails of every shape, and the enlarged fingers.
      World h;
      Object* cam = h.create("Camera");
      cam->transform().setLocalPosition({0, 0, -10});
      auto* camera = cam->add<Camera>();
      camera->background = Color::rgb(0xE4F1FD);
      const Color polish[] = {Color::rgb(0xFF5C93), Color::rgb(0x9B5CF0), Color::rgb(0x21C4A8), Color::rgb(0xFFB21E),
                              Color::rgb(0x3F8CFF)};
      for (int c = 0; c < 4; ++c) {
        float x = -1.85f + c * 0.95f;
        Object* root = spriteAt(h, nullptr, "HandSpot", "", {x, -1.0f, 0}, 0, 0.55f);
        spriteAt(h, root, "Shadow", "game/hand/hand_shadow", {0.06f, -0.03f, 0.02f});
        spriteAt(h, root, "Hand", "game/hand/hand_" + std::to_string(c), {0, 0, 0});
        for (int f = 0; f < 5; ++f) {
          const scenes::NailPlace& n = scenes::kHandNails[f];
          int shape = (c * 5 + f) % 9;
          Object* nail = spriteAt(h, root, "Nail", "game/nails/nail_" + std::to_string(shape),
                                  {n.pos.x, n.pos.y, -0.01f}, n.rotation, n.scale);
          nail->get<SpriteRenderer>()->color = polish[(c + f) % 5];
          spriteAt(h, nail, "Shine", "game/nails/nail_" + std::to_string(shape) + "_shine", {0, 0, -0.001f});
        }
      }
      for (int s = 0; s < 9; ++s) {
        float k = scenes::kShapeFingerScale[s] * 0.5f;
        Object* root =
            spriteAt(h, nullptr, "FingerSpot", "", {1.35f + (s % 5) * 0.22f, s < 5 ? 0.05f : -0.95f, 0}, 0, k * 0.5f);
        spriteAt(h, root, "Shadow", "game/hand/finger_shadow", {0.05f, -0.02f, 0.02f});
        spriteAt(h, root, "Finger", "game/hand/finger_" + std::to_string(s % 4), {0, 0, 0});
        const scenes::NailPlace& n = scenes::kFingerNail;
        Object* nail = spriteAt(h, root, "Nail", "game/nails/nail_" + std::to_string(s), {n.pos.x, n.pos.y, -0.01f},
                                n.rotation, n.scale);
        nail->get<SpriteRenderer>()->color = polish[s % 5];
        spriteAt(h, nail, "Shine", "game/nails/nail_" + std::to_string(s) + "_shine", {0, 0, -0.001f});
      }
      for (int s = 0; s < 9; ++s)
        spriteAt(h, nullptr, "Icon", "game/nails/nail_" + std::to_string(s) + "_icon", {-2.1f + s * 0.34f, 0.85f, 0});
      screen.display.attach(h);
      h.frame(1.0f / 30);
      auto hands = screen.display.readScreen();
      ASSERT_TRUE(hands);
      hands->savePng(out + "hands.png");
    }
    assets().clear();
  }
  errors.fail();
}
