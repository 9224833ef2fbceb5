// The random draws of "Remember the animals" over many seeds: which animals make the pairs,
// where each card lies, and which card is turned up.
#include <map>
#include <set>
#include <string>

#include "level18_fixture.h"

using namespace l18;

TEST(Level18Draws, PairsAreDistinctAnimalsAndEveryAnimalAndPlaceComesUp) {
  for (const VariantShape& v : kShapes) {
    MiniGameHarness h(Options(v.name, 1));
    std::set<std::string> animals;
    std::map<int, std::set<std::string>> atPlace;  // card index -> animals seen there
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      auto* c = dynamic_cast<Level18Controller*>(h.Restart(v.name, seed));
      ASSERT_NE(c, nullptr);
      ASSERT_EQ(static_cast<int>(c->_dices.size()), 2 * v.pairs);
      std::map<std::string, int> count;
      for (size_t i = 0; i < c->_dices.size(); ++i) {
        const std::string& tag = c->_dices[i]->Tag();
        ++count[tag];
        atPlace[static_cast<int>(i)].insert(tag);
        // The card shows the animal its tag names.
        EXPECT_EQ(c->_dices[i]->Name(), "Dice" + tag.substr(6)) << tag;
      }
      ASSERT_EQ(static_cast<int>(count.size()), v.pairs) << v.name << " seed " << seed;
      for (auto& [tag, n] : count) {
        EXPECT_EQ(n, 2) << v.name << " seed " << seed << ": " << tag;
        animals.insert(tag);
      }
    }
    EXPECT_EQ(animals, (std::set<std::string>{"object1", "object2", "object3", "object4", "object5", "object6"}))
        << v.name;
    for (auto& [place, seen] : atPlace) EXPECT_EQ(seen.size(), 6u) << v.name << ": every animal at place " << place;
  }
}

TEST(Level18Draws, EveryCardCanBeTheQuestion) {
  for (const VariantShape& v : kShapes) {
    MiniGameHarness h(Options(v.name, 1));
    std::map<int, int> chosen;
    const int seeds = 25 * v.pairs;
    for (int seed = 1; seed <= seeds; ++seed) {
      auto* c = dynamic_cast<Level18Controller*>(h.Restart(v.name, static_cast<uint64_t>(seed)));
      ASSERT_NE(c, nullptr);
      for (int i = 0; i < 600 && !c->_selectedDice; ++i) h.Step();
      ASSERT_NE(c->_selectedDice, nullptr);
      for (size_t i = 0; i < c->_dices.size(); ++i)
        if (c->_dices[i] == c->_selectedDice) ++chosen[static_cast<int>(i)];
    }
    EXPECT_EQ(static_cast<int>(chosen.size()), 2 * v.pairs) << v.name;
    // Uniform: about seeds / cards each, far from none and far from all.
    for (auto& [place, n] : chosen) EXPECT_GE(n, 4) << v.name << " place " << place;
  }
}
