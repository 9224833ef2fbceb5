#pragma once
// The player's progress as saved in "save.dat", and its encoding in the .NET Remoting Binary
// Format that the platform's BinaryFormatter reads and writes for the same class.
//
// The two collections track what the platform's List<string> and Dictionary<string, int> keep
// in the file besides their content (capacity, version, table size), and grow them the same
// way, so a file we rewrite is byte for byte what BinaryFormatter would write.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {
class Message;
}

namespace game {

// Full name of the library that holds the saved classes, as written in the files.
inline constexpr std::string_view kSavedClassesLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class StringList {
 public:
  StringList() = default;
  StringList(std::initializer_list<std::string> items);
  // As read back from a file: the items, the length of the backing array and the version.
  StringList(std::vector<std::string> items, std::int32_t capacity, std::int32_t version);

  void Add(std::string item);
  void Clear();
  bool Contains(std::string_view item) const;
  std::size_t Count() const { return items_.size(); }
  const std::string& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<std::string>& Items() const { return items_; }

  std::int32_t Capacity() const { return capacity_; }
  std::int32_t Version() const { return version_; }

  bool operator==(const StringList&) const = default;

 private:
  std::vector<std::string> items_;
  std::int32_t capacity_ = 0;
  std::int32_t version_ = 0;
};

class RecordDictionary {
 public:
  using Entry = std::pair<std::string, std::int32_t>;

  RecordDictionary() = default;
  // As read back from a file: the stored table size and version, then the pairs in order.
  static RecordDictionary Restore(std::int32_t hashSize, std::int32_t version,
                                  std::vector<Entry> entries);

  // Adds the key or replaces its value.
  void Set(std::string_view key, std::int32_t value);
  std::optional<std::int32_t> TryGetValue(std::string_view key) const;
  bool ContainsKey(std::string_view key) const { return TryGetValue(key).has_value(); }
  std::size_t Count() const { return entries_.size(); }
  // Insertion order, which is the order the platform enumerates and saves them in.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  std::int32_t HashSize() const { return hashSize_; }
  std::int32_t Version() const { return version_; }

  bool operator==(const RecordDictionary&) const = default;

 private:
  void Grow();

  std::vector<Entry> entries_;
  std::int32_t hashSize_ = 0;  // 0 until the first insertion allocates the table
  std::int32_t version_ = 0;
};

class GameData {
 public:
  GameData() = default;
  explicit GameData(StringList completedWorlds) : CompletedWorlds(std::move(completedWorlds)) {}

  std::optional<RecordDictionary> Records;
  StringList CompletedWorlds;
  std::optional<std::string> LastSuccessfulWorld;

  bool IntroductionPlayed() const;

  bool operator==(const GameData&) const = default;
};

inline constexpr std::string_view kGameDataClass = "Assets.Scripts.Models.GameData";

std::vector<std::uint8_t> EncodeGameData(const GameData& data);
// Nullopt when the bytes are not a GameData message; `error` then says why.
std::optional<GameData> DecodeGameData(std::span<const std::uint8_t> bytes,
                                       std::string* error = nullptr);
std::optional<GameData> GameDataFromMessage(const engine::nrbf::Message& message,
                                            std::string* error = nullptr);

}  // namespace game
