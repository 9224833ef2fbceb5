// The random draws of "Control the bamboo sticks" over many seeds: the bird's height, the
// spacing between pairs and the heights of the gaps stay in their ranges and every part of
// each range (every height) comes out.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/render/camera.h"
#include "level05_fixture.h"

using namespace l05;

namespace {

// The pairs' positions as they are set out, the view carried far ahead by hand.
std::vector<Vec3> SetOut(Game& g, int count) {
  std::vector<Vec3> out;
  engine::Camera* camera = engine::Camera::Main();
  for (int f = 0; f < count * 3 && static_cast<int>(out.size()) < count; ++f) {
    g.h.Step();
    const std::vector<Pipe05Controller*> pipes = g.level->Pipes();
    const int fresh = g.level->_countPipe - static_cast<int>(out.size());
    for (int i = static_cast<int>(pipes.size()) - fresh; i < static_cast<int>(pipes.size()); ++i)
      out.push_back(pipes[static_cast<size_t>(i)]->transform().Position());
    camera->transform().Translate({10, 0, 0});
  }
  return out;
}

TEST(Level05Draws, TheBirdsHeightCoversItsRange) {
  constexpr int kBins = 6;
  std::vector<int> bins(kBins, 0);
  Game g("FlappyEasy", 1);
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    g.h.Restart(seed % 2 ? "FlappyEasy" : "Flappy", seed);
    g.Bind();
    const float y = g.bird->minimumY;
    ASSERT_GE(y, Bird05::kLowest);
    ASSERT_LE(y, Bird05::kHighest);
    EXPECT_FLOAT_EQ(g.bird->transform().Position().y, y) << "it starts at its own height";
    ++bins[std::min(kBins - 1, static_cast<int>((y - Bird05::kLowest) / (Bird05::kHighest - Bird05::kLowest) * kBins))];
  }
  for (int b = 0; b < kBins; ++b) EXPECT_GT(bins[b], 6) << "bin " << b;
}

TEST(Level05Draws, SpacingsCoverTheirRangeAndEveryTenGapsUseEveryHeightOnce) {
  constexpr int kBins = 5;
  std::vector<int> bins(kBins, 0);
  std::set<float> firstHeights;
  const std::vector<float> heights(std::begin(Level05Controller::kHeights), std::end(Level05Controller::kHeights));
  Game g("FlappyEasy", 1);
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    g.h.Restart("FlappyEasy", seed);
    g.Bind();
    std::vector<Vec3> pairs = SetOut(g, 20);
    ASSERT_EQ(pairs.size(), 20u);
    firstHeights.insert(pairs[0].y);
    for (int cycle = 0; cycle < 2; ++cycle) {
      std::vector<float> ten;
      for (int i = 0; i < 10; ++i) ten.push_back(pairs[static_cast<size_t>(cycle * 10 + i)].y);
      EXPECT_TRUE(std::is_permutation(ten.begin(), ten.end(), heights.begin(), heights.end())) << "cycle " << cycle;
    }
    // Past the first two pairs there is no extra room: the spacing is the draw alone.
    for (size_t i = 2; i < pairs.size(); ++i) {
      const float d = pairs[i].x - pairs[i - 1].x - g.level->pipeWidth;
      ASSERT_GE(d, Level05Controller::kMinimumGap - 1e-3f);
      ASSERT_LE(d, Level05Controller::kMaximumGap + 1e-3f);
      ++bins[std::min(kBins - 1, static_cast<int>((d - Level05Controller::kMinimumGap) * kBins))];
    }
  }
  for (int b = 0; b < kBins; ++b) EXPECT_GT(bins[b], 100) << "spacing bin " << b;
  EXPECT_EQ(firstHeights.size(), heights.size()) << "every height comes first in some game";
}

}  // namespace
