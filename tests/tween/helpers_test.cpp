// The game's routine and sequence helpers.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/Helpers/RoutineUtils.h"
#include "game/Helpers/SequenceHelper.h"
#include "tests/tween/tween_fixture.h"

using namespace engine;
using game::RoutineUtils;
using game::SequenceHelper;

namespace {

using tween_test::TweenTest;

// Lets a test run its own code inside the engine's Update, and gives the routines an owner; with
// onUpdate empty it does nothing.
class Host : public Behaviour {
 public:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
};

TEST_F(TweenTest, WaitForRealTimeRunsWhileTheGameIsFrozen) {
  auto* host = CreateObject("h")->AddComponent<Host>();
  Time::SetTimeScale(0);
  bool done = false, instant = false;
  // The lambda captures nothing on purpose: a coroutine keeps its parameters, but captures would
  // die with the closure. The flag is held by reference, so it must outlive the routine.
  auto wait = [](float delay, bool& flag) -> Routine {
    co_await RoutineUtils::WaitForRealTime(delay);
    flag = true;
  };
  StartRoutine(host, wait(1.5f, done));
  StartRoutine(host, wait(0, instant));
  // A zero delay finishes inside StartRoutine, before any frame has run.
  EXPECT_TRUE(instant);
  // 1.5 s is 90 frames of 1/60 s, so after 89 the wait is still one frame short.
  Frames(89);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(Time::GameTime(), 0);
}

TEST_F(TweenTest, ChangeColorStartsFromBlackAndReachesTheColourAfterSixtyFrames) {
  SceneObject* background = CreateObject("background");
  auto* sprite = background->AddComponent<SpriteRenderer>();
  sprite->SetColor(Color::Red());
  auto* host = background->AddComponent<Host>();
  const Color target{0.2f, 0.4f, 1, 1};
  host->onUpdate = [&] {
    // Started from Update in frame 1, so the first colour step already falls within that frame.
    if (Time::FrameCount() == 1) StartRoutine(host, RoutineUtils::ChangeColor(background, 1, target));
  };
  Frames(1);
  Color first = sprite->GetColor();
  EXPECT_NEAR(first.r, 0.2f / 60, 1e-7);  // black, then a 60th of the way
  EXPECT_NEAR(first.b, 1.0f / 60, 1e-7);
  Frames(9);
  // Faster than linear: each step closes i/60 of what is left.
  float left = 1;
  // After ten steps left is about 0.377, so blue stands near 0.623, where a linear fade would have
  // reached only 0.167.
  for (int i = 1; i <= 10; ++i) left *= 1 - i / 60.0f;
  EXPECT_NEAR(sprite->GetColor().b, 1 - left, 1e-4);
  Frames(49);
  EXPECT_EQ(RunningRoutineCount(host), 1);
  Frames(1);  // the 60th step lands on the colour exactly, then the routine ends
  EXPECT_EQ(sprite->GetColor(), target);
  Frames(1);
  EXPECT_EQ(RunningRoutineCount(host), 0);

  StartRoutine(host, RoutineUtils::ChangeColor(background, 0, Color::Green()));
  EXPECT_EQ(sprite->GetColor(), Color::Green());
}

TEST_F(TweenTest, InstantiateWithStyleFadesInAndGrowsWithAnOvershoot) {
  SceneObject* o = CreateObject("o");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->SetColor({0.3f, 0.6f, 0.9f, 1});
  o->transform().SetLocalScale({3, 3, 3});
  SequenceHelper::InstantiateWithStyle(o, nullptr);
  // The start values are set by the call itself, before any frame; the earlier scale of 3 plays no
  // part in the final size.
  EXPECT_EQ(sprite->GetColor().a, 0);
  EXPECT_EQ(o->transform().LocalScale(), (Vec3{0.1f, 0.1f, 0.1f}));
  float biggest = 0;
  for (int i = 0; i < 41; ++i) {
    Frames(1);
    // The peak has to be tracked frame by frame, since the end value of 1.2 alone would not show
    // the overshoot.
    biggest = std::max(biggest, o->transform().LocalScale().x);
  }
  EXPECT_GT(biggest, 1.2f);
  EXPECT_EQ(Tween::ActiveCount(), 1);
  Frames(1);  // 42 frames of 1/60 s: 0.7 s
  EXPECT_EQ(o->transform().LocalScale(), (Vec3{1.2f, 1.2f, 1.2f}));
  EXPECT_EQ(sprite->GetColor(), (Color{0.3f, 0.6f, 0.9f, 1}));
  EXPECT_EQ(Tween::ActiveCount(), 0);

  int calls = 0;
  SequenceHelper::InstantiateWithStyle(o, 2, 0.5f, [&] { ++calls; });
  // 0.5 s is 30 frames; checking at 29 and 31 leaves a frame of slack on either side.
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(o->transform().LocalScale(), (Vec3{2, 2, 2}));

  Sequence given;
  SceneObject* passed = nullptr;
  SequenceHelper::InstantiateWithStyleAndAction(o, 1, 0.2f, [&](Sequence s, SceneObject* obj) {
    given = s;
    passed = obj;
    // The sequence is still active while its callback runs; the copied handle goes inactive only
    // afterwards.
    EXPECT_TRUE(s.IsActive());
  });
  Frames(13);
  EXPECT_EQ(passed, o);
  EXPECT_FALSE(given.IsActive());

  // The object goes before the end: the follow-up still comes, with no object.
  passed = o;
  // As passed holds o beforehand, a null at the end proves that the callback ran.
  SequenceHelper::InstantiateWithStyleAndAction(o, 1, 0.2f, [&](Sequence, SceneObject* obj) { passed = obj; });
  Destroy(o);
  Frames(13);
  EXPECT_EQ(passed, nullptr);
}

}  // namespace
