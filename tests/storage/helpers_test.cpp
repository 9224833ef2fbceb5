// The two helpers against a scratch data folder: what each call reads and writes, and what
// happens to files that are damaged, left over from an interrupted write, or longer than the
// message they hold.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/persistent_data.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "storage_test_util.h"

namespace {

using game::GameData;
using game::GameDataHelper;
using game::GameDataSettings;
using game::GameDataSettingsHelper;
using storage_test::Bytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

const Bytes kTail = {0xAB, 0xCD, 0xEF};

class SavedFiles : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetPersistentDataPath(dir_.path()); }
  std::filesystem::path Save() const { return dir_ / "save.dat"; }
  std::filesystem::path Settings() const { return dir_ / "settings.dat"; }

  // Our writer always writes the exact message; a tail added behind it shows whether a later
  // call rewrote the file.
  static void MarkUntouched(const std::filesystem::path& p) {
    Bytes b = ReadBytes(p);
    b.insert(b.end(), kTail.begin(), kTail.end());
    WriteBytes(p, b);
  }
  static bool StillUntouched(const std::filesystem::path& p) {
    Bytes b = ReadBytes(p);
    return b.size() > kTail.size() && std::equal(kTail.begin(), kTail.end(), b.end() - 3);
  }

  storage_test::TempDir dir_;
};

TEST_F(SavedFiles, MissingFilesReadAsDefaultsAndAreNotCreated) {
  GameData data = GameDataHelper::LoadFile();
  EXPECT_FALSE(data.Records);
  EXPECT_EQ(data.CompletedWorlds.Count(), 0u);
  EXPECT_FALSE(data.LastSuccessfulWorld);
  EXPECT_EQ(GameDataSettingsHelper::LoadFile(), GameDataSettings(true, true, true, true));
  EXPECT_TRUE(GameDataHelper::SaveFile(""));  // an empty world key is ignored
  EXPECT_TRUE(GameDataHelper::LoadAndClearLastSuccessfulWorld().CompletedWorlds.Count() == 0);
  EXPECT_FALSE(std::filesystem::exists(Save()));
  EXPECT_FALSE(std::filesystem::exists(Settings()));
}

TEST_F(SavedFiles, CompletingWorldsAndConsumingTheLastOne) {
  ASSERT_TRUE(GameDataHelper::SaveFile("-1"));
  ASSERT_TRUE(GameDataHelper::SaveFile("5"));
  EXPECT_TRUE(GameDataHelper::LoadFile().IntroductionPlayed());

  // The first call hands out "5" once and clears it in the file; the next finds none.
  GameData first = GameDataHelper::LoadAndClearLastSuccessfulWorld();
  EXPECT_EQ(first.LastSuccessfulWorld, "5");
  EXPECT_FALSE(GameDataHelper::LoadFile().LastSuccessfulWorld);
  MarkUntouched(Save());
  EXPECT_FALSE(GameDataHelper::LoadAndClearLastSuccessfulWorld().LastSuccessfulWorld);
  EXPECT_TRUE(StillUntouched(Save()));

  // Completing "5" again neither rewrites the file nor brings the last world back.
  EXPECT_TRUE(GameDataHelper::SaveFile("5"));
  EXPECT_TRUE(StillUntouched(Save()));
  GameData data = GameDataHelper::LoadFile();
  EXPECT_FALSE(data.LastSuccessfulWorld);
  EXPECT_EQ(data.CompletedWorlds.Items(), (std::vector<std::string>{"-1", "5"}));
}

TEST_F(SavedFiles, RecordsAndClearing) {
  ASSERT_TRUE(GameDataHelper::SaveFile("2"));
  ASSERT_TRUE(GameDataHelper::SaveRecord("cup", 4));
  ASSERT_TRUE(GameDataHelper::SaveRecord("8", 10));
  ASSERT_TRUE(GameDataHelper::SaveRecord("cup", 9));
  GameData data = GameDataHelper::LoadFile();
  ASSERT_TRUE(data.Records);
  EXPECT_EQ(data.Records->Entries(),
            (std::vector<game::RecordDictionary::Entry>{{"cup", 9}, {"8", 10}}));
  EXPECT_EQ(data.LastSuccessfulWorld, "2");

  ASSERT_TRUE(GameDataSettingsHelper::SaveFile({false, true, false, true}));
  ASSERT_TRUE(GameDataHelper::ClearFile());
  EXPECT_EQ(GameDataHelper::LoadFile(), GameData());
  EXPECT_EQ(GameDataSettingsHelper::LoadFile(), GameDataSettings(false, true, false, true));
}

TEST_F(SavedFiles, SaveDisplayAdsWritesOnlyAChange) {
  ASSERT_TRUE(GameDataSettingsHelper::SaveFile({true, false, true, true}));
  MarkUntouched(Settings());
  EXPECT_TRUE(GameDataSettingsHelper::SaveDisplayAds(true));
  EXPECT_TRUE(StillUntouched(Settings()));
  EXPECT_TRUE(GameDataSettingsHelper::SaveDisplayAds(false));
  EXPECT_FALSE(StillUntouched(Settings()));
  EXPECT_EQ(GameDataSettingsHelper::LoadFile(), GameDataSettings(true, false, true, false));
}

// Earlier versions overwrote in place, so a shorter message left the old tail behind.
TEST_F(SavedFiles, LongerFileFromAnInPlaceRewriteStillReads) {
  GameData shorter(game::StringList{"1"});
  Bytes message = game::EncodeGameData(shorter);
  Bytes stale = message;
  Bytes old = game::EncodeGameData(GameData(game::StringList{"1", "2", "3", "4", "5"}));
  stale.insert(stale.end(), old.begin() + static_cast<std::ptrdiff_t>(message.size()) - 20,
               old.end());
  WriteBytes(Save(), stale);
  EXPECT_EQ(GameDataHelper::LoadFile(), shorter);
  ASSERT_TRUE(GameDataHelper::SaveFile("2"));
  GameData grown = shorter;
  grown.CompletedWorlds.Add("2");
  grown.LastSuccessfulWorld = "2";
  EXPECT_EQ(ReadBytes(Save()), game::EncodeGameData(grown));  // no stale tail any more
}

TEST_F(SavedFiles, UndecodableFileIsKeptAsideAndDefaultsUsed) {
  Bytes valid = game::EncodeGameData(GameData(game::StringList{"-1", "1"}));
  Bytes truncated(valid.begin(), valid.begin() + 100);
  Bytes flipped = valid;
  flipped.back() = 0x42;  // MessageEnd damaged
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"truncated", truncated},
      {"corrupted", flipped},
      {"another format", Bytes{'{', '"', 'a', '"', ':', '1', '}'}},
      {"the settings class", game::EncodeGameDataSettings({})},
  };
  int n = 0;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteBytes(Save(), bytes);
    storage_test::LogCapture log;
    EXPECT_EQ(GameDataHelper::LoadFile(), GameData());
    std::string kept = n == 0 ? "save.dat.corrupt" : "save.dat.corrupt." + std::to_string(n);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.dat cannot be decoded ("));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept as " + kept));
    EXPECT_FALSE(std::filesystem::exists(Save()));
    EXPECT_EQ(ReadBytes(dir_ / kept), bytes);
    ++n;
  }
  // Play goes on from the defaults and the kept copies survive the next save.
  ASSERT_TRUE(GameDataHelper::SaveFile("1"));
  EXPECT_EQ(GameDataHelper::LoadFile().CompletedWorlds.Items(), std::vector<std::string>{"1"});
  EXPECT_EQ(ReadBytes(dir_ / "save.dat.corrupt"), Bytes{});

  WriteBytes(Settings(), Bytes{0, 1, 2});
  EXPECT_EQ(GameDataSettingsHelper::LoadFile(), GameDataSettings());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "settings.dat.corrupt"));
}

TEST_F(SavedFiles, InterruptedOrFailedWriteKeepsThePreviousFile) {
  ASSERT_TRUE(GameDataHelper::SaveFile("1"));
  Bytes before = ReadBytes(Save());

  // A crash during the write leaves only a partial temporary file, which reading ignores.
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  auto partial = dir_ / ("save.dat.tmp." + std::to_string(gone) + ".x1y2z3w4");
  WriteBytes(partial, Bytes(before.begin(), before.begin() + 40));
  EXPECT_EQ(GameDataHelper::LoadFile().CompletedWorlds.Items(), std::vector<std::string>{"1"});
  ASSERT_TRUE(GameDataHelper::SaveFile("2"));
  EXPECT_FALSE(std::filesystem::exists(partial));
  before = ReadBytes(Save());

  // A write that fails half-way (here the file size limit, as a full disk would) reports
  // failure, logs, leaves no temporary behind and the file as it was.
  rlimit was{};
  getrlimit(RLIMIT_FSIZE, &was);
  rlimit tiny = was;
  tiny.rlim_cur = 16;
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  storage_test::LogCapture log;
  bool saved = GameDataHelper::SaveFile("3");
  setrlimit(RLIMIT_FSIZE, &was);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not save"));
  EXPECT_EQ(ReadBytes(Save()), before);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
