// The winning players that whole-world tests lean on: each wins every variant of its
// mini-game a star run can draw, on a few seeds and screen shapes, within the harness's world
// run. (Special variants belong to record runs, where a perfect player may play for ever.)
#include <gtest/gtest.h>

#include <ostream>

#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/Testing/MiniGameHarness.h"
#include "pilots.h"

namespace {

using namespace game;

struct Case {
  std::string scene, method;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << "." << c.method; }
};

std::vector<Case> PilotedVariants() {
  std::vector<Case> out;
  for (const MiniGameEntry& m : MiniGames())
    if (pilots::WinnerFor(std::string(m.scene)))
      for (const VariantDeclaration& v : GetLevelVariants(m.scene))
        if (v.attribute.LevelDifficulty != Difficulty::Special) out.push_back({std::string(m.scene), v.method});
  return out;
}

class Pilots : public ::testing::TestWithParam<Case> {};

TEST_P(Pilots, WinEveryVariantOnEveryShape) {
  const Case& c = GetParam();
  struct Shape {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {1600, 720}};
  uint64_t seed = 1;
  for (const Shape& s : shapes) {
    for (int k = 0; k < 2; ++k, ++seed) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " seed " + std::to_string(seed));
      MiniGameHarness h(
          HarnessOptions::For(c.scene).WithVariant(c.method).WithSeed(seed).WithSize(s.w, s.h).InWorldRun());
      pilots::Pilot pilot = pilots::WinnerFor(c.scene);
      for (int f = 0; f < 60 * 90 && !h.Outcome(); ++f) {
        pilot(h.App());
        h.Step();
      }
      ASSERT_TRUE(h.Outcome().has_value()) << "no end in 90 s";
      EXPECT_TRUE(*h.Outcome());
      ASSERT_NE(h.Run(), nullptr);
      EXPECT_EQ(h.Run()->LatestResult, std::optional<bool>(true));
    }
  }
}

std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.scene + "_" + info.param.method; }

INSTANTIATE_TEST_SUITE_P(Registered, Pilots, ::testing::ValuesIn(PilotedVariants()), Name);

}  // namespace
