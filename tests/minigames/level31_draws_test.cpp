// The random draws of "Hit the dogs" over many seeds: where each dog starts its idle loop, and
// the variant a world run or a lone game plays.
#include <map>
#include <set>

#include "level31_fixture.h"

using namespace l31;

namespace {

TEST(Level31Draws, EachDogStartsItsIdleLoopAtAnyOfItsFrames) {
  // Whole games, seed by seed: the two dogs draw apart.
  Game g("Easy", 1);
  int same = 0;
  const int games = 40;
  for (uint64_t seed = 1; seed <= games; ++seed) {
    ASSERT_NE(g.h.Restart("Easy", seed), nullptr);
    g.h.Step();
    auto* l = engine::Find(Player31Controller::LeftDog)->GetComponent<Zombie31Controller>();
    auto* r = engine::Find(Player31Controller::RightDog)->GetComponent<Zombie31Controller>();
    same += l->_frameIdle == r->_frameIdle;
  }
  // They sometimes bob together, mostly not.
  EXPECT_GT(same, games / 10);
  EXPECT_LT(same, games * 6 / 10);

  // The draw itself, many times on the game's seeded source: in range, every frame drawn.
  auto* dog = engine::Find(Player31Controller::LeftDog)->GetComponent<Zombie31Controller>();
  const int n = static_cast<int>(dog->SpritesIdle.size());
  ASSERT_EQ(n, 3);
  std::map<int, int> drawn;
  const int draws = 3000;
  engine::Random().Seed(3101);
  for (int i = 0; i < draws; ++i) {
    dog->CustomStart();
    ASSERT_TRUE(dog->_frameIdle >= 0 && dog->_frameIdle < n) << dog->_frameIdle;
    ASSERT_EQ(dog->Renderer->GetSprite(), dog->SpritesIdle[static_cast<size_t>(dog->_frameIdle)]);
    ++drawn[dog->_frameIdle];
  }
  for (int frame = 0; frame < n; ++frame) EXPECT_GT(drawn[frame], draws / 4) << "frame " << frame;
}

TEST(Level31Draws, TheTutorialIsPlayedOnlyWhenAskedFor) {
  // Alone, early and late in a run, and second of the first world as the hub starts it (easy up to 0).
  const std::optional<WorldRunContext> runs[] = {std::nullopt, WorldRunContext{.Index = 1},
                                                 WorldRunContext{.Index = 6, .IndexLevelEasy = 3},
                                                 WorldRunContext{.Index = 1, .IndexLevelEasy = 0}};
  for (const auto& run : runs) {
    std::set<std::string> played;
    HarnessOptions o = HarnessOptions::For("Level31");
    o.worldRun = run;
    MiniGameHarness h(o);
    for (uint64_t seed = 1; seed <= 15; ++seed) {
      ASSERT_NE(h.Restart("", seed), nullptr);
      played.insert(h.ChosenVariant());
    }
    EXPECT_EQ(played, std::set<std::string>{"Easy"});
  }
}

}  // namespace
