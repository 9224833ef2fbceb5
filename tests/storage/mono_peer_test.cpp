// Interop with a real BinaryFormatter (Mono's): files it writes for the same classes decode
// to the same values here, files we write decode to the same values there, and for the same
// content both write the same bytes.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/persistent_data.h"
#include "game/Models/GameData.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/GameDataJson.h"
#include "game/Models/GameDataSettings.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "storage_test_util.h"

namespace {

using storage_test::Bytes;
using storage_test::Quote;
using storage_test::ReadBytes;
using storage_test::RunCommand;

class MonoPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(MW_NRBF_PEER).empty())
      GTEST_SKIP() << "mcs was not found when the build was configured (Debian package "
                      "mono-mcs): interop with BinaryFormatter not checked";
    if (RunCommand("mono --version >/dev/null 2>&1").exitCode != 0)
      GTEST_SKIP() << "mono is not installed (Debian package mono-runtime): interop with "
                      "BinaryFormatter not checked";
  }

  // Damaged lengths can make the formatter allocate without bound; cap what it may take.
  static storage_test::RunResult Peer(const std::string& args) {
    return RunCommand("ulimit -v 4000000; MONO_DEBUG=no-gdb-backtrace exec mono " +
                      Quote(MW_NRBF_PEER) + " " + args);
  }
  static std::string Tool(const std::string& args) {
    return Quote(MW_SAVE_TOOL) + " " + args;
  }
  // The platform's reading of each file, one line each; "error" when it refuses one. Mono
  // itself crashes on some damaged files, so a batch that dies is resumed after its last
  // answer, and a file that kills it alone counts as refused.
  static std::vector<std::string> PeerDump(const std::vector<std::string>& files) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < files.size()) {
      std::string args = "dump-many";
      std::size_t end = std::min(files.size(), i + 300);
      for (std::size_t k = i; k < end; ++k) args += " " + Quote(files[k]);
      std::istringstream lines(Peer(args + " 2>/dev/null").out);
      std::size_t got = 0;
      for (std::string line; std::getline(lines, line) && got < end - i;)
        if (line.starts_with("= ")) out.push_back(line.substr(2)), ++got;
      if (got == 0) out.push_back("crash"), got = 1;
      i += got;
    }
    return out;
  }

  storage_test::TempDir dir_;
};

struct ProgressCase {
  const char* name;
  std::string args;
  std::string json;
};

const ProgressCase kProgress[] = {
    {"empty progress", "",
     R"({"type":"GameData","Records":null,"CompletedWorlds":[],"LastSuccessfulWorld":null})"},
    {"every key",
     "--completed -1,0,3,1,2,4,5,6,7 --record 8=14 --record cup=3 --record math=25 "
     "--record smash=7 --record lr=9 --record bubble=31 --record eat=2 --record platform=11 "
     "--record crush=5 --record loose=1 --last 7",
     R"({"type":"GameData","Records":{"8":14,"cup":3,"math":25,"smash":7,"lr":9,"bubble":31,)"
     R"("eat":2,"platform":11,"crush":5,"loose":1},"CompletedWorlds":["-1","0","3","1","2",)"
     R"("4","5","6","7"],"LastSuccessfulWorld":"7"})"},
    {"several records, null last world", "--completed -1,0 --record math=40 --record cup=3",
     R"({"type":"GameData","Records":{"math":40,"cup":3},"CompletedWorlds":["-1","0"],)"
     R"("LastSuccessfulWorld":null})"},
    {"null records", "--completed -1,0,3,1 --last 1",
     R"({"type":"GameData","Records":null,"CompletedWorlds":["-1","0","3","1"],)"
     R"("LastSuccessfulWorld":"1"})"},
    {"last world not completed", "--completed 1 --last 2",
     R"({"type":"GameData","Records":null,"CompletedWorlds":["1"],"LastSuccessfulWorld":"2"})"},
    {"unicode and escapes",
     "--completed 'é,日本,😀' --record 'ключ=1' --record 'q\"\\=2' --last '😀'",
     R"({"type":"GameData","Records":{"ключ":1,"q\"\\":2},"CompletedWorlds":["é","日本","😀"],)"
     R"("LastSuccessfulWorld":"😀"})"},
};

TEST_F(MonoPeer, ProgressFilesCrossBothWays) {
  std::vector<std::string> ours;
  for (const auto& c : kProgress) {
    SCOPED_TRACE(c.name);
    std::string theirs = (dir_ / (std::string("mono ") + c.name)).string();
    ours.push_back((dir_ / (std::string("ours ") + c.name)).string());
    ASSERT_EQ(Peer("write-save " + Quote(theirs) + " " + c.args).exitCode, 0);
    ASSERT_EQ(RunCommand(Tool("write-save " + Quote(ours.back()) + " " + c.args)).exitCode, 0);
    EXPECT_EQ(ReadBytes(ours.back()), ReadBytes(theirs)) << "bytes differ from Mono's";
    std::string error;
    auto decoded = game::DecodeGameData(ReadBytes(theirs), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(game::ToJson(*decoded), c.json);
    EXPECT_EQ(RunCommand(Tool("dump " + Quote(theirs))).out, c.json + "\n");
  }
  auto back = PeerDump(ours);
  for (std::size_t i = 0; i < std::size(kProgress); ++i)
    EXPECT_EQ(back[i], kProgress[i].json) << kProgress[i].name;
}

// Shapes only a program other than the game produces: a list with spare capacity (long runs
// of null slots) and a dictionary that never held a key (no table, no pairs). We keep the
// capacity and table size, so writing the content back gives Mono's bytes again.
TEST_F(MonoPeer, OtherShapesFromThePlatformReadAndRewriteExactly) {
  const std::pair<const char*, std::string> cases[] = {
      {"300 slots", "--capacity 300 --completed a,b"},
      {"7 slots", "--capacity 7 --completed a,b,c"},
      {"empty dictionary", "--empty-records --completed -1"},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    std::string theirs = (dir_ / name).string();
    ASSERT_EQ(Peer("write-save " + Quote(theirs) + " " + args).exitCode, 0);
    Bytes bytes = ReadBytes(theirs);
    auto decoded = game::DecodeGameData(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(game::ToJson(*decoded) + "\n", Peer("dump " + Quote(theirs)).out);
    EXPECT_EQ(game::EncodeGameData(*decoded), bytes);
  }
}

TEST_F(MonoPeer, AllSixteenSettingsCrossBothWays) {
  std::vector<std::string> ours;
  std::vector<std::string> expected;
  for (int bits = 0; bits < 16; ++bits) {
    game::GameDataSettings s(bits & 1, bits & 2, bits & 4, bits & 8);
    std::string theirs = (dir_ / ("mono" + std::to_string(bits))).string();
    ours.push_back((dir_ / ("ours" + std::to_string(bits))).string());
    ASSERT_EQ(Peer("write-settings " + Quote(theirs) + " " + std::to_string(bits & 1) + " " +
                   std::to_string((bits >> 1) & 1) + " " + std::to_string((bits >> 2) & 1) +
                   " " + std::to_string((bits >> 3) & 1))
                  .exitCode,
              0);
    Bytes encoded = game::EncodeGameDataSettings(s);
    storage_test::WriteBytes(ours.back(), encoded);
    EXPECT_EQ(encoded, ReadBytes(theirs)) << bits;
    EXPECT_EQ(game::DecodeGameDataSettings(ReadBytes(theirs)), s) << bits;
    expected.push_back(game::ToJson(s));
  }
  EXPECT_EQ(PeerDump(ours), expected);
}

// The game's own calls, made in turn by the platform's helpers and by ours on one data
// folder, against a folder only Mono touches: after each call the files hold the same
// message. (Mono overwrites in place, so its file may keep a stale tail past MessageEnd;
// ours never does.)
TEST_F(MonoPeer, HelperCallsAlternatingWithThePlatformKeepTheSameFiles) {
  const std::vector<std::string> ops = {
      "complete:-1", "complete:0",  "record:cup=3", "complete:5",  "clearlast",
      "record:cup=7", "record:8=2", "complete:5",   "complete:3",  "complete:1",
      "complete:2",  "clearlast",   "record:math=1", "record:eat=4", "clearlast",
      "clear",       "complete:4",  "settings:1011", "ads:0",       "ads:0",
      "ads:1",       "settings:0000", "ads:1",       "clear",       "record:lr=12"};
  storage_test::TempDir reference, shared;
  engine::SetPersistentDataPath(shared.path());
  auto ours = [](const std::string& op) {
    auto colon = op.find(':');
    std::string name = op.substr(0, colon);
    std::string arg = colon == std::string::npos ? "" : op.substr(colon + 1);
    if (name == "complete") {
      game::GameDataHelper::SaveFile(arg);
    } else if (name == "record") {
      auto eq = arg.rfind('=');
      game::GameDataHelper::SaveRecord(arg.substr(0, eq), std::stoi(arg.substr(eq + 1)));
    } else if (name == "clearlast") {
      game::GameDataHelper::LoadAndClearLastSuccessfulWorld();
    } else if (name == "clear") {
      game::GameDataHelper::ClearFile();
    } else if (name == "ads") {
      game::GameDataSettingsHelper::SaveDisplayAds(arg == "1");
    } else if (name == "settings") {
      game::GameDataSettingsHelper::SaveFile(
          {arg[0] == '1', arg[1] == '1', arg[2] == '1', arg[3] == '1'});
    }
  };
  auto message = [](const std::filesystem::path& p) -> Bytes {
    Bytes b = ReadBytes(p);
    auto r = engine::nrbf::Decode(b);
    if (!r.message) return {};
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(r.message->endOffset));
  };
  for (std::size_t i = 0; i < ops.size(); ++i) {
    SCOPED_TRACE("after " + ops[i] + (i % 2 ? " (Mono)" : " (ours)"));
    ASSERT_EQ(Peer("ops " + Quote(reference.path().string()) + " " + Quote(ops[i])).exitCode, 0);
    if (i % 2) {
      ASSERT_EQ(Peer("ops " + Quote(shared.path().string()) + " " + Quote(ops[i])).exitCode, 0);
    } else {
      ours(ops[i]);
    }
    for (const char* file : {"save.dat", "settings.dat"}) {
      bool exists = std::filesystem::exists(reference.path() / file);
      ASSERT_EQ(std::filesystem::exists(shared.path() / file), exists) << file;
      if (exists) {
        EXPECT_EQ(message(shared.path() / file), message(reference.path() / file)) << file;
      }
    }
  }
  EXPECT_EQ(game::ToJson(game::GameDataHelper::LoadFile()),
            R"({"type":"GameData","Records":{"lr":12},"CompletedWorlds":[],)"
            R"("LastSuccessfulWorld":null})");
}

// Every byte of a full progress file damaged in turn: wherever both readers accept the
// damaged file, they must read the same values. (We refuse some files Mono takes: a wrong
// header record or version, a duplicate or zero object id, a record in place of an array
// element, missing list or pair members. Mono refuses many we take: it resolves every type
// name, which we never do.)
TEST_F(MonoPeer, DamagedFilesReadTheSameWhereBothAccept) {
  std::string theirs = (dir_ / "full").string();
  ASSERT_EQ(Peer("write-save " + Quote(theirs) + " " + kProgress[1].args).exitCode, 0);
  Bytes file = ReadBytes(theirs);
  std::vector<std::string> paths;
  std::vector<std::optional<std::string>> ourJson;
  // The lowest bit: lengths, ids and counts turn slightly wrong rather than absurd.
  for (std::size_t i = 0; i < file.size(); ++i) {
    Bytes damaged = file;
    damaged[i] ^= 0x01;
    paths.push_back((dir_ / ("d" + std::to_string(i))).string());
    storage_test::WriteBytes(paths.back(), damaged);
    ourJson.push_back(game::SavedFileToJson(damaged));
  }
  auto mono = PeerDump(paths);
  ASSERT_EQ(mono.size(), paths.size());
  int both = 0, onlyOurs = 0, onlyMono = 0;
  for (std::size_t k = 0; k < paths.size(); ++k) {
    std::string theirsJson = mono[k];
    // A missing list member reads as null there and as an empty list here, on purpose.
    if (auto at = theirsJson.find("\"CompletedWorlds\":null"); at != std::string::npos)
      theirsJson.replace(at, 22, "\"CompletedWorlds\":[]");
    bool monoOk = theirsJson.starts_with("{");
    if (monoOk && ourJson[k]) {
      ++both;
      EXPECT_EQ(*ourJson[k], theirsJson) << "byte " << k;
    } else if (ourJson[k]) {
      ++onlyOurs;
    } else if (monoOk) {
      ++onlyMono;
    }
  }
  std::printf("damaged files read by both: %d, only by us: %d, only by Mono: %d, of %zu\n",
              both, onlyOurs, onlyMono, paths.size());
  EXPECT_GT(both, 100);
}

}  // namespace
