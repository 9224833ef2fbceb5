// Where the aliens of "Eliminate the enemies" come from, over many seeds: every height and both
// sides occur, no two share a height, the hard set comes three from each side, each waits its
// turn, and the ones on the right face left.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "level23_fixture.h"

using namespace l23;

namespace {

struct DrawCase {
  const char* variant;
  std::vector<float> delays;
};

TEST(Level23Draws, AliensComeAtTheirTurnFromBothSidesNeverTwoAtOneHeight) {
  const DrawCase cases[] = {{"Medium", {0, 1.5f, 3, 4.5f}}, {"Hard", {0, 1.3f, 2.6f, 3.9f, 5.2f, 6.5f}}};
  Game g("Medium", 1);
  for (const DrawCase& c : cases) {
    std::map<float, int> heights;
    std::set<int> leftCounts;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE(std::string(c.variant) + ", seed " + std::to_string(seed));
      g.h.Restart(c.variant, seed);
      g.Bind();
      std::vector<Alien23*> aliens = g.Aliens();
      ASSERT_EQ(aliens.size(), c.delays.size());
      EXPECT_EQ(g.level->TasksToComplete, static_cast<int>(c.delays.size()));
      std::set<float> seen;
      std::vector<float> delays;
      int left = 0;
      for (Alien23* a : aliens) {
        const Vec3 p = a->transform().Position();
        ASSERT_TRUE(p.x == -12 || p.x == 12) << p.x;
        ASSERT_TRUE(std::find(std::begin(Level23Controller::kHeights), std::end(Level23Controller::kHeights), p.y) !=
                    std::end(Level23Controller::kHeights))
            << p.y;
        EXPECT_TRUE(seen.insert(p.y).second) << "two aliens at height " << p.y;
        ++heights[p.y];
        left += p.x < 0;
        delays.push_back(a->Delay);
      }
      std::sort(delays.begin(), delays.end());
      EXPECT_EQ(delays, c.delays);
      if (c.delays.size() == 6) { EXPECT_EQ(left, 3); }
      leftCounts.insert(left);
      // Facing the planet once they have started.
      g.Frame();
      for (Alien23* a : g.Aliens()) EXPECT_EQ(a->_sprite->FlipX(), a->transform().Position().x > 0);
    }
    EXPECT_EQ(heights.size(), 9u) << c.variant << ": every height occurs";
    if (c.delays.size() == 4) {
      // Four of the six sides: two and two, or three and one either way.
      EXPECT_EQ(leftCounts, (std::set<int>{1, 2, 3}));
    }
  }
}

}  // namespace
