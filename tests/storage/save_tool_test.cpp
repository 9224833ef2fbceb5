// save-tool writes what the game writes and reads back what it wrote.
#include <gtest/gtest.h>

#include "game/Models/GameData.h"
#include "game/Models/GameDataSettings.h"
#include "storage_test_util.h"

namespace {

using storage_test::Quote;
using storage_test::RunCommand;

// Only the tool's path is quoted here; args go to the shell as they are, so callers must quote
// file names themselves. Dropping stderr keeps error text off the test output.
std::string Tool(const std::string& args) { return Quote(MW_SAVE_TOOL) + " " + args + " 2>/dev/null"; }

TEST(SaveTool, WritesLikeTheGameAndDumps) {
  storage_test::TempDir dir;
  std::string save = (dir / "save.dat").string(), settings = (dir / "settings.dat").string();
  ASSERT_EQ(RunCommand(Tool("write-save " + Quote(save) +
                     " --completed -1,0,5 --record cup=3 --record 8=-2 --last 5"))
                .exitCode,
            0);
  // The expected bytes come from the game's own encoder given the same values as the command line,
  // so a change of format passes only if the tool follows it.
  game::GameData data(game::StringList{"-1", "0", "5"});
  data.Records.emplace();
  data.Records->Set("cup", 3);
  data.Records->Set("8", -2);
  data.LastSuccessfulWorld = "5";
  EXPECT_EQ(storage_test::ReadBytes(save), game::EncodeGameData(data));
  auto dump = RunCommand(Tool("dump " + Quote(save)));
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out,
            "{\"type\":\"GameData\",\"Records\":{\"cup\":3,\"8\":-2},"
            "\"CompletedWorlds\":[\"-1\",\"0\",\"5\"],\"LastSuccessfulWorld\":\"5\"}\n");

  ASSERT_EQ(RunCommand(Tool("write-settings " + Quote(settings) +
                     " --music 0 --effects 1 --vibration 1 --ads 0"))
                .exitCode,
            0);
  EXPECT_EQ(storage_test::ReadBytes(settings),
            game::EncodeGameDataSettings({false, true, true, false}));
  EXPECT_EQ(RunCommand(Tool("dump " + Quote(settings))).out,
            "{\"type\":\"GameDataSettings\",\"Music\":false,\"SoundEffects\":true,"
            "\"Vibration\":true,\"DisplayAds\":false}\n");
}

TEST(SaveTool, FailsClearlyOnBadInput) {
  storage_test::TempDir dir;
  std::string junk = (dir / "junk.dat").string();
  storage_test::WriteBytes(junk, {0, 1, 2, 3});
  // A known command that fails exits with 1, whether the file cannot be decoded or found, a flag
  // is left out, or a value is out of range or not a number. An unknown command exits with 2.
  const std::pair<std::string, int> cases[] = {
      {"dump " + Quote(junk), 1},
      {"dump " + Quote((dir / "missing.dat").string()), 1},
      {"write-settings " + Quote(junk) + " --music 1 --effects 1 --vibration 1", 1},
      {"write-settings " + Quote(junk) + " --music 2 --effects 1 --vibration 1 --ads 1", 1},
      {"write-save " + Quote(junk) + " --record cup=lots", 1},
      {"frobnicate " + Quote(junk), 2},
  };
  for (const auto& [args, code] : cases) {
    SCOPED_TRACE(args);
    auto r = RunCommand(Tool(args));
    EXPECT_EQ(r.exitCode, code);
    EXPECT_EQ(r.out, "");
  }
  // Three of the cases are writes aimed at this very file, so unchanged bytes show that a refused
  // write leaves the old file alone.
  EXPECT_EQ(storage_test::ReadBytes(junk), (storage_test::Bytes{0, 1, 2, 3}));
  // The reason for a refused file goes to stderr.
  auto r = RunCommand(Quote(MW_SAVE_TOOL) + " dump " + Quote(junk) + " 2>&1");
  // This run bypasses Tool, which would discard stderr, and merges stderr into the captured
  // stream.
  EXPECT_NE(r.out.find("cannot decode: unexpected end of data"), std::string::npos) << r.out;
}

}  // namespace
