// "Destroy the car" played headless by scripted players: turning the phone (gyroscope), leaning
// it (accelerometer) or holding the desktop's keys. Bringing the hammer down hard and keeping at
// it wrecks the car in time; doing nothing, or swinging too gently, runs out the nine seconds.
#include <set>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level07/Hint07Controller.h"
#include "tests/minigames/level07_fixture.h"

using namespace level07test;

namespace {

int Finishes(const MiniGameHarness& h) {
  int n = 0;
  for (const std::string& e : h.Events()) n += e.rfind("finished with ", 0) == 0;
  return n;
}

}  // namespace

TEST(Level07Play, SmashingHardWinsEveryVariantWithEveryControlAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (const Player& player : kPlayers) {
      SCOPED_TRACE(std::string(variant) + ", " + player.name);
      MiniGameHarness h(Options(variant, 3, player.sensor));
      ASSERT_EQ(h.ChosenVariant(), variant);
      testsupport::Held<Car07> car = CarOf();
      engine::Ref<SceneObject> carObject = &car->sceneObject();
      auto* hint = engine::FindObjectOfType<Hint07Controller>();
      ASSERT_NE(hint, nullptr);
      EXPECT_TRUE(hint->Showing());
      Hold(h, player.make(), 1, 8.5f);
      ASSERT_EQ(h.Outcome(), true);
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 4) << "a hard swing wrecks the car in two or three seconds";
      EXPECT_FALSE(carObject) << "the car is gone in its explosion";
      EXPECT_NE(engine::Find("explosion"), nullptr);
      ASSERT_NE(h.Run(), nullptr);
      EXPECT_EQ(h.Run()->LatestResult, true);
      EXPECT_EQ(h.Run()->LatestWinResult, 0);
      h.StepSeconds(1);
      EXPECT_EQ(Finishes(h), 1);
    }
  }
}

TEST(Level07Play, NoSwingOrOnlyAGentleOneLosesAtNineSecondsWithTheCarWhole) {
  struct Case {
    const char* name;
    Sensor sensor;
    std::function<Steer()> make;
    float strength;
  };
  const Case cases[] = {
      {"still", Sensor::Gyroscope, Turning, 0},
      // 0.3 rad/s reads as 3 steps: the hammer comes down onto the roof and rests there.
      {"gentle turn", Sensor::Gyroscope, Turning, 0.25f},
      // 6 degrees: two steps bring the hammer onto the roof, but the strength is only 4.
      {"gentle lean", Sensor::Accelerometer, Leaning, 0.4f},
      {"lifting", Sensor::Gyroscope, Keys, -1},
  };
  for (const char* variant : kVariants) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(variant) + ", " + c.name);
      MiniGameHarness h(Options(variant, 5, c.sensor));
      testsupport::Held<Car07> car = CarOf();
      const float startHp = car->hp;
      Hold(h, c.make(), c.strength, 8.8f);
      EXPECT_FALSE(h.Outcome().has_value());
      EXPECT_EQ(car->hp, startHp) << "nothing dealt damage";
      if (c.strength > 0) { EXPECT_LT(ArmOf()->currentAngle, -9) << "the hammer rests on the roof"; }
      ASSERT_TRUE(h.StepUntilFinished(0.5f));
      EXPECT_EQ(h.Outcome(), false);
      EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 9, 0.1);
      EXPECT_EQ(h.Run()->LatestResult, false);
      h.StepSeconds(1);
      EXPECT_EQ(Finishes(h), 1);
    }
  }
}
