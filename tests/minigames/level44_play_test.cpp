// "Avoid the alien dogs" played to its end: every variant won by a player who keeps the cat out
// of the dogs' way, however the platform is turned, and lost by one who stands still, the
// outcome and the score reaching the world run.
#include <string>

#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "level44_fixture.h"
#include "one_end.h"

using namespace l44;

namespace {

TEST(Level44Play, DodgingForTwelveSecondsWinsWhateverTurnsThePlatform) {
  for (const char* variant : {"Easy", "Medium"}) {
    for (const steering::SteerCase& c : steering::kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " (gyroscope)" : "") + ", seed " +
                     std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_EQ(g.platform->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.Dodge(c.how, 20));
        ExpectOneEndInTheRun(g.h, true);
        EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 12, 0.2f) << "won when the time ran out";
        EXPECT_GE(g.level->Count, 6) << "the dogs kept coming";
        g.Frame();
        EXPECT_EQ(g.platform->Cat->GetSprite(), engine::Sprites::Get("Characters/cat_happy"));
      }
    }
  }
}

TEST(Level44Play, StandingStillLosesEveryVariantToADogWithTheDogsSentAsTheScore) {
  for (const char* variant : {"Easy", "Medium", "Special"}) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(std::string(variant) + ", seed " + std::to_string(seed));
      const bool special = std::string(variant) == "Special";
      Game g(variant, seed, true, special ? RecordRun() : WorldRunContext{});
      ASSERT_EQ(g.h.ChosenVariant(), variant);
      ASSERT_TRUE(g.StandStill(12));
      ExpectOneEndInTheRun(g.h, false);
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 11.9f);
      EXPECT_GE(g.level->Count, 1);
      EXPECT_EQ(g.h.Run()->LatestWinResult, g.level->Count) << "the dogs sent, the one that got the cat included";
    }
  }
}

TEST(Level44Play, ARecordRunHasNoTimeLimitAndHandsOverTheDogsSent) {
  for (const steering::SteerCase& c : {steering::kSteering[1], steering::kSteering[2]}) {
    SCOPED_TRACE(Name(c.how));
    Game g("", 4, c.gyroscope, RecordRun());  // the variant drawn as the game draws it
    ASSERT_EQ(g.h.ChosenVariant(), "Special") << "a record run of this game alone plays the special variant";
    EXPECT_FALSE(g.Dodge(c.how, 30)) << "a good dodger holds out for half a minute";
    const int sent = g.level->Count;
    EXPECT_GE(sent, 17) << "a dog every second and a half or so, then faster";
    // Then the player gives up.
    ASSERT_TRUE(g.StandStill(10));
    ExpectOneEndInTheRun(g.h, false);
    EXPECT_GE(g.level->Count, sent);
    EXPECT_EQ(g.h.Run()->LatestWinResult, g.level->Count);
  }
}

}  // namespace
