// Remember the animals played headless: won by a player who remembers, lost by a wrong card or
// by waiting, the timeline of showing and hiding, and the table laid for every screen shape.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/camera.h"
#include "level18_fixture.h"

using namespace l18;

// Playing through Game::Frame is what fills the memory: it looks at the cards before each step,
// and looking stops once a question card is chosen. The twin's place therefore comes from what was
// visible earlier, not from the level's card list.
TEST(Level18Play, ARememberingPlayerWinsEveryVariantAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (uint64_t seed : {1, 2, 3, 4}) {
      Game g(variant, seed);
      ASSERT_EQ(g.h.ChosenVariant(), variant);
      ASSERT_TRUE(g.UntilQuestion()) << variant;
      std::optional<Vec3> twin = g.memory.Twin(g.Question(), g.QuestionAnimal());
      ASSERT_TRUE(twin) << variant << " seed " << seed << ": the twin was never seen";
      // Tap also plays two frames, so the answer has been processed before the wait for the end
      // starts.
      g.Tap(*twin);
      ASSERT_TRUE(g.h.StepUntilFinished(2)) << variant;
      EXPECT_EQ(g.h.Outcome(), true) << variant << " seed " << seed;
      // Options passes a default WorldRunContext, so a run is expected here to receive the result.
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
    }
  }
}

TEST(Level18Play, AWrongCardOrWaitingTooLongLosesEveryVariant) {
  for (const VariantShape& v : kShapes) {
    {
      // The inner braces destroy this game before the next one is built, so the two harnesses
      // never exist together.
      Game g(v.name, 7);
      ASSERT_TRUE(g.UntilQuestion());
      // Other gives the first remembered place with a different animal, so it can be neither the
      // question card nor its twin.
      std::optional<Vec3> other = g.memory.Other(g.QuestionAnimal());
      ASSERT_TRUE(other);
      g.Tap(*other);
      ASSERT_TRUE(g.h.StepUntilFinished(2));
      EXPECT_EQ(g.h.Outcome(), false) << v.name;
      EXPECT_EQ(g.h.Run()->LatestResult, false) << v.name;
    }
    // Nobody answers: the answer bar runs out 1 s + 10 s after the question, the end 0.5 s later.
    Game g(v.name, 7);
    // Easy gives 1 + 0.5 + 3 + 1 = 5.5 s, Medium 6.5 s and Hard 7 s.
    const float question = 1 + 0.5f + v.rememberSeconds + 1;
    g.Seconds(question + 1 + 10 - 0.1f);
    EXPECT_FALSE(g.h.Outcome()) << v.name << ": over before the bar ran out";
    EXPECT_GT(g.MatchBar(), 0) << v.name;
    // 0.1 s of bar is left, then the 0.5 s ending; 0.7 s leaves about 0.1 s to spare.
    ASSERT_TRUE(g.h.StepUntilFinished(0.7f)) << v.name;
    EXPECT_EQ(g.h.Outcome(), false) << v.name;
    EXPECT_EQ(g.h.Run()->LatestResult, false) << v.name;
  }
}

TEST(Level18Play, AnimalsShowWhileTheUpperBarShrinksThenOneCardTurnsUp) {
  Game g("Easy", 5);
  int frames = 0;
  // Takes time since the start, not a duration: 0.02 s gives int(1.7) = 1 frame. Stepping only the
  // difference keeps rounding from adding up. Times must ascend, because an earlier one would play
  // nothing yet still set the count back.
  auto until = [&](float t) {
    const int target = static_cast<int>(t * 60 + 0.5f);
    g.Frame(target - frames);
    frames = target;
  };
  // Counts cards uncovered by at least the given share, so a low threshold catches a fade just
  // beginning and a high one demands it be finished.
  auto showing = [&](float least) {
    int n = 0;
    for (const auto& d : g.level->_dices) n += Showing(d.Get()) >= least;
    return n;
  };
  auto remember = [&] { return g.level->_counterRemember->transform().LocalScale().x; };
  // Seconds since the start at which the bar is at `scale`: full at 1.5 s, empty at 4.5 s.
  auto expected = [](float t) { return 1300 * std::clamp(1 - (t - 1.5f) / 3, 0.0f, 1.0f); };
  const int cards = static_cast<int>(g.level->_dices.size());
  until(0.02f);
  EXPECT_EQ(showing(0.01f), 0) << "laid face down";
  until(0.95f);
  EXPECT_EQ(showing(0.01f), 0);
  until(1.45f);
  EXPECT_EQ(showing(0.3f), cards) << "uncovering";
  EXPECT_FLOAT_EQ(remember(), 1300);
  until(2.05f);
  EXPECT_EQ(showing(0.99f), cards);
  // Expected is 1300 * (1 - 0.55 / 3), about 1062. The bar loses about 7.2 a frame, so a tolerance
  // of 15 allows roughly two frames.
  EXPECT_NEAR(remember(), expected(2.05f), 15);
  until(3.5f);
  EXPECT_NEAR(remember(), expected(3.5f), 15);
  until(4.55f);
  EXPECT_FLOAT_EQ(remember(), 0);
  EXPECT_EQ(g.level->_selectedDice, nullptr);
  until(5.45f);
  EXPECT_EQ(showing(0.01f), 0) << "all covered again";
  EXPECT_EQ(g.level->_selectedDice, nullptr);
  until(5.55f);  // the question card turns up, alone
  ASSERT_NE(g.level->_selectedDice, nullptr);
  until(6.45f);
  EXPECT_FLOAT_EQ(g.MatchBar(), 1300) << "the answer bar waits a second";
  until(6.6f);
  EXPECT_EQ(showing(0.5f), 1);
  EXPECT_GT(Showing(g.level->_selectedDice.Get()), 0.99f);
  // The bar starts at 6.5 s and lasts 10 s, so 5 s in it stands at 1300 / 2 = 650.
  until(11.5f);  // halfway down the answer bar
  EXPECT_NEAR(g.MatchBar(), 650, 15);
}

TEST(Level18Play, TheTableIsLaidInTwoEqualRowsAndSeenWholeOnEveryShape) {
  struct Shape {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {2520, 1080}};
  for (const VariantShape& v : kShapes) {
    for (const Shape& s : shapes) {
      Game g(v.name, 3, WorldRunContext{}, s.w, s.h);
      g.Frame(2);
      const int columns = v.pairs;
      ASSERT_EQ(static_cast<int>(g.level->_dices.size()), 2 * columns) << v.name;
      // Groups the x positions by row height. Sets merge duplicates, so with the card count
      // already checked, two cards on one spot would leave a row short and fail the comparison.
      std::map<float, std::set<float>> rows;
      for (const auto& d : g.level->_dices) rows[d->transform().Position().y].insert(d->transform().Position().x);
      std::set<float> xs;
      for (int i = 0; i < columns; ++i) xs.insert(i * 5.0f);
      EXPECT_EQ(rows, (std::map<float, std::set<float>>{{0.0f, xs}, {5.0f, xs}})) << v.name;

      Vec3 frame = g.level->_screenFrame->transform().Position();
      // The middle of the columns: three lie at 0, 5 and 10, so the centre is 2 * 2.5 = 5.
      EXPECT_FLOAT_EQ(frame.x, (columns - 1) * 2.5f);
      EXPECT_FLOAT_EQ(frame.y, 2.5f);
      EXPECT_FLOAT_EQ(frame.z, engine::Camera::Main()->transform().Position().z);
      for (const auto* bar : {g.level->_counterRemember.Get(), g.level->_counterMatch.Get()}) {
        EXPECT_FLOAT_EQ(bar->transform().Position().x, frame.x);
        EXPECT_EQ(bar->transform().LocalScale(), (Vec3{v.barScale, 12, 0})) << v.name;
      }
      // The rows lie at 0 and 5, so each bar sits 2.5 beyond its nearer row.
      EXPECT_FLOAT_EQ(g.level->_counterRemember->transform().Position().y, 7.5f);
      EXPECT_FLOAT_EQ(g.level->_counterMatch->transform().Position().y, -2.5f);

      // Every card and both rails whole on screen, and the menu button clear of them.
      engine::Camera* cam = engine::Camera::Main();
      const float halfH = cam->OrthographicSize(), halfW = cam->HalfWidth();
      const Vec3 c = cam->transform().Position();
      auto inView = [&](const engine::Bounds& b) {
        return b.Min().x >= c.x - halfW && b.Max().x <= c.x + halfW && b.Min().y >= c.y - halfH && b.Max().y <= c.y + halfH;
      };
      // Bounds are copied now, while the table is freshly laid, and compared with the menu button
      // once it has appeared.
      std::vector<engine::Bounds> things;
      for (const auto& d : g.level->_dices) things.push_back(d->GetComponent<engine::SpriteRenderer>()->WorldBounds());
      for (const auto* track : {g.level->RememberTrack.Get(), g.level->MatchTrack.Get()})
        for (const char* part : {"Left", "Right"})
          things.push_back(track->transform().Find(part)->sceneObject().GetComponent<engine::SpriteRenderer>()->WorldBounds());
      g.Seconds(1.5f);  // the menu button has come
      ASSERT_NE(g.level->_menuObject, nullptr);
      engine::Bounds menu = g.level->_menuObject->GetComponentInChildren<engine::SpriteRenderer>()->WorldBounds();
      for (const engine::Bounds& b : things) {
        EXPECT_TRUE(inView(b)) << v.name << " on " << s.w << "x" << s.h;
        // Boxes overlap only if they cross on both axes; the strict comparisons let edges touch.
        const bool overlap = b.Min().x < menu.Max().x && b.Max().x > menu.Min().x && b.Min().y < menu.Max().y &&
                             b.Max().y > menu.Min().y;
        EXPECT_FALSE(overlap) << v.name << " on " << s.w << "x" << s.h << ": under the menu button";
      }
    }
  }
}
