/*
 * Holds the table of mini-games: for each scene its controller name, title, input type, level-wide
 * time result and playable variants. LevelDeclarations builds the table on its first call and
 * returns the same constant list from then on. BuildDeclarations writes one row per scene through
 * Declare, which looks up the controller name, and V makes each variant inside a row. Time results
 * exist at two levels, the row and the variant; both are stored as given and nothing here merges
 * them.
 */
#include "game/Attributes/LevelDeclarations.h"

#include <initializer_list>
#include <utility>

#include "game/Levels/LevelRegistry.h"

namespace game {
namespace {

// Short names that keep the table rows readable. The unnamed namespace confines them to this file,
// so letters as common as T cannot clash with names elsewhere.
constexpr Difficulty T = Difficulty::Tutorial;
constexpr Difficulty E = Difficulty::Easy;
constexpr Difficulty M = Difficulty::Medium;
constexpr Difficulty H = Difficulty::Hard;
constexpr Difficulty S = Difficulty::Special;

constexpr ControllerType kGyro = ControllerType::Gyroscope;
constexpr ControllerType kAccel = ControllerType::Accelerometer;
constexpr ControllerType kTouch = ControllerType::Touch;
// A combined value for games that use both inputs, such as Level24 and Level26. It equals neither
// kGyro nor kTouch, so code asking whether a game uses touch has to test for the flag rather than
// compare for equality.
constexpr ControllerType kGyroTouch = ControllerType::Gyroscope | ControllerType::Touch;

// A time of 0 means none declared.
VariantDeclaration V(std::string method, Difficulty difficulty, float allowedTime = 0,
                     bool success = true) {
  // V("Easy", E) stores time 0 with success true, while V("RandomShootEasy", E, 9, false) stores
  // time 9 and marks running out of time as a failure. The flag comes after the time, so giving it
  // means giving a time as well.
  return {std::move(method), DifficultyAttribute(difficulty, allowedTime, success)};
}

// Unlike V this has no defaults, so every row states its level-wide time and flag, even when the
// time is 0. The two flags are independent: Level07 declares 10 with success for the level, but 9
// with failure for both of its variants. When changing a limit, check both places.
LevelDeclaration Declare(std::string scene, std::string title, ControllerType controller,
                         float allowedTime, bool success,
                         std::initializer_list<VariantDeclaration> variants) {
  // Looked up before scene is moved from. Braced initialisers run left to right, so calling this
  // inside the braces below, after std::move(scene), would pass a string whose contents are no
  // longer certain.
  std::string controllerName = ControllerNameForLevel(scene);
  return {std::move(scene), std::move(controllerName),
          Level(std::move(title), controller, allowedTime, success), variants};
}

// Find a row by its scene name, not by position or title. The numbering skips from Level33 to
// Level35, so Level35 sits at index 33 and Level54 at index 52. Titles repeat too: Level19 and
// Level30 are both "Avoid cars", and Level13 and Level40 are both "Basket". Variant names are
// unique only within their row.
std::vector<LevelDeclaration> BuildDeclarations() {
  // In a row the number and flag after the input type belong to the level, and those inside V to
  // one variant. Level04 sets 8 for the level and none on its variants; Level08 sets 0 for the
  // level and 60 with failure on each variant. Variants follow no fixed order of difficulty:
  // Level01 lists Medium before Easy, and Level08 runs from Hard down to Easy.
  return {
      Declare("Level01", "Shoot for the star", kAccel, 0, true,
              {V("TriplePlatforms", M), V("DoublePlatforms", E)}),
      Declare("Level02", "Avoid red planes", kGyro, 2147483648.0f, true,
              {V("TriplePlatforms", E)}),
      Declare("Level03", "Stay visible in the screen", kAccel, 2147483648.0f, true,
              {V("RandomPlatformsEasy", E), V("RandomPlatformsMedium", M),
               V("RandomPlatformHard", H)}),
      Declare("Level04", "Goalkeeper", kGyro, 8, true,
              {V("RandomShootEasy", E), V("RandomShootMedium", M), V("RandomShootHard", H)}),
      Declare("Level05", "Control the pipe", kGyro, 10, true, {V("FlappyEasy", E), V("Flappy", M)}),
      Declare("Level06", "Build a ladder", kAccel, 20, false,
              {V("RandomShootEasy", E), V("Normal", M)}),
      Declare("Level07", "Destroy the car", kGyro, 10, true,
              {V("RandomShootEasy", E, 9, false), V("RandomShootMedium", M, 9, false)}),
      Declare("Level08", "Snake", kGyro, 0, true,
              {V("RandomHard2", H, 60, false), V("RandomHard1", H, 60, false),
               V("RandomMedium", M, 60, false), V("RandomShootEasy", E, 60, false)}),
      Declare("Level09", "Avoid poisons", kGyro, 0, true,
              {V("RandomShootEasy", E, 7, true), V("RandomMedium", M, 8, true)}),
      Declare("Level10", "Avoid poisons2", kAccel, 0, true,
              {V("Random", E, 90, true), V("Medium", M, 90, true), V("Hard", H, 90, true)}),
      Declare("Level11", "Ball Fall down", kGyro, 99, true,
              {V("Random", E, 18, false), V("Random2", M, 18.3f, false),
               V("Random3", H, 18.6f, false)}),
      Declare("Level12", "Avoid circle!", kGyro, 99, true,
              {V("Random", E, 13, true), V("Medium", M, 13, true), V("Hard", H, 13, true)}),
      Declare("Level13", "Basket", kTouch, 99, false,
              {V("Random", E, 4.5f, false), V("Random2", M, 4.5f, false),
               V("Random3", H, 4.5f, false)}),
      Declare("Level14", "Breathe", kTouch, 99, false, {V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level15", "110m", kTouch, 99, false, {V("Easy", E), V("Medium", M)}),
      Declare("Level16", "choose", kTouch, 11, false,
              {V("Easy", E), V("Easy2", E), V("Medium", M), V("Hard", H), V("Special", S)}),
      Declare("Level17", "Match", kTouch, 9, false,
              {V("Easy", E), V("Medium", M), V("Hard", H, 12, false)}),
      Declare("Level18", "Remember... then find match", kTouch, 9, false,
              {V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level19", "Avoid cars", kTouch, 0, true, {V("Medium", M), V("Hard2", H), V("Hard", H)}),
      Declare("Level20", "Roll", kGyro, 20, false, {V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level21", "Calculation", kTouch, 15, false,
              {V("Easy", E), V("Special", S), V("Medium", M), V("Hard", H)}),
      Declare("Level22", "eat apple", kTouch, 30, true, {V("Easy", E)}),
      // Its "Hard" variant is declared Easy.
      Declare("Level23", "Destroy E.T.", kTouch, 22, true, {V("Medium", M), V("Hard", E)}),
      Declare("Level24", "Eat dots and avoid ghost", kGyroTouch, 50, false,
              {V("Easy", E), V("Medium", M), V("Hard1", H), V("Hard2", H)}),
      // Its "Hard" variant is declared Easy.
      Declare("Level25", "Mawn the lawn", kGyro, 10, true,
              {V("Easy", E), V("Easy2", E), V("Medium", M), V("Hard", E)}),
      Declare("Level26", "Survive and kill ennemies", kGyroTouch, 18, true,
              {V("Easy", E), V("Easy2", E), V("Medium", M), V("Medium2", M), V("Hard", H),
               V("Hard2", H)}),
      Declare("Level27", "Rotate platforms", kGyro, 18, true,
              {V("Easy1", E), V("Easy2", E), V("Medium", M)}),
      Declare("Level28", "Moonwalk", kGyro, 90, true,
              {V("Easy1", E, 10, true), V("Easy2", E), V("Medium", M, 10, true),
               V("MediumCanChangeDirection", M),
               V("MediumCanChangeDirectionWithRandomInitializationDirection", M),
               V("Hard", H, 10, true), V("HardCanChangeDirection", H),
               V("HardCanChangeDirectionWithRandomInitializationDirection", H)}),
      Declare("Level29", "Catch the cow", kGyro, 0, true, {V("Easy1", E)}),
      Declare("Level30", "Avoid cars", kGyro, 99999, true,
              {V("Easy1", E), V("Easy2", E), V("Medium", M), V("Hard", H)}),
      Declare("Level31", "Smash Dogs", kGyro, 99999, true, {V("Tutorial", T), V("Easy", E)}),
      Declare("Level32", "move to the rightest platform", kGyro, 99999, true,
              {V("Tutorial", T), V("Easy", E)}),
      Declare("Level33", "Jump!", kGyro, 99999, true, {V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level35", "Most units?", kTouch, 99999, true,
              {V("Easy", E), V("Medium", M), V("Hard1", H), V("Hard2", H), V("Hard3", H),
               V("Special", S)}),
      Declare("Level36", "Survive for 12seconds!", kTouch, 0, true,
              {V("Hard2", H, 12, true), V("Special", S)}),
      Declare("Level37", "Spot the difference", kTouch, 25, true,
              {V("Easy", E), V("Easy2", E), V("Easy3", E), V("Medium", M), V("Hard", H)}),
      Declare("Level38", "Tap the duck", kTouch, 25, true, {V("Easy", E)}),
      Declare("Level39", "Rocket!", kTouch, 25, true, {V("MediumDoubleSide", M), V("Easy", E)}),
      Declare("Level40", "Basket", kTouch, 25, true, {V("Medium", M), V("Hard", H), V("Special", S)}),
      Declare("Level41", "Barrel cannon", kTouch, 25, true, {V("Hard", H), V("Medium", M), V("Easy", E)}),
      Declare("Level42", "Eat apples, not poisons!", kTouch, 25, true,
              {V("Easy", E), V("Medium", M), V("Hard", H), V("Special", S)}),
      Declare("Level43", "Snake2", kGyro, 0, true,
              {V("RandomHard2", H, 60, false), V("RandomHard1", H, 60, false),
               V("RandomMedium", M, 60, false), V("RandomShootEasy", E, 60, false)}),
      Declare("Level44", "Avoid Alien dogs", kGyro, 0, true,
              {V("Easy", E, 12, true), V("Medium", M, 12, true), V("Special", S)}),
      Declare("Level45", "Protect yourself from poison", kGyro, 0, true,
              {V("Special", S), V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level46", "Get fishes, avoid poisons!", kGyro, 0, true,
              {V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level47", "Avoid spikes, Get stars", kGyro, 0, true, {V("Hard2", H)}),
      Declare("Level48", "Elephant Hunt", kTouch, 0, true, {V("Easy", E)}),
      Declare("Level49", "Hold to rise up", kTouch, 0, true, {V("Easy", E)}),
      Declare("Level50", "Destroy ennemies", kTouch, 0, true, {V("Easy", E), V("Medium", M), V("Hard", H)}),
      Declare("Level51", "Fly!", kTouch, 0, true, {V("Easy", E)}),
      Declare("Level52", "Pop the bubble", kTouch, 0, true,
              {V("Easy", E), V("Medium", M), V("Hard", H), V("Special", S)}),
      Declare("Level53", "Count and Remember!", kTouch, 0, true,
              {V("Easy", E), V("Easy2", E), V("Medium", M), V("Hard", H)}),
      Declare("Level54", "Boss", kTouch, 0, true, {V("Easy", E)}),
  };
}

}  // namespace

const std::vector<LevelDeclaration>& LevelDeclarations() {
  // Built on the first call rather than at program start, so the controller name lookups wait
  // until the table is needed. C++ runs this initialisation once even if several threads arrive
  // together. The list is constant and never rebuilt, so callers may keep references to its rows
  // while the program runs.
  static const std::vector<LevelDeclaration> declarations = BuildDeclarations();
  return declarations;
}

}  // namespace game
