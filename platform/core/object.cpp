/*
 * Builds the scene tree: transforms cache their matrices lazily, objects pass activity down to
 * their children, and components get lifecycle calls from that activity. A transform setter only
 * sets dirty flags down the subtree, and the matrices are rebuilt when next read. Activity flows
 * from setActive or setParent through refreshHierarchyActive to awake, onEnable and onDisable.
 * Destruction and routines are handed to the World, whose list of root objects setParent must keep
 * in step.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace eng {

// ---- Transform ----

void Transform::setLocalPosition(Vec3 p) {
  pos_ = p;
  localDirty_ = true;
  markDirty();
}

void Transform::setLocalEuler(Vec3 e) {
  euler_ = e;
  localDirty_ = true;
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  scale_ = s;
  localDirty_ = true;
  markDirty();
}

void Transform::markDirty() {
  // A dirty transform always has a dirty subtree, so an already dirty one needs no walk.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* c : children_) c->markDirty();
}

const Mat4& Transform::localMatrix() const {
  if (localDirty_) {
    local_ = Mat4::trs(pos_, euler_, scale_);
    localDirty_ = false;
  }
  return local_;
}

const Mat4& Transform::worldMatrix() const {
  if (worldDirty_) {
    // Asking the parent first cleans the ancestors too, so a transform isn't left clean under a
    // dirty parent; the early return in markDirty depends on that.
    world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
    worldDirty_ = false;
  }
  return world_;
}

void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->worldMatrix().inverse().transformPoint(p) : p);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = scale_;
  for (Transform* t = parent_; t; t = t->parent_) s = {s.x * t->scale_.x, s.y * t->scale_.y, s.z * t->scale_.z};
  return s;
}

float Transform::worldRotationZ() const {
  float z = euler_.z;
  for (Transform* t = parent_; t; t = t->parent_) z += t->euler_.z;
  return z;
}

// A transform counts as its own child here, which lets setParent refuse the transform itself as
// well as its descendants.
bool Transform::isChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(this)) {
    logError("setParent refused: '%s' would become its own ancestor", owner_->name().c_str());
    return;
  }
  // The world pose must be read before the links change, since all three values are computed
  // through parent_.
  Vec3 worldPos = position();
  Vec3 worldScale = lossyScale();
  float worldRot = worldRotationZ();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else {
    owner_->world().rootsChanged(owner_, false);
  }
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    owner_->world().rootsChanged(owner_, true);
  if (keepWorld) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    float pr = parent_ ? parent_->worldRotationZ() : 0.f;
    // A zero parent scale can't be divided out, so the value is kept as it is; otherwise a world
    // scale of 6 under a parent of 2 becomes a local 3.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    scale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    euler_.z = worldRot - pr;
    localDirty_ = true;
    worldDirty_ = false;  // force markDirty to walk
    markDirty();
    // Needs the new parent_ in place, because the point is converted through that parent's inverse
    // matrix.
    setPosition(worldPos);
  } else {
    localDirty_ = true;
    worldDirty_ = false;
    markDirty();
  }
  owner_->refreshHierarchyActive(parent_ ? parent_->owner_->activeInHierarchy() : true);
}

int Transform::siblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
    auto it = std::find(list->begin(), list->end(), this);
    return int(it - list->begin());
  }
  auto& roots = owner_->world().roots();
  auto it = std::find(roots.begin(), roots.end(), owner_);
  return int(it - roots.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // Clamped after the removal, so the upper limit is the count of the other siblings: with three
  // children, index 9 becomes 2.
  index = std::clamp(index, 0, int(v.size()));
  v.insert(v.begin() + index, this);
}

// Empty segments are skipped, so "a//b" equals "a/b" and an empty path returns this transform. The
// first child with a matching name is taken, with no return to a later namesake.
Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (head.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_->name() == head) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

// ---- Object ----

Object::Object(World* world, std::string name) : world_(world), name_(std::move(name)), transform_(this) {}

Object::~Object() = default;

std::string Object::path() const {
  std::string p = name_;
  for (Object* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
  return p;
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchyActive(parent() ? parent()->activeInHierarchy() : true);
}

void Object::setLayer(int layer, bool recursive) {
  layer_ = layer;
  if (recursive)
    for (Transform* c : transform_.children_) c->owner_->setLayer(layer, true);
}

void Object::refreshHierarchyActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children depend on this object only through this value, so the subtree needs no visit when it
  // is unchanged.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Copy: callbacks may add components.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
      if (c->enabled_) c->setLive(true);
    } else {
      c->stopAllRoutines();
      c->setLive(false);
    }
  }
  std::vector<Transform*> kids = transform_.children_;
  // Reads the field rather than now, because a callback above may have switched this object again.
  for (Transform* k : kids) k->owner_->refreshHierarchyActive(activeInHierarchy_);
}

void Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  world_->registerComponent(raw);
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->awake();
    if (raw->enabled_ && !raw->destroyed_) raw->setLive(true);
  }
}

void Object::destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  world_->enqueueDestroy(this);
}

void Object::keepOnLoad() {
  if (parent()) setParent(nullptr, true);
  keepOnLoad_ = true;
}

// ---- Component ----

Component::~Component() = default;

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // On an inactive object only the flag changes, and refreshHierarchyActive applies it on
  // activation. Disabling leaves routines running, unlike deactivating the object.
  if (!object_->activeInHierarchy() || destroyed_) return;
  if (e) {
    // Can still be unset when another component's awake enables this one during the same
    // activation.
    if (!awoken_) {
      awoken_ = true;
      awake();
    }
    setLive(true);
  } else {
    setLive(false);
  }
}

void Component::setLive(bool live) {
  if (live == live_) return;
  // Set before the callback, so a nested call from inside it sees the new state.
  live_ = live;
  if (live)
    onEnable();
  else
    onDisable();
}

void Component::destroy() { world().enqueueDestroy(this); }

RoutineHandle Component::startRoutine(Routine r, std::string name) {
  return world().startRoutine(this, std::move(r), std::move(name));
}

void Component::stopRoutine(const std::string& name) {
  if (routineCount_ > 0) world().stopRoutines(this, &name);
}

void Component::stopAllRoutines() {
  if (routineCount_ > 0) world().stopRoutines(this, nullptr);
}

bool Component::routineRunning(const std::string& name) const {
  return routineCount_ > 0 && world().routineRunning(this, name);
}

namespace {
// fn is held in the coroutine frame, so stopping the routine early drops the call.
Routine delayedCall(std::function<void()> fn, float s) {
  co_await seconds(s);
  fn();
}
}  // namespace

RoutineHandle Component::invoke(std::function<void()> fn, float s) {
  return startRoutine(delayedCall(std::move(fn), s), "invoke");
}

}  // namespace eng
