#pragma once
// The world: every scene object, the frame loop, routines, scenes, templates and the main-thread queue.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Time {
 public:
  float dt() const { return dt_; }            // frame time of this frame
  double time() const { return time_; }       // sum of frame times since start
  double realTime() const { return realTime_; }
  uint64_t frame() const { return frame_; }   // frames begun, starting at 1
  float maxDt() const { return maxDt_; }
  float fixedDt() const { return fixedDt_; }  // 0 when the frame time follows the clock

 private:
  friend class World;
  float dt_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  uint64_t frame_ = 0;
  float maxDt_ = 1.f / 3.f;
  float fixedDt_ = 0;
};

// Work handed to the main thread from any thread; drained once per frame, in order.
class MainQueue {
 public:
  void post(std::function<void()> fn);
  // The routine is made and started on the main thread, on the world's host component. The function
  // object lives until the routine ends, so a coroutine lambda may use its captures.
  void postRoutine(std::function<Routine()> make);
  size_t pending() const;

 private:
  friend class World;
  struct Item {
    std::function<void()> fn;
    std::function<Routine()> routine;
  };
  std::vector<Item> take();
  mutable std::mutex mutex_;
  std::vector<Item> items_;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the main thread (the last one made and not yet destroyed).
  static World* current();

  Object* create(std::string name, Object* parent = nullptr);
  // Immediate destruction, for code that must not wait for the end of the frame.
  void destroyNow(Object* o);
  const std::vector<Object*>& roots() const { return roots_; }
  Object* find(std::string_view path) const;
  size_t objectCount() const { return objects_.size(); }

  // Templates: builders registered under a resource path, instantiated as fresh objects.
  using Builder = std::function<Object*(World&, Object* parent)>;
  void registerTemplate(const std::string& path, Builder b);
  bool hasTemplate(const std::string& path) const { return templates_.count(path) != 0; }
  Object* instantiate(const std::string& path, Object* parent = nullptr);

  // Scenes by build index; load replaces every object not kept on load at the end of the frame.
  using SceneBuilder = std::function<void(World&)>;
  // Work a scene can do before it loads, so that loading it costs no long frame (pictures made on worker
  // threads, then uploaded a few a frame): called once by prepareScene() and then once a frame, after
  // the routines, until it returns true.
  using ScenePreparation = std::function<bool()>;
  void registerScene(int buildIndex, SceneBuilder b, ScenePreparation prepare = {});
  // Starts the scene's preparation; nothing when it has none or has started already.
  void prepareScene(int buildIndex);
  // True once the preparation has finished, or when the scene has none.
  bool scenePrepared(int buildIndex) const;
  void loadScene(int buildIndex);
  void loadSceneNow(int buildIndex);
  int sceneIndex() const { return sceneIndex_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setFixedDt(float dt) { time_.fixedDt_ = dt; }
  MainQueue& mainQueue() { return queue_; }
  // Hidden object kept on load that hosts engine routines (the main-thread queue's among them).
  Component& host();

  // One frame: input → main-thread queue → per-frame callbacks → routines → scene preparations → render →
  // end of frame.
  void frame(float realDt);
  // Hooks of the media layer, run at their place in the frame.
  std::function<void()> onInput;
  std::function<void()> onRender;
  // Run after rendering, before deferred destruction (screenshots, scripts).
  std::vector<std::function<void()>> onFrameEnd;

  // Routines.
  RoutineHandle startRoutine(Component* owner, Routine r, std::string name, std::shared_ptr<void> keepAlive = {});
  void stopRoutines(Component* owner, const std::string* name);
  bool routineRunning(const Component* owner, const std::string& name) const;
  size_t routineCount() const { return routines_.size(); }

  // Internal, used by routines and components.
  void stopRoutineState(const std::shared_ptr<RoutineState>& s);
  void enqueueDestroy(Object* o);
  void enqueueDestroy(Component* c);
  void registerComponent(Component* c);
  void rootsChanged(Object* o, bool isRoot);

 private:
  void updatePass();
  void routinePass();
  void endOfFrame();
  void resume(std::shared_ptr<RoutineState> s);
  void finish(const std::shared_ptr<RoutineState>& s);
  void destroyTree(Object* o);
  void doLoadScene(int index);
  void preparePass();

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> updateList_;
  bool updateListDirty_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> destroyComponents_;
  std::map<std::string, Builder> templates_;
  std::map<int, SceneBuilder> scenes_;
  std::map<int, ScenePreparation> preparations_;  // removed when finished
  std::vector<int> preparing_;
  int sceneIndex_ = -1;
  int pendingScene_ = -1;
  Time time_;
  MainQueue queue_;
  Object* hostObject_ = nullptr;
  uint64_t nextId_ = 1;
  uint64_t nextOrder_ = 1;
  bool tearingDown_ = false;
  World* previous_ = nullptr;
};

inline World& world() { return *World::current(); }
inline Time& time() { return World::current()->time(); }

}  // namespace eng
