// "Swallow apples, avoid poisons" played to its end: a player who handles every ball right wins
// each volley variant; one who never opens the mouth, or never shuts it, loses; the record
// variant never ends for a perfect player and scores the balls handled once he slips.
#include "level42_fixture.h"

using namespace l42;

namespace {

struct VolleyVariant {
  const char* name;
  float spacing;
  int leastBalls, mostBalls;
};
const VolleyVariant kVolleys[] = {{"Easy", 0.66f, 7, 9}, {"Medium", 0.48f, 8, 9}, {"Hard", 0.36f, 12, 14}};

}  // namespace

TEST(Level42Play, APerfectPlayerWinsEveryVolleyAndTheWorldRunHearsIt) {
  for (const VolleyVariant& v : kVolleys)
    for (uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed));
      Game g(v.name, seed);
      ASSERT_NE(g.level.Get(), nullptr);
      ASSERT_EQ(g.h.ChosenVariant(), v.name);
      const int balls = g.dog->_numberBalls;
      ASSERT_GE(balls, v.leastBalls);
      ASSERT_LE(balls, v.mostBalls);
      ASSERT_TRUE(g.Play(Right));
      EXPECT_EQ(g.h.Outcome(), true);
      EXPECT_EQ(g.handled, balls);
      EXPECT_EQ(g.cat->_currentRecord, balls);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
    }
}

TEST(Level42Play, AMouthNeverOpenedOrNeverShutLosesEveryVariant) {
  struct Case {
    const char* who;
    Policy policy;
  } cases[] = {{"never opens", Shut}, {"never shuts", Open}};
  for (const char* variant : {"Easy", "Medium", "Hard", "Special"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(variant) + ", " + c.who);
      // Over a few seeds both kinds of ball come in the first volley.
      for (uint64_t seed : {1, 2, 3}) {
        Game g(variant, seed);
        ASSERT_TRUE(g.Play(c.policy, 30));
        EXPECT_EQ(g.h.Outcome(), false);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, false);
        // The loss reports the balls handled safely before the slip.
        EXPECT_EQ(g.h.Run()->LatestWinResult, g.cat->_currentRecord);
      }
    }
}

TEST(Level42Play, TheRecordRunGoesOnVolleyAfterVolleyAndScoresTheBallsHandled) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Special", seed);
    ASSERT_EQ(g.h.ChosenVariant(), "Special");
    // Swallowed apples are put away before their flight ends; the next volley still comes.
    EXPECT_FALSE(g.Play(Right, 45));
    EXPECT_GE(g.dog->_currentLoopCount, 8);
    EXPECT_EQ(g.cat->_currentRecord, g.handled);
    // Copies go back to their pools: a long run does not pile up balls.
    EXPECT_LE(static_cast<int>(engine::FindObjectsOfType<Ball42Controller>().size()), 24);
    // Then he slips: the score is every ball handled before.
    ASSERT_TRUE(g.Play([](const Ball42Controller& b, int) { return b.IsPoison; }, 10));
    EXPECT_EQ(g.h.Outcome(), false);
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_GE(g.h.Run()->LatestWinResult, 30);
    EXPECT_EQ(g.h.Run()->LatestWinResult, g.cat->_currentRecord);
  }
}

TEST(Level42Play, AloneItWinsAndPlaysAgain) {
  Game g("Easy", 5, std::nullopt);
  ASSERT_TRUE(g.Play(Right));
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_EQ(g.h.Run(), nullptr);
  g.h.StepSeconds(3);
  auto* again = engine::FindObjectOfType<Level42Controller>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, g.level.Get());
  EXPECT_FALSE(again->IsFinish());
}
