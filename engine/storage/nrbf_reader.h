#pragma once
// Decoder for one .NET Remoting Binary Format message into a flat table of objects.
//
// Built for files that may be damaged or hostile: it never loads or names a type, only records
// what the stream says; memory stays proportional to the input (a declared length is never
// trusted for an allocation); nesting is handled with an explicit stack, so no input can make
// it recurse; every object id, metadata id and library id is checked. Parsing stops at
// MessageEnd and ignores whatever follows it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {

// One member or array element. Objects (strings, classes, arrays) are held in the message's
// table and appear here as a reference to their id, whether they were written inline or not.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  // Little-endian bits of a fixed-size primitive (a Char holds its code point; a Decimal,
  // which is text in the stream, holds nothing).
  std::uint64_t bits = 0;
  std::int32_t id = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsReference() const { return kind == Kind::Reference; }
  std::optional<bool> AsBool() const;
  std::optional<std::int32_t> AsInt32() const;
};

struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::int32_t libraryId = 0;                     // Class
};

struct ClassInfo {
  std::string name;
  std::optional<std::int32_t> libraryId;  // none for system classes
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // one per member; Object when the record has no types
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  RecordType record = RecordType::ObjectNull;

  // Class: index into Message::classes, and one value per member.
  std::size_t classIndex = 0;
  std::vector<Value> members;

  // String.
  std::string text;

  // Array: element type and total length; only non-null elements are kept, by ascending
  // index, so a huge array of nulls costs nothing. Elements of primitive arrays are not kept.
  MemberType elementType;
  std::int64_t length = 0;
  std::vector<std::pair<std::int64_t, Value>> items;
};

struct Message {
  std::int32_t rootId = 0;
  std::vector<ClassInfo> classes;
  std::vector<Object> objects;
  std::unordered_map<std::int32_t, std::size_t> objectIndex;
  std::unordered_map<std::int32_t, std::string> libraries;
  std::size_t endOffset = 0;  // just past MessageEnd

  const Object* Find(std::int32_t id) const;
  const Object* Root() const { return Find(rootId); }
  const ClassInfo* ClassOf(const Object& object) const;
  // The value of a class member by name, or null when the object is no class or has no such
  // member.
  const Value* Member(const Object& object, std::string_view name) const;
  // The object a value refers to, or null for a null value, a primitive or a missing id.
  const Object* Deref(const Value& value) const;
  // The text of a string value; nullopt when the value is not a reference to a string.
  std::optional<std::string_view> StringOf(const Value& value) const;
};

struct DecodeResult {
  std::optional<Message> message;
  std::string error;        // set when message is empty
  std::size_t offset = 0;   // where the error was found
};

DecodeResult Decode(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
