#pragma once
// Timed routines: C++20 coroutines that run on a behaviour, step by step over frames.
//
//   Routine Blink(Ref<SpriteRenderer> sprite) {
//     for (int i = 0; i < 3; ++i) {
//       if (sprite) sprite->SetAlpha(0);
//       co_await WaitForSeconds(0.2f);
//       if (sprite) sprite->SetAlpha(1);
//       co_await WaitForSeconds(0.2f);
//     }
//   }
//   StartRoutine(this, Blink(GetComponent<SpriteRenderer>()));
//
// A routine runs at once up to its first co_await, then resumes in the routine step of later
// frames (after every behaviour's Update, before the tweens; see docs/TWEENS.md). It stops when
// its behaviour or its object is destroyed or the object is deactivated (disabling only the
// behaviour does not stop it), and when stopped by hand. Use Ref<> for anything it touches
// after a wait: the world may have changed meanwhile.
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Behaviour;
struct RoutineTask;

class Routine {
 public:
  struct promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> continuation;  // the routine awaiting this one
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it inside the awaiting one; the awaiting one goes on when it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && noexcept { return {handle_}; }
  Awaiter operator co_await() & noexcept { return {handle_}; }

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// A started routine. Copies refer to the same routine; safe to use after it ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  bool IsRunning() const;
  uint64_t Id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

// What a routine awaits. Every wait except an already true WaitUntil, an already ended tween
// or routine, and a nested routine lasts at least until the next frame.
class RoutineWait {
 public:
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, Tween, Routine };

  static RoutineWait Make(Kind kind) {
    RoutineWait w;
    w.kind_ = kind;
    return w;
  }
  bool await_ready();
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}

  // Filled by the wait functions below, read by the routine runner.
  Kind kind_ = Kind::NextFrame;
  double seconds_ = 0;   // requested wait
  double deadline_ = 0;  // on the clock of the wait, set when it begins
  std::function<bool()> until_;
  TweenCompletion tween_;
  uint64_t routine_ = 0;
};

// Resumes at the routine step of the next frame.
RoutineWait WaitForNextFrame();
// Game time: slowed and stopped with the global time scale.
RoutineWait WaitForSeconds(float seconds);
// Real time since start-up: runs while the game is frozen.
RoutineWait WaitForRealSeconds(float seconds);
// Checked now, then at every frame's routine step.
RoutineWait WaitUntil(std::function<bool()> condition);
// Until the tween or sequence has completed or been killed.
RoutineWait WaitForCompletion(const Tween& tween);
RoutineWait WaitForCompletion(const Sequence& sequence);
inline RoutineWait operator co_await(TweenCompletion completion) {
  RoutineWait w = RoutineWait::Make(RoutineWait::Kind::Tween);
  w.tween_ = completion;
  return w;
}
// Until a routine started elsewhere has ended.
inline RoutineWait operator co_await(RoutineHandle routine) {
  RoutineWait w = RoutineWait::Make(RoutineWait::Kind::Routine);
  w.routine_ = routine.Id();
  return w;
}

// Runs `routine` on `owner`. Refused (and logged) for a missing, destroyed or inactive owner.
RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
void StopRoutine(RoutineHandle routine);
void StopAllRoutines(Behaviour* owner);
// Routines currently running on `owner` (all behaviours when null).
int RunningRoutineCount(const Behaviour* owner = nullptr);

}  // namespace engine
