// The hurdle race's one random draw is its variant, taken from the world run's progress: over
// many seeds, each kind of run gets only the variants it may, and each of them comes up.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/minigames/level15_fixture.h"

using namespace l15;

TEST(Level15Draws, TheVariantFollowsTheRunsProgressAndEveryAllowedOneComesUp) {
  struct Case {
    const char* what;
    std::optional<WorldRunContext> run;
    double easyShare;  // expected share of Easy; the rest is Medium
  };
  // World 4 opens with the race and plays easy variants up to its first mini-game only.
  const Case cases[] = {
      {"on its own", std::nullopt, 0.5},
      {"first of world 4", WorldRunContext{.Index = 0, .IndexLevelEasy = 0}, 1.0},
      {"in the easy part of a run", WorldRunContext{.Index = 2, .IndexLevelEasy = 3}, 1.0},
      // Medium alone, with Easy added one time in five: Easy one draw in ten.
      {"past the easy part", WorldRunContext{.Index = 1, .IndexLevelEasy = 0}, 0.1},
  };
  constexpr int kSeeds = 400;
  for (const Case& c : cases) {
    MiniGameHarness h(Options("", 1, c.run));
    std::map<std::string, int> seen;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      ASSERT_NE(h.Restart("", seed), nullptr);
      ++seen[h.ChosenVariant()];
    }
    EXPECT_EQ(seen["Easy"] + seen["Medium"], kSeeds) << c.what;
    const double easy = static_cast<double>(seen["Easy"]) / kSeeds;
    EXPECT_NEAR(easy, c.easyShare, 0.06) << c.what;
    if (c.easyShare < 1) EXPECT_GT(seen["Medium"], 0) << c.what;
    if (c.easyShare > 0) EXPECT_GT(seen["Easy"], 0) << c.what;
  }
}
