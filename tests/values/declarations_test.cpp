/*
 * Checks the table of mini-game declarations, the attributes it is made of, and the binding of
 * declared variants to controller methods. The attribute tests come first, because the later ones
 * compare the difficulties and time results that attributes store. The registry tests then look
 * levels up by scene name or controller name, spot-check entries that are easy to get wrong, and
 * verify rules that hold across the whole table. The binding tests take one real declaration and
 * match it by method name to a small recording controller, checking the order, the shared time
 * result and the errors for names found on one side only.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/Attributes/VariantBinding.h"
#include "game/Levels/LevelRegistry.h"

using namespace game;

namespace {

// What a variant should declare; the method name is passed separately because it also labels
// failures.
struct Expected {
  Difficulty difficulty;
  float time;
  bool success;
};

// Reads through TimeResult without a null check, so it expects a variant whose attribute has one.
void ExpectVariant(const VariantDeclaration& v, const char* method, Expected e) {
  SCOPED_TRACE(method);
  EXPECT_EQ(v.method, method);
  EXPECT_EQ(v.attribute.LevelDifficulty, e.difficulty);
  EXPECT_EQ(v.attribute.TimeResult->AllowedTime, e.time);
  EXPECT_EQ(v.attribute.TimeResult->IsSuccessAfterTimeElapsed, e.success);
}

TEST(TimeResultAttribute, TimesUnderAMillisecondMeanNoLimit) {
  struct Case {
    // The limit is on magnitude, so a tiny negative time counts as none too. 0.001 is the smallest
    // listed time that is kept as given.
    float given, stored;
  } cases[] = {
      {0, kNoTimeLimit},      {0.0009f, kNoTimeLimit}, {-0.0009f, kNoTimeLimit},
      {0.001f, 0.001f},       {9, 9},                  {2147483648.0f, 2147483648.0f},
  };
  for (const Case& c : cases) {
    // Both outcomes are tried with every time, to show that replacing the time leaves the success
    // flag alone.
    for (bool success : {true, false}) {
      TimeResultAttribute attribute(c.given, success);
      ASSERT_NE(attribute.TimeResult, nullptr);
      EXPECT_EQ(attribute.TimeResult->AllowedTime, c.stored) << c.given;
      EXPECT_EQ(attribute.TimeResult->IsSuccessAfterTimeElapsed, success);
    }
  }
  // The value is a power of two, which a float holds exactly, so comparing with == is sound here.
  EXPECT_EQ(kNoTimeLimit, 2147483648.0f);
  // An attribute given only a difficulty still has a time result: no limit, and success when time
  // is up.
  DifficultyAttribute onlyDifficulty(Difficulty::Hard);
  EXPECT_EQ(onlyDifficulty.TimeResult->AllowedTime, kNoTimeLimit);
  EXPECT_TRUE(onlyDifficulty.TimeResult->IsSuccessAfterTimeElapsed);
}

TEST(ControllerType, CombinesAsFlags) {
  constexpr ControllerType both = ControllerType::Gyroscope | ControllerType::Touch;
  // Flags need separate bits to combine: 5 is 4 + 1. Being a static_assert, this also requires the
  // | operator to work at compile time.
  static_assert(static_cast<int>(both) == 5);
  EXPECT_TRUE(HasFlag(both, ControllerType::Touch));
  EXPECT_TRUE(HasFlag(both, ControllerType::Gyroscope));
  EXPECT_FALSE(HasFlag(both, ControllerType::Accelerometer));
  EXPECT_EQ(both & ControllerType::Gyroscope, ControllerType::Gyroscope);
  EXPECT_EQ(GetLevelInformation("Level24")->Controller, both);
  EXPECT_EQ(ToString(Difficulty::Special), "Special");
  // A value without a name is printed as its number.
  EXPECT_EQ(ToString(static_cast<Difficulty>(7)), "7");
}

TEST(LevelRegistry, HoldsEveryMiniGameByExactNameExceptLevel34) {
  // Levels 1 to 54 without 34 make 53.
  EXPECT_EQ(LevelDeclarations().size(), 53u);
  std::set<std::string> seen;
  for (const LevelDeclaration& d : LevelDeclarations()) {
    EXPECT_TRUE(seen.insert(d.sceneName).second) << d.sceneName;
    // Compares addresses: a lookup must return the table's own entry and not a copy, and a
    // duplicate name would lead to the wrong one.
    EXPECT_EQ(FindLevelDeclaration(d.sceneName), &d);
  }
  for (int n = 1; n <= 54; ++n) {
    // Numbers below 10 get a leading zero, so 9 becomes Level09 and 10 becomes Level10.
    std::string name = (n < 10 ? "Level0" : "Level") + std::to_string(n);
    EXPECT_EQ(FindLevelDeclaration(name) != nullptr, n != 34) << name;
  }
  // Names must match exactly: a change of case, an added space or an extra zero is a miss. Each
  // lookup reports a miss in its own way, as null, no value or an empty list.
  for (const char* miss : {"level21", "LEVEL21", "Level21 ", "Level 21", "Level021", "", "Menu"}) {
    EXPECT_EQ(FindLevelDeclaration(miss), nullptr) << miss;
    EXPECT_EQ(GetLevelInformation(miss), nullptr) << miss;
    EXPECT_EQ(GetLevelName(miss), std::nullopt) << miss;
    EXPECT_TRUE(GetLevelVariants(miss).empty()) << miss;
  }
}

TEST(LevelRegistry, ControllersFollowTheNamingRule) {
  EXPECT_EQ(ControllerNameForLevel("Level21"), "Assets.Scripts.Levels.Level21.Level21Controller");
  const LevelDeclaration* d = FindControllerDeclaration("Assets.Scripts.Levels.Level21.Level21Controller");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sceneName, "Level21");
  EXPECT_EQ(GetLevelName("Level21"), "Calculation");
  // The reverse lookup needs the full dotted name; the class name by itself is not enough.
  EXPECT_EQ(FindControllerDeclaration("Level21Controller"), nullptr);
}

TEST(LevelRegistry, TellingDeclarations) {
  // Variants carry their own time, whatever the level-wide one says.
  const Level* level07 = GetLevelInformation("Level07");
  ASSERT_NE(level07, nullptr);
  EXPECT_EQ(level07->LevelName, "Destroy the car");
  EXPECT_EQ(level07->TimeResult->AllowedTime, 10);
  EXPECT_TRUE(level07->TimeResult->IsSuccessAfterTimeElapsed);
  auto v07 = GetLevelVariants("Level07");
  // The size is asserted before indexing, so a missing variant ends the test here and is not read
  // out of range.
  ASSERT_EQ(v07.size(), 2u);
  // Both variants have 9 seconds and fail when time runs out, while the level itself says 10
  // seconds and success.
  ExpectVariant(v07[0], "RandomShootEasy", {Difficulty::Easy, 9, false});
  ExpectVariant(v07[1], "RandomShootMedium", {Difficulty::Medium, 9, false});

  // The opposite case to Level07: the level has a limit of 8 seconds, but its variants have none
  // and must not inherit it.
  EXPECT_EQ(GetLevelInformation("Level04")->TimeResult->AllowedTime, 8);
  for (const VariantDeclaration& v : GetLevelVariants("Level04"))
    EXPECT_EQ(v.attribute.TimeResult->AllowedTime, kNoTimeLimit) << v.method;

  auto v36 = GetLevelVariants("Level36");
  ASSERT_EQ(v36.size(), 2u);
  ExpectVariant(v36[0], "Hard2", {Difficulty::Hard, 12, true});
  ExpectVariant(v36[1], "Special", {Difficulty::Special, kNoTimeLimit, true});

  auto v31 = GetLevelVariants("Level31");
  ASSERT_EQ(v31.size(), 2u);
  ExpectVariant(v31[0], "Tutorial", {Difficulty::Tutorial, kNoTimeLimit, true});
  ExpectVariant(v31[1], "Easy", {Difficulty::Easy, kNoTimeLimit, true});

  auto v28 = GetLevelVariants("Level28");
  ASSERT_EQ(v28.size(), 8u);
  // The last of eight, so this also pins the order of the declarations.
  ExpectVariant(v28[7], "HardCanChangeDirectionWithRandomInitializationDirection",
                {Difficulty::Hard, kNoTimeLimit, true});

  EXPECT_EQ(GetLevelInformation("Level02")->TimeResult->AllowedTime, 2147483648.0f);
  EXPECT_EQ(GetLevelInformation("Level30")->TimeResult->AllowedTime, 99999);
  EXPECT_FALSE(GetLevelInformation("Level06")->TimeResult->IsSuccessAfterTimeElapsed);
  EXPECT_EQ(GetLevelInformation("Level11")->Controller, ControllerType::Gyroscope);
  EXPECT_EQ(GetLevelInformation("Level01")->Controller, ControllerType::Accelerometer);
}

TEST(LevelRegistry, EveryPoolTheWorldsDrawFromIsFilled) {
  // Every mini-game can be played outside a special-only run, and the special-only runs use
  // exactly the mini-games that declare a Special variant.
  std::set<std::string> withSpecial;
  for (const LevelDeclaration& d : LevelDeclarations()) {
    bool playable = false;
    std::set<std::string> methods;
    for (const VariantDeclaration& v : d.variants) {
      Difficulty difficulty = v.attribute.LevelDifficulty;
      // Tutorial and Special do not count, so a level that had only those would fail the check
      // below.
      playable |= difficulty == Difficulty::Easy || difficulty == Difficulty::Medium ||
                  difficulty == Difficulty::Hard;
      if (difficulty == Difficulty::Special) withSpecial.insert(d.sceneName);
      // Method names may not repeat within a level, because variants are bound to controller
      // methods by name.
      EXPECT_TRUE(methods.insert(v.method).second) << d.sceneName << " " << v.method;
    }
    EXPECT_TRUE(playable) << d.sceneName;
  }
  EXPECT_EQ(withSpecial, (std::set<std::string>{"Level16", "Level21", "Level35", "Level36", "Level40",
                                                "Level42", "Level44", "Level45", "Level52"}));
}

// Records each call, so a test can tell which method a bound action reached. Its last method
// matches no declared variant, which the error test relies on.
class Level07Controller {
 public:
  std::vector<std::string> calls;
  void RandomShootEasy() { calls.push_back("easy"); }
  void RandomShootMedium() { calls.push_back("medium"); }
  void Unused() { calls.push_back("unused"); }
};

TEST(VariantBinding, BindsDeclaredVariantsInOrderAndSharesTheirTimeResult) {
  const LevelDeclaration& declaration = *FindLevelDeclaration("Level07");
  Level07Controller controller;
  // The methods are passed in the reverse of the declared order, so the checks below show that the
  // result follows the declaration.
  auto bound = BindVariants(declaration, controller,
                            {{"RandomShootMedium", &Level07Controller::RandomShootMedium},
                             {"RandomShootEasy", &Level07Controller::RandomShootEasy}});
  ASSERT_EQ(bound.size(), 2u);
  EXPECT_EQ(bound[0].method, "RandomShootEasy");
  EXPECT_EQ(bound[0].difficulty, Difficulty::Easy);
  EXPECT_EQ(bound[1].difficulty, Difficulty::Medium);
  // Compares pointers: the action has to refer to the declaration's own time result, not to an
  // equal copy.
  EXPECT_EQ(bound[0].action.TimeResult, declaration.variants[0].attribute.TimeResult);
  // Called in the opposite order to the list, so the log proves that each action runs its own
  // method on this controller.
  bound[1].action.Action();
  bound[0].action.Action();
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"medium", "easy"}));
}

TEST(VariantBinding, ReportsVariantsMissingOnEitherSide) {
  std::vector<std::string> errors;
  int sink = engine::AddLogSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  Level07Controller controller;
  // Wrong in both directions at once: RandomShootMedium is declared but not supplied, and Unused
  // is supplied but not declared.
  auto bound = BindVariants(*FindLevelDeclaration("Level07"), controller,
                            {{"RandomShootEasy", &Level07Controller::RandomShootEasy},
                             {"Unused", &Level07Controller::Unused}});
  // Removed before the assertions, since a failing ASSERT returns at once and would leave a sink
  // that refers to this test's local list.
  engine::RemoveLogSink(sink);
  // Errors do not spoil the rest: the one variant that matches is still bound.
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound[0].method, "RandomShootEasy");
  ASSERT_EQ(errors.size(), 2u);
  // The declared variant without a method is reported first, then the method without a variant.
  EXPECT_NE(errors[0].find("RandomShootMedium"), std::string::npos);
  EXPECT_NE(errors[1].find("Unused"), std::string::npos);
}

}  // namespace
