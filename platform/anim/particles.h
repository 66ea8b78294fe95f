#pragma once
// Particle effects drawn as quads in the xy plane.
//
// A system runs in cycles of `duration` seconds (repeating when `looping`). While it plays and emission
// is enabled it emits `rateOverTime` particles per second plus its bursts (each at a time within the
// cycle). Particles start in a circle of `shape.radius` around the object, fly along
// `shape.direction` turned by up to ±`shape.spread` degrees, fall with `gravity` (world units/s²), and
// die after their lifetime; size and colour follow the over-lifetime curve and gradient (multipliers
// of the start values). In local space particles move with the object; in world space they stay where
// they were emitted. Random draws use eng::random, so --seed repeats an effect exactly.
//
// A system whose cycle is over (one-shot) or that was stopped, and whose particles have all died,
// stops playing and applies its stop action: `hide` deactivates its object (the one-shot effects that
// are shown to play and hide themselves when done), `destroy` destroys it.
// With playOnAwake it restarts from scratch every time its object becomes active.
#include <memory>
#include <vector>

#include "platform/anim/curve.h"
#include "platform/render/renderable.h"
#include "platform/render/sprite.h"

namespace eng {

struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float pick() const;
};

// Colours at times 0..1, linear in between; empty is white.
struct Gradient {
  std::vector<std::pair<float, Color>> keys;
  Color evaluate(float t) const;
};

enum class SimulationSpace { local, world };
enum class StopAction { none, hide, destroy };

struct Burst {
  float time = 0;  // within the cycle
  int count = 10;
  int cycles = 1;  // repeats
  float interval = 0.1f;
};

class ParticleSystem : public Renderable {
 public:
  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{1};
  FloatRange startSpeed{1};
  FloatRange startSize{0.1f};       // world units (times the object's scale)
  FloatRange startRotation{0};      // degrees
  FloatRange angularVelocity{0};    // degrees per second
  std::vector<Color> startColors;   // each particle takes one at random; empty is white
  Vec3 gravity{0, 0, 0};
  float drag = 0;                   // share of the speed lost per second
  SimulationSpace space = SimulationSpace::local;
  StopAction stopAction = StopAction::none;
  int maxParticles = 500;

  struct Emission {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
  } emission;

  struct Shape {
    float radius = 0;
    Vec2 direction{0, 1};
    float spread = 180;  // half angle in degrees; 180 is every direction
  } shape;

  Curve sizeOverLifetime;      // by age / lifetime; empty is 1
  Gradient colorOverLifetime;  // by age / lifetime
  SpritePtr sprite;            // null: a soft round dot

  // Starts a cycle from time 0 unless already playing and emitting; live particles are kept.
  void play();
  // Ends emission; live particles run out (clear: removed at once).
  void stop(bool clear = false);
  void clear();
  // Emits count particles now, playing or not.
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool emitting() const { return playing_ && cycleRunning_; }
  int particleCount() const { return int(particles_.size()); }
  float time() const { return time_; }

  // Advances by dt seconds (update calls it with the frame time).
  void simulate(float dt);
  void submit(DrawList& out) override;

  struct Particle {
    Vec3 position;  // local or world, as the system's space
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 0.1f;
    float rotation = 0, angularVelocity = 0;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void emitSpan(float from, float to);
  void spawn();
  void finishIfDone();

  std::vector<Particle> particles_;
  std::shared_ptr<Texture> dot_;
  float time_ = 0;
  float rateCarry_ = 0;
  bool playing_ = false;
  bool cycleRunning_ = false;
};

}  // namespace eng
