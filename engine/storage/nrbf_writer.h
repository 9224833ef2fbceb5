#pragma once
// Encoder for .NET Remoting Binary Format records. It writes records as told; choosing ids and
// the order of objects (which the platform's serializer fixes) is the caller's business.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {

struct MemberDef {
  std::string_view name;
  BinaryType binaryType;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string_view className = {};                // SystemClass, Class
  std::int32_t libraryId = 0;                     // Class
};

class Writer {
 public:
  const std::vector<std::uint8_t>& Bytes() const { return out_; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

  void Header(std::int32_t rootId, std::int32_t headerId = -1);
  void Library(std::int32_t id, std::string_view name);
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                std::span<const MemberDef> members, std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                      std::span<const MemberDef> members);
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  void String(std::int32_t id, std::string_view text);
  void Reference(std::int32_t id);
  // One ObjectNull, or the multiple form for longer runs (only valid inside arrays).
  void Nulls(std::int64_t count);
  void ArraySingleString(std::int32_t id, std::int32_t length);
  void ArraySingleObject(std::int32_t id, std::int32_t length);
  // A single-dimension BinaryArray whose elements are of a system class.
  void BinaryArrayOfSystemClass(std::int32_t id, std::int32_t length, std::string_view className);
  void MessageEnd();

  // Member values of primitive type, written inline.
  void Bool(bool v) { U8(v ? 1 : 0); }
  void Int32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }

  // The format's low-level pieces, public for tests that build odd messages by hand.
  void U8(std::uint8_t v) { out_.push_back(v); }
  void U32(std::uint32_t v);
  void LengthPrefixed(std::string_view text);  // 7-bit encoded byte length, then UTF-8

 private:
  void Record(RecordType t) { U8(static_cast<std::uint8_t>(t)); }
  void ClassInfo(std::int32_t id, std::string_view name, std::span<const MemberDef> members);
  void MemberTypes(std::span<const MemberDef> members);

  std::vector<std::uint8_t> out_;
};

}  // namespace engine::nrbf
