// Timed routines: where in the frame they resume, their clocks, what they can await, nesting,
// and every way they stop.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "tests/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

// Writes its engine callbacks into a shared log, so a test can compare their order with what
// routines write there. A null log keeps it silent, and the function hooks are optional too.
class Host : public Behaviour {
 public:
  void Start() override {
    if (onStart) onStart();
  }
  void Update() override {
    if (log) log->push_back("update " + std::to_string(Time::FrameCount()));
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (log) log->push_back("late " + std::to_string(Time::FrameCount()));
  }
  std::vector<std::string>* log = nullptr;
  std::function<void()> onStart, onUpdate;
};

// Counts live coroutine frames through a local that lives in them.
struct FrameGuard {
  explicit FrameGuard(int& live) : live_(live) { ++live_; }
  ~FrameGuard() { --live_; }
  int& live_;
};

// Never ends by itself: the guard's destructor runs only when the suspended coroutine frame is
// destroyed, so live stays at 1 for as long as the routine exists.
Routine EveryFrame(std::vector<std::string>& log, int& live) {
  FrameGuard guard(live);
  for (;;) {
    log.push_back("routine " + std::to_string(Time::FrameCount()));
    co_await WaitForNextFrame();
  }
}

TEST_F(TweenTest, RoutinesRunAtOnceThenResumeAfterUpdateBeforeLateUpdate) {
  int live = 0;
  auto* host = CreateObject("h")->AddComponent<Host>();
  host->log = &log;
  // Started from Start, the body runs up to its first wait inside StartRoutine, which puts
  // "routine 1" ahead of "update 1". That wait does not end in the frame it began in, so frame 1
  // has no second routine entry.
  host->onStart = [&] { StartRoutine(host, EveryFrame(log, live)); };
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"routine 1", "update 1", "late 1", "update 2", "routine 2", "late 2"}));
  EXPECT_EQ(live, 1);
  EXPECT_EQ(RunningRoutineCount(host), 1);
}

// Writes the frame number only once the wait is over, so a result still at 0 means the routine is
// waiting.
Routine Mark(long& frame, RoutineWait wait) {
  co_await std::move(wait);
  frame = Time::FrameCount();
}

TEST_F(TweenTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  auto* host = CreateObject("h")->AddComponent<Host>();
  long game = 0, real = 0, zero = 0;
  StartRoutine(host, Mark(game, WaitForSeconds(1)));
  StartRoutine(host, Mark(real, WaitForRealSeconds(1)));
  StartRoutine(host, Mark(zero, WaitForSeconds(0)));
  // At half speed a 1/60 s frame adds 1/120 s of game time, so one game second takes 120 frames
  // while one real second takes 60. Running 130 frames covers both.
  Time::SetTimeScale(0.5f);
  Frames(130);
  EXPECT_EQ(zero, 1);  // a zero wait still lasts until the next frame
  EXPECT_EQ(real, 60);
  EXPECT_EQ(game, 120);

  // With game time stopped, the 0.1 s game wait can't finish, while 0.5 real seconds pass in 30
  // frames, counted from frame 130.
  Time::SetTimeScale(0);
  long frozen = 0, thawed = 0;
  StartRoutine(host, Mark(frozen, WaitForSeconds(0.1f)));
  StartRoutine(host, Mark(thawed, WaitForRealSeconds(0.5f)));
  Frames(60);
  EXPECT_EQ(frozen, 0);
  EXPECT_EQ(thawed, 130 + 30);

  long bad = 0;
  // A time that is not a number is reported before a frame runs, then acts like a zero wait: the
  // 190 frames so far make the next one 191.
  StartRoutine(host, Mark(bad, WaitForSeconds(std::nanf(""))));
  EXPECT_TRUE(Warned("WaitForSeconds(nan) is not a valid time"));
  Frames(1);
  EXPECT_EQ(bad, 191);
}

Routine AwaitThings(std::vector<std::string>& log, bool& flag) {
  co_await WaitUntil([&] { return flag; });
  log.push_back("flag " + std::to_string(Time::FrameCount()));
  co_await WaitUntil([] { return true; });  // already true: no frame lost
  float v = 0;
  Sequence seq = Tween::Sequence();
  seq.Append(Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f));
  // Tweens advance after routines within a frame. A sequence that ends in frame 36 is therefore
  // noticed by the routine step of frame 37.
  co_await seq.WaitForCompletion();
  log.push_back("sequence " + std::to_string(Time::FrameCount()));
  Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 0, 1);
  t.Kill();
  // Waiting on a tween that was killed must not hang or cost a frame, so this log entry carries
  // the same frame number as the sequence's.
  co_await WaitForCompletion(t);  // already over
  log.push_back("killed tween " + std::to_string(Time::FrameCount()));
}

TEST_F(TweenTest, RoutinesAwaitConditionsAndTweens) {
  auto* host = CreateObject("h")->AddComponent<Host>();
  bool flag = false;
  StartRoutine(host, AwaitThings(log, flag));
  Frames(5);
  flag = true;
  Frames(40);
  // The sequence made at frame 6 plays frames 7 to 36; the routine sees it ended at frame 37.
  EXPECT_EQ(log, (std::vector<std::string>{"flag 6", "sequence 37", "killed tween 37"}));
}

// Covers both ways a nested routine can end: without suspending, where the parent goes straight
// on, or one frame later.
Routine Child(std::vector<std::string>& log, int& live, bool suspend) {
  FrameGuard guard(live);
  log.push_back("child begins " + std::to_string(Time::FrameCount()));
  if (suspend) co_await WaitForNextFrame();
  log.push_back("child ends " + std::to_string(Time::FrameCount()));
}

Routine Parent(std::vector<std::string>& log, int& live) {
  FrameGuard guard(live);
  log.push_back("parent begins");
  co_await Child(log, live, false);
  log.push_back("parent between");
  co_await Child(log, live, true);
  log.push_back("parent ends " + std::to_string(Time::FrameCount()));
}

TEST_F(TweenTest, NestedRoutinesRunInsideTheirParentAndOthersCanBeAwaited) {
  int live = 0;
  auto* host = CreateObject("h")->AddComponent<Host>();
  RoutineHandle parent = StartRoutine(host, Parent(log, live));
  EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins 0", "child ends 0", "parent between",
                                           "child begins 0"}));
  // The first child has finished and its frame is freed, which leaves the parent and the second
  // child, suspended at its wait.
  EXPECT_EQ(live, 2);
  long after = 0;
  // The lambda captures nothing and takes what it needs as parameters, because parameters are
  // copied into the coroutine frame while captures stay in the lambda object.
  auto waiter = [](RoutineHandle other, long& frame) -> Routine {
    co_await other;
    frame = Time::FrameCount();
  };
  // Started after the parent, so it is resumed after it in the same step and can see it finish
  // there.
  StartRoutine(host, waiter(parent, after));
  Frames(3);
  EXPECT_EQ(log.back(), "parent ends 1");
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(parent.IsRunning());
  EXPECT_EQ(after, 1);  // the parent ended earlier in the same routine step
}

// One way to act on a running routine or its owner, and whether the routine should survive it. The
// name becomes part of the test name.
struct StopCase {
  const char* name;
  std::function<void(Host& host, RoutineHandle routine)> act;
  bool keepsRunning;
};

class RoutineStops : public TweenTest, public ::testing::WithParamInterface<StopCase> {};

Routine Counting(int& steps, int& live) {
  FrameGuard guard(live);
  // Child needs a log to write to, but these entries are never checked.
  static std::vector<std::string> scratch;
  co_await Child(scratch, live, true);  // a nested frame to free as well
  for (;;) {
    ++steps;
    // The wait is shorter than a 1/60 s frame, so three frames are enough for a running routine to
    // add steps.
    co_await WaitForSeconds(0.01f);
  }
}

TEST_P(RoutineStops, WhenItsBehaviourGoesAway) {
  int steps = 0, live = 0;
  SceneObject* o = CreateObject("o");
  auto* host = o->AddComponent<Host>();
  RoutineHandle r = StartRoutine(host, Counting(steps, live));
  // Counting has already started Child, which is suspended, so both frames are alive before the
  // first engine frame.
  EXPECT_EQ(live, 2);
  Frames(3);
  int before = steps;
  GetParam().act(*host, r);
  Frames(3);
  if (GetParam().keepsRunning) {
    EXPECT_GT(steps, before);
    EXPECT_TRUE(r.IsRunning());
  } else {
    // One more step is allowed, so a case may stop the routine during the next frame and not at
    // the call itself.
    EXPECT_LE(steps, before + 1);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(live, 0);  // its frames (the nested one too) are gone
    int stopped = steps;
    // Three more frames show that the count has really settled, since the check above tolerates
    // one late step.
    Frames(3);
    EXPECT_EQ(steps, stopped);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tween, RoutineStops,
    ::testing::Values(
        StopCase{"ObjectDestroyed", [](Host& h, RoutineHandle) { Destroy(&h.sceneObject()); }, false},
        StopCase{"BehaviourDestroyed", [](Host& h, RoutineHandle) { Destroy(&h); }, false},
        StopCase{"ObjectDeactivated", [](Host& h, RoutineHandle) { h.sceneObject().SetActive(false); }, false},
        StopCase{"ParentDeactivated",
                 [](Host& h, RoutineHandle) {
                   // The host's own object is never deactivated here. It is moved under a new
                   // parent, and switching that parent off must stop the routine as well.
                   SceneObject* p = CreateObject("p");
                   h.transform().SetParent(&p->transform());
                   p->SetActive(false);
                 },
                 false},
        StopCase{"BehaviourDisabled", [](Host& h, RoutineHandle) { h.SetEnabled(false); }, true},
        StopCase{"StopRoutine", [](Host&, RoutineHandle r) { StopRoutine(r); }, false},
        StopCase{"StopAllRoutines", [](Host& h, RoutineHandle) { StopAllRoutines(&h); }, false},
        StopCase{"StopAllRoutinesOfAnother",
                 [](Host&, RoutineHandle) { StopAllRoutines(CreateObject("x")->AddComponent<Host>()); }, true}),
    [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

// Takes the handle by reference because the first pass runs inside StartRoutine, before the caller
// has a handle to assign. By the third pass, in frame 2, it is set.
Routine StopsItself(int& steps, RoutineHandle& self) {
  for (;;) {
    ++steps;
    if (steps == 3) StopRoutine(self);  // goes on to its next wait, then stops there
    co_await WaitForNextFrame();
  }
}

// Waits first, so the exception leaves the body during an engine frame and not inside the
// StartRoutine call.
Routine Throws() {
  co_await WaitForNextFrame();
  throw std::runtime_error("boom");
}

TEST_F(TweenTest, RoutinesStopThemselvesAndRefuseBadOwners) {
  auto* host = CreateObject("h")->AddComponent<Host>();
  int steps = 0;
  RoutineHandle self;
  self = StartRoutine(host, StopsItself(steps, self));
  Frames(5);
  // Step 1 runs at the start, step 2 in frame 1 and step 3 in frame 2. The remaining three frames
  // must add nothing.
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(self.IsRunning());

  RoutineHandle thrower = StartRoutine(host, Throws());
  Frames(2);
  EXPECT_TRUE(Warned("stopped on an exception: boom"));
  EXPECT_FALSE(thrower.IsRunning());

  SceneObject* off = CreateObject("off");
  off->SetActive(false);
  int live = 0;
  EXPECT_FALSE(StartRoutine(off->AddComponent<Host>(), EveryFrame(log, live)).IsRunning());
  EXPECT_TRUE(Warned("inactive object 'off'"));
  EXPECT_FALSE(StartRoutine(nullptr, EveryFrame(log, live)).IsRunning());
  EXPECT_TRUE(Warned("missing or destroyed behaviour"));
  // The refused routines were created as arguments, yet no guard was counted and nothing was
  // logged: a body does not begin until StartRoutine accepts it.
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
