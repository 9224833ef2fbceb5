// "Destroy the poisons" played to its end: every variant won by a player who guards the cat
// and lost by one who does not, however the shield is turned, the outcome and the score
// reaching the world run.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "level45_fixture.h"

using namespace l45;

namespace {

struct VariantCase {
  const char* name;
  int goalAt;  // the send that is the goal
};
const VariantCase kStarVariants[] = {{"Easy", 6}, {"Medium", 7}, {"Hard", 8}};

int Finishes(const Game& g) {
  return static_cast<int>(std::count_if(g.h.Events().begin(), g.h.Events().end(),
                                        [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }));
}

TEST(Level45Play, GuardingTheCatSmashesEveryPoisonAndTheGoalWinsWhateverTurnsTheShield) {
  for (const VariantCase& v : kStarVariants) {
    for (const steering::SteerCase& c : steering::kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(v.name) + ", " + Name(c.how) + (c.gyroscope ? " (gyroscope)" : "") + ", seed " +
                     std::to_string(seed));
        Game g(v.name, seed, c.gyroscope);
        ASSERT_EQ(g.player->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.Defend(c.how, 20));
        EXPECT_EQ(g.h.Outcome(), true);
        EXPECT_EQ(Finishes(g), 1);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, true);
        // The goal was the send of its variant (poisons still came while it slid in), and
        // every poison before it was smashed.
        const auto& sent = g.level->SentSoFar();
        ASSERT_GE(static_cast<int>(sent.size()), v.goalAt);
        ASSERT_LT(static_cast<int>(sent.size()), 2 * v.goalAt);
        for (int i = 0; i < static_cast<int>(sent.size()); ++i) EXPECT_EQ(sent[i].goal, i + 1 == v.goalAt) << i;
        EXPECT_GE(g.level->Count, v.goalAt - 1);
        ASSERT_NE(g.level->Goal(), nullptr);
        EXPECT_TRUE(g.level->Goal()->Caught());
      }
    }
  }
}

}  // namespace

namespace {

TEST(Level45Play, StandingStillLosesEveryVariantToAPoisonFromTheOpenSideWithTheScoreSoFar) {
  for (const char* variant : {"Special", "Easy", "Medium", "Hard"}) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(std::string(variant) + ", seed " + std::to_string(seed));
      Game g(variant, seed, true, std::string(variant) == "Special" ? RecordRun() : WorldRunContext{});
      ASSERT_EQ(g.h.ChosenVariant(), variant);
      ASSERT_TRUE(g.h.StepUntilFinished(20));
      EXPECT_EQ(g.h.Outcome(), false);
      EXPECT_EQ(Finishes(g), 1);
      // Before the goal could come: the poison that got through came from below the shield.
      const auto& sent = g.level->SentSoFar();
      for (const auto& s : sent) EXPECT_FALSE(s.goal);
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 10);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
      EXPECT_EQ(g.h.Run()->LatestWinResult, g.level->Count) << "the poisons the still shield smashed";
      EXPECT_LT(g.level->Count, static_cast<int>(sent.size()));
    }
  }
}

TEST(Level45Play, ARecordRunNeverSendsTheGoalAndHandsOverThePoisonsSmashed) {
  for (const steering::SteerCase& c : {steering::kSteering[1], steering::kSteering[2]}) {
    SCOPED_TRACE(Name(c.how));
    Game g("", 4, c.gyroscope, RecordRun());  // the variant drawn as the game draws it
    ASSERT_EQ(g.h.ChosenVariant(), "Special") << "a record run of this game alone plays the special variant";
    EXPECT_FALSE(g.Defend(c.how, 30)) << "a good guard holds out for half a minute";
    EXPECT_GT(g.level->SentSoFar().size(), 30u);
    for (const auto& s : g.level->SentSoFar()) EXPECT_FALSE(s.goal);
    EXPECT_EQ(g.level->Goal(), nullptr);
    const int smashed = g.level->Count;
    EXPECT_GE(smashed, 25);
    // Then the player gives up.
    ASSERT_TRUE(g.Play([&] { g.guard.Still(g.h.App()); }, 10));
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_GE(g.level->Count, smashed);
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_EQ(g.h.Run()->LatestWinResult, g.level->Count);
  }
}

TEST(Level45Play, TheGoalWinsAlsoWhenItReachesTheCatPastTheShield) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Game g("Easy", seed);
    // Guards against the poisons but turns the shield away from the goal.
    ASSERT_TRUE(g.Play(
        [&] {
          auto* goal = g.level->Goal();
          Move45Controller* poison = NextThreat();
          if (goal && (!poison || goal->transform().Position().Length() < poison->transform().Position().Length())) {
            const Vec3 at = goal->transform().Position();
            g.guard.Face(g.h.App(), *g.player, std::atan2(at.y, at.x) * engine::kRad2Deg + 180);
          } else {
            g.guard.Act(g.h.App());
          }
        },
        20));
    EXPECT_EQ(g.h.Outcome(), true);
    ASSERT_NE(g.level->Goal(), nullptr);
    EXPECT_LT(g.level->Goal()->transform().Position().Length(), level45::kShieldRadius - level45::kShieldThickness)
        << "caught by the cat, inside the shield's circle";
    EXPECT_EQ(g.h.Run()->LatestResult, true);
  }
}

}  // namespace
