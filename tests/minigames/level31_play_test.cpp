// Every variant played to its end with each way of swinging the hammer: knocking out both dogs
// wins, with the result handed to the world run; nothing else ends the game.
#include "level31_fixture.h"

using namespace l31;

namespace {

const char* const kVariants[] = {"Tutorial", "Easy"};
const Hand kHands[] = {Hand::Keys, Hand::Gyroscope, Hand::Accelerometer};

TEST(Level31Play, EachVariantIsWonByKnockingOutBothDogsWhicheverComesFirst) {
  for (const char* variant : kVariants) {
    for (Hand hand : kHands) {
      for (int first : {1, -1}) {
        SCOPED_TRACE(std::string(variant) + " with " + Name(hand) + (first > 0 ? ", left first" : ", right first"));
        Game g(variant, 2, hand);
        ASSERT_EQ(g.h.ChosenVariant(), variant);
        EXPECT_EQ(g.level->TasksToComplete, 2);
        g.h.StepSeconds(1.2f);  // the hammer has grown out of its hub

        ASSERT_TRUE(g.SwingUntilHit(first));
        // The hit itself decides nothing: the dog's hit animation has to play out.
        EXPECT_FALSE(g.h.Outcome());
        g.WaitKnockedOut(first);
        EXPECT_EQ(g.level->TasksToComplete, 1);
        EXPECT_FALSE(g.h.Outcome()) << "one dog is not enough";

        ASSERT_TRUE(g.SwingUntilHit(-first));
        EXPECT_FALSE(g.h.Outcome());
        g.WaitKnockedOut(-first);
        ASSERT_EQ(g.h.Outcome(), true);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, true);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);

        // The hammer stays where it was as the wipe plays.
        const float at = g.Angle();
        g.Swing(first);
        g.h.Step(10);
        EXPECT_EQ(g.Angle(), at);
      }
    }
  }
}

TEST(Level31Play, ThereIsNoWayToLoseAndNoClockOrHalfWinEndsIt) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    {
      // Left alone, and swung to and fro short of either dog.
      Game g(variant, 3, Hand::Gyroscope);
      EXPECT_FALSE(g.h.StepUntilFinished(30));
      EXPECT_GT(engine::Time::TimeSinceLevelLoad(), 29.9);
      for (int i = 0; i < 20; ++i) {
        g.Swing(i % 2 ? 1 : -1, 0.3f);
        g.h.Step(i == 0 ? 15 : 30);
      }
      EXPECT_FALSE(g.Hit(1) || g.Hit(-1));
      EXPECT_FALSE(g.h.StepUntilFinished(10));
    }
    {
      // One dog knocked out and the hammer pressed on where it stood for a long time.
      Game g(variant, 4, Hand::Keys);
      g.h.StepSeconds(1.2f);
      ASSERT_TRUE(g.SwingUntilHit(1));
      g.WaitKnockedOut(1);
      g.Swing(1);
      EXPECT_FALSE(g.h.StepUntilFinished(60));
      EXPECT_EQ(g.level->TasksToComplete, 1);
      EXPECT_FALSE(g.h.Outcome());
    }
  }
}

TEST(Level31Play, PlayedAloneItStillWinsAndStartsAgain) {
  Game g("Easy", 5, Hand::Keys, std::nullopt);
  g.h.StepSeconds(1.2f);
  ASSERT_TRUE(g.SwingUntilHit(-1));
  g.WaitKnockedOut(-1);
  ASSERT_TRUE(g.SwingUntilHit(1));
  g.WaitKnockedOut(1);
  EXPECT_EQ(g.h.Outcome(), true);
  g.Swing(0);
  g.h.StepSeconds(3);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level31");
  auto* fresh = engine::FindObjectOfType<Level31Controller>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsFinish());
}

}  // namespace
