#pragma once
// Frame routines: C++20 coroutines resumed by the world once per frame, after the per-frame callbacks.
//
//   Routine fade(Sprite* s) {
//     for (float t = 0; t < 1; t += time().dt()) { ...; co_await nextFrame(); }
//     co_await seconds(0.5f);
//     co_await otherRoutine();                 // nested: runs inside this routine, stopped with it
//     co_await startRoutine(child());          // independent: waits until that routine ends or is stopped
//   }
//
// Rules:
//  - a routine starts on a component and runs at once up to its first wait;
//  - `nextFrame()` resumes in the next frame's routine step;
//  - `seconds(n)` adds each later frame's frame time and resumes in the first frame whose sum reaches n
//    (so at least one frame passes, even for n <= 0);
//  - awaiting a started routine resumes right after it ends in the same step, or in the next routine
//    step when it is stopped; awaiting one that already ended continues at once;
//  - stopping a routine destroys its frame (locals run their destructors); a routine that stops
//    itself runs on to its next wait and ends there.
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Component;
class World;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;  // set when awaited as a nested routine

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return bool(h_); }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Awaiting a routine object runs it nested inside the awaiting routine.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

enum class WaitKind { none, frame, time, routine, ready };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Component* owner = nullptr;
  std::string name;
  Routine::Handle top;
  std::coroutine_handle<> current;
  WaitKind wait = WaitKind::none;
  uint64_t waitFrame = 0;
  float waitTime = 0;
  float elapsed = 0;
  std::shared_ptr<RoutineState> waitingOn;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  World* world = nullptr;
  // Owned until the routine ends: what its frame may refer to (a coroutine lambda's captures).
  std::shared_ptr<void> keepAlive;
};

// A weak reference to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : s_(std::move(s)) {}
  // True while the routine has neither ended nor been stopped.
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::string& name() const;
  void stop() const;
  bool operator==(const RoutineHandle& o) const { return !s_.owner_before(o.s_) && !o.s_.owner_before(s_); }

  // Awaiting a handle waits until that routine ends.
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Routine::Handle waiter) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineState> s_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds seconds(float s) { return {s}; }

}  // namespace eng
