// The mini-game lifecycle: variant draw, time limit, ending once, the wipe, the replay, the
// menu button and the pause.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_element.h"
#include "framework_fixture.h"
#include "game/Testing/MiniGameHarness.h"

using namespace game;
using engine::Time;
using engine::Vec3;

namespace {

// The scene is registered under the same name that the harness loads. `level` is captured by value
// because the setup function runs after this call has returned. An empty `run` means the mini-game
// is played on its own.
HarnessOptions Probe(const std::string& level, std::optional<WorldRunContext> run = std::nullopt, uint64_t seed = 1) {
  HarnessOptions o;
  o.scene = level;
  o.seed = seed;
  o.worldRun = run;
  o.extraSetup = [level](engine::Engine& e) { fixture::SetUpProbe(e, {level}); };
  return o;
}

// Collects what a range of fixed seeds draws, with a fresh harness for each. g_ran is one global
// that holds the last variant run, so it must be read before the next harness starts. A rare
// variant needs enough seeds: one drawn 1 time in 15 is missed by 40 random draws in about 6% of
// cases, so lowering the count can change the result.
std::set<std::string> DrawnVariants(const std::string& level, std::optional<WorldRunContext> run, int seeds = 40) {
  std::set<std::string> seen;
  for (int s = 1; s <= seeds; ++s) {
    MiniGameHarness h(Probe(level, run, static_cast<uint64_t>(s)));
    seen.insert(fixture::g_ran);
  }
  return seen;
}

TEST(VariantDraw, PoolsFollowTheWorldRun) {
  WorldRunContext early;  // Index <= IndexLevelEasy
  early.Index = 1;
  early.IndexLevelEasy = 3;
  // The contexts are built by copying, so a change to an earlier one carries over into those
  // derived from it. Here only Index changes: 5 is past IndexLevelEasy at 3.
  WorldRunContext late = early;
  late.Index = 5;
  WorldRunContext specialOneStar;
  specialOneStar.IsSpecialOnly = true;
  specialOneStar.NumberStars = 1;
  specialOneStar.Index = 0;
  WorldRunContext specialEarly = specialOneStar;
  specialEarly.NumberStars = 3;
  WorldRunContext specialRecord = specialEarly;
  specialRecord.ResultIsFromOnlyGame = true;
  WorldRunContext lastEasy = early;  // Index == IndexLevelEasy
  lastEasy.Index = 3;
  // The first game of a "cup" or "lr" record run comes at Index 1.
  WorldRunContext specialFirst = specialEarly;
  specialFirst.NumberStars = -1;
  specialFirst.Index = 1;
  WorldRunContext specialSecond = specialFirst;
  specialSecond.Index = 2;

  struct Case {
    const char* level;
    std::optional<WorldRunContext> run;
    std::set<std::string> expected;
  } cases[] = {
      {"Level31", std::nullopt, {"Easy"}},                         // the tutorial variant is never drawn
      {"Level36", early, {"Hard2"}},                               // no easy variant: medium and hard
      {"Level21", early, {"Easy"}},
      {"Level21", std::nullopt, {"Easy", "Medium", "Hard"}},       // never Special on its own
      {"Level21", specialOneStar, {"Special"}},
      {"Level21", specialEarly, {"Easy"}},
      {"Level21", specialRecord, {"Special"}},
      {"Level21", late, {"Easy", "Medium", "Hard"}},               // easy only on a one-in-five draw
      {"Level21", lastEasy, {"Easy"}},
      {"Level21", specialFirst, {"Easy"}},
      {"Level21", specialSecond, {"Special"}},
  };
  // The whole set is compared, so a variant that is missing fails as surely as one that should not
  // appear. A single expected name means that all 40 seeds drew it.
  for (auto& c : cases) EXPECT_EQ(DrawnVariants(c.level, c.run), c.expected) << c.level;
}

TEST(VariantDraw, PastTheEasyPartFourDrawsInFiveSkipTheEasyVariants) {
  WorldRunContext late;
  late.Index = 5;
  late.IndexLevelEasy = 3;
  int easy = 0, total = 300;
  for (int s = 1; s <= total; ++s) {
    MiniGameHarness h(Probe("Level21", late, static_cast<uint64_t>(s)));
    easy += fixture::g_ran == "Easy";
  }
  // One in five draws takes all three difficulties, so easy comes out about 1/5 * 1/3.
  EXPECT_GT(easy, total / 30);
  EXPECT_LT(easy, total / 8);
}

TEST(VariantDraw, AnUndeclaredDifficultyIsAnError) {
  fixture::ProbeController* c = nullptr;
  MiniGameHarness h(Probe("Level07"));
  c = h.ControllerAs<fixture::ProbeController>();
  ASSERT_NE(c, nullptr);
  // The inner catch checks the message and then rethrows, because EXPECT_THROW has to see the
  // exception leave the block. Without the bare throw the type check would fail.
  EXPECT_THROW(
      {
        try {
          c->LoadAction(static_cast<Difficulty>(7), {});
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Difficulty was not handled.");
          throw;
        }
      },
      std::runtime_error);
}

TEST(TimeLimit, TheVariantsTimeResultWinsOverTheLevels) {
  // Level07 says 10 s with success; every variant says 9 s with failure.
  {
    MiniGameHarness h(Probe("Level07", WorldRunContext{}));
    EXPECT_FLOAT_EQ(h.Controller()->_elapsedTime, 9);
    // At 8.9 s the 9 s limit has not been reached, and one more second is enough to pass it. The
    // result must be a failure, which is the variant's setting and not the level's.
    h.StepSeconds(8.9f);
    EXPECT_FALSE(h.Outcome());
    ASSERT_TRUE(h.StepUntilFinished(1));
    EXPECT_EQ(h.Outcome(), false);
    EXPECT_EQ(h.Run()->LatestResult, false);
  }
  // Level04's variants declare no time: no limit at all.
  MiniGameHarness none(Probe("Level04"));
  // The value is 2 to the power 31, so the absence of a limit is a very long countdown and not a
  // separate state.
  EXPECT_FLOAT_EQ(none.Controller()->_elapsedTime, 2147483648.0f) << "declared 0 means no limit";
}

TEST(TimeLimit, AnEarlierResultStandsAndPauseStopsTheClock) {
  MiniGameHarness h(Probe("Level07", WorldRunContext{}));
  engine::Ref<BaseLevelController> c = h.Controller();
  h.StepSeconds(2);
  ASSERT_TRUE(c);
  // A scale other than 1 is set first, so that a resume which simply went back to 1 would be
  // noticed.
  Time::SetTimeScale(0.5f);
  c->ShowPause();
  EXPECT_TRUE(c->IsPause());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  h.StepSeconds(12);  // far past the 9 s limit, in real time
  ASSERT_TRUE(c) << "the mini-game is still there";
  EXPECT_FALSE(c->IsFinish());
  c->HidePause();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f) << "resume restores the scale in force before the pause";
  Time::SetTimeScale(1);
  // 2 s before the pause and 6.5 s now make 8.5 s of play, just under the 9 s limit. The second
  // stepped after Finish then crosses it, and the win has to survive.
  h.StepSeconds(6.5f);
  ASSERT_TRUE(c) << "the mini-game is still there";
  c->Finish(true, 0);
  h.StepSeconds(1);  // the time-out passes
  EXPECT_EQ(h.Outcome(), true);
  EXPECT_EQ(h.Run()->LatestResult, true);
}

TEST(Ending, FinishTaskCountsDownAndAReplayFollowsWithoutAWorldRun) {
  MiniGameHarness h(Probe("Level31"));
  engine::Ref<BaseLevelController> c = h.Controller();
  ASSERT_TRUE(c);
  // The first call leaves the mini-game open and the second ends it with success. The calls after
  // that cannot change the result, not even an explicit failure.
  EXPECT_FALSE(c->FinishTask(1));
  EXPECT_TRUE(c->FinishTask(2));
  EXPECT_TRUE(c->FinishTask(3));
  EXPECT_EQ(c->FinishSuccess, true);
  c->Finish(false, 0);  // ignored
  EXPECT_EQ(c->FinishSuccess, true);
  // This Ref follows the controller that has just finished. It turns false when that one is
  // destroyed, which tells a reload from a mini-game that simply went on; the last check then
  // finds the new controller.
  engine::Ref<BaseLevelController> first = c;
  h.Step();
  h.StepSeconds(0.45f);
  EXPECT_TRUE(first) << "not before 0.5 s";
  h.StepSeconds(0.1f);
  EXPECT_FALSE(first) << "the same mini-game was loaded again";
  EXPECT_NE(engine::FindObjectOfType<BaseLevelController>(), nullptr);
}

TEST(Ending, TheWipeIsGreenFromAboveOnAWinAndRedFromBelowOnALoss) {
  for (bool win : {true, false}) {
    // The world run matters here: without one, the same mini-game would be replayed and not lead
    // to the transition.
    MiniGameHarness h(Probe("Level31", WorldRunContext{}));
    h.Controller()->Finish(win, 4);
    EXPECT_EQ(h.Run()->LatestWinResult, 4);
    engine::Ref<engine::SceneObject> canvas = engine::Find("CanvasTransition");
    ASSERT_TRUE(canvas);
    engine::Ref<engine::SceneObject> wipe = &canvas->transform().GetChild(0)->sceneObject();
    auto* image = wipe->GetComponent<engine::UIImage>();
    EXPECT_FALSE(wipe->ActiveSelf()) << "hidden for the first 0.6 s";
    float start = wipe->transform().LocalPosition().y;
    // The wipe starts above the centre on a win and below it on a loss, so the sign of its start
    // height must agree with `win`.
    EXPECT_EQ(start > 0, win);
    EXPECT_NEAR(image->GetColor().g, win ? 0.384f : 0.054f, 1e-3);
    h.StepSeconds(0.7f);
    ASSERT_TRUE(wipe) << "the wipe is still on its way in";
    EXPECT_TRUE(wipe->ActiveSelf());
    // About 1.3 s have passed since Finish, and the wipe has covered the screen.
    h.StepSeconds(0.6f);
    // The transition scene is asked for with time frozen behind the wipe.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    // The harness goes on stepping while the time scale is 0. By the end of this second the scale
    // is back at 1 and the canvas is gone.
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(engine::Find("CanvasTransition"), nullptr);
  }
}

TEST(MenuButton, AppearsTopRightAfterAMomentAndPausesUntilTheLevelEnds) {
  MiniGameHarness h(Probe("Level31"));
  engine::Ref<fixture::ProbeController> c = h.ControllerAs<fixture::ProbeController>();
  EXPECT_EQ(engine::Find("menuButton"), nullptr);
  h.StepSeconds(0.3f);
  engine::Ref<engine::SceneObject> button = engine::Find("menuButton");
  ASSERT_TRUE(button);
  ASSERT_TRUE(c);
  auto b = button->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  // The button's position is one full button width in from the right border and, on the next line,
  // one full height below the top border.
  EXPECT_NEAR(button->transform().Position().x, c->GetBorderRight()->transform().Position().x - b.Size().x, 1e-3);
  EXPECT_NEAR(button->transform().Position().y, c->GetBorderTop()->transform().Position().y - b.Size().y, 1e-3);
  EXPECT_EQ(button->transform().Parent(), &c->_hardBorder->transform());

  // A touch on the button pauses; a touch on the game while paused is swallowed.
  h.TapWorld(button->transform().Position());
  h.Step(2);
  ASSERT_TRUE(c) << "the menu button keeps the mini-game";
  EXPECT_TRUE(c->IsPause());
  // The tap that pauses is used up by the button, so the mini-game does not see it begin.
  EXPECT_EQ(c->touchesBegan, 0);
  h.TapWorld({-3, -3, 0});
  h.Step(2);
  ASSERT_TRUE(c) << "a touch on the game while paused keeps the mini-game";
  EXPECT_EQ(c->touchesBegan, 0);
  // The two are the tap on the button and the tap made while paused. Only the beginnings are held
  // back, so a controller must cope with an end whose beginning it never saw.
  EXPECT_EQ(c->touchesEnded, 2) << "ended touches still reach the mini-game";
  // The resume button.
  engine::Ref<engine::SceneObject> play = engine::Find("PlayButton");
  ASSERT_TRUE(play);
  h.TapWorld(play->transform().Position());
  h.Step(2);
  ASSERT_TRUE(c) << "the resume button keeps the mini-game";
  EXPECT_FALSE(c->IsPause());
  h.TapWorld({-3, -3, 0});
  h.Step(2);
  ASSERT_TRUE(c && button);
  EXPECT_EQ(c->touchesBegan, 1);
  // Once finished, the menu button does nothing.
  c->Finish(true, 0);
  h.TapWorld(button->transform().Position());
  h.Step(2);
  ASSERT_TRUE(c) << "the replay waits half a second";
  EXPECT_FALSE(c->IsPause());
}

TEST(MenuButton, EscapeHeldPausesOnceAndADefaultPositionWins) {
  HarnessOptions o = Probe("Level31");
  // This replaces the setup that Probe installed. The empty list still runs the game setup but
  // registers no scene, which leaves the name free for the builder below.
  o.extraSetup = [](engine::Engine& e) {
    fixture::SetUpProbe(e, {});
    e.RegisterScene("Level31", [] {
      fixture::BuildProbeScene("Level31");
      // The menu button finds this object by its name and takes its position in place of the top
      // right corner.
      engine::CreateObject("defaultPosition")->transform().SetPosition({-2, 1, 0});
    });
  };
  MiniGameHarness h(o);
  h.StepSeconds(0.3f);
  engine::SceneObject* button = engine::Find("menuButton");
  ASSERT_NE(button, nullptr);
  EXPECT_NEAR(button->transform().Position().x, -2, 1e-4);
  h.Key(engine::Keys::Escape, true);
  // The key stays down for three frames, so a pause triggered on every frame with the key down
  // would leave more than one overlay.
  h.Step(3);
  ASSERT_NE(h.Controller(), nullptr);
  EXPECT_TRUE(h.Controller()->IsPause());
  EXPECT_EQ(engine::Engine::Get().FindObjectsOfType<engine::SpriteRenderer>().size() > 0, true);
  int overlays = 0;
  // All objects are counted by name, since Find returns a single object and could not show a
  // second overlay.
  for (auto& obj : engine::Engine::Get().Objects()) overlays += obj->Name() == "Pause";
  EXPECT_EQ(overlays, 1) << "holding Escape does not stack overlays";
  h.Key(engine::Keys::Escape, false);
}

}  // namespace
