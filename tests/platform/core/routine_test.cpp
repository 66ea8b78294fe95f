/*
 * Pins down, frame by frame, how coroutines run on a component. Starting one runs it at once to
 * its first wait, and World::frame resumes it later, after the update callbacks. A routine awaited
 * directly belongs to its parent and stops with it, while one begun through startRoutine lives on
 * its own and the parent merely waits for its handle. Stopping, deactivating or destroying ends
 * routines; disabling the component does not. The last tests cover the queue that carries work
 * from other threads into a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <thread>

#include "platform/core/log.h"
#include "platform/core/world.h"

using namespace eng;

namespace {

struct Probe : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // The order of these members matters, since each initializer uses the one before it.
  World w;
  Object* obj = w.create("obj");
  Probe* c = obj->add<Probe>();
  std::vector<std::string> log;

  void step(int n = 1, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) w.frame(dt);
  }
  // Writes the step with its frame number, as in "b@2", so that a step in the wrong frame fails
  // the comparison.
  void mark(const std::string& s) { log.push_back(s + "@" + std::to_string(w.time().frame())); }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
  w.setFixedDt(0.1f);
  // The lambda is kept in a local on purpose: captures live in the lambda object, not in the
  // coroutine, so it has to outlive every resumption.
  auto r = [this]() -> Routine {
    mark("a");
    co_await nextFrame();
    mark("b");
    co_await nextFrame();
    mark("c");
  };
  step();  // frame 1
  c->startRoutine(r(), "r");
  EXPECT_EQ(log, (std::vector<std::string>{"a@1"}));
  step();
  step();
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
  // A routine that has ended is no longer counted.
  EXPECT_EQ(w.routineCount(), 0u);
}

TEST_F(RoutineTest, SecondsResumeInFirstFrameWhoseTimeReachesTheWait) {
  struct Case {
    float dt, wait;
    uint64_t frame;
  };
  // Started in frame 1; waits count only the frames after the one they began in.
  for (Case k : {Case{0.1f, 0.3f, 4}, Case{0.1f, 0.25f, 4}, Case{0.1f, 0.f, 2}, Case{0.25f, 1.f, 5},
                 Case{1.f / 60, 1.f, 61}}) {
    // A new world for each case starts the frame count afresh.
    World local;
    local.setFixedDt(k.dt);
    Probe* p = local.create("o")->add<Probe>();
    uint64_t resumed = 0;
    local.frame(k.dt);
    auto r = [&]() -> Routine {
      // With steps of 0.1 a wait of 0.25 has reached only 0.2 in frame 3 and ends in frame 4. A
      // wait of zero still costs one frame, and sixty steps of 1/60 must count as a full second
      // despite rounding.
      co_await seconds(k.wait);
      resumed = local.time().frame();
    };
    p->startRoutine(r());
    // Zero means not resumed yet, as frames count from 1. The limit of 100 turns a wait that does
    // not end into a failure instead of a hang.
    for (int i = 0; i < 100 && !resumed; ++i) local.frame(k.dt);
    EXPECT_EQ(resumed, k.frame) << "dt " << k.dt << " wait " << k.wait;
  }
}

// A long frame is cut to a third of a second and a negative one to zero; a fixed step replaces
// whatever the caller passes.
TEST_F(RoutineTest, FrameTimeIsClampedUnlessFixed) {
  w.frame(5.f);
  EXPECT_FLOAT_EQ(w.time().dt(), 1.f / 3.f);
  w.frame(-1.f);
  EXPECT_FLOAT_EQ(w.time().dt(), 0.f);
  w.setFixedDt(0.02f);
  w.frame(5.f);
  EXPECT_FLOAT_EQ(w.time().dt(), 0.02f);
}

TEST_F(RoutineTest, RoutinesResumeAfterPerFrameCallbacksInStartOrder) {
  struct Updater : Component {
    std::vector<std::string>* log;
    void update() override { log->push_back("update"); }
  };
  // Setting the pointer after add is early enough, because update first runs inside step.
  obj->add<Updater>()->log = &log;
  // The name is taken by value, so the coroutine keeps its own copy across waits.
  auto r = [this](std::string name) -> Routine {
    for (;;) {
      co_await nextFrame();
      log.push_back(name);
    }
  };
  c->startRoutine(r("first"));
  c->startRoutine(r("second"));
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "first", "second"}));
}

TEST_F(RoutineTest, ChildStartedInsideRoutineRunsAtOnceAndParentResumesWhenItEnds) {
  auto child = [this]() -> Routine {
    mark("child-start");
    co_await nextFrame();
    mark("child-end");
  };
  auto parent = [&, this]() -> Routine {
    mark("parent-start");
    co_await c->startRoutine(child(), "child");
    mark("parent-after");
  };
  step();
  c->startRoutine(parent(), "parent");
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start@1", "child-start@1"}));
  step();
  // The parent continues in the same frame, right after its child ends.
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start@1", "child-start@1", "child-end@2", "parent-after@2"}));
}

TEST_F(RoutineTest, AwaitingAnEndedRoutineContinuesAtOnce) {
  auto instant = []() -> Routine { co_return; };
  auto parent = [&, this]() -> Routine {
    RoutineHandle h = c->startRoutine(instant());
    // A routine without a wait ends inside startRoutine, so its handle is already finished here.
    // Awaiting it must not cost a frame, hence "after@1".
    EXPECT_FALSE(h.running());
    co_await h;
    mark("after");
  };
  step();
  c->startRoutine(parent());
  EXPECT_EQ(log, (std::vector<std::string>{"after@1"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParentAndStopsWithIt) {
  auto inner = [this]() -> Routine {
    mark("inner");
    co_await nextFrame();
    mark("inner-2");
    co_await nextFrame();
    mark("inner-3");
  };
  auto outer = [&, this]() -> Routine {
    // Awaited directly, without startRoutine, so inner has no name or handle of its own.
    co_await inner();
    mark("outer");
  };
  step();
  c->startRoutine(outer(), "outer");
  step();
  // inner is waiting in its second step, and stopping outer has to remove it as well.
  c->stopRoutine("outer");
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"inner@1", "inner-2@2"}));
  EXPECT_EQ(w.routineCount(), 0u);

  log.clear();
  c->startRoutine(outer(), "outer");
  step(2);
  // Five frames have passed by the restart, so inner begins in frame 5. It ends in frame 7, and
  // outer goes on in that same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"inner@5", "inner-2@6", "inner-3@7", "outer@7"}));
}

TEST_F(RoutineTest, StoppingAParentLeavesItsStartedChildRunning) {
  RoutineHandle childHandle;
  auto child = [this]() -> Routine {
    co_await nextFrame();
    co_await nextFrame();
    mark("child-end");
  };
  auto parent = [&, this]() -> Routine {
    childHandle = c->startRoutine(child(), "child");
    co_await childHandle;
    mark("parent-after");
  };
  step();
  RoutineHandle p = c->startRoutine(parent(), "parent");
  // Only the parent ends here. The child has two waits left and finishes in frame 3, with nobody
  // to continue after it.
  p.stop();
  EXPECT_FALSE(p.running());
  EXPECT_TRUE(childHandle.running());
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"child-end@3"}));
}

TEST_F(RoutineTest, StoppingTheAwaitedChildLetsTheParentGoOnInTheNextRoutineStep) {
  RoutineHandle childHandle;
  auto child = []() -> Routine {
    for (;;) co_await nextFrame();
  };
  auto parent = [&, this]() -> Routine {
    childHandle = c->startRoutine(child(), "child");
    co_await childHandle;
    mark("parent-after");
  };
  step();
  c->startRoutine(parent(), "parent");
  c->stopRoutine("child");
  // The parent is not resumed from within stopRoutine; it waits for the routine step of the next
  // frame.
  EXPECT_TRUE(log.empty());
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent-after@2"}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
  int a = 0, b = 0;
  // The reference parameter is kept in the coroutine, so the counters must outlive it.
  auto counter = [](int& n) -> Routine {
    for (;;) {
      co_await nextFrame();
      ++n;
    }
  };
  c->startRoutine(counter(a), "IEA");
  c->startRoutine(counter(b), "IEB");
  step(2);
  EXPECT_TRUE(c->routineRunning("IEA"));
  c->stopRoutine("IEA");
  EXPECT_FALSE(c->routineRunning("IEA"));
  step(2);
  // a stops at its two frames while b counts all four.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  c->stopAllRoutines();
  step();
  EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsOnToItsNextWait) {
  auto r = [this]() -> Routine {
    // A coroutine cannot be torn down while its own body is running, so the stop takes effect at
    // the next wait and the rest is not reached.
    c->stopAllRoutines();
    mark("after-stop");
    co_await nextFrame();
    mark("never");
  };
  step();
  c->startRoutine(r());
  step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"after-stop@1"}));
  EXPECT_EQ(w.routineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesAndRunTheirDestructors) {
  // Its destructor runs when the coroutine's locals are destroyed, which makes the clean-up of a
  // stopped routine countable.
  struct Guard {
    int* n;
    ~Guard() { ++*n; }
  };
  int destroyed = 0, ticks = 0;
  auto r = [&]() -> Routine {
    Guard g{&destroyed};
    for (;;) {
      co_await nextFrame();
      ++ticks;
    }
  };
  Object* parent = w.create("parent");
  Object* child = w.create("child", parent);
  Probe* pc = child->add<Probe>();
  pc->startRoutine(r());
  step();
  parent->setActive(false);  // inactive in the hierarchy stops routines on the child too
  // Deactivation cleans up at once, without waiting for a frame.
  EXPECT_EQ(destroyed, 1);
  step();
  EXPECT_EQ(ticks, 1);
  parent->setActive(true);
  // Activating the object again does not bring the routine back; it has to be started anew.
  EXPECT_FALSE(pc->routineRunning(""));

  pc->startRoutine(r());
  child->destroy();
  EXPECT_EQ(destroyed, 1);  // deferred to the end of the frame
  step();
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, CannotStartOnInactiveObjectAndLogsWhy) {
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, const std::string& s) { lines.push_back(s); });
  obj->setActive(false);
  bool ran = false;
  auto r = [&]() -> Routine {
    ran = true;
    co_return;
  };
  RoutineHandle h = c->startRoutine(r(), "IEActiv");
  // Restored before the checks, because the sink refers to a local and the assertion below may
  // leave the test early.
  setLogSink({});
  EXPECT_FALSE(h.running());
  EXPECT_FALSE(ran);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("inactive"), std::string::npos);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
  int ticks = 0;
  auto r = [&]() -> Routine {
    for (;;) {
      co_await nextFrame();
      ++ticks;
    }
  };
  c->startRoutine(r());
  // This differs from deactivating the object, which stops the routines: a disabled component
  // keeps ticking them.
  c->setEnabled(false);
  step(2);
  EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, InvokeCallsAfterFrameTime) {
  w.setFixedDt(0.5f);
  int calls = 0;
  step();
  // Asked for in frame 1 with steps of 0.5, the call is still due after frame 2 and happens once
  // in frame 3.
  c->invoke([&] { ++calls; }, 1.f);
  step();
  EXPECT_EQ(calls, 0);
  step();
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, MainQueueRunsItemsFromOtherThreadsInOrderNextFrame) {
  std::vector<int> order;
  std::thread t([&] {
    // Each item copies its number, since it runs long after the loop has moved on.
    for (int i = 0; i < 3; ++i) w.mainQueue().post([&order, i] { order.push_back(i); });
    // Posts the function and not a started routine, so its body first runs inside a frame and not
    // on the posting thread.
    w.mainQueue().postRoutine([&order]() -> Routine {
      order.push_back(100);
      co_await nextFrame();
      order.push_back(101);
    });
  });
  // Joining first makes it valid to read the vector without a lock.
  t.join();
  EXPECT_TRUE(order.empty());
  step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 100}));
  step();
  EXPECT_EQ(order.back(), 101);
}

TEST_F(RoutineTest, ItemPostedWhileDrainingWaitsForTheNextFrame) {
  std::vector<int> order;
  w.mainQueue().post([&] {
    order.push_back(1);
    w.mainQueue().post([&] { order.push_back(2); });
  });
  step();
  // Draining takes only what was queued beforehand; otherwise an item that posts itself again
  // could keep the frame from ending.
  EXPECT_EQ(order, (std::vector<int>{1}));
  step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
