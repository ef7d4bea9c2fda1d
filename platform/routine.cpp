// The routine scheduler: start, resume at the frame points, stop.
#include "platform/routine.h"

#include <algorithm>
#include <cstdio>

// Runs coroutines across frames on behalf of a scheduler that owns their frames once started.
// Start runs a routine to its first wait; the awaiters record in its promise what it waits for,
// and ResumeFrame, ResumeFixedStep or the end of another routine continues it. Finish destroys the
// frame and marks the entry done, but the entry is erased later, when no resume is in progress, so
// loops and references stay valid. A routine ended by an exception still reaches its final suspend
// point, so its waiters continue as after a normal end.
void Routine::promise_type::unhandled_exception() {
  // Game logic does not throw; if a library does, end this routine and keep the game running.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "routine ended by an exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "routine ended by an unknown exception\n");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Ownership moves with the handle; clearing the other side keeps its destructor from
    // destroying the same frame again.
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace routine_detail {

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  // The start values are taken at suspension, because the functions that build the wait have no
  // scheduler to ask.
  RoutineWait w = wait;
  if (RoutineScheduler* s = h.promise().scheduler) {
    w.since = s->time();
    w.sinceFrame = s->frame();
    w.sinceFixed = s->fixedStep();
  }
  h.promise().wait = w;
}

bool RoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineScheduler* s = h.promise().scheduler;
  // Returning false continues the caller at once. Suspending on a target that has already ended
  // would leave it waiting for a Finish that has passed.
  if (s == nullptr || !s->IsRunning(target)) return false;
  RoutineWait w{WaitKind::Routine};
  w.routine = target.id;
  h.promise().wait = w;
  return true;
}

}  // namespace routine_detail

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  h.promise().scheduler = this;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, h});
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  // Copied out before the first run: the routine may end inside Resume, and its entry may then be
  // erased.
  RoutineHandle handle{e->id};
  Resume(*e);
  return handle;
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  // Binary search works because ids only grow, new entries go to the back and erasing keeps the
  // order.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
  return (it != entries_.end() && (*it)->id == id) ? it->get() : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->Find(id);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e != nullptr && !e->done;
}

size_t RoutineScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const std::unique_ptr<Entry>& e) { return !e->done; });
}

void RoutineScheduler::Resume(Entry& entry) {
  uint64_t id = entry.id;
  uint64_t outer = running_;
  running_ = id;
  ++depth_;
  // An empty wait marks the routine as being executed, which Stop relies on. It also holds for an
  // outer routine that has started or resumed another one, when running_ names just the inner one.
  entry.handle.promise().wait = RoutineWait{};
  entry.handle.resume();
  --depth_;
  running_ = outer;
  Entry* e = Find(id);  // entries_ may have grown; the Entry itself does not move
  if (e->handle.done() || e->stopRequested) Finish(id);
}

// Ends a routine and resumes, in start order, the routines that wait for it.
void RoutineScheduler::Finish(uint64_t id) {
  Entry* e = Find(id);
  if (e == nullptr || e->done) return;
  // Set before destroy, so that a Stop for this id from a destructor in the frame returns early.
  e->done = true;
  e->handle.destroy();
  e->handle = {};
  // Ids are collected first, since a resumed waiter can start routines, stop other waiters or
  // cause entries to be erased.
  std::vector<uint64_t> waiters;
  for (const auto& other : entries_) {
    if (other->done || !other->handle) continue;
    const RoutineWait& w = other->handle.promise().wait;
    if (w.kind == WaitKind::Routine && w.routine == id) waiters.push_back(other->id);
  }
  for (uint64_t w : waiters) {
    Entry* waiter = Find(w);
    if (waiter != nullptr && !waiter->done) Resume(*waiter);
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry* e = Find(handle.id);
  if (e == nullptr || e->done) return;
  // A routine that is running now (it stops itself, or its owner from inside it) ends when it
  // next suspends; destroying its frame under it would pull the stack away.
  if (running_ == e->id || e->handle.promise().wait.kind == WaitKind::None) {
    e->stopRequested = true;
    return;
  }
  Finish(handle.id);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  // Stop can resume waiters and change entries_, so the ids are gathered before the first call.
  std::vector<uint64_t> ids;
  for (const auto& e : entries_)
    if (!e->done && e->owner == owner) ids.push_back(e->id);
  for (uint64_t id : ids) Stop(RoutineHandle{id});
}

// Unlike Stop, this destroys the frames without resuming the routines that wait for them.
void RoutineScheduler::StopAll() {
  for (auto& e : entries_) {
    if (!e->done && e->handle) e->handle.destroy();
    e->done = true;
  }
  entries_.clear();
}

bool RoutineScheduler::Ready(const Entry& entry) const {
  const RoutineWait& w = entry.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::Frame:
      return frame_ > w.sinceFrame;
    case WaitKind::Seconds:
      // The small tolerance absorbs rounding in the summed frame times: a 0.5 second wait begun at
      // 2.0 ends in the first later frame whose time reaches 2.5, give or take 1e-9.
      return frame_ > w.sinceFrame && time_ - w.since >= w.seconds - 1e-9;
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFixedStep(int64_t fixedStep) {
  fixedStep_ = fixedStep;
  ++depth_;
  // Routines started during the loop are appended and visited too, but a wait recorded in this
  // step has sinceFixed equal to fixedStep_, so it holds until the next step.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.done || !e.handle) continue;
    const RoutineWait& w = e.handle.promise().wait;
    if (w.kind == WaitKind::FixedStep && fixedStep_ > w.sinceFixed) Resume(e);
  }
  --depth_;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeFrame() {
  // The raised depth_ keeps Finish from compacting, which would shift the indexes under the loop.
  ++depth_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.done || !e.handle) continue;
    if (Ready(e)) Resume(e);
  }
  --depth_;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->done; });
}
