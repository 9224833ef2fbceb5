// The swing hint over the hammer: it comes in once the hammer has grown, stays while nobody
// plays, and goes for good at the first real swing, whatever the control.
#include "game/Levels/Level31/SwingHint31.h"
#include "level31_fixture.h"

using namespace l31;

namespace {

float HintAlpha() {
  SceneObject* hint = engine::Find("SwingHint");
  return hint ? hint->GetComponent<engine::SpriteRenderer>()->GetColor().a : -1;
}

TEST(Level31Hint, ItShowsOnceTheHammerHasGrownAndStaysWhileNobodyPlays) {
  Game g("Easy", 1, Hand::Gyroscope);
  g.h.Step();
  EXPECT_EQ(HintAlpha(), 0);
  g.h.StepSeconds(0.9f);
  EXPECT_EQ(HintAlpha(), 0) << "not before the hammer is there";
  g.h.StepSeconds(0.5f);
  EXPECT_EQ(HintAlpha(), 1);
  g.h.StepSeconds(10);
  EXPECT_EQ(HintAlpha(), 1);
}

TEST(Level31Hint, TheFirstSwingEitherWayTakesItAwayForGood) {
  for (Hand hand : {Hand::Keys, Hand::Gyroscope, Hand::Accelerometer}) {
    for (int side : {1, -1}) {
      SCOPED_TRACE(std::string(Name(hand)) + (side > 0 ? " left" : " right"));
      Game g("Easy", 2, hand);
      g.h.StepSeconds(1.5f);
      ASSERT_EQ(HintAlpha(), 1);
      g.Swing(side);
      for (int i = 0; i < 180 && std::abs(g.Angle()) < SwingHint31::SwungDegrees; ++i) g.h.Step();
      g.Swing(0);
      g.h.StepSeconds(SwingHint31::FadeOutSeconds + 0.05f);
      EXPECT_EQ(engine::Find("SwingHint"), nullptr);
      ASSERT_TRUE(g.SwingUntilHit(side));
      g.WaitKnockedOut(side);
      EXPECT_EQ(engine::Find("SwingHint"), nullptr);
    }
  }
  // A swing before it has even come in: it never shows.
  Game g("Easy", 3, Hand::Keys);
  g.Swing(1);
  g.h.StepSeconds(0.3f);
  g.Swing(0);
  g.h.StepSeconds(2);
  EXPECT_EQ(engine::Find("SwingHint"), nullptr);
}

}  // namespace
