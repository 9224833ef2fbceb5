/*
 * Checks a bag that hands out its items in random order and starts over once each has been drawn.
 * One helper fills a bag from a list, and the other draws cycle after cycle and compares value
 * counts. The tests share the game-wide random generator, which the fixture seeds before each of
 * them, so the draws do not depend on which tests ran earlier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/Values/ShuffleBag.h"

using namespace game;

namespace {

// The drawn and expected lists have the same length, so matching counts for each listed value
// leave no room for a stranger. The bag must be at the start of a cycle on entry, or each group of
// draws would straddle two cycles.
template <class T>
void ExpectCyclesArePermutations(ShuffleBag<T>& bag, const std::vector<T>& items, int cycles) {
  for (int cycle = 0; cycle < cycles; ++cycle) {
    std::vector<T> drawn;
    for (size_t i = 0; i < items.size(); ++i) drawn.push_back(bag.Next());
    for (const T& item : items)
      ASSERT_EQ(std::count(drawn.begin(), drawn.end(), item),
                std::count(items.begin(), items.end(), item))
          << "cycle " << cycle;
  }
}

template <class T>
void CheckBag(const std::vector<T>& items) {
  ShuffleBag<T> bag;
  for (const T& item : items) bag.Add(item);
  ExpectCyclesArePermutations(bag, items, 40);
}

class ShuffleBagTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random().Seed(1234); }
};

TEST_F(ShuffleBagTest, EveryCycleHandsOutEachItemOnceForEveryElementType) {
  CheckBag<std::string>({"a", "b", "c"});
  CheckBag<int>({-6, -2, 2, 6});
  CheckBag<float>({-4, -3, -2, -1, 0, 1, 2, 3, 4});
  CheckBag<bool>({true, true, true, true, true, false, false, false, false, false});
  CheckBag<engine::Color>({engine::Color::Red(), engine::Color::Green(), engine::Color::Hex(0x0080C0)});
  // The same value added twice comes out twice per cycle.
  CheckBag<float>({-12, -12, -12, 12, 12, 12});
  CheckBag<std::string>({"only"});
}

TEST_F(ShuffleBagTest, AnEmptyBagGivesTheZeroValueAndStaysEmpty) {
  ShuffleBag<int> ints;
  ShuffleBag<float> floats;
  ShuffleBag<bool> bools;
  ShuffleBag<std::string> texts;
  ShuffleBag<engine::Color> colours;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ints.Next(), 0);
    EXPECT_EQ(floats.Next(), 0.0f);
    EXPECT_FALSE(bools.Next());
    EXPECT_EQ(texts.Next(), "");
    EXPECT_EQ(colours.Next(), engine::Color::Clear());
  }
  EXPECT_EQ(ints.Count(), 0);
  EXPECT_EQ(colours.Count(), 0);
  // And works as usual once filled.
  ints.Add(7);
  EXPECT_EQ(ints.Next(), 7);
  EXPECT_EQ(ints.Next(), 7);
}

TEST_F(ShuffleBagTest, AddingMidCycleStartsANewCycleWithEveryItem) {
  ShuffleBag<int> bag;
  for (int i = 1; i <= 4; ++i) bag.Add(i);
  // Two of the four values are used up in the current cycle here, yet the next five draws must
  // include them again along with 5.
  bag.Next();
  bag.Next();
  bag.Add(5);
  ExpectCyclesArePermutations(bag, {1, 2, 3, 4, 5}, 10);
}

TEST_F(ShuffleBagTest, EveryOrderOfAFreshBagIsEquallyLikely) {
  // Catches an off-by-one in the pick, which rules some orders out.
  std::map<std::vector<int>, int> orders;
  // 6000 trials over 3! = 6 orders give about 1000 each, and the limits accept 801 to 1199. The
  // standard deviation is about 29, so a fair shuffle stays well inside.
  const int trials = 6000;
  for (int t = 0; t < trials; ++t) {
    ShuffleBag<int> bag;
    for (int i = 0; i < 3; ++i) bag.Add(i);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) order.push_back(bag.Next());
    ++orders[order];
  }
  // An order that never came up has no map entry, so the loop below would miss it.
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) {
    EXPECT_GT(count, trials / 6 - 200) << order[0] << order[1] << order[2];
    EXPECT_LT(count, trials / 6 + 200) << order[0] << order[1] << order[2];
  }
}

TEST_F(ShuffleBagTest, DrawsReplayWithTheGameWideSeed) {
  auto draws = [] {
    engine::Random().Seed(99);
    ShuffleBag<int> bag;
    for (int i = 0; i < 10; ++i) bag.Add(i);
    std::vector<int> out;
    // Thirty draws from ten items span three cycles, so the reshuffles between cycles must replay
    // too.
    for (int i = 0; i < 30; ++i) out.push_back(bag.Next());
    return out;
  };
  EXPECT_EQ(draws(), draws());
}

TEST_F(ShuffleBagTest, RemovingItemsMidCycleNeverDrawsPastTheEnd) {
  ShuffleBag<int> bag;
  for (int i = 1; i <= 4; ++i) bag.Add(i);
  // Nothing has been drawn yet, so index 3 still holds the value 4.
  bag.RemoveAt(3);
  ExpectCyclesArePermutations(bag, {1, 2, 3}, 10);

  EXPECT_TRUE(bag.Remove(2));
  EXPECT_FALSE(bag.Remove(2));
  ExpectCyclesArePermutations(bag, {1, 3}, 10);

  bag.Clear();
  EXPECT_EQ(bag.Next(), 0);
}

TEST_F(ShuffleBagTest, IsAPlainListInInsertionOrderUntilTheFirstDraw) {
  ShuffleBag<std::string> bag;
  bag.Add("a");
  bag.Add("c");
  bag.Insert(1, "b");
  EXPECT_EQ(bag.Count(), 3);
  EXPECT_EQ(bag[1], "b");
  EXPECT_EQ(bag.IndexOf("c"), 2);
  EXPECT_EQ(bag.IndexOf("z"), -1);
  EXPECT_TRUE(bag.Contains("a"));
  EXPECT_FALSE(bag.IsReadOnly());
  // Three items copied to offset 1 fill slots 1 to 3 and leave slot 0 untouched.
  std::vector<std::string> copy(4);
  bag.CopyTo(copy, 1);
  EXPECT_EQ(copy, (std::vector<std::string>{"", "a", "b", "c"}));
  bag[0] = "A";
  EXPECT_EQ(std::vector<std::string>(bag.begin(), bag.end()),
            (std::vector<std::string>{"A", "b", "c"}));

  // A bool bag hands out real references.
  ShuffleBag<bool> flags;
  flags.Add(false);
  // A bool& cannot bind to the proxy that std::vector<bool> returns, so this compiles only if the
  // bag stores real bools.
  bool& first = flags[0];
  first = true;
  EXPECT_TRUE(flags.Next());
}

}  // namespace
