// Every variant played to its end: won by a player who dodges the cars and meets the star, lost
// by one who leaves the banana in a lane, with the result handed to the world run.
#include "level19_fixture.h"
#include "game/Testing/SoundTesting.h"
#include "one_end.h"

using namespace l19;

namespace {

const char* const kVariants[] = {"Medium", "Hard", "Hard2"};

TEST(Level19Play, EachVariantIsWonByDodgingTheCarsAndMeetingTheStar) {
  for (const char* variant : kVariants) {
    for (uint64_t seed : {1, 2, 3}) {
      Game g(variant, seed);
      ASSERT_EQ(g.h.ChosenVariant(), variant);
      Driver d;
      ASSERT_TRUE(g.Drive(d, 90)) << variant << " seed " << seed;
      ExpectOneEndInTheRun(g.h, true);
      EXPECT_GE(g.level->_spwanCount, g.level->_spwanStarEvery) << "won only by the star";
    }
  }
}

TEST(Level19Play, EachVariantIsLostByLeavingTheBananaOnTheRoad) {
  for (const char* variant : kVariants) {
    Game g(variant, 4);
    // The traffic starts once the banana has met the star; then the player lets go.
    Driver d;
    for (int f = 0; f < 600 && engine::FindObjectOfType<Star19Controller>(); ++f) {
      d(g.h.App());
      g.h.Step();
    }
    ASSERT_EQ(engine::FindObjectOfType<Star19Controller>(), nullptr) << variant;
    for (auto& hand : d.hands) g.h.TouchUpWorld(hand.finger, hand.at);
    ASSERT_TRUE(g.h.StepUntilFinished(30)) << variant;
    ExpectOneEndInTheRun(g.h, false);
  }
}

TEST(Level19Play, NothingComesUntilABananaTouchesTheStar) {
  Game g("Medium", 5);
  ASSERT_FALSE(g.h.StepUntilFinished(60));
  EXPECT_EQ(g.level->_spwanCount, 0);
  EXPECT_NE(engine::FindObjectOfType<Star19Controller>(), nullptr);
}

}  // namespace

namespace {

using game::testkit::Ears;

// The coin rings for the traffic stop and for the star; a car's crash thuds once, however long
// it stays against the banana.
TEST(Level19Play, TheStarsRingTheCoinAndACrashThudsOnce) {
  {
    Game g("Medium", 2, WorldRunContext{}, 1280, 720, true);
    Ears coin(*SoundManager::Instance, &SoundManager::Coin);
    ASSERT_TRUE(coin.ok);
    Driver d;
    for (int f = 0; f < 60 * 90 && !g.h.Outcome(); ++f) {
      d(g.h.App());
      g.h.Step();
      coin.Listen();
    }
    ASSERT_EQ(g.h.Outcome(), true);
    EXPECT_EQ(coin.heard, 2);
  }
  {
    Game g("Hard", 4, WorldRunContext{}, 1280, 720, true);
    Ears thud(*SoundManager::Instance, &SoundManager::ObjectHit3);
    ASSERT_TRUE(thud.ok);
    Driver d;
    for (int f = 0; f < 600 && engine::FindObjectOfType<Star19Controller>(); ++f) {
      d(g.h.App());
      g.h.Step();
    }
    for (auto& hand : d.hands) g.h.TouchUpWorld(hand.finger, hand.at);
    for (int f = 0; f < 60 * 30 && !g.h.Outcome(); ++f) {
      g.h.Step();
      thud.Listen();
    }
    ASSERT_EQ(g.h.Outcome(), false);
    for (int f = 0; f < 20; ++f) {
      g.h.Step();
      thud.Listen();
    }
    EXPECT_EQ(thud.heard, 1);
  }
}

}  // namespace
