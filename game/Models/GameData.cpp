/*
 * Converts a GameData to and from the binary format of .NET's BinaryFormatter, and implements the
 * two containers it holds. StringList and RecordDictionary imitate the counters of the .NET List
 * and Dictionary (capacity, table size, version), because those are stored in the file along with
 * the contents. EncodeGameData numbers the objects and writes them record by record.
 * DecodeGameData parses bytes into a message, from which GameDataFromMessage rebuilds the data
 * through ReadRecords and ReadCompletedWorlds. Refused input yields nullopt, with a reason in the
 * optional error string, rather than half-filled data.
 */
#include "game/Models/GameData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

namespace game {
namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::MemberDef;
using engine::nrbf::Message;
using engine::nrbf::Object;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

// Largest array the platform allows; its collections stop growing there.
constexpr std::int64_t kMaxArrayLength = 0x7FEFFFFF;
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;

// A macro, because only adjacent string literals can be joined into the type names below at
// compile time.
#define MW_MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
constexpr std::string_view kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[[System.String, " MW_MSCORLIB
    "],[System.Int32, " MW_MSCORLIB "]]";
constexpr std::string_view kPairClass =
    "System.Collections.Generic.KeyValuePair`2[[System.String, " MW_MSCORLIB
    "],[System.Int32, " MW_MSCORLIB "]]";
constexpr std::string_view kPairArrayClass =
    "System.Collections.Generic.KeyValuePair`2[[System.String, " MW_MSCORLIB
    "],[System.Int32, " MW_MSCORLIB "]][]";
constexpr std::string_view kComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " MW_MSCORLIB "]]";
constexpr std::string_view kListClass =
    "System.Collections.Generic.List`1[[System.String, " MW_MSCORLIB "]]";
#undef MW_MSCORLIB

// Wraps to 32 bits as an unchecked .NET int does, without signed overflow: 2147483648 becomes
// -2147483648.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// The platform's hash table sizes: the same primes, so the saved table size matches.
bool IsPrime(std::int64_t candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  // The 64-bit divisor keeps d * d from overflowing for candidates near the int limit.
  for (std::int64_t d = 3; d * d <= candidate; d += 2)
    if (candidate % d == 0) return false;
  return true;
}

// Gives the smallest table prime not below min: 0 gives 3, 14 gives 17. Past 7199369 it tries odd
// numbers upwards from min, skipping primes one above a multiple of 101, and falls back to min if
// none is found below the int limit.
std::int32_t GetPrime(std::int64_t min) {
  static constexpr std::array<std::int32_t, 72> kPrimes = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,      71,
      89,      107,     131,     163,     197,     239,     293,     353,     431,     521,
      631,     761,     919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,
      4049,    4861,    5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
      25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,   108631,  130363,
      156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
      968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559,
      5999471, 7199369};
  for (std::int32_t p : kPrimes)
    if (p >= min) return p;
  for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2)
    if (IsPrime(i) && (i - 1) % 101 != 0) return static_cast<std::int32_t>(i);
  return static_cast<std::int32_t>(min);
}

// Takes the next prime at or above twice the size: 3 grows to 7, then 17, then 37. The doubling is
// done in 64 bits, so it cannot overflow before the cap is checked.
std::int32_t ExpandPrime(std::int64_t oldSize) {
  std::int64_t newSize = 2 * oldSize;
  if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize)
    return static_cast<std::int32_t>(kMaxPrimeArrayLength);
  return GetPrime(newSize);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// Returns false so that a bool reader can report and leave in one statement; functions returning
// an optional discard the result with a comma. error may be null.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
  return false;
}

// Resolves the value to its object and compares only the start of the class name, so the type
// arguments and assembly version after it do not matter.
const Object* ClassNamed(const Message& m, const Value& v, std::string_view prefix) {
  const Object* o = m.Deref(v);
  if (!o) return nullptr;
  const auto* info = m.ClassOf(*o);
  if (!info || !info->name.starts_with(prefix)) return nullptr;
  return o;
}

std::optional<std::int32_t> IntMember(const Message& m, const Object& o, std::string_view name) {
  const Value* v = m.Member(o, name);
  return v ? v->AsInt32() : std::nullopt;
}

bool ReadRecords(const Message& m, const Value& v, std::optional<RecordDictionary>& out,
                 std::string* error) {
  // A null leaves out untouched, which keeps a missing dictionary apart from an empty one;
  // EncodeGameData writes the two differently.
  if (v.IsNull()) return true;
  const Object* dict = ClassNamed(m, v, "System.Collections.Generic.Dictionary`2");
  if (!dict) return Fail(error, "Records is not a dictionary");
  auto version = IntMember(m, *dict, "Version");
  auto hashSize = IntMember(m, *dict, "HashSize");
  if (!version || !hashSize) return Fail(error, "Records lacks Version or HashSize");
  if (*hashSize < 0) return Fail(error, "Records has a negative HashSize");
  std::vector<RecordDictionary::Entry> entries;
  // An empty table was never allocated: the platform writes no pairs and reads none.
  if (*hashSize > 0) {
    const Value* pairsValue = m.Member(*dict, "KeyValuePairs");
    const Object* pairs = pairsValue ? m.Deref(*pairsValue) : nullptr;
    if (!pairs || pairs->kind != Object::Kind::Array)
      return Fail(error, "Records lacks its KeyValuePairs array");
    // Fewer items than the array's length means some elements are null, which a pair, being a
    // struct, cannot be.
    if (static_cast<std::int64_t>(m.ItemCount(*pairs)) != m.Length(*pairs))
      return Fail(error, "Records has a null pair");
    std::unordered_set<std::string_view> seen;
    for (const engine::nrbf::Item& item : m.Items(*pairs)) {
      const Object* pair = ClassNamed(m, item.value, "System.Collections.Generic.KeyValuePair`2");
      if (!pair) return Fail(error, "Records holds something other than a key/value pair");
      const Value* key = m.Member(*pair, "key");
      auto text = key ? m.StringOf(*key) : std::nullopt;
      auto value = IntMember(m, *pair, "value");
      if (!text || !value) return Fail(error, "a record lacks its text key or int value");
      // Lookups stop at the first match, so a second entry with the same key could never be
      // reached; the load fails instead.
      if (!seen.insert(*text).second) return Fail(error, "Records has a duplicate key");
      entries.emplace_back(std::string(*text), *value);
    }
  }
  out = RecordDictionary::Restore(*hashSize, *version, std::move(entries));
  return true;
}

bool ReadCompletedWorlds(const Message& m, const Value* v, StringList& out, std::string* error) {
  if (!v || v->IsNull()) {
    out = StringList();
    return true;
  }
  const Object* list = ClassNamed(m, *v, "System.Collections.Generic.List`1");
  if (!list) return Fail(error, "CompletedWorlds is not a list");
  auto size = IntMember(m, *list, "_size");
  auto version = IntMember(m, *list, "_version");
  const Value* itemsValue = m.Member(*list, "_items");
  const Object* items = itemsValue ? m.Deref(*itemsValue) : nullptr;
  if (!size || !version || !items || items->kind != Object::Kind::Array ||
      m.ElementType(*items).binaryType == BinaryType::Primitive)
    return Fail(error, "CompletedWorlds lacks _items, _size or _version");
  // The array's length is the list's capacity and _size the part in use, so _size may be smaller
  // but not larger.
  if (*size < 0 || *size > m.Length(*items))
    return Fail(error, "CompletedWorlds has a _size outside its array");
  std::vector<std::string> worlds;
  for (const engine::nrbf::Item& item : m.Items(*items)) {
    // Slots from _size on are spare capacity: with _size 3 in an array of 4, items 0 to 2 are read
    // and the 4 survives as the capacity.
    if (item.index >= *size) break;
    auto text = m.StringOf(item.value);
    if (!text) return Fail(error, "CompletedWorlds holds something other than text");
    worlds.emplace_back(*text);
  }
  // A null entry carries no world; it is left out rather than failing the whole file.
  out = StringList(std::move(worlds), static_cast<std::int32_t>(m.Length(*items)), *version);
  return true;
}

}  // namespace

StringList::StringList(std::initializer_list<std::string> items) {
  for (const auto& item : items) Add(item);
}

// The capacity is raised to at least the item count. It reads items_, not the moved-from
// parameter, so items_ must stay declared before capacity_.
StringList::StringList(std::vector<std::string> items, std::int32_t capacity,
                       std::int32_t version)
    : items_(std::move(items)),
      capacity_(std::max(capacity, static_cast<std::int32_t>(items_.size()))),
      version_(version) {}

void StringList::Add(std::string item) {
  auto size = static_cast<std::int64_t>(items_.size());
  if (size == capacity_) {
    // Grows as .NET's List does, to 4 first and then by doubling: the fifth item takes the
    // capacity from 4 to 8.
    std::int64_t grown = capacity_ == 0 ? 4 : std::int64_t{capacity_} * 2;
    grown = std::min(grown, kMaxArrayLength);
    capacity_ = static_cast<std::int32_t>(std::max(grown, size + 1));
  }
  items_.push_back(std::move(item));
  version_ = Wrap(std::int64_t{version_} + 1);
}

// The capacity stays, so a save after this still writes an array of that length, filled with
// nulls. The version advances even if the list was empty.
void StringList::Clear() {
  items_.clear();
  version_ = Wrap(std::int64_t{version_} + 1);
}

bool StringList::Contains(std::string_view item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

// Puts the saved entries back without Set, so the version ends as saved instead of counting them.
// A hash size of 0 drops the entries; one that is too small grows on the way: size 3 with 4
// entries ends at 7.
RecordDictionary RecordDictionary::Restore(std::int32_t hashSize, std::int32_t version,
                                           std::vector<Entry> entries) {
  RecordDictionary d;
  d.hashSize_ = std::max(hashSize, 0);
  if (d.hashSize_ > 0) {
    for (auto& e : entries) {
      if (static_cast<std::int64_t>(d.entries_.size()) == d.hashSize_) d.Grow();
      d.entries_.push_back(std::move(e));
    }
  }
  d.version_ = version;
  return d;
}

void RecordDictionary::Grow() {
  hashSize_ = ExpandPrime(static_cast<std::int64_t>(entries_.size()));
}

// An overwrite keeps the key's position and, like an insert, advances the version. The first call
// on an unallocated table sizes it to 3, and the fourth distinct key grows it to 7.
void RecordDictionary::Set(std::string_view key, std::int32_t value) {
  if (hashSize_ == 0) hashSize_ = GetPrime(0);
  version_ = Wrap(std::int64_t{version_} + 1);
  for (auto& e : entries_) {
    if (e.first == key) {
      e.second = value;
      return;
    }
  }
  // Checked after the search, so overwriting a key in a full table does not grow it.
  if (static_cast<std::int64_t>(entries_.size()) == hashSize_) Grow();
  entries_.emplace_back(std::string(key), value);
}

std::optional<std::int32_t> RecordDictionary::TryGetValue(std::string_view key) const {
  for (const auto& e : entries_)
    if (e.first == key) return e.second;
  return std::nullopt;
}

// The introduction counts as played once the completed worlds hold the entry "-1".
bool GameData::IntroductionPlayed() const {
  return std::any_of(CompletedWorlds.begin(), CompletedWorlds.end(),
                     [](const std::string& w) { return EqualsIgnoreCase(w, "-1"); });
}

// Objects go out in the order BinaryFormatter writes them: the root, then each referenced
// object in the order it was first met, every object (and library) taking the next id; the
// key/value pairs, being structs, take negative ids from the same counter.
std::vector<std::uint8_t> EncodeGameData(const GameData& data) {
  engine::nrbf::Writer w;
  // Ids are taken when an object is first referred to, not when its body is written. With a filled
  // table and a last world: root 1, library 2, dictionary 3, list 4, last world 5, comparer 6,
  // pairs 7, items 8, then -9 for the first pair and 10 for its key.
  std::int32_t next = 1;
  const std::int32_t rootId = next++;
  const std::int32_t libraryId = next++;
  w.Header(rootId);
  w.Library(libraryId, kSavedClassesLibrary);
  const MemberDef rootMembers[] = {
      {"Records", BinaryType::SystemClass, PrimitiveType::None, kDictionaryClass},
      {"CompletedWorlds", BinaryType::SystemClass, PrimitiveType::None, kListClass},
      {"LastSuccessfulWorld", BinaryType::String},
  };
  w.ClassWithMembersAndTypes(rootId, kGameDataClass, rootMembers, libraryId);

  const auto& records = data.Records;
  std::int32_t dictId = 0, lastId = 0;
  if (records) {
    dictId = next++;
    w.Reference(dictId);
  } else {
    w.Nulls(1);
  }
  const std::int32_t listId = next++;
  w.Reference(listId);
  // The string is written in place, while the dictionary and list are only referred to here and
  // follow later. lastId stays 0 when there is no last world.
  if (data.LastSuccessfulWorld) {
    lastId = next++;
    w.String(lastId, *data.LastSuccessfulWorld);
  } else {
    w.Nulls(1);
  }

  std::int32_t comparerId = 0, pairsId = 0;
  // An unallocated table has no KeyValuePairs member at all, so its class is declared with 3
  // members instead of 4; ReadRecords skips the member in the same case.
  const bool hasTable = records && records->HashSize() > 0;
  if (records) {
    const MemberDef dictMembers[] = {
        {"Version", BinaryType::Primitive, PrimitiveType::Int32},
        {"Comparer", BinaryType::SystemClass, PrimitiveType::None, kComparerClass},
        {"HashSize", BinaryType::Primitive, PrimitiveType::Int32},
        {"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::None, kPairArrayClass},
    };
    w.SystemClassWithMembersAndTypes(dictId, kDictionaryClass,
                                     std::span(dictMembers, hasTable ? 4 : 3));
    w.Int32(records->Version());
    comparerId = next++;
    w.Reference(comparerId);
    w.Int32(records->HashSize());
    if (hasTable) {
      pairsId = next++;
      w.Reference(pairsId);
    }
  }

  const MemberDef listMembers[] = {
      {"_items", BinaryType::StringArray},
      {"_size", BinaryType::Primitive, PrimitiveType::Int32},
      {"_version", BinaryType::Primitive, PrimitiveType::Int32},
  };
  const auto& worlds = data.CompletedWorlds;
  w.SystemClassWithMembersAndTypes(listId, kListClass, listMembers);
  // Taken after the comparer and pairs ids, which matches the order in which the three bodies are
  // written below.
  const std::int32_t itemsId = next++;
  w.Reference(itemsId);
  w.Int32(static_cast<std::int32_t>(worlds.Count()));
  w.Int32(worlds.Version());

  if (records) {
    w.SystemClassWithMembersAndTypes(comparerId, kComparerClass, {});
    if (hasTable) {
      w.BinaryArrayOfSystemClass(pairsId, static_cast<std::int32_t>(records->Count()), kPairClass);
      const MemberDef pairMembers[] = {
          {"key", BinaryType::String},
          {"value", BinaryType::Primitive, PrimitiveType::Int32},
      };
      // The first pair spells out the class layout and later ones only name that pair's id. 0
      // means none is written yet, as no object gets id 0.
      std::int32_t metadataId = 0;
      for (const auto& [key, value] : *records) {
        std::int32_t pairId = -next++;
        if (metadataId == 0) {
          w.SystemClassWithMembersAndTypes(pairId, kPairClass, pairMembers);
          metadataId = pairId;
        } else {
          w.ClassWithId(pairId, metadataId);
        }
        w.String(next++, key);
        w.Int32(value);
      }
    }
  }

  w.ArraySingleString(itemsId, worlds.Capacity());
  // The game stores the very string it appended as the last world, so BinaryFormatter sees one
  // object and refers back to it (Mono's writer still uses up an id for that element).
  bool shared = false;
  for (const auto& world : worlds) {
    // Only the first world equal to the last one becomes a reference; later equal ones are written
    // as strings of their own. A nonzero lastId also guarantees that LastSuccessfulWorld has a
    // value to compare.
    if (lastId != 0 && !shared && world == *data.LastSuccessfulWorld) {
      w.Reference(lastId);
      ++next;
      shared = true;
    } else {
      w.String(next++, world);
    }
  }
  // Pads the array to its declared length: 3 worlds in a capacity of 4 leave one null.
  w.Nulls(std::int64_t{worlds.Capacity()} - static_cast<std::int64_t>(worlds.Count()));
  w.MessageEnd();
  return w.Take();
}

// The root's class name must match in full, unlike the prefix checks on the collections. Missing
// members are no error: Records and LastSuccessfulWorld stay unset, and CompletedWorlds becomes
// empty.
std::optional<GameData> GameDataFromMessage(const Message& m, std::string* error) {
  const Object* root = m.Root();
  const auto* info = root ? m.ClassOf(*root) : nullptr;
  if (!info) return Fail(error, "the root object is not a class"), std::nullopt;
  if (info->name != kGameDataClass)
    return Fail(error, "the root object is a " + std::string(info->name) + ", not a GameData"), std::nullopt;
  GameData data;
  if (const Value* records = m.Member(*root, "Records")) {
    if (!ReadRecords(m, *records, data.Records, error)) return std::nullopt;
  }
  if (!ReadCompletedWorlds(m, m.Member(*root, "CompletedWorlds"), data.CompletedWorlds, error))
    return std::nullopt;
  if (const Value* last = m.Member(*root, "LastSuccessfulWorld"); last && !last->IsNull()) {
    auto text = m.StringOf(*last);
    if (!text) return Fail(error, "LastSuccessfulWorld is not text"), std::nullopt;
    data.LastSuccessfulWorld = std::string(*text);
  }
  return data;
}

// Either of two stages can fail: bytes that do not parse are reported with their offset, and a
// message that parses but does not hold a GameData is reported by what is wrong in it.
std::optional<GameData> DecodeGameData(std::span<const std::uint8_t> bytes, std::string* error) {
  auto decoded = engine::nrbf::Decode(bytes);
  if (!decoded.message) {
    Fail(error, decoded.error + " at byte " + std::to_string(decoded.offset));
    return std::nullopt;
  }
  return GameDataFromMessage(*decoded.message, error);
}

}  // namespace game
