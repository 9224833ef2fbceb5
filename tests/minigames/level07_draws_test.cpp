// The one random draw of "Destroy the car": which variant a game plays, and so whether the car
// starts whole (Medium) or already dented (Easy). Watched over many seeds in each kind of game.
#include <map>

#include "tests/minigames/level07_fixture.h"

using namespace level07test;

TEST(Level07Draws, TheVariantFollowsTheRunsProgressAndEveryOneOccurs) {
  struct Case {
    const char* name;
    std::optional<WorldRunContext> run;
    int games;
    int easyMin, easyMax;
  };
  const Case cases[] = {
      // Opened by itself: both variants alike.
      {"on its own", std::nullopt, 100, 32, 68},
      // Within the second world's easy part (its first four games).
      {"early in the run", WorldRunContext{.Index = 2, .IndexLevelEasy = 3, .NumberStars = 7}, 40, 40, 40},
      // Past it: medium, save one draw in five among both, so about one easy game in ten.
      {"late in the run", WorldRunContext{.Index = 6, .IndexLevelEasy = 3, .NumberStars = 7}, 100, 3, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameHarness h(Options("", 1, Sensor::Accelerometer, c.run));
    std::map<std::string, int> drawn;
    for (uint64_t seed = 1; seed <= static_cast<uint64_t>(c.games); ++seed) {
      ASSERT_NE(h.Restart("", seed), nullptr);
      ++drawn[h.ChosenVariant()];
      Car07* car = CarOf();
      ASSERT_NE(car, nullptr);
      // The car's start follows the variant drawn.
      EXPECT_EQ(car->currentState, h.ChosenVariant() == "RandomShootEasy" ? 1 : 0);
      EXPECT_EQ(car->hp, h.ChosenVariant() == "RandomShootEasy" ? 500 : 650);
    }
    const int easy = drawn["RandomShootEasy"];
    EXPECT_EQ(easy + drawn["RandomShootMedium"], c.games) << "nothing else is drawn";
    EXPECT_GE(easy, c.easyMin);
    EXPECT_LE(easy, c.easyMax);
  }
}
