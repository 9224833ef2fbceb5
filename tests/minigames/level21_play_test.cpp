// Every variant played to its end: won by a player who answers, lost by one who does not or who
// answers wrong, with the result handed to the world run.
#include <climits>

#include "level21_fixture.h"

using namespace l21;

namespace {

struct VariantCase {
  const char* variant;
  int ufos;
};
const VariantCase kWinnable[] = {{"Easy", 2}, {"Medium", 3}, {"Hard", 3}};

TEST(Level21Play, EachVariantIsWonByAPlayerWhoAnswersRight) {
  for (const auto& v : kWinnable) {
    for (uint64_t seed : {1, 2, 3}) {
      // A second and a half to read, work out and find the answer: a person's pace.
      Game g(v.variant, seed);
      ASSERT_EQ(g.h.ChosenVariant(), v.variant);
      int answered = 0;
      for (int tries = 0; tries < 10 && !g.h.Outcome(); ++tries) answered += g.AnswerRight(1.5f);
      EXPECT_EQ(g.h.Outcome(), true) << v.variant << " seed " << seed;
      EXPECT_EQ(answered, v.ufos) << v.variant;
      EXPECT_EQ(g.h.FinalCount(), v.ufos);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      EXPECT_EQ(g.level->_countMonsters >= v.ufos, true);
      EXPECT_EQ(g.level->_monsters.size(), static_cast<size_t>(v.ufos)) << "no UFO beyond the set";
      // The row fades out completely with the win.
      g.h.StepSeconds(0.6f);
      for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(g.ButtonAlpha(i), 0, 1e-3);
        EXPECT_EQ(g.LabelAlpha(i), 0);
      }
      EXPECT_EQ(g.Focus(), nullptr);
    }
  }
}

TEST(Level21Play, EachVariantIsLostWhenAUfoReachesTheDangerZone) {
  for (const char* variant : {"Easy", "Medium", "Hard", "Special"}) {
    Game g(variant, 4);
    ASSERT_TRUE(g.h.StepUntilFinished(12)) << variant;
    EXPECT_EQ(g.h.Outcome(), false) << variant;
    EXPECT_EQ(g.h.Run()->LatestResult, false);
    EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
    // The first UFO swoops in for a second and crosses most of the screen before it gets there.
    EXPECT_GT(engine::Time::TimeSinceLevelLoad(), 4) << variant;
    EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 7) << variant;

    // The one that got through stops at the barrier and turns red; the swarm rushes in.
    Monster21Controller* escaped = nullptr;
    for (auto& m : g.level->_monsters)
      if (m && m->IsInvincible() && m->transform().Position().x > 0) escaped = m.Get();
    ASSERT_NE(escaped, nullptr);
    float x = escaped->transform().Position().x;
    float zoneLeft = g.level->DangerZone->GetComponent<engine::Collider2D>()->GetBounds().Min().x;
    EXPECT_NEAR(x + 1.4f, zoneLeft, 0.2f) << "the saucer's tip meets the barrier";
    g.h.StepSeconds(1);
    EXPECT_FLOAT_EQ(escaped->transform().Position().x, x);
    engine::Color red = escaped->Renderer->GetColor();
    EXPECT_NEAR(red.g, 0, 1e-3);
    EXPECT_NEAR(red.r, 1, 1e-3);
    int swarm = 0;
    for (auto* m : engine::FindObjectsOfType<Monster21Controller>()) swarm += m->_calculType == Monster21Controller::kNone;
    EXPECT_EQ(swarm, 10);
  }
}

TEST(Level21Play, WrongAnswersNeverWinAndTheUfoGetsThrough) {
  for (const char* variant : {"Easy", "Medium", "Hard", "Special"}) {
    Game g(variant, 5);
    int wrong = 0;
    std::string before;
    for (int tries = 0; tries < 20 && !g.h.Outcome(); ++tries) {
      if (!g.AnswerWrong()) break;
      ++wrong;
    }
    g.h.StepUntilFinished(10);
    EXPECT_EQ(g.h.Outcome(), false) << variant;
    EXPECT_EQ(g.h.Run()->LatestResult, false);
    EXPECT_EQ(g.h.FinalCount(), 0);
    EXPECT_GE(wrong, 3) << "each wrong answer costs 1.13 s, not the level";
  }
}

TEST(Level21Play, SpecialRunsUntilAUfoGetsThroughAndReportsHowManyWereSolved) {
  Game g("Special", 6, WorldRunContext{.Index = 2, .NumberStars = 1, .IsSpecialOnly = true});
  EXPECT_EQ(g.level->TasksToComplete, INT_MAX);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(g.AnswerRight(1.3f)) << i;
  // Well past the 15 s the level once declared: no time limit ends it.
  EXPECT_GT(engine::Time::TimeSinceLevelLoad(), 15);
  EXPECT_FALSE(g.h.Outcome());
  EXPECT_EQ(g.level->Count, 12);
  // Every fifth request speeds the spawner up by 0.1 s.
  int requests = g.level->_countMonsters;
  EXPECT_GE(requests, 12);
  EXPECT_NEAR(g.level->_timeSpawnNewMonster, 2.3f - 0.1f * static_cast<float>(requests / 5), 1e-4);

  ASSERT_TRUE(g.h.StepUntilFinished(12));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(g.h.Run()->LatestWinResult, 12);
}

TEST(Level21Play, NoVariantHasATimeLimit) {
  for (const char* variant : {"Easy", "Medium", "Hard", "Special"}) {
    Game g(variant);
    EXPECT_FLOAT_EQ(g.level->_elapsedTime, 2147483648.0f) << variant;
  }
}

TEST(Level21Play, TheSpawnIntervalNeverDropsBelowHalfASecond) {
  Game g("Special", 7);
  for (int i = 0; i < 200; ++i) {
    g.level->_timeNewMonster = 100;
    g.level->TryCreateNewMonster();
  }
  EXPECT_FLOAT_EQ(g.level->_timeSpawnNewMonster, 0.5f);
}

}  // namespace
