/*
 * Drives ParseCommandLine and UsageText for the two programs that share them, the game and
 * scene-runner. Two tables hold the cases: one of arguments that must parse, each with a predicate
 * over the resulting options, and one of arguments that must fail, each with a piece of the
 * expected error. Every row names its program, since the same word can be an option for one and
 * unknown to the other. The last test checks that the usage text draws the same line between the
 * programs.
 */
#include "engine/platform/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr auto Game = CommandLineProgram::Game;
constexpr auto Runner = CommandLineProgram::SceneRunner;

// Of --fullscreen and --windowed the later one wins, so both orders are listed. A value may follow
// its option as the next argument or after an equals sign. For scene-runner, --list and --help
// pass without --scene, though a plain run must name one.
TEST(CommandLine, UnderstoodArgumentsGiveTheirOptions) {
  struct Case {
    CommandLineProgram program;
    std::vector<std::string> args;
    // Looks only at the options the row is about, so a row says nothing of the others' values.
    std::function<bool(const CommandLine&)> holds;
    const char* what;
  } cases[] = {
      {Game, {}, [](auto& o) { return o.app.scene.empty() && !o.app.fullscreen && o.app.width == 1280 && o.app.height == 720; },
       "no arguments: the defaults"},
      {Game, {"--help"}, [](auto& o) { return o.help; }, "--help"},
      {Game, {"-h"}, [](auto& o) { return o.help; }, "-h"},
      {Game, {"--version"}, [](auto& o) { return o.version; }, "--version"},
      {Game, {"--fullscreen"}, [](auto& o) { return o.app.fullscreen; }, "--fullscreen"},
      {Game, {"--fullscreen", "--windowed"}, [](auto& o) { return !o.app.fullscreen; }, "the last of the two wins"},
      {Game, {"--windowed", "--fullscreen"}, [](auto& o) { return o.app.fullscreen; }, "the last of the two wins"},
      {Game, {"--size", "1024x600"}, [](auto& o) { return o.app.width == 1024 && o.app.height == 600; }, "--size"},
      {Game, {"--size=2400x1080"}, [](auto& o) { return o.app.width == 2400 && o.app.height == 1080; }, "--size=WxH"},
      {Game, {"--lang", "zh-TW"}, [](auto& o) { return o.lang == "zh-TW"; }, "--lang"},
      {Game, {"--data-dir", "/tmp/mw"}, [](auto& o) { return o.app.dataDir == "/tmp/mw"; }, "--data-dir"},
      {Game, {"--scene", "Level16"}, [](auto& o) { return o.app.scene == "Level16"; }, "--scene"},
      {Game, {"--list"}, [](auto& o) { return o.list; }, "--list"},
      {Game, {}, [](auto& o) { return o.app.replayHashInterval == kDefaultHashInterval; }, "hashes at the default interval"},
      {Game, {"--hash-every", "1"}, [](auto& o) { return o.app.replayHashInterval == 1; }, "--hash-every 1"},
      {Runner, {"--scene", "X", "--record", "r.mwreplay", "--hash-every=30"},
       [](auto& o) { return o.app.record && o.app.replayHashInterval == 30; }, "--hash-every with --record"},
      {Runner, {"--scene", "Level21", "--frames", "0", "--seed", "7", "--screenshot", "a.png"},
       [](auto& o) { return o.app.scene == "Level21" && o.frames == 0 && o.app.seed == 7 && o.screenshot == "a.png"; },
       "scene-runner's own options"},
      {Runner, {"--list"}, [](auto& o) { return o.list; }, "--list needs no scene"},
      {Runner, {"--help"}, [](auto& o) { return o.help; }, "--help needs no scene"},
      {Runner, {"--scene", "X", "--size", "640x360", "--lang", "fr", "--data-dir", "d"},
       [](auto& o) { return o.app.width == 640 && o.app.height == 360 && o.lang == "fr" && o.app.dataDir == "d"; },
       "the shared options mean the same in scene-runner"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine p = ParseCommandLine(c.program, c.args);
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the parser's own
    // error is printed with the row.
    EXPECT_TRUE(p.ok()) << c.what << ": " << p.error;
    EXPECT_TRUE(c.holds(p.options)) << c.what;
  }
}

// Numbers are checked for range as well as form: 10x10 and 99999x720 are well formed yet refused
// with the same text as big. Zero is accepted as a --frames count in the table above but refused
// as a --hash-every interval, where 1 passes. A missing value and an empty one get different
// messages, as --scene and --scene= show.
TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
  struct Case {
    CommandLineProgram program;
    std::vector<std::string> args;
    // Only a substring of the error, so the wording around it may change without breaking the row.
    const char* errorHas;
  } cases[] = {
      {Game, {"--bogus"}, "unknown option --bogus"},
      {Game, {"level16"}, "unexpected argument level16"},
      {Game, {"--size"}, "--size needs WxH"},
      {Game, {"--size", "big"}, "--size needs WxH"},
      {Game, {"--size", "1280x"}, "--size needs WxH"},
      {Game, {"--size", "10x10"}, "--size needs WxH"},
      {Game, {"--size", "1280x720x3"}, "--size needs WxH"},
      {Game, {"--size", "99999x720"}, "--size needs WxH"},
      {Game, {"--scene"}, "--scene needs NAME"},
      {Game, {"--scene="}, "--scene needs a name"},
      {Game, {"--lang"}, "--lang needs CODE"},
      {Game, {"--data-dir"}, "--data-dir needs DIR"},
      {Game, {"--fullscreen=yes"}, "--fullscreen takes no value"},
      // Each program's own options are unknown to the other.
      {Game, {"--frames", "10"}, "unknown option --frames"},
      {Game, {"--screenshot", "a.png"}, "unknown option --screenshot"},
      {Runner, {"--scene", "X", "--fullscreen"}, "unknown option --fullscreen"},
      {Runner, {"--scene", "X", "--version"}, "unknown option --version"},
      {Runner, {"--scene", "X", "--frames", "lots"}, "--frames needs a count"},
      {Runner, {"--scene", "X", "--frames", "-1"}, "--frames needs a count"},
      {Runner, {"--scene", "X", "--seed", "1.5"}, "--seed needs a number"},
      {Runner, {"--frames", "10"}, "--scene is required"},
      {Game, {"--hash-every", "0"}, "--hash-every needs a number of frames"},
      {Runner, {"--scene", "X", "--hash-every", "often"}, "--hash-every needs a number of frames"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine p = ParseCommandLine(c.program, c.args);
    EXPECT_FALSE(p.ok()) << c.errorHas;
    EXPECT_NE(p.error.find(c.errorHas), std::string::npos) << "'" << p.error << "' lacks '" << c.errorHas << "'";
  }
}

TEST(CommandLine, TheUsageListsEachProgramsOwnOptions) {
  std::string game = UsageText(Game, "game"), runner = UsageText(Runner, "scene-runner");
  for (const char* o : {"--help", "--version", "--fullscreen", "--windowed", "--size WxH", "--lang CODE",
                        "--data-dir DIR", "--scene NAME", "--list"})
    EXPECT_NE(game.find(o), std::string::npos) << o;
  // Searched without their value placeholders, so any mention at all in the game's usage fails the
  // check, whereas the lists of expected options include the placeholders and so pin the form of
  // the value too.
  for (const char* o : {"--frames", "--seed", "--screenshot"}) EXPECT_EQ(game.find(o), std::string::npos) << o;
  for (const char* o : {"--frames N", "--seed S", "--screenshot FILE.png", "--size WxH", "--lang CODE", "--list"})
    EXPECT_NE(runner.find(o), std::string::npos) << o;
  EXPECT_EQ(runner.find("--fullscreen"), std::string::npos);
}

}  // namespace
