// The random draws of "Avoid dogs, get the stars", over many seeds: the direction of the stars
// and dogs, the waits before the dogs turn, and each star's pulse.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/Levels/Level28/StarGrowingController.h"
#include "level28_fixture.h"

using namespace l28;

namespace {

// Enough for each of Easy1's eight whole seconds to come up; the float waits need fewer.
constexpr int kSeedsWhole = 80, kSeedsFloat = 40;

// One harness serves every row: Restart begins the level anew for each method and seed, so the
// level and its dogs are fetched again each time. No frame is stepped in between, so the first
// wait must already be drawn when the level starts.
TEST(Level28Draws, DirectionIsEitherWayAndTheFirstWaitIsTheVariantsOwn) {
  struct Wait {
    const char* method;
    float min, max;
    bool whole;  // whole seconds, upper end excluded
  } waits[] = {{"Easy1", 7, 15, true},
               {"MediumCanChangeDirection", 3, 8, false},
               {"MediumCanChangeDirectionWithRandomInitializationDirection", 3, 8, false},
               {"HardCanChangeDirection", 3, 8, false},
               {"HardCanChangeDirectionWithRandomInitializationDirection", 3, 6, false}};
  MiniGameHarness h(Options("Easy1"));
  for (const Wait& w : waits) {
    SCOPED_TRACE(w.method);
    std::set<bool> directions;
    std::set<int> wholes;
    float low = 1e9f, high = -1e9f;
    for (uint64_t seed = 1; seed <= static_cast<uint64_t>(w.whole ? kSeedsWhole : kSeedsFloat); ++seed) {
      auto* level = dynamic_cast<Level28Controller*>(h.Restart(w.method, seed));
      ASSERT_NE(level, nullptr);
      directions.insert(level->_initializationDirection);
      for (Enemy28Controller* dog : level->Dogs()) {
        EXPECT_EQ(dog->_direction, level->_initializationDirection) << "every dog walks the stars' way";
        EXPECT_FALSE(dog->_isDirectionRandom);
      }
      ASSERT_EQ(level->TurnDelays().size(), 1u);
      const float d = level->TurnDelays().front();
      EXPECT_GE(d, w.min);
      if (w.whole) {
        EXPECT_LT(d, w.max);
        // The cast to int drops any fraction: 9.0 equals its cast, while 9.5 would be compared
        // with 9 and fail.
        EXPECT_EQ(d, static_cast<float>(static_cast<int>(d)));
        wholes.insert(static_cast<int>(d));
      } else {
        EXPECT_LE(d, w.max);
      }
      low = std::min(low, d);
      high = std::max(high, d);
    }
    EXPECT_EQ(directions.size(), 2u);
    if (w.whole) {
      EXPECT_EQ(wholes, (std::set<int>{7, 8, 9, 10, 11, 12, 13, 14}));
    } else {
      // Staying inside the bounds would also hold for a wait stuck in the middle, so the extremes
      // must come within 0.2 s of both ends: for 3 to 8, some draw below 3.2 and some draw above
      // 7.8.
      EXPECT_LT(low, w.min + 0.2f);
      EXPECT_GT(high, w.max - 0.2f);
    }
  }
}

TEST(Level28Draws, TheWaitsAfterTheFirstTurnAreDrawnIn3To8) {
  std::vector<float> next;
  // The first waits of these two differ, 3 to 6 s against whole seconds from 7 to 14, yet the
  // later waits must share one range.
  for (const char* method : {"HardCanChangeDirectionWithRandomInitializationDirection", "Easy1"}) {
    MiniGameHarness h(Options(method));
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      auto* level = dynamic_cast<Level28Controller*>(h.Restart(method, seed));
      ASSERT_NE(level, nullptr);
      level->_elapsedTime = 0;  // no clock
      // A cat without a collider can't be caught, so the game lasts until the first turn, up to 14
      // s away in Easy1.
      if (auto* cat = engine::FindObjectOfType<Player28Controller>()) cat->Collider->SetEnabled(false);
      // The next wait is recorded when a turn begins, not when the dogs reverse 1.2 s later, so
      // 0.1 s is enough. The second wait is at least 3 s, so no third entry can be there yet.
      h.StepSeconds(level->TurnDelays().front() + 0.1f);
      ASSERT_EQ(level->TurnDelays().size(), 2u);
      next.push_back(level->TurnDelays()[1]);
    }
  }
  for (float d : next) {
    EXPECT_GE(d, 3);
    EXPECT_LE(d, 8);
  }
  EXPECT_LT(*std::min_element(next.begin(), next.end()), 4);
  EXPECT_GT(*std::max_element(next.begin(), next.end()), 7);
}

TEST(Level28Draws, EachStarPulsesAtItsOwnPaceAndSize) {
  MiniGameHarness h(Options("Medium"));
  std::set<int> paces;
  float lowStart = 1, highStart = 0, lowGrown = 1, highGrown = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    auto* level = dynamic_cast<Level28Controller*>(h.Restart("Medium", seed));
    ASSERT_NE(level, nullptr);
    // Twelve stars at 0.08 s apart are out by 0.96 s, so one second lets the whole set appear.
    h.StepSeconds(1);
    for (const auto& star : level->GetObstacles()) {
      if (!star || !star->ActiveInHierarchy()) continue;
      auto* pulse = star->GetComponent<StarGrowingController>();
      ASSERT_NE(pulse, nullptr);
      paces.insert(pulse->Seconds());
      lowStart = std::min(lowStart, pulse->StartSize());
      highStart = std::max(highStart, pulse->StartSize());
      lowGrown = std::min(lowGrown, pulse->GrownSize());
      highGrown = std::max(highGrown, pulse->GrownSize());
      // Growing from its own size towards the larger one, never beyond either.
      const float s = star->transform().LocalScale().x;
      // Taking the smaller and the larger of the two sizes keeps the check valid whichever way the
      // pulse runs.
      EXPECT_GE(s, std::min(pulse->StartSize(), pulse->GrownSize()) - 1e-4f);
      EXPECT_LE(s, std::max(pulse->StartSize(), pulse->GrownSize()) + 1e-4f);
      EXPECT_EQ(s, star->transform().LocalScale().y);
    }
  }
  EXPECT_EQ(paces, (std::set<int>{2, 3, 4, 5}));
  // The limits for the grown size are those for the start size times 1.1: 0.1 gives 0.11 and 0.25
  // gives 0.275. The checks after these ask for values near each end, so that a narrower draw
  // fails.
  EXPECT_GE(lowStart, 0.1f);
  EXPECT_LE(highStart, 0.25f);
  EXPECT_GE(lowGrown, 0.11f - 1e-6f);
  EXPECT_LE(highGrown, 0.275f + 1e-6f);
  EXPECT_LT(lowStart, 0.11f);
  EXPECT_GT(highStart, 0.24f);
  EXPECT_LT(lowGrown, 0.125f);
  EXPECT_GT(highGrown, 0.26f);
}

}  // namespace
