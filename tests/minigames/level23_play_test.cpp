// "Eliminate the enemies" played to its end: every variant is won by shooting every alien,
// whatever steers the cannon, and lost by a player who never hits one; either way the one end
// reaches the world run.
#include <string>

#include "level23_fixture.h"
#include "one_end.h"

using namespace l23;

namespace {

using steering::kSteering;
using steering::SteerCase;

struct VariantCase {
  const char* variant;
  int aliens;
};
constexpr VariantCase kVariants[] = {{"Medium", 4}, {"Hard", 6}};

TEST(Level23Play, ShootingEveryAlienWinsWhateverSteersTheCannon) {
  for (const VariantCase& v : kVariants) {
    for (const SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(v.variant) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") +
                     " a gyroscope, seed " + std::to_string(seed));
        Game g(v.variant, seed, c.gyroscope);
        ASSERT_EQ(g.cannon->HasGyroscope, c.gyroscope);
        ASSERT_EQ(g.level->AliensCreated(), v.aliens);
        ASSERT_TRUE(g.ShootThemAll(c.how));
        ExpectOneEndInTheRun(g.h, true, 0);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      }
    }
  }
}

TEST(Level23Play, AnAlienReachingThePlanetLoses) {
  // Idle, or firing straight up all the time: the first alien lands and the game is lost.
  for (const VariantCase& v : kVariants) {
    for (bool firing : {false, true}) {
      SCOPED_TRACE(std::string(v.variant) + (firing ? ", firing up" : ", idle"));
      Game g(v.variant, 3);
      for (int i = 0; i < 30 * 60 && !g.h.Outcome(); ++i) {
        if (firing && g.cannon->_canShoot) g.Touch();
        else g.Frame();
      }
      ExpectOneEndInTheRun(g.h, false, 0);
      int landed = 0;
      for (Alien23* a : g.Aliens()) landed += a->HasLanded();
      EXPECT_GE(landed, 1);
      if (firing) { EXPECT_GT(g.cannon->ShotsFired(), 5); }
    }
  }
}

TEST(Level23Play, AloneItReplaysItselfAfterTheEnd) {
  Game g("Medium", 4, true, std::nullopt);
  ASSERT_TRUE(g.ShootThemAll(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), true);
  g.h.StepSeconds(4);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level23");
  auto* fresh = engine::FindObjectOfType<Level23Controller>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsFinish());
  EXPECT_EQ(fresh->TasksToComplete, fresh->AliensCreated()) << "a fresh set of aliens, none counted yet";
}

}  // namespace
