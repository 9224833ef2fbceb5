// Kill, complete, handles and what happens around them: inside callbacks, after the end,
// with destroyed targets, across scene loads, at time scale 0, and with bad input.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "tests/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

// ---------------------------------------------------------------- inside callbacks

// Sequence A: a 0->1 in 1 s, callback "c1" (which acts), a 1->2 in 1 s, callback "c2".
// Sequence B, created after A: b 0->1 in 1 s, callback "b end".
struct FromCallbackCase {
  const char* name;
  std::function<void(Sequence& self, Sequence& other)> act;
  std::vector<std::string> log;
  float a;
};

class FromInsideCallbacks : public TweenTest, public ::testing::WithParamInterface<FromCallbackCase> {};

TEST_P(FromInsideCallbacks, KillOrCompleteAnyoneSafely) {
  const FromCallbackCase& tc = GetParam();
  for (bool oneLongFrame : {true, false}) {
    SCOPED_TRACE(oneLongFrame ? "one 3 s frame" : "1/60 s frames");
    log.clear();
    float a = 0, b = 0;
    Sequence A = Tween::Sequence(), B = Tween::Sequence();
    A.Append(Value(a, 1, 1))
        .AppendCallback([&] {
          log.push_back("c1");
          tc.act(A, B);
        })
        .Append(Value(a, 2, 1))
        .AppendCallback(Note("c2"))
        .OnComplete(Note("A done"))
        .OnKill(Note("A killed"));
    B.Append(Value(b, 1, 1)).AppendCallback(Note("b end")).OnComplete(Note("B done")).OnKill(Note("B killed"));
    if (oneLongFrame) {
      Step(3);
    } else {
      for (int i = 0; i < 180; ++i) Step(1.0 / 60);
    }
    Step(1);
    EXPECT_EQ(log, tc.log);
    EXPECT_NEAR(a, tc.a, 1e-4);
    EXPECT_FALSE(A.IsActive());
    EXPECT_FALSE(B.IsActive());
    Tween::KillAll();
  }
}

const std::vector<std::string> kBothPlayOut = {"c1", "b end", "B done", "B killed", "c2", "A done", "A killed"};

INSTANTIATE_TEST_SUITE_P(
    Tween, FromInsideCallbacks,
    ::testing::Values(
        FromCallbackCase{"KillItself", [](Sequence& self, Sequence&) { self.Kill(); },
                         {"c1", "A killed", "b end", "B done", "B killed"}, 1},
        FromCallbackCase{"CompleteItself", [](Sequence& self, Sequence&) { self.Complete(); },
                         {"c1", "c2", "A done", "A killed", "b end", "B done", "B killed"}, 2},
        FromCallbackCase{"KillItselfCompleting", [](Sequence& self, Sequence&) { self.Kill(true); },
                         {"c1", "c2", "A done", "A killed", "b end", "B done", "B killed"}, 2},
        FromCallbackCase{"CompleteThenKillItself",
                         [](Sequence& self, Sequence&) {
                           self.Complete();
                           self.Complete();
                           self.Kill();
                         },
                         {"c1", "c2", "A done", "A killed", "b end", "B done", "B killed"}, 2},
        FromCallbackCase{"KillTheOther", [](Sequence&, Sequence& other) { other.Kill(); },
                         {"c1", "B killed", "c2", "A done", "A killed"}, 2},
        FromCallbackCase{"CompleteTheOther", [](Sequence&, Sequence& other) { other.Complete(); }, kBothPlayOut, 2},
        FromCallbackCase{"KillAll", [](Sequence&, Sequence&) { Tween::KillAll(); }, {"c1", "A killed", "B killed"},
                         1},
        // A's own completion waits for its callback to return; B's runs at once.
        FromCallbackCase{"CompleteAll", [](Sequence&, Sequence&) { Tween::KillAll(true); }, kBothPlayOut, 2}),
    [](const ::testing::TestParamInfo<FromCallbackCase>& i) { return std::string(i.param.name); });

TEST_F(TweenTest, ASetterOrOnCompleteMayKillItsOwnTween) {
  float v = 0;
  Tween t;
  t = Tween::To([&] { return v; },
                [&](float x) {
                  v = x;
                  if (x > 0.51f) t.Kill();
                },
                1, 1)
          .SetEase(Ease::Linear)
          .OnKill(Note("killed"));
  for (int i = 0; i < 60; ++i) Step(1.0 / 60);
  EXPECT_FALSE(t.IsActive());
  EXPECT_NEAR(v, 31.0f / 60, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"killed"}));

  Tween u;
  u = Value(v, 5, 0.5f).OnComplete([&] {
    log.push_back("done");
    u.Complete();
    u.Kill();
  });
  Step(1);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"killed", "done"}));
}

// ---------------------------------------------------------------- complete and handles

TEST_F(TweenTest, CompleteJumpsToTheEndOnceLikeAMusicChange) {
  float volume = 1;
  int plays = 0;
  auto change = [&] {
    Sequence s = Tween::Sequence();
    s.Append(Value(volume, 0, 0.5f)).AppendCallback([&] { ++plays; }).Append(Value(volume, 1, 0.5f));
    return s;
  };
  Sequence first = change();
  Step(0.25);
  EXPECT_NEAR(volume, 0.5f, 1e-4);
  first.Complete();
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(volume, 1);
  first.Complete();  // a second time, on a dead handle
  EXPECT_EQ(plays, 1);

  // Completed in the frame it was made, before it ever ran.
  Sequence second = change();
  second.Complete();
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(volume, 1);
  Step(2);
  EXPECT_EQ(plays, 2);

  // An endless loop ends the loop it is in.
  float x = 0;
  Tween endless = Value(x, 1, 1).SetLoops(-1, LoopType::Yoyo);
  Step(1.25);
  endless.Complete();
  EXPECT_FALSE(endless.IsActive());
  EXPECT_EQ(x, 0);  // the backward loop ends at the start
}

TEST_F(TweenTest, HandlesStayInertAfterTheEndEvenWhenTheSlotIsReused) {
  Tween none;
  none.SetDelay(1).SetLoops(2).Pause().Play().Kill();
  EXPECT_FALSE(none.IsActive());

  float a = 0, b = 0;
  Tween old = Value(a, 1, 0.1f);
  Step(1);
  EXPECT_FALSE(old.IsActive());
  Step(0);  // frees it
  Tween fresh = Value(b, 1, 1);
  old.Pause().OnComplete(Note("wrong")).Kill();
  old.Complete();
  EXPECT_TRUE(fresh.IsPlaying());
  Step(0.5);
  EXPECT_NEAR(b, 0.5f, 1e-4);

  fresh.Pause();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(fresh.IsPlaying());
  Step(10);
  EXPECT_NEAR(b, 0.5f, 1e-4);
  fresh.Play();
  Step(0.5);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, KillTargetAndKillAllReachOnlyOutermostTweensOfTheirTarget) {
  SceneObject* o = CreateObject("o");
  SceneObject* other = CreateObject("other");
  Tween::Move(o, {1, 0, 0}, 1);
  Tween::Scale(o, 2, 1);
  Tween kept = Tween::Move(other, {1, 0, 0}, 1);
  Sequence s = Tween::Sequence();
  s.Append(Tween::Move(o, {5, 0, 0}, 1));  // inside a sequence without a target of its own
  EXPECT_TRUE(Tween::IsTweening(o));
  EXPECT_EQ(Tween::KillTarget(o), 2);
  EXPECT_FALSE(Tween::IsTweening(o));
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(Tween::KillTarget(other, true), 1);
  EXPECT_EQ(other->transform().Position(), (Vec3{1, 0, 0}));
  EXPECT_FALSE(kept.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 1);
  EXPECT_EQ(Tween::KillAll(), 1);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

// ---------------------------------------------------------------- frames and clocks

TEST_F(TweenTest, ATweenCreatedDuringAnUpdateStartsCleanlyInTheNextFrame) {
  float a = 0, b = 0;
  Tween later;
  Sequence s = Tween::Sequence();
  s.Append(Value(a, 1, 0.5f)).AppendCallback([&] { later = Value(b, 1, 1); });
  Step(0.75);  // the callback runs inside this frame; the new tween sits out the rest of it
  EXPECT_TRUE(later.IsActive());
  EXPECT_EQ(b, 0);
  b = 0.5f;  // changed before its first frame: that is where it starts from
  Step(0.5);
  EXPECT_NEAR(b, 0.75f, 1e-4);
}

class Spawner : public Behaviour {
 public:
  void Update() override {
    if (Time::FrameCount() == 1) tween = Tween::Move(&sceneObject(), {1, 0, 0}, 1).SetEase(Ease::Linear);
    seenInUpdate.push_back(transform().Position().x);
  }
  Tween tween;
  std::vector<float> seenInUpdate;
};

TEST_F(TweenTest, EngineFramesAdvanceTweensAfterUpdateFromTheFrameAfterTheirCreation) {
  auto* spawner = CreateObject("s")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(spawner->transform().Position().x, 0);
  Frames(1);
  EXPECT_NEAR(spawner->transform().Position().x, 1.0f / 60, 1e-5);
  Frames(60);
  EXPECT_FALSE(spawner->tween.IsActive());
  EXPECT_EQ(spawner->transform().Position().x, 1);
  // Update sees the previous frame's tween step.
  EXPECT_EQ(spawner->seenInUpdate[1], 0);
  EXPECT_NEAR(spawner->seenInUpdate[2], 1.0f / 60, 1e-5);
}

TEST_F(TweenTest, RealTimeSequencesRunAtTimeScaleZeroAndCanFreezeTheGame) {
  // The level transition: a game-time tween next to a real-time sequence that freezes the game
  // for half a second once both have reached the 1 s mark.
  float game = 0, fade = 0;
  Tween gameTween = Value(game, 2, 2);
  Sequence s = Tween::Sequence();
  s.Append(Value(fade, 1, 1))
      .AppendCallback([] { Time::SetTimeScale(0); })
      .Append(Value(fade, 0, 0.5f))
      .AppendCallback([] { Time::SetTimeScale(1); })
      .SetUpdate(UpdateTime::Real);
  Frames(60);
  EXPECT_NEAR(game, 1, 1e-4);
  EXPECT_NEAR(fade, 1, 1e-4);
  EXPECT_EQ(Time::TimeScale(), 0);
  Frames(15);
  EXPECT_NEAR(game, 1, 1e-4);  // frozen
  EXPECT_NEAR(fade, 0.5f, 1e-4);
  Frames(15);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(s.IsActive());
  Frames(30);
  EXPECT_NEAR(game, 1.5f, 1e-4);
  EXPECT_TRUE(gameTween.IsActive());
}

// The first tween of a run may well come from a button listener, inside the UI subsystem's hook.
class FirstTweenInAHook : public Subsystem {
 public:
  void AfterLateUpdate() override {
    if (tween.IsActive() || done) return;
    done = true;
    tween = Tween::Move(target, {1, 0, 0}, 0.1f);
  }
  SceneObject* target = nullptr;
  Tween tween;
  bool done = false;
};

TEST_F(TweenTest, TheFirstTweenMayBeCreatedInsideAnotherSubsystemsHook) {
  FirstTweenInAHook hook;
  Subsystem after;  // the engine's walk goes on past the hook once the new subsystem joined
  hook.target = CreateObject("o");
  engine.AddSubsystem(&hook);
  engine.AddSubsystem(&after);
  Frames(10);
  EXPECT_TRUE(hook.done);
  EXPECT_FALSE(hook.tween.IsActive());
  EXPECT_EQ(hook.target->transform().Position(), (Vec3{1, 0, 0}));
  engine.RemoveSubsystem(&hook);
  engine.RemoveSubsystem(&after);
}

// ---------------------------------------------------------------- targets that die

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenButNotTheSequenceAroundIt) {
  SceneObject* a = CreateObject("a");
  SceneObject* b = CreateObject("b");
  SceneObject* c = CreateObject("c");
  Tween alone = Tween::Move(a, {1, 0, 0}, 1);
  Sequence s = Tween::Sequence();
  s.Append(Tween::Move(b, {1, 0, 0}, 0.5f)).AppendCallback(Note("after b")).Append(Tween::Move(c, {1, 0, 0}, 0.5f));
  Sequence linked = Tween::Sequence();
  linked.AppendInterval(1).AppendCallback(Note("linked")).SetTarget(a);
  Frames(10);
  Destroy(a);
  Destroy(b);
  Frames(2);  // destroyed at the end of the first, noticed in the second
  EXPECT_FALSE(alone.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_TRUE(s.IsActive());
  Frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"after b"}));
  EXPECT_EQ(c->transform().Position(), (Vec3{1, 0, 0}));
  EXPECT_FALSE(s.IsActive());

  // A tween made for a missing target keeps its place in a sequence and does nothing.
  Sequence gap = Tween::Sequence();
  gap.Append(Tween::Fade(static_cast<SpriteRenderer*>(nullptr), 0, 0.5f)).AppendCallback(Note("after gap"));
  EXPECT_TRUE(Warned("Fade without a target"));
  Step(0.4);
  EXPECT_EQ(log.size(), 1u);
  Step(0.1);
  EXPECT_EQ(log.back(), "after gap");
}

TEST_F(TweenTest, SceneLoadsKeepTweensWhoseTargetsSurvive) {
  SceneObject* panel = nullptr;
  SceneObject* local = nullptr;
  engine.RegisterScene("A", [&] {
    panel = CreateObject("panel");
    DontDestroyOnLoad(panel);
    local = CreateObject("local");
  });
  engine.RegisterScene("B", [] {});
  engine.LoadSceneNow("A");
  Tween panelMove = Tween::Move(panel, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Tween localMove = Tween::Move(local, {1, 0, 0}, 1);
  Frames(30);
  LoadScene("B");
  Frames(20);  // the load happens at the end of the first of these frames
  EXPECT_FALSE(localMove.IsActive());
  EXPECT_TRUE(panelMove.IsActive());
  EXPECT_NEAR(panel->transform().Position().x, 50.0f / 60, 1e-4);
  Frames(10);
  EXPECT_FALSE(panelMove.IsActive());
  EXPECT_EQ(panel->transform().Position().x, 1);
}

// ---------------------------------------------------------------- bad input

TEST_F(TweenTest, BadTimesAreLoggedAndPlayedSafely) {
  float a = 0, b = 0, c = 0;
  Tween nan = Value(a, 1, std::nanf(""));
  EXPECT_TRUE(Warned("is not a valid time"));
  Tween late = Value(b, 1, 1).SetDelay(-2);
  Step(std::nanf(""));
  EXPECT_TRUE(Warned("ignoring a game frame time"));
  Step(-1);
  EXPECT_EQ(b, 0);
  Step(0);
  EXPECT_EQ(a, 1);  // zero length: done on its first frame
  EXPECT_FALSE(nan.IsActive());
  Step(0.5);
  EXPECT_NEAR(b, 0.5f, 1e-4);
  EXPECT_TRUE(late.IsActive());

  // A huge frame over an endless loop with a callback per loop skips loops instead of hanging.
  int calls = 0;
  Sequence endless = Tween::Sequence();
  endless.Append(Value(c, 1, 0.01f)).AppendCallback([&] { ++calls; }).SetLoops(-1);
  warnings.clear();
  auto before = std::chrono::steady_clock::now();
  Step(1e9);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  EXPECT_TRUE(Warned("cut to"));
  EXPECT_TRUE(Warned("skips"));
  EXPECT_TRUE(endless.IsActive());
  EXPECT_GT(calls, 0);
  EXPECT_LE(calls, 1100);
}

TEST_F(TweenTest, BuildingMistakesAreRefusedWithALogLine) {
  float a = 0;
  Sequence s = Tween::Sequence();
  s.Append(Value(a, 1, 1));
  s.Append(s);
  EXPECT_TRUE(Warned("cannot contain itself"));
  Tween playing = Value(a, 2, 1);
  Step(0.1);
  s.Append(playing);
  EXPECT_TRUE(Warned("started is ignored"));
  Sequence t = Tween::Sequence();
  t.Append(playing);
  EXPECT_TRUE(Warned("already playing on its own"));
  Tween inner = Value(a, 1, 1);
  t.Append(inner);
  Sequence u = Tween::Sequence();
  u.Append(inner);
  EXPECT_TRUE(Warned("already inside a sequence"));
  inner.Kill();
  EXPECT_TRUE(Warned("killed with its sequence"));
  EXPECT_TRUE(t.IsActive());
  t.Append(Value(a, 1, 1).SetLoops(-1));
  EXPECT_TRUE(Warned("endless loop inside a sequence plays once"));
  EXPECT_EQ(t.Duration(), 2);
  t.Insert(std::nanf(""), Value(a, 1, 1));
  EXPECT_TRUE(Warned("Sequence::Insert"));
  Value(a, 1, 1).SetLoops(-7);
  EXPECT_TRUE(Warned("not a loop count"));
}

}  // namespace
