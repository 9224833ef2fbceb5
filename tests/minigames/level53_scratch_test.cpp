/*
 * Walks the animals through 150 seeded games with uneven frames and prints, for each game under
 * the 0.3 margin, the animal that came closest to an edge.
 */
#include <algorithm>
#include "level53_fixture.h"
using namespace l53;
TEST(Level53Scratch, Many) {
  int bad = 0;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    Game g(seed % 2 ? "Hard" : "Medium", seed);
    const float top = g.level->Top->transform().Position().y;
    float worst = 1e9f; std::string who;
    int frame = 0;
    while (engine::Time::TimeSinceLevelLoad() < 4.6f) {
      g.h.App().StepWith(frame++ % 3 == 0 ? 0.05 : 1 / 60.0);
      for (SceneObject* a : g.Animals()) {
        const Vec3 p = a->transform().Position();
        // The sides are fixed at 5 * 1280 / 720, about 8.89, so this fits only the default screen
        // size.
        float m = std::min({p.x + 8.89f, 8.89f - p.x, p.y + 5, top - p.y});
        if (m < worst) { worst = m; who = a->Name(); }
      }
    }
    if (worst < 0.3f) { ++bad; std::printf("seed %d worst %f %s\n", (int)seed, worst, who.c_str()); }
  }
  EXPECT_EQ(bad, 0);
}
