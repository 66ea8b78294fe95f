/*
 * Plays a controller's layered states by sampling clip curves and writing the values to transforms
 * and sprite renderers found by path. Each frame update calls step, which advances every layer,
 * lets it take a transition, and then has applyPose write all layers in order through apply. The
 * entries of layers_ match def_->layers by index, and restart rebuilds them whenever the
 * controller is set. Missing objects, renderers and sprites are logged once and skipped, so the
 * rest of a pose still plays.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace eng {
namespace {
// A static inside the function is built on first use, so a resolver can be installed even while
// other globals are still being constructed.
Animator::SpriteResolver& defaultResolver() {
  static Animator::SpriteResolver r;
  return r;
}
// stateName returns a reference, so the "no state" answer needs a string that outlives the call.
const std::string kNoState;

// A state without a clip has length 0, which the callers treat as already finished (normalized
// time 1).
float clipLength(const AnimState& s) { return s.clip ? s.clip->length : 0; }
}  // namespace

void Animator::setDefaultSpriteResolver(SpriteResolver r) { defaultResolver() = std::move(r); }

// Clearing the caches makes the new controller resolve its sprites afresh and report its own
// missing objects, even under names seen before.
void Animator::setController(ControllerPtr def) {
  def_ = std::move(def);
  triggers_.clear();
  sprites_.clear();
  warned_.clear();
  restart();
}

// With a null controller layers_ stays empty, so current finds no state and stateName returns the
// empty name.
void Animator::restart() {
  layers_.clear();
  if (!def_) return;
  for (const AnimLayer& l : def_->layers) layers_.push_back({l.defaultState, 0});
  applyPose();
}

void Animator::setTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }

// An index outside the layer's states gives null; step and applyPose then pass over that layer.
const AnimState* Animator::current(size_t layer) const {
  if (!def_ || layer >= layers_.size()) return nullptr;
  const AnimLayer& l = def_->layers[layer];
  int s = layers_[layer].state;
  return s >= 0 && s < int(l.states.size()) ? &l.states[size_t(s)] : nullptr;
}

const std::string& Animator::stateName(int layer) const {
  const AnimState* s = layer >= 0 ? current(size_t(layer)) : nullptr;
  return s ? s->name : kNoState;
}

float Animator::normalizedTime(int layer) const {
  const AnimState* s = layer >= 0 ? current(size_t(layer)) : nullptr;
  if (!s) return 0;
  float len = clipLength(*s);
  return len > 0 ? layers_[size_t(layer)].time / len : 1;
}

// Playing the state that is already current rewinds it. A normalized time of 0.5 in a 2 s clip
// starts at 1 s; without a clip the start is 0.
bool Animator::play(std::string_view state, int layer, float normalized) {
  if (!def_ || layer < 0 || size_t(layer) >= layers_.size()) return false;
  int s = def_->layers[size_t(layer)].findState(state);
  if (s < 0) return false;
  const AnimState& st = def_->layers[size_t(layer)].states[size_t(s)];
  enter(size_t(layer), s, normalized * clipLength(st));
  applyPose();
  return true;
}

void Animator::enter(size_t layer, int state, float time) {
  layers_[layer].state = state;
  layers_[layer].time = std::max(0.f, time);
}

// Layers run in index order and share one set of triggers, so an earlier layer has first claim on
// a trigger.
void Animator::step(float dt) {
  if (!def_) return;
  for (size_t li = 0; li < layers_.size(); ++li) {
    const AnimLayer& l = def_->layers[li];
    Layer& ls = layers_[li];
    const AnimState* st = current(li);
    if (!st) continue;
    ls.time += dt * speed * st->speed;
    float len = clipLength(*st);
    // The ratio is not wrapped for looping clips, so an exit time of 1.5 is reached halfway
    // through the second pass.
    float norm = len > 0 ? ls.time / len : 1;
    // A trigger and an exit time must both hold when both are given; a transition with neither is
    // ready at once.
    auto ready = [&](const AnimTransition& t) {
      if (!t.trigger.empty() && !triggers_.count(t.trigger)) return false;
      return !t.exitTime || norm >= *t.exitTime;
    };
    // Transitions from "*" are tried before those of the current state, wherever they stand in the
    // list. Without the self flag they cannot re-enter the state that is playing.
    const AnimTransition* take = nullptr;
    for (const AnimTransition& t : l.transitions)
      if (t.from == "*" && (t.self || t.to != st->name) && ready(t)) {
        take = &t;
        break;
      }
    if (!take)
      for (const AnimTransition& t : l.transitions)
        if (t.from == st->name && ready(t)) {
          take = &t;
          break;
        }
    if (!take) continue;
    // Only the trigger of the chosen transition is used up; others stay set for later layers and
    // steps.
    if (!take->trigger.empty()) triggers_.erase(take->trigger);
    // Time past the exit point carries into the next state, so frame rate does not shift the timing.
    float carry = take->exitTime ? ls.time - *take->exitTime * len : 0;
    // In a 2 s clip with exit time 0.75, reaching 1.6 s leaves 0.1 s to start the next state with.
    enter(li, l.findState(take->to), carry);
  }
  applyPose();
}

void Animator::applyPose() {
  if (!def_) return;
  for (size_t li = 0; li < layers_.size(); ++li)
    if (const AnimState* s = current(li)) apply(*s, layers_[li].time);
}

void Animator::apply(const AnimState& s, float time) {
  if (!s.clip) return;
  const AnimClip& c = *s.clip;
  float t = time;
  // For a 2 s clip at time 5, a looping clip is sampled at 1 and a one-shot clip holds its end at
  // 2.
  if (c.length > 0) t = c.loop ? std::fmod(time, c.length) : std::min(time, c.length);
  for (const AnimTrack& tr : c.tracks) {
    Object* o = tr.path.empty() ? &object() : object().findChild(tr.path);
    if (!o) {
      // insert reports true only for a new path, which limits the message to one per path until
      // the controller is set again.
      if (warned_.insert(tr.path).second)
        logError("animator %s: clip %s: no object '%s'", object().name().c_str(), c.name.c_str(), tr.path.c_str());
      continue;
    }
    Transform& x = o->transform();
    auto value = [&] { return tr.curve.evaluate(t); };
    switch (tr.property) {
      // Each case reads the whole vector, changes one component and writes it back, so tracks for
      // x and y combine instead of erasing each other.
      case AnimProperty::positionX: { Vec3 p = x.localPosition(); p.x = value(); x.setLocalPosition(p); break; }
      case AnimProperty::positionY: { Vec3 p = x.localPosition(); p.y = value(); x.setLocalPosition(p); break; }
      case AnimProperty::positionZ: { Vec3 p = x.localPosition(); p.z = value(); x.setLocalPosition(p); break; }
      case AnimProperty::eulerZ: { Vec3 e = x.localEuler(); e.z = value(); x.setLocalEuler(e); break; }
      case AnimProperty::eulerY: { Vec3 e = x.localEuler(); e.y = value(); x.setLocalEuler(e); break; }
      case AnimProperty::scaleX: { Vec3 v = x.localScale(); v.x = value(); x.setLocalScale(v); break; }
      case AnimProperty::scaleY: { Vec3 v = x.localScale(); v.y = value(); x.setLocalScale(v); break; }
      case AnimProperty::colorR:
      case AnimProperty::colorG:
      case AnimProperty::colorB:
      case AnimProperty::colorA:
      case AnimProperty::sprite: {
        auto* sr = o->get<SpriteRenderer>();
        if (!sr) {
          // The suffix keeps this warning separate from the missing-object warning for the same
          // path.
          if (warned_.insert(tr.path + "#renderer").second)
            logError("animator %s: clip %s: '%s' has no sprite renderer", object().name().c_str(), c.name.c_str(),
                     tr.path.c_str());
          break;
        }
        if (tr.property == AnimProperty::colorR) sr->color.r = value();
        if (tr.property == AnimProperty::colorG) sr->color.g = value();
        if (tr.property == AnimProperty::colorB) sr->color.b = value();
        if (tr.property == AnimProperty::colorA) sr->color.a = value();
        if (tr.property == AnimProperty::sprite) {
          const std::string& name = tr.spriteAt(t);
          if (!name.empty())
            if (SpritePtr sp = sprite(name)) sr->sprite = std::move(sp);
        }
        break;
      }
    }
  }
}

// Results are cached by name, so a changed resolver affects names already looked up only after
// setController empties the cache.
SpritePtr Animator::sprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  const SpriteResolver& r = spriteResolver ? spriteResolver : defaultResolver();
  // Calling an empty std::function throws, so having no resolver at all is handled as a missing
  // sprite.
  SpritePtr s = r ? r(name) : nullptr;
  if (!s) logError("animator %s: no sprite '%s'", object().name().c_str(), name.c_str());
  // A miss is remembered too, so it is reported once and the renderer keeps its sprite.
  sprites_.emplace(name, s);
  return s;
}

void Animator::onEnable() {
  // The first activation skips the restart and so keeps a state chosen earlier with play.
  if (wasDisabled_) restart();
  wasDisabled_ = false;
}

void Animator::onDisable() { wasDisabled_ = true; }

void Animator::update() { step(time().dt()); }

}  // namespace eng
