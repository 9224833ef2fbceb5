// "Swallow the fish" played to its end: every variant won by a player who feeds the penguin
// fish and keeps the beak off the poisons, however the penguin is turned, and lost by one who
// goes for the poisons, the outcome reaching the world run; a player who never turns it plays
// on for ever without the screen filling up.
#include <string>

#include "level46_fixture.h"
#include "one_end.h"

using namespace l46;

namespace {

constexpr const char* kVariants[] = {"Easy", "Medium", "Hard"};

TEST(Level46Play, FeedingThePenguinFishWinsEveryVariantWhateverTurnsIt) {
  for (const char* variant : kVariants) {
    for (const steering::SteerCase& c : steering::kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " (gyroscope)" : "") + ", seed " +
                     std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_EQ(g.penguin->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.Feed(c.how, 60));
        ExpectOneEndInTheRun(g.h, true, 0);
        EXPECT_EQ(g.Swallowed(), static_cast<int>(g.level->FishHud.size()));
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
        // Every icon filled: white, and turned over.
        g.h.StepSeconds(0.8f);
        for (const auto& icon : g.level->FishHud) {
          ASSERT_TRUE(icon);
          EXPECT_EQ(icon->GetColor(), engine::Color::White());
          EXPECT_LT(icon->transform().LocalScale().x, 0);
        }
      }
    }
  }
}

TEST(Level46Play, GoingForThePoisonsLosesEveryVariant) {
  for (const char* variant : kVariants) {
    for (Steer how : {Steer::Keys, Steer::Gyroscope}) {
      SCOPED_TRACE(std::string(variant) + ", " + Name(how));
      Game g(variant, 3);
      ASSERT_TRUE(g.Feed(how, 60, /*greedyForPoison=*/true));
      ExpectOneEndInTheRun(g.h, false, 0);
      EXPECT_LT(g.Swallowed(), static_cast<int>(g.level->FishHud.size()));
      // Nothing more falls once it is lost (while the wipe plays).
      const size_t made = g.level->MadeSoFar().size();
      for (int i = 0; i < 60 && engine::Engine::Get().ActiveSceneName() == "Level46"; ++i) g.h.Step();
      ASSERT_EQ(engine::Engine::Get().ActiveSceneName(), "Level46");
      EXPECT_EQ(g.level->MadeSoFar().size(), made);
    }
  }
}

TEST(Level46Play, APenguinLeftAloneEatsNothingAndPlaysOnWithoutThingsPilingUp) {
  // Beak straight up, on the widest and the squarest screens: nothing falls in, and whatever
  // falls sinks and is gone.
  for (auto [w, hgt] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1680, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    Game g("Hard", 4, true, WorldRunContext{}, w, hgt);
    EXPECT_FALSE(g.h.StepUntilFinished(60));
    EXPECT_GT(g.level->MadeSoFar().size(), 60u);
    EXPECT_EQ(g.Swallowed(), 0);
    for (auto* m : engine::FindObjectsOfType<Move46Controller>()) EXPECT_EQ(m->Pulls(), 0);
    EXPECT_LE(engine::FindObjectsOfType<Move46Controller>().size(), 8u) << "fallen things must not stay";
  }
}

}  // namespace
