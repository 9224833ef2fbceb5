// The soak tool itself runs as an opt-in ctest entry (label "soak"); this keeps the folder's
// test binary meaningful: the harness survives a burst of random input on a stand-in level.
#include <gtest/gtest.h>

#include "../framework/framework_fixture.h"
#include "game/Testing/MiniGameHarness.h"

TEST(Soak, RandomInputOnAStandInLevelEndsByItsTimeLimit) {
  game::HarnessOptions o;
  o.scene = "Level07";
  o.extraSetup = [](engine::Engine& e) { fixture::SetUpProbe(e, {"Level07"}); };
  game::MiniGameHarness h(o);
  for (int i = 0; i < 200; ++i) {
    h.TouchDownWorld(i, {static_cast<float>(i % 17) - 8, static_cast<float>(i % 9) - 4, 0});
    h.Step();
    h.TouchUpWorld(i, {0, 0, 0});
  }
  EXPECT_TRUE(h.StepUntilFinished(12));
}
