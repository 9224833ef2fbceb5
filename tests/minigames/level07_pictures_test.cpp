// Pictures of "Destroy the car" on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level07Pictures.*'
// writes l07_<shape>_start.png, _smash.png, _wreck.png and _boom.png into $L07_PICTURES
// (default /tmp).
#include <cstdlib>
#include <filesystem>

#include "tests/minigames/level07_fixture.h"

using namespace level07test;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L07_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level07Pictures, DISABLED_StartSmashWreckAndExplosion) {
  const std::pair<const char*, std::pair<int, int>> shapes[] = {
      {"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"20x9", {1600, 720}}};
  for (const auto& [shape, size] : shapes) {
    const std::string prefix = std::string("l07_") + shape + "_";
    MiniGameHarness h(Options("RandomShootMedium", 1).WithSize(size.first, size.second));
    testsupport::Held<Car07> car = CarOf();
    h.StepSeconds(1.2f);
    EXPECT_TRUE(h.App().Screenshot(Out(prefix + "start.png")));
    Hold(h, Turning(), 1, 1.0f);
    EXPECT_TRUE(h.App().Screenshot(Out(prefix + "smash.png")));
    Hold(h, Turning(), 1, 0.8f);
    EXPECT_TRUE(h.App().Screenshot(Out(prefix + "wreck.png")));
    Hold(h, Turning(), 1, 1.0f);
    h.StepSeconds(0.15f);
    EXPECT_TRUE(h.App().Screenshot(Out(prefix + "boom.png")));
  }
}

}  // namespace
