// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine CoFadeIn() {
//     while (alpha < 1) { ...; co_await NextFrame(); }
//   }
//   RoutineHandle h = StartRoutine(CoFadeIn());   // runs at once up to the first wait
//   co_await h;                                   // inside another routine: wait for it to end
//
// The rules the game's screen changes rely on:
// - StartRoutine runs the routine immediately, up to its first wait.
// - Waiting routines resume in the order they were started.
// - A routine waiting on another resumes in the same frame, right after that one ends.
// - A routine belongs to the component that started it and stops with it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

class Component;
class RoutineScheduler;

// Names a started routine. Stays valid (and simply reports "not running") after it ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, Frame, FixedStep, Seconds, Routine };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  double since = 0;
  int64_t sinceFrame = 0;
  int64_t sinceFixed = 0;
  uint64_t routine = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

namespace routine_detail {
// Suspends the routine with the given wait recorded in its promise.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
struct RoutineAwaiter {
  RoutineHandle target;
  bool await_ready() const noexcept { return !target; }
  // Does not suspend when the target has already ended.
  bool await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes in the next frame.
inline routine_detail::WaitAwaiter NextFrame() { return {RoutineWait{WaitKind::Frame}}; }
// Resumes after the next fixed step (50 per second of game time).
inline routine_detail::WaitAwaiter NextFixedStep() { return {RoutineWait{WaitKind::FixedStep}}; }
// Resumes in the first frame in which the game time elapsed since the wait reaches `seconds`.
inline routine_detail::WaitAwaiter WaitSeconds(double seconds) {
  return {RoutineWait{WaitKind::Seconds, seconds}};
}
inline routine_detail::RoutineAwaiter operator co_await(RoutineHandle h) { return {h}; }

// Owns every running routine of one scene and resumes them at the points of the frame.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, const Component* owner);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Component* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // Called by the scene at its frame points. `time` is the game time of the current frame.
  void BeginFrame(double time, int64_t frame) {
    time_ = time;
    frame_ = frame;
  }
  void ResumeFixedStep(int64_t fixedStep);
  void ResumeFrame();

  double time() const { return time_; }
  int64_t frame() const { return frame_; }
  int64_t fixedStep() const { return fixedStep_; }

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    Routine::Handle handle;
    bool done = false;
    bool stopRequested = false;
  };
  friend struct routine_detail::RoutineAwaiter;
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  void Resume(Entry& entry);
  void Finish(uint64_t id);
  void Compact();
  bool Ready(const Entry& entry) const;

  std::vector<std::unique_ptr<Entry>> entries_;  // in start order
  uint64_t nextId_ = 1;
  uint64_t running_ = 0;
  int depth_ = 0;
  double time_ = 0;
  int64_t frame_ = 0;
  int64_t fixedStep_ = 0;
};
