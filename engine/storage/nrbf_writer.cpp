/*
 * Appends message records to one growing byte vector, out_. A record method writes its type byte
 * through Record, then its fields, so bytes land in call order. The caller keeps the stream well
 * formed: Header first, a Library before the class that names its id, a class record right before
 * its member values, MessageEnd last.
 */
#include "engine/storage/nrbf_writer.h"

#include <algorithm>

namespace engine::nrbf {

void Writer::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Writer::LengthPrefixed(std::string_view text) {
  auto n = static_cast<std::uint32_t>(text.size());
  // Seven bits go out at a time, lowest first, with the high bit set while more follow. A length
  // of 300 gives AC 02: 300 | 0x80 cut to a byte is AC, and 300 >> 7 is 2.
  while (n >= 0x80) {
    U8(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  U8(static_cast<std::uint8_t>(n));
  out_.insert(out_.end(), text.begin(), text.end());
}

void Writer::Header(std::int32_t rootId, std::int32_t headerId) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(headerId);
  Int32(1);
  Int32(0);
}

void Writer::Library(std::int32_t id, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(id);
  LengthPrefixed(name);
}

void Writer::ClassInfo(std::int32_t id, std::string_view name,
                       std::span<const MemberDef> members) {
  Int32(id);
  LengthPrefixed(name);
  Int32(static_cast<std::int32_t>(members.size()));
  for (const auto& m : members) LengthPrefixed(m.name);
}

void Writer::MemberTypes(std::span<const MemberDef> members) {
  // Type tags for the whole span precede the extra data, so the two loops can't be merged. A
  // Primitive, an Object and a Class member give three tags, then the primitive's byte, then the
  // class name and library id.
  for (const auto& m : members) U8(static_cast<std::uint8_t>(m.binaryType));
  for (const auto& m : members) {
    switch (m.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: U8(static_cast<std::uint8_t>(m.primitive)); break;
      case BinaryType::SystemClass: LengthPrefixed(m.className); break;
      case BinaryType::Class:
        LengthPrefixed(m.className);
        Int32(m.libraryId);
        break;
      default: break;
    }
  }
}

void Writer::ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                      std::span<const MemberDef> members,
                                      std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  ClassInfo(id, name, members);
  MemberTypes(members);
  Int32(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                            std::span<const MemberDef> members) {
  Record(RecordType::SystemClassWithMembersAndTypes);
  ClassInfo(id, name, members);
  MemberTypes(members);
}

// Reuses the member names and types of the class record with id metadataId, which must come
// earlier in the stream.
void Writer::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  Int32(id);
  Int32(metadataId);
}

void Writer::String(std::int32_t id, std::string_view text) {
  Record(RecordType::BinaryObjectString);
  Int32(id);
  LengthPrefixed(text);
}

void Writer::Reference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

void Writer::Nulls(std::int64_t count) {
  while (count > 0) {
    if (count == 1) {
      Record(RecordType::ObjectNull);
      return;
    }
    // The count is a single byte here, so 255 nulls take this form and 256 the Int32 one below.
    if (count < 256) {
      Record(RecordType::ObjectNullMultiple256);
      U8(static_cast<std::uint8_t>(count));
      return;
    }
    // Runs split at the Int32 maximum, and the loop picks the form again for what is left.
    std::int64_t run = std::min<std::int64_t>(count, 0x7FFFFFFF);
    Record(RecordType::ObjectNullMultiple);
    Int32(static_cast<std::int32_t>(run));
    count -= run;
  }
}

// Writes only the array's header; the caller follows with elements adding up to length, where
// Nulls(4) counts as four.
void Writer::ArraySingleString(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(id);
  Int32(length);
}

void Writer::ArraySingleObject(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleObject);
  Int32(id);
  Int32(length);
}

void Writer::BinaryArrayOfSystemClass(std::int32_t id, std::int32_t length,
                                      std::string_view className) {
  Record(RecordType::BinaryArray);
  Int32(id);
  U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
  Int32(1);  // rank
  Int32(length);
  U8(static_cast<std::uint8_t>(BinaryType::SystemClass));
  LengthPrefixed(className);
}

void Writer::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace engine::nrbf
