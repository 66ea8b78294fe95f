/*
 * Runs the scene: it owns the objects, drives each frame and decides when components update,
 * routines resume and things are destroyed. frame() advances time, then runs input, queued work,
 * updates, routines, scene preparation and rendering, and leaves queued destruction and scene
 * changes to endOfFrame. Callbacks may add components or routines meanwhile, so the update and
 * routine passes cover just the entries present at their start. A routine goes from startRoutine
 * through resume to finish, which frees its frame and wakes its waiters.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/log.h"

namespace eng {
namespace {

World* g_current = nullptr;
// Absorbs float rounding in the summed frame times, which could otherwise delay a timed wait by a
// frame.
constexpr float kTimeEpsilon = 1e-5f;

class Host : public Component {};

}  // namespace

// ---- MainQueue ----

void MainQueue::post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  items_.push_back({std::move(fn), {}});
}

void MainQueue::postRoutine(std::function<Routine()> make) {
  std::lock_guard lock(mutex_);
  items_.push_back({{}, std::move(make)});
}

size_t MainQueue::pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

std::vector<MainQueue::Item> MainQueue::take() {
  std::vector<Item> out;
  std::lock_guard lock(mutex_);
  // The swap keeps the lock short and lets items run unlocked, so work posted by an item waits for
  // the next frame's take.
  out.swap(items_);
  return out;
}

// ---- World ----

World::World() : previous_(g_current) { g_current = this; }

World::~World() {
  // Makes finish leave waiters suspended, so it resumes no routine body while the world is being
  // taken apart.
  tearingDown_ = true;
  while (!roots_.empty()) destroyTree(roots_.back());
  for (auto& s : routines_)
    if (!s->finished && s->top) {
      s->finished = true;
      s->top.destroy();
      s->top = {};
    }
  routines_.clear();
  objects_.clear();
  if (g_current == this) g_current = previous_;
}

World* World::current() { return g_current; }

Object* World::create(std::string name, Object* parent) {
  auto o = std::make_unique<Object>(this, std::move(name));
  Object* raw = o.get();
  raw->id_ = nextId_++;
  objects_.push_back(std::move(o));
  // Starts as a root because setParent takes a parentless object out of roots_ when it links it.
  roots_.push_back(raw);
  if (parent) raw->setParent(parent, false);
  return raw;
}

void World::rootsChanged(Object* o, bool isRoot) {
  if (isRoot)
    roots_.push_back(o);
  else
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

Object* World::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Object* r : roots_)
    if (r->name() == head) {
      if (slash == std::string_view::npos) return r;
      if (Object* o = r->findChild(path.substr(slash + 1))) return o;
    }
  return nullptr;
}

void World::registerComponent(Component* c) {
  c->order_ = nextOrder_++;
  updateList_.push_back(c);
}

Component& World::host() {
  if (!hostObject_) {
    hostObject_ = create("[engine]");
    hostObject_->add<Host>();
    hostObject_->keepOnLoad();
  }
  // The Host was added first, so it is at the front. destroyTree clears hostObject_, so a later
  // call builds a new one.
  return *hostObject_->components().front();
}

// ---- destruction ----

void World::enqueueDestroy(Object* o) { destroyQueue_.push_back(o); }

void World::enqueueDestroy(Component* c) {
  if (std::find(destroyComponents_.begin(), destroyComponents_.end(), c) == destroyComponents_.end())
    destroyComponents_.push_back(c);
}

void World::destroyNow(Object* o) {
  if (!o) return;
  destroyTree(o);
}

void World::destroyTree(Object* o) {
  // Copied because each child removes itself from children_ as it is destroyed.
  std::vector<Transform*> kids = o->transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) destroyTree(&(*it)->object());
  for (auto& c : o->components_) {
    if (c->destroyed_) continue;
    c->stopAllRoutines();
    c->setLive(false);
    c->onDestroy();
    c->destroyed_ = true;
  }
  if (Transform* p = o->transform().parent_) {
    auto& v = p->children_;
    v.erase(std::remove(v.begin(), v.end(), &o->transform()), v.end());
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
  }
  // Nulling keeps later indexes steady for an updatePass that may be running; endOfFrame compacts
  // the list.
  for (auto& c : o->components_) std::replace(updateList_.begin(), updateList_.end(), c.get(), (Component*)nullptr);
  updateListDirty_ = true;
  // Queued references to this object or its components must not outlive it.
  destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), o), destroyQueue_.end());
  for (auto& c : o->components_)
    destroyComponents_.erase(std::remove(destroyComponents_.begin(), destroyComponents_.end(), c.get()),
                             destroyComponents_.end());
  if (o == hostObject_) hostObject_ = nullptr;
  auto it = std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
  if (it != objects_.end()) {
    // Holds the object until its slot is refilled from the back and popped, so its destructor runs
    // after objects_ is consistent again.
    std::unique_ptr<Object> keep = std::move(*it);
    *it = std::move(objects_.back());
    objects_.pop_back();
  }
}

void World::endOfFrame() {
  while (!destroyComponents_.empty()) {
    Component* c = destroyComponents_.back();
    destroyComponents_.pop_back();
    Object* o = c->object_;
    c->stopAllRoutines();
    c->setLive(false);
    c->onDestroy();
    c->destroyed_ = true;
    std::replace(updateList_.begin(), updateList_.end(), c, (Component*)nullptr);
    updateListDirty_ = true;
    auto& v = o->components_;
    v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
  }
  while (!destroyQueue_.empty()) {
    Object* o = destroyQueue_.back();
    destroyQueue_.pop_back();
    destroyTree(o);
  }
  if (updateListDirty_) {
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    updateListDirty_ = false;
  }
  if (pendingScene_ >= 0) {
    int s = pendingScene_;
    // Cleared first, so that a loadScene call made by the scene builder is kept for the next
    // frame's end.
    pendingScene_ = -1;
    doLoadScene(s);
  }
}

// ---- templates and scenes ----

void World::registerTemplate(const std::string& path, Builder b) { templates_[path] = std::move(b); }

Object* World::instantiate(const std::string& path, Object* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    logError("no template at resource path '%s'", path.c_str());
    return nullptr;
  }
  return it->second(*this, parent);
}

void World::registerScene(int index, SceneBuilder b, ScenePreparation prepare) {
  scenes_[index] = std::move(b);
  if (prepare)
    preparations_[index] = std::move(prepare);
  else
    preparations_.erase(index);
}

// The preparation is a step function that returns true when done: it is called at once, then once
// per frame by preparePass until it finishes. A second request while it is pending does nothing.
void World::prepareScene(int index) {
  auto it = preparations_.find(index);
  if (it == preparations_.end() || std::count(preparing_.begin(), preparing_.end(), index)) return;
  if (it->second())
    preparations_.erase(it);
  else
    preparing_.push_back(index);
}

bool World::scenePrepared(int index) const { return !preparations_.count(index); }

void World::preparePass() {
  for (size_t i = 0; i < preparing_.size();) {
    auto it = preparations_.find(preparing_[i]);
    if (it == preparations_.end() || it->second()) {
      if (it != preparations_.end()) preparations_.erase(it);
      preparing_.erase(preparing_.begin() + long(i));
    } else {
      ++i;
    }
  }
}

void World::loadScene(int index) { pendingScene_ = index; }

void World::loadSceneNow(int index) { doLoadScene(index); }

void World::doLoadScene(int index) {
  auto it = scenes_.find(index);
  // An unknown index returns before anything is destroyed, so the current scene stays.
  if (it == scenes_.end()) {
    logError("no scene with build index %d", index);
    return;
  }
  // Gathered first, since destroyTree edits roots_.
  std::vector<Object*> doomed;
  for (Object* r : roots_)
    if (!r->keptOnLoad()) doomed.push_back(r);
  for (Object* o : doomed) destroyTree(o);
  sceneIndex_ = index;
  it->second(*this);
}

// ---- frame ----

void World::frame(float realDt) {
  time_.frame_++;
  time_.realTime_ += realDt;
  // A fixed step overrides the measured one. Otherwise the step is limited: with maxDt_ at 0.1, a
  // 0.5 s stall moves time_ by 0.1 but realTime_ by 0.5.
  time_.dt_ = time_.fixedDt_ > 0 ? time_.fixedDt_ : std::clamp(realDt, 0.f, time_.maxDt_);
  time_.time_ += time_.dt_;
  if (onInput) onInput();
  for (auto& item : queue_.take()) {
    if (item.fn)
      item.fn();
    else if (item.routine) {
      // A coroutine lambda's captures live in the function object, not in the coroutine frame, so
      // it is passed as keepAlive to outlast the routine.
      auto make = std::make_shared<std::function<Routine()>>(std::move(item.routine));
      startRoutine(&host(), (*make)(), "queued", make);
    }
  }
  updatePass();
  routinePass();
  preparePass();
  if (onRender) onRender();
  for (auto& f : onFrameEnd) f();
  endOfFrame();
}

void World::updatePass() {
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->activeAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->start();
      // start may have destroyed or disabled the component, so the slot is checked before c is
      // touched.
      if (!updateList_[i] || !c->activeAndEnabled()) continue;
    }
    c->update();
  }
}

// ---- routines ----

RoutineHandle World::startRoutine(Component* owner, Routine r, std::string name, std::shared_ptr<void> keepAlive) {
  if (!r.valid()) return {};
  if (!owner || owner->destroyed_ || !owner->object().activeInHierarchy()) {
    logError("routine '%s' not started: object '%s' is inactive", name.c_str(),
             owner ? owner->object().name().c_str() : "?");
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->owner = owner;
  s->name = std::move(name);
  s->world = this;
  s->keepAlive = std::move(keepAlive);
  s->top = r.release();
  s->top.promise().state = s.get();
  s->current = s->top;
  // Counted and listed before the first step, so that stopRoutine can already find the routine
  // from inside its own body.
  owner->routineCount_++;
  routines_.push_back(s);
  resume(s);
  return RoutineHandle(s);
}

// Takes the pointer by value, because routines_ may grow and move its elements while the body
// runs.
void World::resume(std::shared_ptr<RoutineState> s) {
  s->running = true;
  s->wait = WaitKind::none;
  s->current.resume();
  s->running = false;
  if (s->top.done())
    finish(s);
  else if (s->stopRequested)
    stopRoutineState(s);
}

void World::stopRoutineState(const std::shared_ptr<RoutineState>& s) {
  if (s->finished) return;
  if (s->running) {
    // A running frame can't be destroyed, so the stop is only noted and resume carries it out at
    // the next suspension.
    s->stopRequested = true;
    return;
  }
  s->stopRequested = true;
  finish(s);
}

void World::finish(const std::shared_ptr<RoutineState>& s) {
  if (s->finished) return;
  s->finished = true;
  // Must be read before the frame is destroyed. A routine that stopped itself but then ran to its
  // end counts as ended, not stopped.
  bool stopped = s->stopRequested && !s->top.done();
  if (s->owner) s->owner->routineCount_--;
  s->waitingOn.reset();
  if (s->top) {
    // Destroying the top frame also destroys the nested routines it holds, running the destructors
    // of their locals.
    s->top.destroy();
    s->top = {};
  }
  s->keepAlive.reset();
  s->current = {};
  auto waiters = std::move(s->waiters);
  for (auto& w : waiters) {
    auto ws = w.lock();
    if (!ws || ws->finished || ws->wait != WaitKind::routine || ws->waitingOn != s) continue;
    ws->waitingOn.reset();
    // Waiters of a stopped routine are left for routinePass, while those of an ended one run on
    // within this call.
    if (stopped)
      ws->wait = WaitKind::ready;
    else if (!tearingDown_)
      resume(ws);
  }
}

void World::stopRoutines(Component* owner, const std::string* name) {
  for (size_t i = 0; i < routines_.size() && owner->routineCount_ > 0; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->owner != owner || s->finished) continue;
    if (name && s->name != *name) continue;
    stopRoutineState(s);
  }
}

bool World::routineRunning(const Component* owner, const std::string& name) const {
  for (auto& s : routines_)
    if (s->owner == owner && !s->finished && s->name == name) return true;
  return false;
}

void World::routinePass() {
  const uint64_t frame = time_.frame_;
  const float dt = time_.dt_;
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished || s->running) continue;
    switch (s->wait) {
      case WaitKind::frame:
        if (frame > s->waitFrame) resume(routines_[i]);
        break;
      case WaitKind::time:
        // With waitTime 0.5 and dt 0.25, a wait begun in frame 10 has 0.25 after frame 11 and
        // resumes in frame 12.
        if (frame > s->waitFrame) {
          s->elapsed += dt;
          if (s->elapsed + kTimeEpsilon >= s->waitTime) resume(routines_[i]);
        }
        break;
      case WaitKind::ready:
        resume(routines_[i]);
        break;
      case WaitKind::none:
      case WaitKind::routine:
        break;
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->finished; }),
                  routines_.end());
}

}  // namespace eng
