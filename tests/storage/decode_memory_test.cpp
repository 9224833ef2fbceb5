// What decoding costs in memory on the densest files a saved file may be (the largest one the
// game reads): a damaged or hostile file must never need much more memory than its own size,
// or a phone that stops the game for memory would stop it on every start.
#include <gtest/gtest.h>

#include <functional>

#include "counting_allocator.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/storage/saved_file.h"
#include "game/Models/GameData.h"

namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::MemberDef;
using engine::nrbf::PrimitiveType;
using engine::nrbf::RecordType;
using engine::nrbf::Writer;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kFileSize = engine::kMaxSavedFileBytes;

// Fills a message up to the largest saved file with one kind of record; `each` writes one
// and gets a running number. The message ends where the room does, without MessageEnd, as a
// file cut short would: the decoder has read everything before it notices.
Bytes Filled(const std::function<void(Writer&)>& start,
             const std::function<void(Writer&, std::int32_t)>& each) {
  Writer w;
  w.Header(1);
  start(w);
  for (std::int32_t i = 0;; ++i) {
    std::size_t before = w.Bytes().size();
    each(w, i);
    if (w.Bytes().size() + (w.Bytes().size() - before) > kFileSize) break;
  }
  return w.Take();
}

void UntypedClassHeader(Writer& w, RecordType type, std::int32_t id, std::int32_t members) {
  w.U8(static_cast<std::uint8_t>(type));
  w.Int32(id);
  w.LengthPrefixed("");
  w.Int32(members);
  for (std::int32_t i = 0; i < members; ++i) w.LengthPrefixed("");
}

struct Shape {
  const char* name;
  Bytes bytes;
};

std::vector<Shape> DenseShapes() {
  std::vector<Shape> shapes;
  // A class that declares many members, then each member a 9-byte record of that class again:
  // reserving room for the declared members before reading any costs far more than the file.
  constexpr std::int32_t kDeclared = 1000;
  shapes.push_back({"nested records of a class with many members", Filled(
      [](Writer& w) {
        std::vector<MemberDef> members(kDeclared, MemberDef{"", BinaryType::Object});
        w.Library(2, "L");
        w.ClassWithMembersAndTypes(1, "C", members, 2);
      },
      [](Writer& w, std::int32_t i) { w.ClassWithId(i + 2, 1); })});
  shapes.push_back({"empty strings in an array", Filled(
      [](Writer& w) { w.ArraySingleObject(1, 0x7FFFFFFF); },
      [](Writer& w, std::int32_t i) { w.String(i + 2, ""); })});
  shapes.push_back({"records of a class without members in an array", Filled(
      [](Writer& w) {
        w.ArraySingleObject(1, 0x7FFFFFFF);
        w.SystemClassWithMembersAndTypes(2, "", {});
      },
      [](Writer& w, std::int32_t i) { w.ClassWithId(i + 3, 2); })});
  shapes.push_back({"classes without members in an array", Filled(
      [](Writer& w) { w.ArraySingleObject(1, 0x7FFFFFFF); },
      [](Writer& w, std::int32_t i) {
        UntypedClassHeader(w, RecordType::SystemClassWithMembers, i + 2, 0);
      })});
  shapes.push_back({"references in an array", Filled(
      [](Writer& w) { w.ArraySingleObject(1, 0x7FFFFFFF); },
      [](Writer& w, std::int32_t) { w.Reference(1); })});
  shapes.push_back({"libraries", Filled([](Writer&) {},
                                        [](Writer& w, std::int32_t i) { w.Library(i + 2, ""); })});
  {
    // Untyped members, each an empty name and a null: two bytes a member.
    Writer w;
    w.Header(1);
    constexpr std::int32_t kMembers = (kFileSize - 64) / 2;
    UntypedClassHeader(w, RecordType::SystemClassWithMembers, 1, kMembers);
    for (std::int32_t i = 0; i < kMembers; ++i) w.Nulls(1);
    shapes.push_back({"untyped members holding nulls", w.Take()});
  }
  {
    // Typed members, each an empty name, its two type codes and a one-byte value.
    constexpr std::int32_t kMembers = (kFileSize - 64) / 4;
    std::vector<MemberDef> members(kMembers, MemberDef{"", BinaryType::Primitive,
                                                       PrimitiveType::Boolean});
    Writer w;
    w.Header(1);
    w.SystemClassWithMembersAndTypes(1, "", members);
    for (std::int32_t i = 0; i < kMembers; ++i) w.Bool(true);
    shapes.push_back({"typed boolean members", w.Take()});
  }
  return shapes;
}

TEST(DecodeMemory, StaysASmallMultipleOfTheFileOnTheDensestFiles) {
  for (const Shape& s : DenseShapes()) {
    SCOPED_TRACE(s.name);
    ASSERT_LE(s.bytes.size(), kFileSize);
    ASSERT_GT(s.bytes.size(), kFileSize - 64);
    std::size_t peak;
    {
      storage_test::PeakHeap heap;
      auto progress = game::DecodeGameData(s.bytes);
      EXPECT_FALSE(progress);
      peak = heap.Bytes();
    }
    std::printf("%-50s %6.1f x the file\n", s.name, double(peak) / double(s.bytes.size()));
    EXPECT_LE(peak, 16 * s.bytes.size());
  }
}

}  // namespace
