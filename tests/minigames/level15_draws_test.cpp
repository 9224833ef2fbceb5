// The hurdle race's one random draw is its variant, taken from the world run's progress: over
// many seeds, each kind of run gets only the variants it may, and each of them comes up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "tests/minigames/level15_fixture.h"

using namespace l15;

namespace {

struct DrawCase {
  const char* what;
  std::optional<WorldRunContext> run;
  double easyShare;  // expected share of Easy; the rest is Medium
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.what; }

class Level15Draws : public testing::TestWithParam<DrawCase> {};

}  // namespace

TEST_P(Level15Draws, TheVariantFollowsTheRunsProgressAndEveryAllowedOneComesUp) {
  const DrawCase& c = GetParam();
  constexpr int kSeeds = 160;
  MiniGameHarness h(Options("", 1, c.run));
  std::map<std::string, int> seen;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    ASSERT_NE(h.Restart("", seed), nullptr);
    ++seen[h.ChosenVariant()];
  }
  EXPECT_EQ(seen["Easy"] + seen["Medium"], kSeeds) << c.what;
  const double easy = static_cast<double>(seen["Easy"]) / kSeeds;
  // Three standard deviations of the share, and a little more.
  EXPECT_NEAR(easy, c.easyShare, 3 * std::sqrt(c.easyShare * (1 - c.easyShare) / kSeeds) + 0.01) << c.what;
  if (c.easyShare < 1) { EXPECT_GT(seen["Medium"], 0) << c.what; }
  if (c.easyShare > 0) { EXPECT_GT(seen["Easy"], 0) << c.what; }
}

// World 4 opens with the race and plays easy variants up to its first mini-game only. Past the
// easy part Medium is drawn alone, with Easy added one time in five: Easy one draw in ten.
INSTANTIATE_TEST_SUITE_P(
    Level15, Level15Draws,
    testing::Values(DrawCase{"alone", std::nullopt, 0.5},
                    DrawCase{"world4first", WorldRunContext{.Index = 0, .IndexLevelEasy = 0}, 1.0},
                    DrawCase{"easypart", WorldRunContext{.Index = 2, .IndexLevelEasy = 3}, 1.0},
                    DrawCase{"pasteasy", WorldRunContext{.Index = 1, .IndexLevelEasy = 0}, 0.1}),
    [](const testing::TestParamInfo<DrawCase>& p) { return std::string(p.param.what); });
