// The temporary file each save writes before renaming it over the saved file: two games
// saving into one folder must never write into each other's temporary, and temporaries left
// by a save that was killed are removed, but never one that a live game is still writing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/persistent_data.h"
#include "engine/storage/saved_file.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "storage_test_util.h"

namespace {

using game::GameData;
using game::GameDataHelper;
using storage_test::Bytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

namespace fs = std::filesystem;

// Sorted because directory iteration has no defined order, so tests can compare the result with a
// fixed list.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveTemporaries, TwoGamesSavingIntoOneFolderKeepEverySaveWhole) {
  storage_test::TempDir dir;
  constexpr int kSaves = 150;
  std::vector<pid_t> games;
  for (int g = 0; g < 2; ++g) {
    pid_t pid = fork();
    // The child must leave through _exit: returning would run the rest of the test in two
    // processes, and its TempDir destructor would delete the folder while the other game is still
    // saving.
    if (pid == 0) {
      engine::SetPersistentDataPath(dir.path());
      // Each game writes progress of its own shape; every save must succeed, and every load
      // must find one of the two whole.
      GameData mine(game::StringList{g == 0 ? "1" : "2"});
      // Game 0 adds nothing and game 1 adds w0 to w39, so the two files differ in length and a mix
      // of them would not pass for either.
      for (int i = 0; i < 40 * g; ++i) mine.CompletedWorlds.Add("w" + std::to_string(i));
      int failures = 0;
      for (int i = 0; i < kSaves; ++i) {
        if (!GameDataHelper::SaveFile(mine)) ++failures;
        GameData seen = GameDataHelper::LoadFile();
        // Both games save at least one world, so an empty list means the load did not find a whole
        // file.
        if (seen.CompletedWorlds.Count() == 0) ++failures;
      }
      // An exit status keeps only eight bits. Up to 300 failures are possible here, and 256 would
      // read as 0, so the count is capped.
      _exit(std::min(failures, 100));
    }
    games.push_back(pid);
  }
  // Waiting starts only after both games have been forked, otherwise they would run one after the
  // other and never compete.
  for (pid_t pid : games) {
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed or loads that found no whole file";
  }
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"save.dat"});
}

// Returns the id of a process that has already ended. The waitpid matters: until it is reaped, an
// ended child still holds its id and can look alive.
pid_t GonePid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Sets the modification time back by the given age. Call it after writing the file, since a write
// makes it current again.
void Age(const fs::path& p, std::chrono::seconds age) {
  fs::last_write_time(p, fs::file_time_type::clock::now() - age);
}

TEST(SaveTemporaries, OnlyOurOwnStaleTemporariesAreRemovedAtLoad) {
  storage_test::TempDir dir;
  engine::SetPersistentDataPath(dir.path());
  const std::string gone = std::to_string(GonePid());
  const std::string live = std::to_string(getpid());
  // The parent is a running process other than this one, so its id stands for a second live game.
  const std::string parent = std::to_string(getppid());
  using std::chrono::hours;
  using std::chrono::minutes;
  struct Case {
    std::string name;
    std::chrono::seconds age;
    bool removed;
  };
  // A well-formed name with a dead process id goes at once, even at age 0. With a live id it stays
  // at 30 minutes and goes at 2 hours. The name without an id is judged by age alone: kept at 5
  // minutes, removed at 2 hours. Names that differ from the pattern stay, even when old and
  // carrying a dead id.
  const Case cases[] = {
      {"save.dat.tmp." + gone + ".k3x9a0qz", minutes(0), true},     // its game was killed
      {"settings.dat.tmp." + gone + ".abc", minutes(0), true},
      {"save.dat.tmp." + live + ".a1b2c3d4", minutes(0), false},    // a live game writes it
      {"save.dat.tmp." + parent + ".zz", minutes(30), false},
      {"save.dat.tmp." + parent + ".old1", hours(2), true},         // no save takes that long
      {"settings.dat.tmp", hours(2), true},                         // earlier versions' name
      {"save.dat.tmp", minutes(5), false},
      {"save.dat.tmp." + gone, minutes(0), false},                  // not our pattern
      {"save.dat.tmp." + gone + ".", minutes(0), false},
      {"save.dat.tmp." + gone + ".ab-c", hours(2), false},
      {"save.dat.tmp.x" + gone + ".abc", hours(2), false},
      {"save.dat.tmp." + gone + ".abc.bak", hours(2), false},
      {"other.dat.tmp." + gone + ".abc", hours(2), false},
      {"save.dat.corrupt", hours(2), false},
      {"notes.txt", hours(2), false},
  };
  for (const Case& c : cases) {
    WriteBytes(dir / c.name, Bytes{1, 2, 3});
    Age(dir / c.name, c.age);
  }
  // The name fits the pattern and the id is dead, so only being a directory keeps it.
  fs::create_directory(dir / ("save.dat.tmp." + gone + ".dir"));  // only files are ours
  Bytes progress = game::EncodeGameData(GameData(game::StringList{"1"}));
  WriteBytes(dir / "save.dat", progress);

  storage_test::LogCapture log;
  EXPECT_EQ(GameDataHelper::LoadFile(), GameData(game::StringList{"1"}));
  // The table holds leftovers of both saved files, so both loads run before the checks. No
  // settings.dat exists here, hence the defaults.
  EXPECT_EQ(game::GameDataSettingsHelper::LoadFile(), game::GameDataSettings());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs::exists(dir / c.name), !c.removed);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "removed " + (dir / c.name).string() +
                                                       ", left by an unfinished save"),
              c.removed);
  }
  EXPECT_TRUE(fs::is_directory(dir / ("save.dat.tmp." + gone + ".dir")));
  EXPECT_EQ(ReadBytes(dir / "save.dat"), progress);
}

TEST(SaveTemporaries, ASaveLeavesNoTemporaryAndNeverTouchesAnotherGamesOne) {
  storage_test::TempDir dir;
  engine::SetPersistentDataPath(dir.path());
  // A fresh file under a live process id looks like a save in progress in another game.
  const std::string other = "save.dat.tmp." + std::to_string(getppid()) + ".inflight";
  WriteBytes(dir / other, Bytes{9, 9, 9});
  ASSERT_TRUE(GameDataHelper::SaveFile("1"));
  // The second save replaces an existing save.dat, while the first had none to replace.
  ASSERT_TRUE(GameDataHelper::SaveFile("2"));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"save.dat", other}));
  EXPECT_EQ(ReadBytes(dir / other), (Bytes{9, 9, 9}));
}

}  // namespace
