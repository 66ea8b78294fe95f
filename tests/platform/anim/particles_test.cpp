/*
 * Checks the particle system by its counts, the values of its particles and the quads it draws.
 * The fixture makes a system that emits nothing by itself; a test adds bursts, a rate or a direct
 * emit() and moves time with simulate(), or with world frames where hiding and showing the object
 * matter. Particles made during a step are still at age 0 when it ends, and the lifetimes expected
 * below build on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/particles.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

using namespace eng;

namespace {

class Particles : public ::testing::Test {
 protected:
  // A system that emits only what a test asks for.
  ParticleSystem* system(bool looping = false) {
    Object* o = w.create("fx");
    auto* p = o->add<ParticleSystem>();
    p->looping = looping;
    p->emission.rateOverTime = 0;
    // Longer than the time simulated in the tests that keep it, so their counts do not drop.
    p->startLifetime = 10;
    return p;
  }
  World w;
};

TEST_F(Particles, BurstsFireOncePerCycle) {
  ParticleSystem* p = system(true);
  p->duration = 1;
  p->emission.bursts = {{0, 12}, {0.5f, 3, 2, 0.25f}};  // 12 at 0; 3 at 0.5 and 3 at 0.75
  std::vector<int> counts;
  for (int i = 0; i < 10; ++i) {
    // 0.125 is exact in binary, so the steps land exactly on 0.5, 0.75 and 1.
    p->simulate(0.125f);
    counts.push_back(p->particleCount());
  }
  // A step includes its start but not its end: the fourth ends at 0.5 and still counts 12, the
  // fifth starts there and adds 3. The ninth opens the second cycle, and 12 more make 30.
  EXPECT_EQ(counts, (std::vector<int>{12, 12, 12, 12, 15, 15, 18, 18, 30, 30}));
}

TEST_F(Particles, RateOverTimeKeepsItsFractionsAcrossFrames) {
  ParticleSystem* p = system(true);
  p->emission.rateOverTime = 15;
  // Each step is worth 15 / 30 = 0.5 of a particle; dropping that fraction would leave the count
  // at 0.
  for (int i = 0; i < 30; ++i) p->simulate(1.f / 30);
  EXPECT_EQ(p->particleCount(), 15);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* p = system();
  p->startLifetime = {0.3f, 0.5f};
  p->emission.bursts = {{0, 50}};
  p->simulate(0.01f);
  ASSERT_EQ(p->particleCount(), 50);
  for (const auto& q : p->particles()) {
    EXPECT_GE(q.lifetime, 0.3f);
    EXPECT_LE(q.lifetime, 0.5f);
  }
  // The age is now 0.28, below the shortest lifetime. The next step brings it to 0.38, inside the
  // range, and the last to 0.58, past the longest.
  p->simulate(0.28f);
  EXPECT_EQ(p->particleCount(), 50);
  p->simulate(0.1f);
  int mid = p->particleCount();
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 50);
  p->simulate(0.2f);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, OneShotHidesItsObjectWhenDoneAndReplaysWhenShown) {
  w.setFixedDt(0.1f);
  ParticleSystem* p = system();
  p->duration = 0.2f;
  p->startLifetime = 0.35f;
  p->stopAction = StopAction::hide;
  p->emission.bursts = {{0, 5}};
  int frames = 0;
  // The cap ends the loop should the object never be hidden.
  while (p->object().activeSelf() && frames < 50) {
    w.frame(0);
    ++frames;
  }
  // Emitted in the first frame, the particles pass their 0.35 s in the fifth.
  EXPECT_EQ(frames, 5);
  EXPECT_FALSE(p->isPlaying());
  p->object().setActive(true);  // showing it again plays it from the start
  EXPECT_TRUE(p->isPlaying());
  w.frame(0);
  EXPECT_EQ(p->particleCount(), 5);
}

TEST_F(Particles, EmissionSwitchAndStopLeaveLiveParticlesToRunOut) {
  ParticleSystem* p = system(true);
  p->emission.rateOverTime = 10;
  p->startLifetime = 0.5f;
  p->simulate(0.3f);
  EXPECT_EQ(p->particleCount(), 3);
  p->emission.enabled = false;
  p->simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 3);
  EXPECT_TRUE(p->emitting());  // the cycle runs on; it just makes nothing
  p->emission.enabled = true;
  p->stop();
  EXPECT_FALSE(p->emitting());
  EXPECT_TRUE(p->isPlaying());
  p->simulate(0.45f);  // new particles start at age 0 after the frame that made them: now 0.55
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(p->object().activeSelf());  // no stop action
  p->play();
  p->simulate(0.2f);
  EXPECT_EQ(p->particleCount(), 2);
  // With true the live particles go at once, where the plain stop() above let them age out.
  p->stop(true);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, WithoutPlayOnAwakeNothingStartsByItself) {
  Object* o = w.create("quiet");
  // Inactive while the component is added, so playOnAwake is already false when the object becomes
  // active.
  o->setActive(false);
  auto* p = o->add<ParticleSystem>();
  p->playOnAwake = false;
  o->setActive(true);
  p->simulate(1);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, TheSameSeedGivesTheSameEffect) {
  auto run = [this] {
    // Seeded anew in each run, since the second would otherwise carry on where the first left the
    // generator.
    random::seed(42);
    ParticleSystem* p = system();
    p->emission.bursts = {{0, 20}};
    p->startSpeed = {1, 3};
    p->shape.radius = 0.5f;
    p->gravity = {0, -2, 0};
    p->simulate(0.1f);
    p->simulate(0.1f);
    std::vector<float> v;
    for (auto& q : p->particles()) {
      v.push_back(q.position.x);
      v.push_back(q.position.y);
    }
    return v;
  };
  auto a = run();
  auto b = run();
  EXPECT_EQ(a, b);
  // The list holds x, y pairs, so this compares the x of two particles: the runs must not match
  // merely because nothing varies.
  EXPECT_NE(a[0], a[2]);
}

TEST_F(Particles, SpaceDecidesWhetherParticlesFollowTheObject) {
  for (SimulationSpace space : {SimulationSpace::local, SimulationSpace::world}) {
    ParticleSystem* p = system();
    p->space = space;
    p->startSpeed = 0;
    p->startSize = 0.2f;
    p->emission.bursts = {{0, 1}};
    p->simulate(0.1f);
    // Moved after the emission: a local particle goes along to x = 3, a world one stays at 0.
    p->transform().setLocalPosition({3, 0, 0});
    DrawList dl;
    p->submit(dl);
    ASSERT_EQ(dl.quads().size(), 1u);
    const Quad& q = dl.quads()[0];
    float cx = (q.corners[0].x + q.corners[2].x) / 2;
    EXPECT_NEAR(cx, space == SimulationSpace::local ? 3 : 0, 1e-5f);
    EXPECT_NEAR(q.corners[2].x - q.corners[0].x, 0.2f, 1e-5f);
    EXPECT_NE(q.texture, nullptr);  // the built-in soft dot
  }
}

TEST_F(Particles, SizeAndColourFollowTheirLifetimeCurves) {
  ParticleSystem* p = system();
  p->startLifetime = 1;
  p->startSize = 1;
  p->startColors = {{1, 0, 0, 1}};
  p->sizeOverLifetime = Curve{{0, 1}, {1, 0}};
  p->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  // Emitted outside a step, the particle ages by the whole 0.5 s that follows, half its lifetime,
  // which halves both size and alpha.
  p->emit(1);
  p->simulate(0.5f);
  DrawList dl;
  p->submit(dl);
  ASSERT_EQ(dl.quads().size(), 1u);
  const Quad& q = dl.quads()[0];
  EXPECT_NEAR(q.corners[2].x - q.corners[0].x, 0.5f, 1e-4f);
  EXPECT_NEAR(q.color.a, 0.5f, 1e-4f);
  EXPECT_EQ(q.color.g, 0);
}

}  // namespace
