/*
 * Drives coroutines across frames. Starting one wraps it in a task and resumes it at once; a wait
 * reached inside stores itself in the current task and suspends, and the per-frame update resumes
 * tasks whose wait is over. Awaiting a nested routine moves the task's innermost handle, so one
 * task carries a whole chain of awaits. Apart from teardown, a task is freed through End. Its
 * entry stays listed until depth_ is back to 0, which keeps indices and references valid for loops
 * further up the stack.
 */
#include "engine/routine/routine_manager.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Float frame times never sum to round numbers; a wait this close to its end is over.
constexpr double kEps = 1e-6;

// A missing node and a node whose root is killed both count as ended, so a wait on them is over
// rather than endless.
bool TweenActive(TweenCompletion c) {
  TweenManager* m = TweenManager::Existing();
  if (!m) return false;
  const tween_detail::Node* n = m->Lookup(c.slot, c.id);
  return n && !n->Root()->killed;
}

bool OwnerRunnable(const RoutineTask& t) {
  const Behaviour* b = t.owner.Get();
  return b && !b->DestroyRequested() && !b->sceneObject().DestroyRequested() && b->sceneObject().ActiveInHierarchy();
}

// Zero still costs a frame, because Ready refuses a task in the frame it suspended in. NaN must
// not get through: comparing the clock with it stays false for good.
double ValidWait(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  LogWarning(std::string("routines: ") + what + "(" + std::to_string(seconds) +
             ") is not a valid time; waiting one frame");
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- coroutine plumbing

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

// Returning a handle resumes it directly, so an awaiting routine goes on in the same step; the
// noop handle gives control back to RoutineManager::Resume. Only a coroutine without a
// continuation finishes the task, since a nested one is just part of the chain.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // Back to the routine that awaited this one, unless the whole routine was stopped.
    if (p.task && !p.task->stopped) {
      p.task->innermost = p.continuation;
      return p.continuation;
    }
  } else if (p.task) {
    p.task->finished = true;
  }
  return std::noop_coroutine();
}

// Rethrows the active exception to learn its type. Marking the task stopped keeps FinalAwaiter
// from going back to the awaiting routine, so an exception in a nested routine ends the whole
// chain and the outer one cannot catch it.
void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  LogError("routines: a routine stopped on an exception: " + what);
  if (task) task->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this test a self-move would destroy the frame and lose the handle.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The next Resume enters at innermost, so it must name the child: if A awaits B and B waits a
// second, the update resumes B, and B's end leads back to A.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  if (task && task->stopped) return std::noop_coroutine();
  child.promise().task = task;
  child.promise().continuation = parent;
  if (task) task->innermost = child;
  return child;  // runs the nested routine right away, in this step
}

bool RoutineHandle::IsRunning() const {
  RoutineManager* m = RoutineManager::Existing();
  return m && m->IsRunning(id_);
}

bool RoutineWait::await_ready() {
  RoutineManager* m = RoutineManager::Existing();
  switch (kind_) {
    case Kind::Until:
      return !until_ || until_();
    case Kind::Tween:
      return !TweenActive(tween_);
    case Kind::Routine:
      if (m && m->Current() && m->Current()->id == routine_) {
        LogWarning("routines: a routine cannot wait for itself; going on");
        return true;
      }
      return !m || !m->IsRunning(routine_);
    default:
      return false;
  }
}

bool RoutineWait::await_suspend(std::coroutine_handle<>) {
  RoutineManager* m = RoutineManager::Existing();
  RoutineTask* task = m ? m->Current() : nullptr;
  if (!task) {
    LogError("routines: a wait was awaited outside a running routine; not waiting");
    return false;
  }
  // Deadlines count from the moment of the await, not from when the wait object was built, and
  // must be set before the move below.
  if (kind_ == Kind::GameSeconds) deadline_ = Time::GameTime() + seconds_;
  if (kind_ == Kind::RealSeconds) deadline_ = Time::RealtimeSinceStartup() + seconds_;
  task->wait = std::move(*this);
  task->waiting = true;
  task->suspendedFrame = Time::FrameCount();
  return true;
}

RoutineWait WaitForNextFrame() { return RoutineWait::Make(RoutineWait::Kind::NextFrame); }

RoutineWait WaitForSeconds(float seconds) {
  RoutineWait w = RoutineWait::Make(RoutineWait::Kind::GameSeconds);
  w.seconds_ = ValidWait(seconds, "WaitForSeconds");
  return w;
}

RoutineWait WaitForRealSeconds(float seconds) {
  RoutineWait w = RoutineWait::Make(RoutineWait::Kind::RealSeconds);
  w.seconds_ = ValidWait(seconds, "WaitForRealSeconds");
  return w;
}

RoutineWait WaitUntil(std::function<bool()> condition) {
  if (!condition) LogWarning("routines: WaitUntil without a condition does not wait");
  RoutineWait w = RoutineWait::Make(RoutineWait::Kind::Until);
  w.until_ = std::move(condition);
  return w;
}

RoutineWait WaitForCompletion(const Tween& tween) { return operator co_await(tween.WaitForCompletion()); }
RoutineWait WaitForCompletion(const Sequence& sequence) { return operator co_await(sequence.WaitForCompletion()); }

RoutineHandle StartRoutine(Behaviour* owner, Routine routine) {
  RoutineManager* m = RoutineManager::Get();
  if (!m) {
    LogError("routines: StartRoutine: no engine is running");
    return {};
  }
  return m->Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle routine) {
  if (RoutineManager* m = RoutineManager::Existing()) m->Stop(routine.Id());
}

void StopAllRoutines(Behaviour* owner) {
  if (RoutineManager* m = RoutineManager::Existing()) m->StopAll(owner);
}

int RunningRoutineCount(const Behaviour* owner) {
  RoutineManager* m = RoutineManager::Existing();
  return m ? m->RunningCount(owner) : 0;
}

// ---------------------------------------------------------------- manager

RoutineManager* RoutineManager::Get() {
  TweenSystem* s = TweenSystem::Get();
  if (!s) return nullptr;
  // The tween system's pre-stage slot owns the manager. A stage of another type there makes the
  // result null.
  if (!s->PreStage()) s->SetPreStage(std::make_unique<RoutineManager>());
  return dynamic_cast<RoutineManager*>(s->PreStage());
}

RoutineManager* RoutineManager::Existing() {
  TweenSystem* s = TweenSystem::Existing();
  return s ? dynamic_cast<RoutineManager*>(s->PreStage()) : nullptr;
}

// The list is emptied first, so a frame's destructor that calls back in finds no tasks, and
// tearingDown_ makes Start destroy a new routine instead of keeping it.
RoutineManager::~RoutineManager() {
  tearingDown_ = true;
  std::vector<std::unique_ptr<RoutineTask>> all;
  all.swap(tasks_);
  for (auto& t : all)
    if (t->top) {
      Routine::Handle h = t->top;
      t->top = {};
      h.destroy();
    }
}

RoutineHandle RoutineManager::Start(Behaviour* owner, Routine routine) {
  // From here the frame belongs to this function: each refusal below has to destroy it, and
  // otherwise the task takes it over.
  Routine::Handle h = routine.Release();
  if (!h) {
    LogWarning("routines: StartRoutine without a routine");
    return {};
  }
  if (tearingDown_) {
    h.destroy();
    return {};
  }
  if (!owner || !owner->Alive() || owner->DestroyRequested() || owner->sceneObject().DestroyRequested()) {
    LogWarning("routines: StartRoutine on a missing or destroyed behaviour; the routine does not run");
    h.destroy();
    return {};
  }
  if (!owner->sceneObject().ActiveInHierarchy()) {
    LogWarning("routines: StartRoutine on inactive object '" + owner->sceneObject().Name() +
               "'; the routine does not run");
    h.destroy();
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = owner;
  task->top = task->innermost = h;
  h.promise().task = task.get();
  const uint64_t id = task->id;
  // Tasks are held by pointer, so this reference stays valid when the routine starts others and
  // the list grows.
  RoutineTask& t = *task;
  tasks_.push_back(std::move(task));
  Resume(t);  // may end it and free t
  return RoutineHandle(id);
}

void RoutineManager::Resume(RoutineTask& t) {
  t.waiting = false;
  t.running = true;
  // A routine may start another from its own code, which nests Resume. Restoring the outer task
  // afterwards makes its later waits land in the right place.
  RoutineTask* previous = current_;
  current_ = &t;
  ++depth_;
  t.innermost.resume();
  --depth_;
  current_ = previous;
  t.running = false;
  if (t.finished || t.stopped) End(t);
}

// A second call finds top empty and returns. The handle is cleared before destroy, so a destructor
// that stops this routine again cannot free the frame twice. After the final Compact the task
// itself may be gone, so callers must not use it.
void RoutineManager::End(RoutineTask& t) {
  t.stopped = true;
  if (t.running || !t.top) return;  // a running routine is freed by whoever resumed it
  Routine::Handle h = t.top;
  t.top = {};
  t.innermost = {};
  t.wait = {};
  ++depth_;
  h.destroy();  // the frame's destructors may call back in
  --depth_;
  Compact();
}

bool RoutineManager::Ready(RoutineTask& t, long frame) {
  // A routine suspended in frame 10 is first looked at in frame 11, even if it was started during
  // this very update.
  if (t.suspendedFrame >= frame) return false;
  const RoutineWait& w = t.wait;
  switch (w.kind_) {
    case RoutineWait::Kind::NextFrame: return true;
    // A 0.2f wait begun at 1.0 has its deadline near 1.200000003; without kEps a clock reading 1.2
    // would miss it and lose a frame.
    case RoutineWait::Kind::GameSeconds: return Time::GameTime() >= w.deadline_ - kEps;
    case RoutineWait::Kind::RealSeconds: return Time::RealtimeSinceStartup() >= w.deadline_ - kEps;
    case RoutineWait::Kind::Until: return !w.until_ || w.until_();
    case RoutineWait::Kind::Tween: return !TweenActive(w.tween_);
    case RoutineWait::Kind::Routine: return !IsRunning(w.routine_);
  }
  return true;
}

void RoutineManager::Update() {
  const long frame = Time::FrameCount();
  // Held above 0 through the loop, so that End does not erase entries and shift the indices.
  ++depth_;
  // By index: routines started from here on join the list and wait for a later frame.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (!t.top || t.stopped || !t.waiting) continue;
    if (!OwnerRunnable(t)) {
      End(t);
      continue;
    }
    if (!Ready(t, frame)) continue;
    if (!t.top || t.stopped) continue;  // the condition itself may have stopped it
    Resume(t);
  }
  --depth_;
  Compact();
}

void RoutineManager::ObjectDestroyed(SceneObject& object) {
  ++depth_;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (!t.top) continue;
    // An owner that is already gone can no longer name its object, so its routines end here too.
    const Behaviour* b = t.owner.Get();
    if (!b || &b->sceneObject() == &object) End(t);
  }
  --depth_;
  Compact();
}

void RoutineManager::Compact() {
  if (depth_ > 0 || tearingDown_) return;
  std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return !t->top; });
}

void RoutineManager::Stop(uint64_t id) {
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->id == id && tasks_[i]->top) {
      End(*tasks_[i]);
      return;
    }
}

void RoutineManager::StopAll(const Behaviour* owner) {
  if (!owner) return;
  ++depth_;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.top && t.owner.Get() == owner) End(t);
  }
  --depth_;
  Compact();
}

// Ids are handed out from 1 upwards, so a default handle, with id 0, matches nothing.
bool RoutineManager::IsRunning(uint64_t id) const {
  for (const auto& t : tasks_)
    if (t->id == id) return t->top && !t->stopped;
  return false;
}

int RoutineManager::RunningCount(const Behaviour* owner) const {
  int n = 0;
  for (const auto& t : tasks_)
    if (t->top && !t->stopped && (!owner || t->owner.Get() == owner)) ++n;
  return n;
}

}  // namespace engine

namespace engine {

void RoutineManager::HashState(StateWriter w) const {
  for (const auto& t : tasks_) {
    w.Bool(t->waiting).Bool(t->finished).Bool(t->stopped).Int(t->suspendedFrame);
    w.Int(static_cast<int>(t->wait.kind_)).Double(t->wait.seconds_).Double(t->wait.deadline_);
  }
  w.Int(static_cast<int64_t>(tasks_.size()));
}

}  // namespace engine
