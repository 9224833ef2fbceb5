// The progress and settings records and their encoding: the collections keep what the
// platform's collections keep, values survive a round trip, and damaged bytes never decode
// into something inconsistent.
#include <gtest/gtest.h>

#include "engine/storage/nrbf_reader.h"
#include "game/Models/GameData.h"
#include "game/Models/GameDataSettings.h"

namespace {

using game::GameData;
using game::GameDataSettings;
using game::RecordDictionary;
using game::StringList;
using Bytes = std::vector<std::uint8_t>;

GameData FullProgress() {
  GameData d;
  for (const char* w : {"-1", "0", "3", "1", "2", "4", "5", "6", "7"}) d.CompletedWorlds.Add(w);
  d.Records.emplace();
  int score = 1;
  for (const char* k : {"8", "cup", "math", "smash", "lr", "bubble", "eat", "platform", "crush",
                        "loose"})
    d.Records->Set(k, score++ * 7);
  d.LastSuccessfulWorld = "7";
  return d;
}

TEST(GameDataCollections, GrowLikeThePlatformCollections) {
  // Capacity after n additions: 4, then doubling; every change bumps the version.
  StringList list;
  const std::pair<int, int> capacityAfter[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}};
  int added = 0;
  for (auto [n, capacity] : capacityAfter) {
    while (added < n) list.Add(std::to_string(added++));
    EXPECT_EQ(list.Capacity(), capacity) << n << " items";
    EXPECT_EQ(list.Version(), n);
  }
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Capacity(), 32);
  EXPECT_EQ(list.Version(), 18);

  // Hash table sizes follow the platform's primes; replacing a value counts as a change.
  RecordDictionary dict;
  const std::pair<int, int> sizeAfter[] = {{1, 3}, {3, 3}, {4, 7}, {8, 17}, {18, 37}, {38, 89}};
  added = 0;
  for (auto [n, size] : sizeAfter) {
    for (; added < n; ++added) dict.Set("k" + std::to_string(added), added);
    EXPECT_EQ(dict.HashSize(), size) << n << " keys";
  }
  dict.Set("k0", 99);
  EXPECT_EQ(dict.Count(), 38u);
  EXPECT_EQ(dict.TryGetValue("k0"), 99);
  EXPECT_EQ(dict.Version(), 39);
  EXPECT_EQ(dict.Entries().front().first, "k0");  // replacing keeps the order

  // A table read back with more pairs than its stored size grows as the platform's would.
  auto restored = RecordDictionary::Restore(3, 5, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
  EXPECT_EQ(restored.HashSize(), 7);
  EXPECT_EQ(restored.Version(), 5);
}

TEST(GameDataCollections, IntroductionPlayed) {
  EXPECT_FALSE(GameData().IntroductionPlayed());
  EXPECT_FALSE(GameData(StringList{"0", "3"}).IntroductionPlayed());
  EXPECT_TRUE(GameData(StringList{"0", "-1"}).IntroductionPlayed());
}

TEST(GameDataEncoding, RoundTrips) {
  GameData withEmptyTable;
  withEmptyTable.Records.emplace();
  GameData unicode(StringList{"é", "日本", "😀", "q\"\\\t", ""});
  unicode.Records.emplace();
  unicode.Records->Set("ключ", -5);
  unicode.LastSuccessfulWorld = "😀";
  GameData lastNotInList(StringList{"1", "2"});
  lastNotInList.LastSuccessfulWorld = "9";
  GameData afterReload = FullProgress();
  afterReload.CompletedWorlds = StringList({"-1", "0"}, 300, 41);
  const std::pair<const char*, GameData> cases[] = {
      {"empty", GameData()},
      {"every key", FullProgress()},
      {"empty table", withEmptyTable},
      {"unicode and escapes", unicode},
      {"last world not in the list", lastNotInList},
      {"capacity and version from an earlier file", afterReload},
  };
  for (const auto& [name, data] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    auto back = game::DecodeGameData(game::EncodeGameData(data), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, data);
  }
  for (int bits = 0; bits < 16; ++bits) {
    GameDataSettings s(bits & 1, bits & 2, bits & 4, bits & 8);
    EXPECT_EQ(game::DecodeGameDataSettings(game::EncodeGameDataSettings(s)), s) << bits;
  }
}

TEST(GameDataEncoding, EachFileRejectsTheOtherClass) {
  std::string error;
  EXPECT_FALSE(game::DecodeGameData(game::EncodeGameDataSettings({}), &error));
  EXPECT_NE(error.find("not a GameData"), std::string::npos) << error;
  EXPECT_FALSE(game::DecodeGameDataSettings(game::EncodeGameData({}), &error));
  EXPECT_NE(error.find("not a GameDataSettings"), std::string::npos) << error;
}

// Every strict prefix of a valid file lacks its MessageEnd: all must fail with a reason.
TEST(GameDataEncoding, TruncationAtEveryByteFailsCleanly) {
  const Bytes files[] = {game::EncodeGameData(FullProgress()),
                         game::EncodeGameDataSettings({true, false, true, false})};
  for (const Bytes& file : files) {
    for (std::size_t n = 0; n < file.size(); ++n) {
      Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
      auto r = engine::nrbf::Decode(prefix);
      ASSERT_FALSE(r.message) << "prefix of " << n << " bytes decoded";
      ASSERT_FALSE(r.error.empty());
    }
  }
}

// A damaged byte either fails cleanly or decodes into a record that is itself consistent:
// saving and reading it again gives it back unchanged. (Which values a damaged file holds is
// checked against the platform's own reader in the interop tests.)
TEST(GameDataEncoding, SingleByteCorruptionFailsCleanlyOrStaysConsistent) {
  const Bytes progress = game::EncodeGameData(FullProgress());
  const Bytes settings = game::EncodeGameDataSettings({true, false, true, false});
  int decoded = 0, failed = 0;
  auto sweep = [&](const Bytes& file, auto decode, auto encode) {
    for (std::size_t i = 0; i < file.size(); ++i) {
      for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
        Bytes damaged = file;
        damaged[i] ^= flip;
        std::string error;
        auto value = decode(damaged, &error);
        if (!value) {
          ASSERT_FALSE(error.empty()) << "byte " << i;
          ++failed;
          continue;
        }
        ++decoded;
        auto again = decode(encode(*value), &error);
        ASSERT_TRUE(again) << "byte " << i << ": " << error;
        ASSERT_EQ(*again, *value) << "byte " << i;
      }
    }
  };
  sweep(progress, [](const Bytes& b, std::string* e) { return game::DecodeGameData(b, e); },
        game::EncodeGameData);
  sweep(settings,
        [](const Bytes& b, std::string* e) { return game::DecodeGameDataSettings(b, e); },
        game::EncodeGameDataSettings);
  EXPECT_GT(decoded, 0);
  EXPECT_GT(failed, 0);
}

}  // namespace
