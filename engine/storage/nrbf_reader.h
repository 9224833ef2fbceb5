#pragma once
// Decoder for one .NET Remoting Binary Format message into a flat table of objects.
//
// Built for files that may be damaged or hostile: it never loads or names a type, only records
// what the stream says; memory stays a small multiple of the input (no declared count is
// trusted for an allocation, and what it keeps per record is a few words, texts staying in
// its own copy of the input); nesting is handled with an explicit stack, so no input can make
// it recurse; every object id, metadata id and library id is checked. Parsing stops at
// MessageEnd and ignores whatever follows it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {

// One member or array element. Objects (strings, classes, arrays) are held in the message's
// table and appear here as a reference to their id, whether they were written inline or not.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  std::int32_t id = 0;
  // Little-endian bits of a fixed-size primitive (a Char holds its code point; a Decimal,
  // which is text in the stream, holds nothing).
  std::uint64_t bits = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsReference() const { return kind == Kind::Reference; }
  std::optional<bool> AsBool() const;
  std::optional<std::int32_t> AsInt32() const;
};

struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string_view className;                     // SystemClass and Class (array elements)
  std::int32_t libraryId = 0;                     // Class (array elements)
};

struct ClassInfo {
  std::string_view name;
  std::optional<std::int32_t> libraryId;  // none for system classes
  std::uint32_t memberCount = 0;
  std::uint32_t firstMember = 0;  // into the message's member descriptions
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  RecordType record = RecordType::ObjectNull;
  std::int32_t id = 0;
  // Class: the class index and the first of its member values. String: where its text
  // starts in the message's copy of the input, and its length. Array: its index.
  std::uint32_t a = 0, b = 0;
};

// A non-null array element; only those are kept, by ascending index, so a huge array of nulls
// costs nothing. Elements of primitive arrays are not kept.
struct Item {
  std::int32_t index = 0;
  std::uint32_t next = 0;  // the array's next item, or none
  Value value;
};

class Message {
 public:
  class ItemIterator {
   public:
    ItemIterator(const std::deque<Item>* items, std::uint32_t at) : items_(items), at_(at) {}
    const Item& operator*() const { return (*items_)[at_]; }
    const Item* operator->() const { return &(*items_)[at_]; }
    ItemIterator& operator++() {
      at_ = (*items_)[at_].next;
      return *this;
    }
    bool operator==(const ItemIterator& o) const { return at_ == o.at_; }

   private:
    const std::deque<Item>* items_;
    std::uint32_t at_;
  };
  struct ItemRange {
    ItemIterator first, last;
    ItemIterator begin() const { return first; }
    ItemIterator end() const { return last; }
  };

  Message() = default;
  Message(Message&&) = default;
  Message& operator=(Message&&) = default;
  // Texts are views into the message's own copy of the input.
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;

  std::int32_t rootId = 0;
  std::size_t endOffset = 0;  // just past MessageEnd

  std::size_t ObjectCount() const { return objects_.size(); }
  const Object* Find(std::int32_t id) const;
  const Object* Root() const { return Find(rootId); }
  const ClassInfo* ClassOf(const Object& object) const;
  std::string_view MemberName(const ClassInfo& info, std::size_t i) const;
  // The value of a class member by name, or null when the object is no class or has no such
  // member.
  const Value* Member(const Object& object, std::string_view name) const;
  // The object a value refers to, or null for a null value, a primitive or a missing id.
  const Object* Deref(const Value& value) const;
  // The text of a string value; nullopt when the value is not a reference to a string.
  std::optional<std::string_view> StringOf(const Value& value) const;

  // Arrays (zero, none or empty for other objects).
  std::int64_t Length(const Object& array) const;
  MemberType ElementType(const Object& array) const;
  std::size_t ItemCount(const Object& array) const;  // the non-null elements
  ItemRange Items(const Object& array) const;

 private:
  friend class Parser;

  // An open-addressing map from ids to indices, a few words per entry.
  class IdTable {
   public:
    // False when the id is there already.
    bool Insert(std::int32_t id, std::uint32_t value);
    std::optional<std::uint32_t> Get(std::int32_t id) const;

   private:
    struct Slot {
      std::int32_t id;
      std::uint32_t value;  // kEmpty when free
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    std::size_t Home(std::int32_t id) const;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
  };

  struct MemberDescription {
    std::uint32_t name = 0;  // where its length-prefixed name starts in the input copy
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
  };

  struct ArrayInfo {
    MemberType elementType;
    std::int64_t length = 0;
    std::uint32_t firstItem = kNone, lastItem = kNone, itemCount = 0;
  };
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  std::string_view Text(std::uint32_t at, std::uint32_t length) const;

  std::vector<std::uint8_t> source_;  // a copy of the input
  std::deque<Object> objects_;
  IdTable objectIndex_;
  IdTable libraries_;
  std::deque<ClassInfo> classes_;
  std::deque<MemberDescription> memberDescriptions_;
  std::deque<Value> members_;
  std::deque<ArrayInfo> arrays_;
  std::deque<Item> items_;
};

struct DecodeResult {
  std::optional<Message> message;
  std::string error;        // set when message is empty
  std::size_t offset = 0;   // where the error was found
};

DecodeResult Decode(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
