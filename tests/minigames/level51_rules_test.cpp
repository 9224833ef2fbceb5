// "Take altitude" rules: the climb's speed build-up, the one finger that steers, the camera's
// steps after the tunnel's mean height, and where obstacles and stars are placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "level51_fixture.h"

using namespace l51;

namespace {

// Speeds are read one frame after each press or release, when the build-up has already begun, so
// the 40 percent is checked with a margin of 2 percent of full speed.
TEST(Level51Rules, EachPressOrReleaseRestartsTheClimbAtFortyPercentAndItBuildsUpOverSixSeconds) {
  Game g;
  const float full = g.flyer->HeightSpeed;
  g.h.StepSeconds(0.3f);
  g.Hold(true);
  g.h.Step();
  EXPECT_NEAR(g.flyer->_currentHeightSpeed, full * 0.4f, full * 0.02f);
  // The flyer would leave the tunnel before the speed is full; only the speed is watched.
  g.flyer->Collider->SetEnabled(false);
  // Halfway through the six seconds a straight ramp from 0.4 would stand near 0.7; the wide bounds
  // do not insist on a straight one.
  g.h.StepSeconds(3);
  EXPECT_GT(g.flyer->_currentHeightSpeed, full * 0.6f);
  EXPECT_LT(g.flyer->_currentHeightSpeed, full * 0.95f);
  g.h.StepSeconds(3.2f);
  EXPECT_FLOAT_EQ(g.flyer->_currentHeightSpeed, full) << "full speed after 6 s of holding";
  g.Hold(false);
  g.h.Step();
  EXPECT_NEAR(g.flyer->_currentHeightSpeed, full * 0.4f, full * 0.02f) << "the release starts again too";
  // Taken after the release has had its frame, so the next step shows the movement that follows
  // from it.
  const float y = g.FlyerY();
  g.h.Step();
  EXPECT_LT(g.FlyerY(), y) << "sinking";
}

TEST(Level51Rules, OnlyTheFirstFingerStartsAndEndsTheClimb) {
  Game g;
  g.Hold(true);
  g.h.Step();
  EXPECT_TRUE(g.flyer->IsTouched);
  const float speed = g.flyer->_currentHeightSpeed;
  g.h.TouchDownWorld(2, kTouch + Vec3{3, 0, 0});
  g.h.Step();
  EXPECT_GE(g.flyer->_currentHeightSpeed, speed) << "a second finger does not restart the climb";
  g.h.TouchUpWorld(2, kTouch + Vec3{3, 0, 0});
  g.h.Step();
  EXPECT_TRUE(g.flyer->IsTouched) << "nor does lifting it end the climb";
  g.Hold(false);
  g.h.Step();
  EXPECT_FALSE(g.flyer->IsTouched);
  // With no finger steering, the stored id is -1.
  EXPECT_EQ(g.level->_touchId, -1);
}

// Lays ten blocks by hand and lets the camera's move play out.
float CameraAfterTenBlocks(Game& g, std::vector<float>& heights) {
  // The tests pass the same vector in twice, so the heights of the earlier ten must go first.
  heights.clear();
  for (int i = 0; i < 10; ++i) {
    g.level->CreateNewObstacle();
    heights.push_back(g.level->CurrentBlock->transform().Position().y);
  }
  g.h.StepSeconds(2.7f);
  return g.CameraY();
}

TEST(Level51Rules, TheCameraGoesToTheMeanOfNineHeightsThenWeighsTheLastRecycledBlockTwice) {
  Game g;
  g.Freeze();
  // Blocks laid while the game was starting may have left a partly filled sum. Clearing the count
  // and the sum makes the ten blocks below one whole group, and with no recycled block the first
  // mean is a plain one.
  g.level->_count = 0;
  g.level->_averageY = 0;
  g.level->LastDisabledBlock = nullptr;
  std::vector<float> heights;
  float y = CameraAfterTenBlocks(g, heights);
  float sum = 0;
  for (int i = 0; i < 9; ++i) sum += heights[i];
  EXPECT_NEAR(y, sum / 9, 1e-3f) << "the tenth block's height is not counted";

  // A block at height 7 stands in for the last recycled one. Counted twice, it makes eleven parts:
  // with nine heights of 0 the camera would go to 14 / 11, about 1.27, where a single count would
  // give 0.7.
  SceneObject* last = engine::Instantiate("Levels/Level51/Block", {-40, 7, 0});
  g.level->LastDisabledBlock = last;
  y = CameraAfterTenBlocks(g, heights);
  sum = 0;
  for (int i = 0; i < 9; ++i) sum += heights[i];
  EXPECT_NEAR(y, (sum + 2 * 7) / 11, 1e-3f);
}

TEST(Level51Rules, TheTunnelWandersAtMostSevenTenthsPerBlockBothWays) {
  // Both start at 0, so they only record steps up and steps down respectively.
  float most = 0, least = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Game g(kShapes[0], seed);
    g.Freeze();
    // Each step is measured from the block before it, so the first needs the height and x that the
    // game's own start has left behind.
    float prev = g.level->_currentPositionY;
    float prevX = g.level->CurrentBlock->transform().Position().x;
    for (int i = 0; i < 300; ++i) {
      g.level->CreateNewObstacle();
      const Vec3 p = g.level->CurrentBlock->transform().Position();
      const float step = p.y - prev;
      ASSERT_LE(std::abs(step), 0.7f + 1e-5f) << "seed " << seed;
      ASSERT_NEAR(p.x - prevX, 1, 1e-4f) << "blocks a unit apart";
      EXPECT_FLOAT_EQ(p.y, g.level->_currentPositionY);
      most = std::max(most, step), least = std::min(least, step);
      prev = p.y, prevX = p.x;
    }
  }
  // Over 2400 blocks the steps must also come close to both limits, so a tunnel that hardly
  // wanders fails too.
  EXPECT_GT(most, 0.65f);
  EXPECT_LT(least, -0.65f);
}

TEST(Level51Rules, AnObstacleStandsOffTheMiddleEveryTwentyFifthBlockAndAStarInItEverySixtyFifth) {
  int above = 0, below = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Game g(kShapes[0], seed);
    g.Freeze();
    // Counts start from a clean slate, as at the start of the tunnel.
    for (SceneObject* o : Tagged("obstacle")) engine::Destroy(o);
    for (SceneObject* s : Tagged("goal")) engine::Destroy(s);
    // Lets the removals take effect before blocks are counted.
    g.h.Step();
    g.level->_currentCountObstacle = 0;
    g.level->_currentCountGoal = 0;
    std::vector<int> obstacleAt, starAt;
    // Counting from 1 makes i the block's number since the reset. 130 blocks hold five obstacles
    // and two stars, and as neither 65 nor 130 is a multiple of 25, the two never share a block.
    for (int i = 1; i <= 130; ++i) {
      // The counts before and after the call show whether this block brought an obstacle or a
      // star; the newest is last in the list.
      const size_t obstacles = Tagged("obstacle").size(), stars = Tagged("goal").size();
      g.level->CreateNewObstacle();
      const Vec3 block = g.level->CurrentBlock->transform().Position();
      if (Tagged("obstacle").size() > obstacles) {
        obstacleAt.push_back(i);
        const Vec3 o = Tagged("obstacle").back()->transform().Position();
        EXPECT_FLOAT_EQ(o.x, block.x);
        EXPECT_NEAR(std::abs(o.y - block.y), 2.2f, 1e-4f);
        (o.y > block.y ? above : below)++;
      }
      if (Tagged("goal").size() > stars) {
        starAt.push_back(i);
        const Vec3 s = Tagged("goal").back()->transform().Position();
        EXPECT_FLOAT_EQ(s.x, block.x);
        EXPECT_FLOAT_EQ(s.y, block.y) << "in the middle of the tunnel";
      }
    }
    EXPECT_EQ(obstacleAt, (std::vector<int>{25, 50, 75, 100, 125})) << "seed " << seed;
    EXPECT_EQ(starAt, (std::vector<int>{65, 130})) << "seed " << seed;
  }
  // Ten seeds give fifty obstacles, so more than five on each side is a loose check that both
  // sides are drawn.
  EXPECT_GT(above, 5);
  EXPECT_GT(below, 5);
}

TEST(Level51Rules, TheBackgroundDriftsThroughTheWholePaletteInOneOrderPerGame) {
  const std::vector<engine::Color> palette = [] {
    auto bag = Level51Controller::DefaultPalette();
    std::vector<engine::Color> out;
    for (int i = 0; i < bag.Count(); ++i) out.push_back(bag[i]);
    return out;
  }();
  ASSERT_EQ(palette.size(), 19u);
  // Turns a colour into a tuple, which has the ordering that sorting needs.
  auto key = [](const engine::Color& c) { return std::tuple{c.r, c.g, c.b, c.a}; };
  auto sorted = [&](std::vector<engine::Color> v) {
    std::sort(v.begin(), v.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    return v;
  };
  std::vector<engine::Color> firsts;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Game g(kShapes[0], seed);
    const std::vector<engine::Color> cycle = g.level->BackgroundCycle();
    ASSERT_EQ(sorted(cycle), sorted(palette)) << "every colour once, the doubled blue twice";
    // Sorted copies are compared, so the order may differ while a missing or extra colour still
    // shows.
    firsts.push_back(cycle[0]);
    g.Freeze();
    // Each colour takes 1 + 4.5 = 5.5 seconds, so just past that the background should stand at
    // the first one.
    g.h.StepSeconds(1 + 4.5f + 0.05f);
    const engine::Color now = engine::Camera::Main()->BackgroundColor();
    EXPECT_NEAR(now.r, cycle[0].r, 0.02f);
    EXPECT_NEAR(now.b, cycle[0].b, 0.02f);
    if (seed == 1) {
      // Nineteen colours of 5.5 seconds make one loop of 104.5 seconds, which ends on the first
      // colour again.
      g.h.StepSeconds(19 * 5.5f);
      const engine::Color again = engine::Camera::Main()->BackgroundColor();
      EXPECT_NEAR(again.r, cycle[0].r, 0.02f) << "the next loop repeats the same order";
      EXPECT_NEAR(again.g, cycle[0].g, 0.02f);
    }
  }
  // std::unique drops only neighbouring repeats, so equal colours have to be sorted together
  // before the distinct ones are counted.
  std::sort(firsts.begin(), firsts.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
  EXPECT_GT(std::unique(firsts.begin(), firsts.end(), [&](auto& a, auto& b) { return key(a) == key(b); }) -
                firsts.begin(),
            3)
      << "the order is drawn anew each game";
}

}  // namespace
