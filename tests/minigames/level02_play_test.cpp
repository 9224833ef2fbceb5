// "Avoid enemy jets" played to its end: flown round every formation it is won, however the
// plane is steered; flown into one it is lost; the outcome reaches the world run.
#include <string>

#include "engine/core/time.h"
#include "level02_fixture.h"
#include "one_end.h"

using namespace l02;

namespace {

TEST(Level02Play, FlyingRoundEveryFormationReachesTheStarWhateverSteers) {
  for (const steering::SteerCase& c : steering::kSteering) {
    for (uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(steering::Name(c.how)) + (c.gyroscope ? " (gyroscope)" : "") + ", seed " +
                   std::to_string(seed));
      Game g(seed, c.gyroscope);
      ASSERT_EQ(g.plane->HasGyroscope, c.gyroscope);
      ASSERT_TRUE(g.Fly(c.how));
      ExpectOneEndInTheRun(g.h, true, 0);
      EXPECT_EQ(g.level->_currentGeneration, 6);
      // The finish lies past the sixth formation: every one of them was passed.
      EXPECT_GT(g.plane->transform().Position().x, level02::kFinishX - 0.5f);
    }
  }
}

TEST(Level02Play, FlyingIntoAFormationLoses) {
  for (const steering::SteerCase& c : steering::kSteering) {
    for (uint64_t seed : {5, 6}) {
      SCOPED_TRACE(std::string(steering::Name(c.how)) + ", seed " + std::to_string(seed));
      Game g(seed, c.gyroscope);
      ASSERT_TRUE(g.Fly(c.how, true));
      ExpectOneEndInTheRun(g.h, false, 0);
      // At the first formation, which the plane meets after about two seconds.
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 3);
      EXPECT_FALSE(g.plane->sceneObject().ActiveInHierarchy());
    }
  }
}

}  // namespace
