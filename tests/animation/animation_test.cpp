// Flip-book actors: the frame clock, one-shot and looping animations, the end-of-animation
// notifications, frames from a resource folder, the simplest tilt-steered actor, and one-shot
// effects that remove themselves.
#include "../support/log_watch.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/AnimationController.h"
#include "game/Controllers/AnimationPlayerController.h"
#include "game/Controllers/DestroyAnimationOnLastFrame.h"
#include "game/Controllers/SimplePlayerController.h"

using namespace game;
using engine::SpritePtr;

namespace {

// The tests count on one Step advancing the clock by this much, so a frame time of 0.05 s lasts
// three steps.
constexpr float kFrame = 1.0f / 60.0f;

class Bench {
 public:
  // The scene is empty, so the only actors are those a test spawns. The four squares differ in
  // size to give four distinct sprites, which Shown tells apart by comparison.
  Bench() {
    engine::AppOptions o;
    o.scene = "Bench";
    app_ = std::make_unique<engine::HeadlessApp>(o, [](engine::Engine& e) { e.RegisterScene("Bench", [] {}); });
    for (int i = 1; i <= 4; ++i) frames.push_back(engine::Sprites::WhiteSquare(static_cast<float>(i)));
  }
  engine::HeadlessApp& App() { return *app_; }
  void Step(int n = 1) { app_->Step(n); }

  // An object with a sprite renderer and `T`, configured before it wakes.
  template <class T, class F>
  T* Spawn(F configure) {
    engine::SceneObject* o = engine::CreateObject("actor");
    o->SetActive(false);
    // Added before T so that configure can already fetch it, as Animate does.
    o->AddComponent<engine::SpriteRenderer>();
    T* b = o->AddComponent<T>();
    configure(*b);
    o->SetActive(true);
    return b;
  }

  // Index into frames of the sprite on show, or -1 when it is none of them, which includes no
  // sprite at all.
  int Shown(const engine::SpriteRenderer* r) const {
    for (size_t i = 0; i < frames.size(); ++i)
      if (r->GetSprite() == frames[i]) return static_cast<int>(i);
    return -1;
  }

  std::vector<SpritePtr> frames;

 private:
  // Declared after frames and therefore destroyed first, so the sprites are still held while the
  // app shuts down.
  std::unique_ptr<engine::HeadlessApp> app_;
};

using testsupport::LogWatch;

// Counts the hook calls and lets a test hold the animation through ShouldStopAnimation, separately
// from the stop flag set by SetStopAnimation.
struct CountingAnimation : AnimationController {
  int finished = 0, updates = 0;
  bool stop = false;
  void DoSomethingWhenAnimationIsFinished() override { ++finished; }
  void CustomAnimationUpdate() override { ++updates; }
  bool ShouldStopAnimation() override { return stop; }
};

// Returns the base type, but the object is a CountingAnimation, which is why tests that need the
// counters may static_cast the result.
AnimationController* Animate(Bench& b, bool loop, float frameSeconds) {
  return b.Spawn<CountingAnimation>([&](CountingAnimation& a) {
    a.PlayerRenderer = a.GetComponent<engine::SpriteRenderer>();
    a.Sprites = b.frames;
    a.Loop = loop;
    a.FrameSeconds = frameSeconds;
  });
}

// The frames shown, one entry per change.
std::vector<int> Played(Bench& b, const engine::SpriteRenderer* r, int steps) {
  // Samples after each step and drops repeats: 0, 0, 0, 1, 1 becomes 0, 1. What was shown before
  // the first step is not recorded.
  std::vector<int> seen;
  for (int i = 0; i < steps; ++i) {
    b.Step();
    int shown = b.Shown(r);
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  return seen;
}

TEST(AnimationController, TimeTurnsIntoFramesAndKeepsTheRemainder) {
  Bench b;
  struct Case {
    bool loop;
    float frameSeconds, elapsed;
    int frame;
    float remainder;
  } cases[] = {
      {false, 0.1f, 0.35f, 3, 0.05f},  // three frames, 0.05 s towards the fourth
      {true, 0.1f, 0.45f, 0, 0.05f},   // four frames of four: round to the first
      {true, 0.1f, 1000.05f, 0, 0.05f},  // a huge time wraps without spinning
      {false, 0.1f, 0.05f, 0, 0.05f},
  };
  for (auto c : cases) {
    auto* a = Animate(b, c.loop, c.frameSeconds);
    b.Step();  // Start
    a->SetFrame(0);
    // The next step adds one more kFrame, so the animation sees exactly c.elapsed. For 1000.05 s
    // that is 10000 frame times, a multiple of four, leaving frame 0 and 0.05 s.
    a->SetDeltaTime(c.elapsed - kFrame);
    b.Step();
    EXPECT_EQ(a->_frame, c.frame) << c.elapsed;
    // The tolerance leaves room for float rounding, which is coarse at a value near 1000.
    EXPECT_NEAR(a->_deltaTime, c.remainder, 2e-3f) << c.elapsed;
    EXPECT_EQ(b.Shown(a->PlayerRenderer.Get()), c.frame);
    engine::Destroy(&a->sceneObject());
  }
}

TEST(AnimationController, OneShotEndsOnItsLastFrameOnceAndCanBePlayedAgain) {
  Bench b;
  auto* a = static_cast<CountingAnimation*>(Animate(b, false, 0.05f));
  // Four frames of 0.05 s need 12 steps; the remaining 28 would expose a second notification or a
  // restart.
  EXPECT_EQ(Played(b, a->PlayerRenderer.Get(), 40), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(a->finished, 1);
  EXPECT_TRUE(a->_stopAnimation);
  EXPECT_EQ(a->_frame, 3);

  // Clearing the flag lets it run again, while the rewind is a separate call that makes the second
  // showing begin at frame 0 rather than 3.
  a->SetStopAnimation(false);
  a->SetFrame(0);
  EXPECT_EQ(Played(b, a->PlayerRenderer.Get(), 40), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(a->finished, 2);
}

TEST(AnimationController, LoopGoesRoundAndNeverFinishes) {
  Bench b;
  auto* a = static_cast<CountingAnimation*>(Animate(b, true, 0.05f));
  // 26 steps hold eight whole frame times of three steps, so eight changes follow the first frame:
  // two rounds and back to 0.
  std::vector<int> played = Played(b, a->PlayerRenderer.Get(), 26);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_EQ(a->finished, 0);
}

TEST(AnimationController, StoppedAnimationsLeaveTheSpriteAlone) {
  Bench b;
  auto* a = static_cast<CountingAnimation*>(Animate(b, true, 0.05f));
  engine::SpriteRenderer* r = a->PlayerRenderer.Get();
  b.Step(4);
  int frame = b.Shown(r);
  a->stop = true;
  b.Step(20);
  EXPECT_EQ(b.Shown(r), frame);
  // Releases the hook so that the second half tests the stop flag alone.
  a->stop = false;
  a->SetStopAnimation(true);
  // With the sprite removed, any write by the stopped animation would show.
  r->SetSprite(nullptr);
  b.Step(20);
  EXPECT_EQ(r->GetSprite(), nullptr);
  // 4 + 20 + 20 steps, both stopped stretches included.
  EXPECT_EQ(a->updates, 44) << "its own per-frame work runs even while stopped";
}

TEST(AnimationController, AnimatesTheActorsSpriteAndLoadsFramesFromAFolder) {
  Bench b;
  auto* actor = b.Spawn<BasePlayerController>([](BasePlayerController&) {});
  auto* a = b.Spawn<AnimationController>([&](AnimationController& c) {
    // PlayerRenderer is left unset although Spawn gave this object a sprite renderer too; the
    // check below expects the actor's renderer to be used, not its own.
    c.PlayerController = actor;
    c.Location = "Characters/cat_walk";
    c.Loop = true;
    c.FrameSeconds = 0.05f;
  });
  b.Step();
  EXPECT_EQ(a->PlayerRenderer.Get(), actor->Renderer.Get());
  std::vector<SpritePtr> expected = engine::Sprites::Frames("Characters/cat_walk");
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(a->Sprites, expected);
  // Three steps make one frame time of 0.05 s, so the second frame must be up.
  b.Step(3);
  EXPECT_EQ(actor->Renderer->GetSprite(), expected[1]);
}

TEST(AnimationController, MissingFramesOrAZeroFrameTimeAreLoggedNotFatal) {
  Bench b;
  // Created before the actors so that messages from their start are caught.
  LogWatch log("it does not play");
  auto* empty = b.Spawn<AnimationController>([](AnimationController& c) {
    c.PlayerRenderer = c.GetComponent<engine::SpriteRenderer>();
    c.Location = "Characters/no_such_animation";
  });
  auto* still = Animate(b, true, 0);
  b.Step(10);
  EXPECT_TRUE(empty->Sprites.empty());
  EXPECT_EQ(still->_frame, 0);
  EXPECT_EQ(b.Shown(still->PlayerRenderer.Get()), 0);
  // One line for the actor without frames and one for the zero frame time; ten steps ran, so
  // logging every frame would give many more.
  EXPECT_EQ(log.lines.size(), 2u) << "once each";
}

// Records the end-of-animation calls in order.
struct Recorder : BasePlayerController {
  // Points to the test's own list, shared with Animated so that one list holds the order of calls
  // across objects. It must be set before the hook runs.
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void AdditionalActionAfterAnimationFromOtherAnimationIsFinished(SceneObject* o) override {
    calls->push_back(name + " told by " + o->Name());
  }
};

// Notes the state of StartAnimation in both hooks, which pins down that it is cleared between
// them.
struct Animated : AnimationPlayerController {
  std::vector<std::string>* calls = nullptr;
  void AdditionalActionAfterAnimationIsFinished() override {
    calls->push_back(std::string("finished, running ") + (StartAnimation ? "yes" : "no"));
  }
  void AdditionalActionAfter() override {
    calls->push_back(std::string("after, running ") + (StartAnimation ? "yes" : "no"));
  }
};

TEST(AnimationPlayerController, RunsWhenStartedAndTellsTheFirstActorThatStartedIt) {
  Bench b;
  std::vector<std::string> calls;
  auto* first = b.Spawn<Recorder>([&](Recorder& r) { r.calls = &calls, r.name = "first"; });
  auto* second = b.Spawn<Recorder>([&](Recorder& r) { r.calls = &calls, r.name = "second"; });
  auto* a = b.Spawn<Animated>([&](Animated& p) {
    p.calls = &calls;
    p.Sprites = b.frames;
    p.FrameSeconds = 0.05f;
  });
  // Renamed before the start because Recorder logs this name.
  a->sceneObject().SetName("dog");
  b.Step(30);
  EXPECT_EQ(a->Frame, 0) << "idle until started";
  EXPECT_TRUE(calls.empty());

  LogWatch log("The other player controller is already set!");
  a->CanStartAnimation(first);
  // The second starter is refused with a log line and does not replace the first, as the recorded
  // calls show.
  a->CanStartAnimation(second);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(Played(b, a->Renderer.Get(), 40), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first told by dog", "finished, running yes", "after, running no"}));
  EXPECT_FALSE(a->StartAnimation);
  EXPECT_EQ(a->Frame, 3);

  // Started again it carries on from where it stopped: one frame time, then the end once more.
  calls.clear();
  a->CanStartAnimation(second);
  // Four steps cover the one frame time still needed on the last frame.
  b.Step(4);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], "first told by dog");
  // From the top, when asked.
  a->Frame = 0;
  // Leftover time would cut the first frame short, so it is cleared together with Frame.
  a->DeltaTime = 0;
  a->StartAnimation = true;
  EXPECT_EQ(Played(b, a->Renderer.Get(), 40), (std::vector<int>{0, 1, 2, 3}));
}

TEST(AnimationPlayerController, LoopingNeverEndsAndARandomStartStaysInRange) {
  Bench b;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    engine::Random().Seed(seed);
    auto* a = b.Spawn<Animated>([&](Animated& p) {
      // calls stays null here, so this setup relies on a looping animation never reaching the
      // hooks that write to it.
      p.Sprites = b.frames;
      p.Loop = true;
      p.StartAnimation = true;
      p.FrameSeconds = 0.5f;
      p.RandomStartSprite = true;
      p.RandomStartDeltaTime = true;
    });
    b.Step();
    EXPECT_GE(a->Frame, 0);
    EXPECT_LT(a->Frame, 4);
    EXPECT_GE(a->DeltaTime, kFrame);
    // The random start is at most 0.2 s and the step adds one kFrame. That stays below the 0.5 s
    // frame time, so Frame above is still the random start itself.
    EXPECT_LE(a->DeltaTime, 0.2f + kFrame + 1e-6f);
    // Five seconds, or ten frame times: two and a half rounds without stopping.
    b.Step(300);
    EXPECT_TRUE(a->StartAnimation);
    engine::Destroy(&a->sceneObject());
  }
}

// Counts the frames in which the actor did not move.
struct Walker : SimplePlayerController {
  int stills = 0;
  void NoMoveAdditionalAction() override { ++stills; }
};

TEST(SimplePlayerController, SlidesByItsStepsToTheSideOfTheTilt) {
  struct Case {
    float tilt;
    engine::Key key;
    float perFrame;
  } cases[] = {
      {10, 0, 3 * kFrame},    // three steps
      {-10, 0, -3 * kFrame},
      {40, 0, 7 * kFrame},    // seven at the clamp: no bound
      {0, 0, 0},
      {10, engine::Keys::A, -6 * kFrame},
  };
  for (auto c : cases) {
    // A fresh app per case keeps a held key or tilt from carrying over into the next.
    Bench b;
    auto& s = b.App().Sensors().Mutable();
    s.hasAccelerometer = true;
    float r = c.tilt * engine::kDeg2Rad;
    // Gravity as an upright device reads it: (0, -1, 0) without tilt, and x of about 0.17 at 10
    // degrees.
    s.acceleration = {std::sin(r), -std::cos(r), 0};
    if (c.key) b.App().Key(c.key, true);
    // Removes the bound on steps, without which the 40 degree case might not reach seven.
    auto* w = b.Spawn<Walker>([](Walker& p) { p.MaximumIteration.reset(); });
    b.Step();
    float x = w->transform().Position().x;
    b.Step(10);
    EXPECT_NEAR(w->transform().Position().x - x, 10 * c.perFrame, 1e-4f) << c.tilt;
    EXPECT_EQ(w->transform().Position().y, 0);
    // Eleven because the step before the measurement counts as well.
    EXPECT_EQ(w->stills, c.perFrame == 0 ? 11 : 0) << c.tilt;
  }
}

TEST(DestroyAnimationOnLastFrame, TheEffectGoesWhenItsAnimationEnds) {
  Bench b;
  engine::SceneObject* puff = engine::CreateObject("puff");
  puff->AddComponent<engine::SpriteRenderer>();
  auto* flip = puff->AddComponent<engine::FlipbookAnimation>();
  flip->frames = b.frames;
  flip->frameSeconds = 0.05f;
  puff->AddComponent<DestroyAnimationOnLastFrame>()->BindTo(*flip);
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::SceneObject> alive = puff;
  // The four frames last 0.2 s, or 12 steps. Nine steps fall short of that and fifteen go past it.
  b.Step(9);
  EXPECT_TRUE(alive);
  b.Step(6);
  EXPECT_FALSE(alive);

  engine::SceneObject* spark = engine::CreateObject("spark");
  engine::Ref<engine::SceneObject> sparkAlive = spark;
  // Called directly, with no animation bound; the object is gone by the end of the next step.
  spark->AddComponent<DestroyAnimationOnLastFrame>()->DestroySceneObject();
  b.Step();
  EXPECT_FALSE(sparkAlive);
}

}  // namespace
