/*
 * Simulates particles and turns each live one into a textured quad. update passes the frame time
 * to simulate, which moves and removes old particles before emitSpan and spawn add new ones;
 * submit then draws the list without changing it. playing_ means the effect is still alive and
 * cycleRunning_ that it still emits, and finishIfDone ends the effect once emission is over and
 * the list is empty. Stored positions are local or world according to space, which spawn, simulate
 * and submit each consult.
 */
#include "platform/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/world.h"

namespace eng {
namespace {

// White dot with a smooth falloff; one texture shared by every system that has no sprite.
std::shared_ptr<Texture> softDot() {
  // The weak pointer lets the texture go when the last system using it does; the next request
  // builds it again.
  static std::weak_ptr<Texture> cache;
  if (auto t = cache.lock()) return t;
  const int n = 64;
  auto t = Texture::create(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      // Solid to 55 % of the radius, then a smooth fall to nothing: soft, but still reads as a dot.
      float a = std::clamp((1 - d) / 0.45f, 0.f, 1.f);
      // Smoothstep levels off at both ends: at distance 0.775 the ramp is 0.5 and alpha about
      // half. Corners beyond distance 1 are fully clear.
      a = a * a * (3 - 2 * a);
      t->setPixel(x, y, {255, 255, 255, uint8_t(std::lround(a * 255))});
    }
  cache = t;
  return t;
}

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// A fixed value makes no random call, and a reversed range gives min.
float FloatRange::pick() const { return max > min ? random::range(min, max) : min; }

Color Gradient::evaluate(float t) const {
  if (keys.empty()) return {1, 1, 1, 1};
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  // Keys must be in ascending time, since the first key later than t ends the segment. Between
  // keys at 0.2 and 0.6, t = 0.3 blends by 0.25.
  for (size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].first) {
      float span = keys[i].first - keys[i - 1].first;
      return lerp(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1);
    }
  return keys.back().second;
}

void ParticleSystem::play() {
  // After stop, particles may still be alive with emission off; play then gets past this check and
  // begins a new cycle.
  if (playing_ && cycleRunning_) return;
  playing_ = true;
  cycleRunning_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

// If no particles are left on a playing system, the stop action runs within this call.
void ParticleSystem::stop(bool clearNow) {
  cycleRunning_ = false;
  if (clearNow) clear();
  finishIfDone();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
  // At the limit new particles are dropped, not queued.
  if (int(particles_.size()) >= maxParticles) return;
  Particle p;
  float a = random::range(0.f, 2 * 3.14159265f);
  // The square root spreads points evenly over the disc; a plain random radius would crowd the
  // centre. At radius 2, a draw of 0.25 gives 1, the circle holding a quarter of the area.
  float r = shape.radius * std::sqrt(random::value());
  Vec3 pos{std::cos(a) * r, std::sin(a) * r, 0};
  float base = std::atan2(shape.direction.y, shape.direction.x);
  float turn = random::range(-shape.spread, shape.spread) * kDegToRad;
  Vec3 dir{std::cos(base + turn), std::sin(base + turn), 0};
  float speed = startSpeed.pick();
  if (space == SimulationSpace::world) {
    const Transform& t = transform();
    pos = t.transformPoint(pos);
    Vec3 w = t.worldMatrix().transformVector(dir);
    float len = w.length();
    // Normalizing keeps the object's scale out of the speed, and a direction scaled to nothing
    // gives a particle with no starting velocity.
    dir = len > 0 ? w * (1 / len) : Vec3{0, 0, 0};
  }
  p.position = pos;
  p.velocity = dir * speed;
  // The floor keeps age / lifetime in submit from dividing by zero.
  p.lifetime = std::max(startLifetime.pick(), 1e-4f);
  p.size = startSize.pick();
  p.rotation = startRotation.pick();
  p.angularVelocity = angularVelocity.pick();
  p.color = startColors.empty() ? Color{1, 1, 1, 1}
                                : startColors[size_t(random::range(0, int(startColors.size())))];
  particles_.push_back(p);
}

void ParticleSystem::emitSpan(float from, float to) {
  if (!emission.enabled) return;
  for (const Burst& b : emission.bursts)
    for (int c = 0; c < std::max(1, b.cycles); ++c) {
      float bt = b.time + float(c) * b.interval;
      // The span includes its start but not its end, so a burst on the border of two spans fires
      // once.
      if (bt >= from && bt < to) emit(b.count);
    }
  // Fractions carry over between steps: 10 per second at 0.016 s adds 0.16 a step, so the seventh
  // step reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += emission.rateOverTime * (to - from);
  int n = int(rateCarry_);
  rateCarry_ -= float(n);
  emit(n);
}

void ParticleSystem::simulate(float dt) {
  if (dt < 0) dt = 0;
  Vec3 g = gravity;
  // Gravity is given in world space, so it is brought into the object's space to keep its world
  // direction when the object turns.
  if (space == SimulationSpace::local) g = transform().worldMatrix().inverse().transformVector(gravity);
  // Clamping makes a long step stop a particle instead of reversing it: drag 2 over 0.6 s would
  // otherwise give -0.2.
  float keep = std::max(0.f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Removing the dead first makes room under maxParticles for this step's emission.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_ && cycleRunning_) {
    // Without this floor a looping duration of 0 would give zero-length segments, and the loop
    // below would never end.
    float d = std::max(duration, 1e-3f);
    float left = dt;
    while (left > 0 && cycleRunning_) {
      // A step is split where the cycle ends: with duration 1, time 0.9 and dt 0.3, the spans are
      // 0.9 to 1 and 0 to 0.2.
      float seg = std::min(left, d - time_);
      emitSpan(time_, time_ + seg);
      time_ += seg;
      left -= seg;
      if (time_ >= d) {
        if (looping)
          time_ = 0;
        else
          cycleRunning_ = false;
      }
    }
  }
  finishIfDone();
}

void ParticleSystem::finishIfDone() {
  if (!playing_ || cycleRunning_ || !particles_.empty()) return;
  // Cleared before the action, so another call during or after it returns at once.
  playing_ = false;
  switch (stopAction) {
    case StopAction::none:
      break;
    case StopAction::hide:
      object().setActive(false);
      break;
    case StopAction::destroy:
      object().destroy();
      break;
  }
}

void ParticleSystem::submit(DrawList& out) {
  if (particles_.empty()) return;
  std::shared_ptr<Texture> tex;
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (sprite && sprite->texture) {
    tex = sprite->texture;
    float tw = float(tex->width()), th = float(tex->height());
    uv0 = {sprite->rect.x / tw, sprite->rect.y / th};
    uv1 = {(sprite->rect.x + sprite->rect.w) / tw, (sprite->rect.y + sprite->rect.h) / th};
  } else {
    // Holding the dot here keeps the shared texture alive between frames.
    if (!dot_) dot_ = softDot();
    tex = dot_;
  }
  const Transform& t = transform();
  const bool local = space == SimulationSpace::local;
  Vec3 ws = t.lossyScale();
  const Vec2 corner[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    float size = p.size * (sizeOverLifetime.empty() ? 1 : sizeOverLifetime.evaluate(life));
    Quad q;
    q.texture = tex.get();
    q.color = mul(p.color, colorOverLifetime.evaluate(life));
    float c = std::cos(p.rotation * kDegToRad), s = std::sin(p.rotation * kDegToRad);
    for (int i = 0; i < 4; ++i) {
      float hx = corner[i].x * size * 0.5f, hy = corner[i].y * size * 0.5f;
      // World-space corners skip transformPoint, so the object's scale is applied by hand; local
      // ones get it from the transform.
      if (!local) {
        hx *= std::abs(ws.x);
        hy *= std::abs(ws.y);
      }
      Vec3 v{p.position.x + hx * c - hy * s, p.position.y + hx * s + hy * c, p.position.z};
      q.corners[i] = local ? t.transformPoint(v) : v;
    }
    q.uv[0] = {uv0.x, uv0.y};
    q.uv[1] = {uv1.x, uv0.y};
    q.uv[2] = {uv1.x, uv1.y};
    q.uv[3] = {uv0.x, uv1.y};
    out.add(q);
  }
}

void ParticleSystem::onEnable() {
  if (!playOnAwake) return;
  clear();
  playing_ = false;
  play();
}

void ParticleSystem::onDisable() {
  // The flags are cleared directly rather than through stop, so deactivation does not trigger the
  // stop action.
  playing_ = cycleRunning_ = false;
  clear();
}

// The qualifier is needed because the member time() hides the engine's function.
void ParticleSystem::update() { simulate(eng::time().dt()); }

}  // namespace eng
