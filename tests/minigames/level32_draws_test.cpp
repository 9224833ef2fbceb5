// The one random draw of "Tilt the platform": which variant a game plays. The Tutorial variant
// is declared but never drawn, so every game, in any run or on its own, plays Easy.
#include <map>

#include "tests/minigames/level32_fixture.h"

using namespace level32test;

TEST(Level32Draws, EveryGamePlaysEasyWhateverTheSeedOrTheRun) {
  struct Case {
    const char* name;
    std::optional<WorldRunContext> run;
  };
  const Case cases[] = {
      {"on its own", std::nullopt},
      // Its place in the first world: third, past the run's easy part.
      {"first world", WorldRunContext{.Index = 2, .IndexLevelEasy = 0, .NumberStars = 3}},
      {"early in a run", WorldRunContext{.Index = 0, .IndexLevelEasy = 3}},
      {"record game", WorldRunContext{.Index = 4, .IndexLevelEasy = 1, .ResultIsFromOnlyGame = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameHarness h(Options("", 1, Sensor::Accelerometer, c.run));
    std::map<std::string, int> drawn;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
      ASSERT_NE(h.Restart("", seed), nullptr);
      ++drawn[h.ChosenVariant()];
    }
    EXPECT_EQ(drawn, (std::map<std::string, int>{{"Easy", 50}}));
  }
}
