/*
 * Adds an animated cut-out figure and two particle effects under spots given by the caller; a null
 * spot is logged and nothing is built. The figure is a tree of sprite parts driven by an Animator,
 * and FigureCheer on its top object turns taps and a timer into the "Happy" trigger. The burst
 * hides itself when it ends, and ShowAgain on the spot brings it back after a pause.
 */
#include "scenes/showcase_figure.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/particles.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace scenes {
namespace {

using eng::Color;
using eng::Object;
using eng::Vec3;

Object* part(eng::World& w, Object* parent, const char* name, Vec3 pos, const char* picture) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  // A null picture leaves a bare pivot, as for "Body", which carries all the parts without drawing
  // anything.
  if (picture) o->add<eng::SpriteRenderer>()->sprite = eng::assets().sprite(std::string("anim/figure/") + picture);
  return o;
}

// The camera that shows the object's layer (the one a tap on it is seen through).
eng::Camera* cameraFor(const Object& o) {
  // Takes the first match in root order, without comparing camera depths, and returns null if no
  // camera's mask has the bit of this layer.
  for (Object* root : o.world().roots())
    for (eng::Camera* c : root->getAllInChildren<eng::Camera>())
      if ((c->layerMask >> o.layer()) & 1u) return c;
  return nullptr;
}

// Cheers every few seconds, and at once when a finger lands on the figure.
class FigureCheer : public eng::Component {
 public:
  float period = 4;

 protected:
  // Half a period, so the first timed cheer comes after 2 s with the default instead of 4.
  void start() override { next_ = period * 0.5f; }
  void update() override {
    auto* anim = get<eng::Animator>();
    if (!anim) return;
    bool tapped = false;
    for (const eng::Touch& t : eng::input().touches()) {
      // Only the start of a touch counts, so a finger held down gives a single tap.
      if (t.phase != eng::TouchPhase::began) continue;
      eng::Camera* cam = cameraFor(object());
      // The camera depends on the object and not on the touch, so the remaining touches would fail
      // too; the timer below still runs.
      if (!cam) break;
      Vec3 p = cam->screenToWorld(t.position);
      // Checks every collider under the point, so another one overlapping the figure does not
      // swallow the tap.
      for (eng::BoxCollider2D* c : eng::physics::overlapPointAll(p.xy()))
        if (&c->object() == &object()) tapped = true;
    }
    next_ -= eng::time().dt();
    // Cheers start only from "Wave". If the timer runs out in another state, it stays below zero
    // and fires on the return to "Wave"; a tap in another state is lost, because tapped lasts for
    // one frame.
    if ((tapped || next_ <= 0) && anim->isState("Wave")) {
      anim->setTrigger("Happy");
      if (auto* src = get<eng::AudioSource>()) src->playOneShot(eng::audio().clip("click/click_03"), 0.6f);
      // Tapped and timed cheers both restart the full period, so a timed one never follows closely
      // on a tap.
      next_ = period;
    }
  }

 private:
  float next_ = 0;
};

// Shows its object again some time after the object's one-shot effect has hidden it.
class ShowAgain : public eng::Component {
 public:
  Object* effect = nullptr;
  float pause = 1.2f;

 protected:
  void update() override {
    if (!effect || effect->activeSelf()) {
      // Refilled on every frame while the effect is visible, so the pause is counted from the
      // moment it hides. With 0.5 s frames, 1.2 falls to 0.7, 0.2 and -0.3, and the third frame
      // shows it again.
      wait_ = pause;
      return;
    }
    wait_ -= eng::time().dt();
    if (wait_ <= 0) effect->setActive(true);
  }

 private:
  float wait_ = 0;
};

constexpr Color kAccents[] = {Color::rgb(0xFF5C93), Color::rgb(0x9B5CF0), Color::rgb(0x21C4A8),
                              Color::rgb(0xFFB21E), Color::rgb(0x3F8CFF)};

}  // namespace

void addShowcaseFigure(eng::World& w, Object* spot) {
  if (!spot) {
    eng::logError("showcase: no spot for the figure");
    return;
  }
  Object* fig = w.create("Figure", spot);
  Object* body = part(w, fig, "Body", {0, 0, 0}, nullptr);
  part(w, body, "LegL", {-0.065f, 0.28f, 0.02f}, "leg");
  part(w, body, "LegR", {0.065f, 0.28f, 0.02f}, "leg");
  // The head sits behind the dress so the neck tucks under the collar; the face is in front of the head.
  Object* head = part(w, body, "Head", {0, 0.58f, 0.01f}, "head");
  // The head's 0.01 and this -0.02 add up to -0.01, which puts the face in front of both the head
  // and the torso at 0.
  part(w, head, "Face", {0, 0, -0.02f}, "face");
  part(w, body, "Torso", {0, 0.18f, 0}, "torso");
  Object* armL = part(w, body, "ArmL", {-0.085f, 0.595f, -0.01f}, "arm_upper");
  part(w, armL, "ForearmL", {0, -0.14f, -0.001f}, "forearm");
  Object* armR = part(w, body, "ArmR", {0.085f, 0.595f, -0.01f}, "arm_upper");
  part(w, armR, "ForearmR", {0, -0.14f, -0.001f}, "forearm");
  // Comes after the last part, so the recursive call covers them all. The figure's own layer also
  // decides which camera cameraFor picks for taps.
  fig->setLayer(spot->layer(), true);

  auto* touch = fig->add<eng::BoxCollider2D>();
  touch->size = {0.42f, 1.0f};
  // Half the height as offset makes the box run from the feet at 0 up to 1. It sits on the figure
  // itself, the object FigureCheer compares hits with.
  touch->offset = {0, 0.5f};
  fig->add<eng::AudioSource>();

  auto* anim = fig->add<eng::Animator>();
  anim->spriteResolver = [](const std::string& name) { return eng::assets().sprite(name); };
  std::string err;
  auto def = eng::anim::library().controller("showcase_figure", &err);
  if (!def) eng::logError("showcase: figure controller: %s", err.c_str());
  anim->setController(def);
  fig->add<FigureCheer>();
}

void addShowcaseParticles(eng::World& w, Object* spot) {
  if (!spot) {
    eng::logError("showcase: no spot for the particles");
    return;
  }
  Object* fountain = w.create("Fountain", spot);
  auto* f = fountain->add<eng::ParticleSystem>();
  f->looping = true;
  f->duration = 2;
  f->emission.rateOverTime = 28;
  // At 28 dots per second living 1.3 to 1.8 s, roughly 36 to 50 are alive at once.
  f->startLifetime = {1.3f, 1.8f};
  f->startSpeed = {0.65f, 0.8f};
  f->startSize = {0.04f, 0.075f};
  f->shape.direction = {0, 1};
  f->shape.spread = 16;
  f->shape.radius = 0.02f;
  // At 0.65 to 0.8 units per second upwards, a dot peaks after about 0.7 to 0.9 s, so it falls
  // again before its life ends.
  f->gravity = {0, -0.9f, 0};
  f->startColors.assign(std::begin(kAccents), std::end(kAccents));
  f->sizeOverLifetime = eng::Curve{{0, 0.6f}, {0.2f, 1}, {1, 0.2f}};
  // Alpha starts and ends at 0, so dots neither pop in nor vanish abruptly.
  f->colorOverLifetime.keys = {{0, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  f->space = eng::SimulationSpace::world;

  Object* burst = w.create("Burst", spot);
  burst->transform().setLocalPosition({0, 0.28f, -0.01f});
  auto* b = burst->add<eng::ParticleSystem>();
  b->looping = false;
  b->duration = 0.3f;
  // No steady flow: the burst is 18 sparkles at once and 10 more after 0.15 s.
  b->emission.rateOverTime = 0;
  b->emission.bursts = {{0, 18}, {0.15f, 10}};
  b->startLifetime = {0.55f, 0.9f};
  b->startSpeed = {0.5f, 0.9f};
  b->startSize = {0.06f, 0.1f};
  b->startRotation = {0, 90};
  b->angularVelocity = {-180, 180};
  b->drag = 2.5f;
  b->startColors = {Color::rgb(0xFFFFFF), Color::rgb(0xFFE08A), Color::rgb(0xFFC2D9)};
  b->sizeOverLifetime = eng::Curve{{0, 1}, {1, 0.3f}};
  b->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  b->sprite = eng::assets().sprite("game/fx/sparkle");
  // ShowAgain relies on this: it waits for the burst to become inactive. The last sparkle is gone
  // by 0.15 + 0.9 = 1.05 s, and the 1.2 s pause follows.
  b->stopAction = eng::StopAction::hide;
  // Added to the spot and not to the burst, so the timer is not on the object being hidden.
  spot->add<ShowAgain>()->effect = burst;
  fountain->setLayer(spot->layer(), true);
  burst->setLayer(spot->layer(), true);
}

}  // namespace scenes
