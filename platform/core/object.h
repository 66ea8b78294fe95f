#pragma once
// Scene objects, their transforms and components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace eng {

class Object;
class Component;
class World;

class Transform {
 public:
  explicit Transform(Object* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return *owner_; }

  Vec3 localPosition() const { return pos_; }
  void setLocalPosition(Vec3 p);
  Vec3 localEuler() const { return euler_; }
  void setLocalEuler(Vec3 degrees);
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const { return worldMatrix().translationPart(); }
  void setPosition(Vec3 world);
  // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
  Vec3 lossyScale() const;
  // Sum of the z rotations up the hierarchy, in degrees.
  float worldRotationZ() const;

  const Mat4& localMatrix() const;
  const Mat4& worldMatrix() const;
  Vec3 transformPoint(Vec3 local) const { return worldMatrix().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().transformPoint(world); }

  Transform* parent() const { return parent_; }
  // Keeps the world position when keepWorld is set, as moving an object between parents should.
  void setParent(Transform* parent, bool keepWorld = true);
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // Finds a descendant by a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform* ancestor) const;

 private:
  friend class World;
  friend class Object;
  void markDirty();

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 pos_{0, 0, 0};
  Vec3 euler_{0, 0, 0};
  Vec3 scale_{1, 1, 1};
  mutable Mat4 local_;
  mutable Mat4 world_;
  mutable bool localDirty_ = true;
  mutable bool worldDirty_ = true;
};

class Object {
 public:
  Object(World* world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const { return transform_.parent_ ? transform_.parent_->owner_ : nullptr; }
  void setParent(Object* parent, bool keepWorld = true) {
    transform_.setParent(parent ? &parent->transform_ : nullptr, keepWorld);
  }
  // Path of names from the root, separated by '/'.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Render layer (0-31) for camera masks.
  int layer() const { return layer_; }
  void setLayer(int layer, bool recursive = false);

  template <class T, class... Args>
  T* add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // First component of type T (a class or an interface), or null.
  template <class T>
  T* get() const;
  template <class T>
  std::vector<T*> getAll() const;
  // Depth-first over this object and its descendants.
  template <class T>
  T* getInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const;
  template <class T>
  T* getInParent() const {
    for (const Object* o = this; o; o = o->parent())
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Deferred to the end of the frame; the object stays usable until then.
  void destroy();
  bool destroyPending() const { return destroyPending_; }
  // Survives scene loads; only root objects can, so the object is detached from its parent.
  void keepOnLoad();
  bool keptOnLoad() const { return keepOnLoad_; }
  uint64_t id() const { return id_; }
  Object* findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? t->owner_ : nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  void refreshHierarchyActive(bool parentActive);

  World* world_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool keepOnLoad_ = false;
  int layer_ = 0;
  uint64_t id_ = 0;
};

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  World& world() const { return object_->world(); }
  template <class T>
  T* get() const {
    return object_->get<T>();
  }

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool activeAndEnabled() const { return enabled_ && object_->activeInHierarchy() && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  // Deferred to the end of the frame.
  void destroy();

  // Starts a routine on this component; refused (empty handle, one error line) on an inactive object.
  RoutineHandle startRoutine(Routine r, std::string name = {});
  void stopRoutine(const std::string& name);
  void stopRoutine(const RoutineHandle& h) { h.stop(); }
  void stopAllRoutines();
  bool routineRunning(const std::string& name) const;
  // Calls fn after the given seconds of frame time, as a routine named "invoke" on this component.
  RoutineHandle invoke(std::function<void()> fn, float seconds);

 protected:
  // Lifecycle: awake once when first active in the hierarchy, onEnable/onDisable around activity,
  // start before the first update, update once per frame while active and enabled.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class World;
  void setLive(bool live);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable has run without a matching onDisable
  bool destroyed_ = false;
  int routineCount_ = 0;
  uint64_t order_ = 0;
};

template <class T>
T* Object::get() const {
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = get<T>()) return t;
  for (Transform* c : transform_.children_)
    if (auto* t = c->owner_->getInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const Object*)> walk = [&](const Object* o) {
    if (!includeInactive && !o->activeInHierarchy_) return;
    for (T* t : o->getAll<T>()) out.push_back(t);
    for (Transform* c : o->transform_.children_) walk(c->owner_);
  };
  walk(this);
  return out;
}

}  // namespace eng
