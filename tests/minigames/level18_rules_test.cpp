// The answer's rules: when a tap counts, which tap counts, what a wrong answer is, the end of
// the answer bar, and a table without cards.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Testing/LogCapture.h"
#include "level18_fixture.h"

using namespace l18;

namespace {

int Sparkles() {
  int n = 0;
  for (const auto& o : engine::Engine::Get().Objects()) n += o && o->Name() == "sparkle" && !o->DestroyRequested();
  return n;
}

}  // namespace

TEST(Level18Rules, TapsWhileTheAnimalsShowOrOnTheQuestionCardDoNothing) {
  Game g("Medium", 4);
  g.Seconds(2.5f);  // the animals are showing
  for (const auto& d : g.level->_dices) g.Tap(d->transform().Position());
  EXPECT_EQ(g.level->LevelState, NPCState::Idle);
  ASSERT_TRUE(g.UntilQuestion());
  g.Seconds(1.5f);
  g.Tap(g.Question());
  g.Seconds(1.0f);
  EXPECT_EQ(g.level->LevelState, NPCState::Idle) << "the question card is no answer";
  EXPECT_LT(g.MatchBar(), 1800) << "the answer bar goes on";
  g.Tap(*g.memory.Twin(g.Question(), g.QuestionAnimal()));
  ASSERT_TRUE(g.h.StepUntilFinished(2));
  EXPECT_EQ(g.h.Outcome(), true);
}

TEST(Level18Rules, OnlyTheFirstAnswerCountsAndTheAnswerBarStopsAtOnce) {
  // Wrong, then right: lost; right, then wrong: won.
  for (bool rightFirst : {false, true}) {
    Game g("Hard", 9);
    ASSERT_TRUE(g.UntilQuestion());
    g.Seconds(2);
    const Vec3 twin = *g.memory.Twin(g.Question(), g.QuestionAnimal());
    const Vec3 other = *g.memory.Other(g.QuestionAnimal());
    g.Tap(rightFirst ? twin : other);
    const float bar = g.MatchBar();
    EXPECT_GT(bar, 0);
    g.Tap(rightFirst ? other : twin);
    EXPECT_FLOAT_EQ(g.MatchBar(), bar);
    ASSERT_TRUE(g.h.StepUntilFinished(2));
    EXPECT_EQ(g.h.Outcome(), rightFirst);
    EXPECT_FLOAT_EQ(g.MatchBar(), bar) << "stopped where the answer came";
  }
}

TEST(Level18Rules, AnyOtherColliderIsAWrongAnswerAndBareTableIsNone) {
  Game g("Easy", 2);
  ASSERT_TRUE(g.UntilQuestion());
  g.Tap({2.5f, 2.5f, 0});  // between the rows: nothing there
  EXPECT_EQ(g.level->LevelState, NPCState::Idle);
  // Something with a collider that is no card, between two cards.
  MakeObject({.name = "Crumb", .position = {2.5f, 0, 0}, .collider = Fit::Box, .colliderSize = {1, 1}});
  g.Frame();
  g.Tap({2.5f, 0, 0});
  EXPECT_EQ(g.level->LevelState, NPCState::Running);
  ASSERT_TRUE(g.h.StepUntilFinished(2));
  EXPECT_EQ(g.h.Outcome(), false);
}

TEST(Level18Rules, AfterTheTimeOutATapChangesNothing) {
  Game g("Easy", 6);
  ASSERT_TRUE(g.UntilQuestion());
  const Vec3 twin = *g.memory.Twin(g.Question(), g.QuestionAnimal());
  while (g.MatchBar() > 0) {
    ASSERT_FALSE(g.h.Outcome());
    g.Frame();
  }
  g.Frame();
  ASSERT_FALSE(g.h.Outcome());
  // The pair is being shown: a tap on the twin now must not turn into a win's reveal.
  g.Tap(twin);
  EXPECT_EQ(Sparkles(), 0);
  ASSERT_TRUE(g.h.StepUntilFinished(1));
  EXPECT_EQ(g.h.Outcome(), false);
  // Both cards of the pair show, the others stay dimmed.
  g.Frame();
  for (const auto& d : g.level->_dices)
    EXPECT_NEAR(Showing(d.Get()), d->Tag() == g.QuestionAnimal() ? 1.0f : 0.15f, 0.02f) << d->Tag();
}

TEST(Level18Rules, ATableWithoutCardsIsLoggedAndLostWhenTheBarRunsOut) {
  game::testkit::LogCapture log;
  HarnessOptions o = Options("Easy", 1).WithSetup([](engine::Engine& e) {
    for (int i = 1; i <= 6; ++i) e.RegisterTemplate("Level18/dice" + std::to_string(i), [] { return nullptr; });
  });
  MiniGameHarness h(o);
  ASSERT_TRUE(h.StepUntilFinished(20));
  EXPECT_EQ(h.Outcome(), false);
  EXPECT_TRUE(log.Contains("no card to turn up")) << "logged";
}
