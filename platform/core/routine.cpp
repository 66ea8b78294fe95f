/*
 * Connects coroutines to the world's scheduler. The wait awaiters record in the shared
 * RoutineState which handle to resume and what it waits for, then suspend; World::routinePass or
 * World::finish reads that record and resumes it. A nested Routine shares its parent's state,
 * whereas a RoutineHandle waits on a separate one.
 */
#include "platform/core/routine.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine hands control straight back to the routine that awaited it.
  if (auto parent = h.promise().parent) return parent;
  // Control returns to the resume() call in the world, with the frame kept so that done() can be
  // read.
  return std::noop_coroutine();
}

// The exception stops here: the coroutine goes on to its final suspend, so a parent awaiting a
// nested routine continues normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    logError("routine '%s' ended by an exception: %s", state ? state->name.c_str() : "?", e.what());
  } catch (...) {
    logError("routine '%s' ended by an exception", state ? state->name.c_str() : "?");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineState* s = parent.promise().state;
  h_.promise().state = s;
  h_.promise().parent = parent;
  if (s) s->current = h_;
  return h_;
}

bool RoutineHandle::running() const {
  auto s = s_.lock();
  return s && !s->finished;
}

const std::string& RoutineHandle::name() const {
  static const std::string empty;
  auto s = s_.lock();
  return s ? s->name : empty;
}

void RoutineHandle::stop() const {
  if (auto s = s_.lock())
    if (!s->finished && s->world) s->world->stopRoutineState(s);
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const noexcept {
  RoutineState* w = waiter.promise().state;
  auto target = s_.lock();
  if (!w || !target) return;
  w->current = waiter;
  w->wait = WaitKind::routine;
  w->waitingOn = target;
  // Weak, so a waiter that is stopped meanwhile isn't kept alive by its target.
  target->waiters.push_back(w->weak_from_this());
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->current = h;
  s->wait = WaitKind::frame;
  s->waitFrame = s->world ? s->world->time().frame() : 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->current = h;
  s->wait = WaitKind::time;
  s->waitFrame = s->world ? s->world->time().frame() : 0;
  s->waitTime = seconds;
  // The current frame isn't counted: routinePass adds frame time only once the frame number has
  // passed waitFrame.
  s->elapsed = 0;
}

}  // namespace eng
