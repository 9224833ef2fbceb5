// Every variant played to its end: won by tapping the odd view, lost by tapping another or by
// letting the timer bars run out, with the result handed to the world run.
#include "engine/core/time.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_system.h"
#include "level37_fixture.h"

using namespace l37;
using engine::Time;

namespace {

struct VariantCase {
  const char* variant;
  float halfTime;
};
const VariantCase kVariants[] = {{"Easy", 5}, {"Easy2", 5}, {"Easy3", 5}, {"Medium", 5.5f}, {"Hard", 6}};

// How long the reveal runs before the end: the odd view's tint, the odd fruit's turn to black,
// and the ordinary fruit's fade when there is one.
float RevealSeconds(const Level37Controller& level) {
  if (!level._differenceObject) return 0.75f;
  return level._normalObject ? 1.6f : 1.1f;
}

TEST(Level37Play, EachVariantIsWonByTappingTheOddViewAndLostByTappingAnother) {
  for (const auto& v : kVariants) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(std::string(v.variant) + " seed " + std::to_string(seed));
      for (bool right : {true, false}) {
        Game g(v.variant, seed);
        ASSERT_EQ(g.h.ChosenVariant(), v.variant);
        g.h.StepSeconds(1.3f);
        float reveal = RevealSeconds(*g.level);
        g.TapView(right ? g.OddIndex() : g.WrongIndex());
        EXPECT_TRUE(g.level->_isInternalFinish);
        float took = g.SecondsToTheEnd(5);
        EXPECT_EQ(g.h.Outcome(), right);
        EXPECT_NEAR(took, reveal - 1.0f / 30, 0.05f);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, right);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
        // The odd view is tinted green or dark blue; the three others red only after a miss.
        engine::Color ok = g.ColorOf(g.level->Ok), notOk = g.ColorOf(g.level->NotOk);
        EXPECT_EQ(g.level->Ok->sceneObject().Layer(), engine::Layers::NameToLayer("difference3"));
        EXPECT_NEAR(ok.g, right ? 0.8f : 0.2f, 0.02f);
        EXPECT_NEAR(ok.a, 0.4f, 0.02f);
        EXPECT_NEAR(notOk.a, right ? 0 : 0.4f, 0.02f);
        if (!right) {
          EXPECT_EQ(g.level->NotOk->sceneObject().Layer(), engine::Layers::NameToLayer("difference1"));
        }
      }
    }
  }
}

TEST(Level37Play, AnIdlePlayerLosesWhenTheBarsRunOut) {
  for (const auto& v : kVariants) {
    SCOPED_TRACE(v.variant);
    Game g(v.variant, 4);
    // Nothing but the bars limits the time.
    EXPECT_GT(g.level->GetTimeToPlayBeforeElappsedTimeReached(), 1e9f);
    const float timeOut = 4 + 2 * v.halfTime;
    g.h.StepSeconds(timeOut - 0.1f);
    EXPECT_FALSE(g.level->_isInternalFinish);
    EXPECT_GT(g.level->BlockCanvas1->transform().LocalScale().x, 0);
    g.h.StepSeconds(0.2f);
    EXPECT_TRUE(g.level->_isInternalFinish);
    for (const auto& bar : {g.level->BlockCanvas1, g.level->BlockCanvas2, g.level->BlockCanvas3, g.level->BlockCanvas4})
      EXPECT_NEAR(bar->transform().LocalScale().x, 0, 1e-4);
    ASSERT_TRUE(g.h.StepUntilFinished(2));
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_EQ(g.h.Run()->LatestResult, false);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), timeOut + RevealSeconds(*g.level), 0.1f);
    EXPECT_NEAR(g.ColorOf(g.level->NotOk).a, 0.4f, 0.02f) << "a time-out is shown as a miss";
  }
}

TEST(Level37Play, TapsInTheFirstSecondDoNothingAndTheFirstAnswerDecides) {
  Game g("Medium", 5);
  g.h.StepSeconds(0.5f);
  for (int i = 0; i < 4; ++i) g.TapView(i);
  EXPECT_FALSE(g.level->ButtonsArmed());
  EXPECT_FALSE(g.level->_isInternalFinish);
  g.h.StepSeconds(0.6f);
  ASSERT_TRUE(g.level->ButtonsArmed());
  EXPECT_TRUE(g.level->QuestionMark) << "the question mark is still fading";

  g.TapView(g.OddIndex());
  // The opening is cut short: the question mark is gone at once.
  EXPECT_FALSE(g.level->QuestionMark);
  g.h.StepSeconds(0.8f);
  float darkBefore = g.level->QuestionMarkBackGround->GetColor().a;
  EXPECT_GT(darkBefore, 0.5f);
  // A later wrong tap starts the dark overlay again and shows the red tint, nothing else.
  g.TapView(g.WrongIndex());
  EXPECT_LT(g.level->QuestionMarkBackGround->GetColor().a, 0.1f);
  ASSERT_TRUE(g.h.StepUntilFinished(3));
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_GT(g.ColorOf(g.level->NotOk).a, 0.3f);
  EXPECT_NEAR(g.ColorOf(g.level->Ok).g, 0.8f, 0.02f) << "the odd view stays green";
}

// The menu button sits over the top-right view: opening and closing the pause must not answer
// the view beneath it.
TEST(Level37Play, TheMenuButtonAndThePauseButtonsAnswerNoView) {
  Game g("Easy", 6);
  g.h.StepSeconds(1.6f);
  ASSERT_TRUE(g.level->ButtonsArmed());
  ASSERT_TRUE(g.level->_menuObject);
  const Vec3 menu = g.level->_menuObject->transform().Position();
  const engine::Vec2 menuScreen = g.h.App().WorldToScreen(menu);
  ASSERT_NE(engine::UISystem::ButtonAt(menuScreen), nullptr) << "the menu button lies over a view";

  g.h.TapWorld(menu);
  g.h.Step(3);
  ASSERT_TRUE(g.level->IsPause());
  EXPECT_FALSE(g.level->_isInternalFinish);
  // A tap on a view while paused is no answer either.
  g.TapView(g.OddIndex());
  EXPECT_FALSE(g.level->_isInternalFinish);

  engine::SceneObject* play = engine::Find(BaseLevelController::PlayButtonName);
  ASSERT_NE(play, nullptr);
  // A little above its centre, which lies on the line between the top and bottom views.
  const Vec3 onPlay = play->transform().Position() + Vec3{0, 0.3f, 0};
  ASSERT_NE(engine::UISystem::ButtonAt(g.h.App().WorldToScreen(onPlay)), nullptr) << "the play button lies over a view";
  g.h.TapWorld(onPlay);
  g.h.Step(3);
  EXPECT_FALSE(g.level->IsPause());
  EXPECT_FALSE(g.level->_isInternalFinish);

  // The game goes on and still takes an answer.
  g.TapView(g.OddIndex());
  ASSERT_TRUE(g.h.StepUntilFinished(3));
  EXPECT_EQ(g.h.Outcome(), true);
}

}  // namespace
