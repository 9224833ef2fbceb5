/*
 * Decodes a binary object stream into flat tables of objects, classes and libraries. Decode runs a
 * Parser whose main loop reads top-level records while no object is open, and otherwise lets Step
 * read one member or element of the innermost open object. Nested objects become entries of their
 * own, and their parent keeps just a reference by id. An explicit stack replaces recursion, so
 * deep nesting can't exhaust the call stack. Errors are thrown as DecodeError and turned into a
 * result with text and offset; the lookup methods at the end then work on the finished message.
 */
#include "engine/storage/nrbf_reader.h"

#include <cstring>
#include <limits>
#include <new>

namespace engine::nrbf {
namespace {

// Travels from Parser::Fail to Decode, which catches it, so callers of Decode see a result and not
// this type.
struct DecodeError {
  std::string what;
  std::size_t offset;
};

// The platform's reader rejects ill-formed UTF-8 (overlong forms, surrogates, stray bytes), so
// such a string marks a damaged file here too.
bool IsValidUtf8(std::string_view in) {
  const auto* s = reinterpret_cast<const unsigned char*>(in.data());
  std::size_t n = in.size(), i = 0;
  while (i < n) {
    unsigned char c = s[i++];
    if (c < 0x80) continue;
    std::size_t need;
    // The range allowed for the next byte. Some lead bytes narrow it, for the first following byte
    // only; the loop below widens it again.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      // After E0, a byte below A0 would be overlong; after ED, one above 9F would encode a
      // surrogate.
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      // After F0, a byte below 90 would be overlong; after F4, one above 8F would pass U+10FFFF.
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    for (std::size_t k = 0; k < need; ++k, ++i) {
      if (i >= n || s[i] < lo || s[i] > hi) return false;
      lo = 0x80;
      hi = 0xBF;
    }
  }
  return true;
}

// A lower bound for checking array lengths before reading. Types of varying size, such as Char and
// Decimal, fall under the default of 1.
std::size_t MinPrimitiveSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1;
  }
}

// Guards the cast in PrimitiveTypeCode, so a type code read from the stream is in this set before
// it is used.
bool IsValuePrimitive(std::uint8_t t) {
  return t >= 1 && t <= 16 && t != 4;
}

// Good for one Run, which moves the message out at the end. Each read checks the bytes left before
// it advances pos_.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : data_(bytes) {}

  Message Run() {
    ReadHeader();
    for (;;) {
      // While an object is open the next bytes belong to it, so a top-level record is read only
      // when the stack is empty.
      if (!stack_.empty()) {
        Step();
        continue;
      }
      // Taken before the type byte, so an error points at the start of the record.
      std::size_t at = pos_;
      auto rt = static_cast<RecordType>(U8());
      if (rt == RecordType::MessageEnd) break;
      if (rt == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(rt)) {
        ReadObjectRecord(rt, at);
      } else {
        Fail("unexpected record type " + std::to_string(static_cast<int>(rt)) + " at top level",
             at);
      }
    }
    msg_.endOffset = pos_;
    // Checked only now because a reference may name an object defined later in the stream.
    for (auto& [id, at] : references_) {
      if (!msg_.objectIndex.contains(id))
        Fail("reference to undefined object id " + std::to_string(id), at);
    }
    if (!msg_.objectIndex.contains(msg_.rootId))
      Fail("root object id " + std::to_string(msg_.rootId) + " is not defined", pos_);
    return std::move(msg_);
  }

 private:
  // An object whose slots are still being read. It holds an index, not a pointer, because the
  // object table may move as it grows; next is the slot to fill.
  struct Frame {
    std::size_t object;
    std::int64_t next;
  };

  [[noreturn]] void Fail(std::string what, std::size_t at) const {
    throw DecodeError{std::move(what), at};
  }
  [[noreturn]] void Fail(std::string what) const { Fail(std::move(what), pos_); }

  std::size_t Remaining() const { return data_.size() - pos_; }
  void Need(std::size_t n) const {
    // Compares with the bytes left instead of adding n to pos_, so a huge n can't wrap around.
    if (Remaining() < n) Fail("unexpected end of data");
  }
  std::uint8_t U8() {
    Need(1);
    return data_[pos_++];
  }
  std::uint64_t LittleEndian(std::size_t n) {
    Need(n);
    std::uint64_t v = 0;
    // The lowest byte comes first whatever the machine's own order: 2C 01 gives 0x2C + 0x01 * 256
    // = 300.
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{data_[pos_ + i]} << (8 * i);
    pos_ += n;
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }
  std::int32_t Count(const char* what) {
    std::int32_t n = I32();
    // The number has been consumed already, so the offset steps back over its four bytes.
    if (n < 0) Fail(std::string("negative ") + what, pos_ - 4);
    return n;
  }

  std::string String() {
    std::size_t at = pos_;
    std::uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, and the top bit says another byte
    // follows: AC 02 gives 44 + 2 * 128 = 300.
    for (int shift = 0;; shift += 7) {
      if (shift == 35) Fail("string length prefix too long", at);
      std::uint8_t b = U8();
      // The fifth byte may add three bits only, which keeps the length within 2147483647. A
      // continuation bit there fails as well.
      if (shift == 28 && b > 0x07) Fail("string length out of range", at);
      length |= std::uint32_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) break;
    }
    // Checked before the view and the copy are made, so a false length can neither read past the
    // data nor cause a large allocation.
    if (length > Remaining()) Fail("string longer than the data left", at);
    std::string_view raw(reinterpret_cast<const char*>(data_.data() + pos_), length);
    if (!IsValidUtf8(raw)) Fail("string is not valid UTF-8", at);
    pos_ += length;
    return std::string(raw);
  }

  // Keeps the raw bits, zero-extended, and leaves their meaning to the accessors: an Int32 of -1
  // is stored as 0xFFFFFFFF.
  Value Primitive(PrimitiveType t) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.primitive = t;
    switch (t) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: v.bits = U8(); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: v.bits = LittleEndian(2); break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: v.bits = LittleEndian(4); break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: v.bits = LittleEndian(8); break;
      case PrimitiveType::Char: {
        std::uint8_t lead = U8();
        // The lead byte tells how many bytes follow; 4 marks an invalid one. Four-byte forms are
        // refused too, since their code points don't fit one UTF-16 unit.
        std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 4;
        if (extra == 4) Fail("invalid UTF-8 char", pos_ - 1);
        std::uint32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : (lead & 0x0Fu);
        for (std::size_t i = 0; i < extra; ++i) {
          std::uint8_t b = U8();
          if ((b & 0xC0) != 0x80) Fail("invalid UTF-8 char", pos_ - 1);
          // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
          cp = (cp << 6) | (b & 0x3Fu);
        }
        v.bits = cp;
        break;
      }
      // Stored as text, which is read to move past it and then dropped; the value keeps only its
      // type.
      case PrimitiveType::Decimal: String(); break;
      default: Fail("invalid primitive type " + std::to_string(static_cast<int>(t)));
    }
    return v;
  }

  PrimitiveType PrimitiveTypeCode() {
    std::uint8_t t = U8();
    if (!IsValuePrimitive(t)) Fail("invalid primitive type " + std::to_string(t), pos_ - 1);
    return static_cast<PrimitiveType>(t);
  }

  // Must list the same records as the switch in ReadObjectRecord, which fails on others.
  static bool IsObjectRecord(RecordType rt) {
    switch (rt) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return true;
      default: return false;
    }
  }

  void ReadHeader() {
    if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      Fail("not a serialization header", 0);
    msg_.rootId = I32();
    I32();  // header id: unused by the binary format
    std::int32_t major = I32(), minor = I32();
    // Offset 9 is where the major version starts, after the type byte and two four-byte ids.
    if (major != 1 || minor != 0)
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
  }

  void ReadLibrary() {
    std::size_t at = pos_;
    std::int32_t id = I32();
    std::string name = String();
    if (!msg_.libraries.emplace(id, std::move(name)).second)
      Fail("library id " + std::to_string(id) + " defined twice", at);
  }

  // The one place where objects join the table, so ids stay unique and nonzero and objectIndex
  // matches the positions. A parent is defined before its children are read and so has the lower
  // index.
  std::size_t Define(Object object, std::size_t at) {
    if (object.id == 0) Fail("object id 0", at);
    std::size_t index = msg_.objects.size();
    if (!msg_.objectIndex.emplace(object.id, index).second)
      Fail("object id " + std::to_string(object.id) + " defined twice", at);
    msg_.objects.push_back(std::move(object));
    return index;
  }

  ClassInfo ReadClassInfo() {
    ClassInfo info;
    info.name = String();
    std::int32_t count = Count("member count");
    // Every member name takes at least one byte, so this bounds the allocation by the input.
    if (static_cast<std::size_t>(count) > Remaining()) Fail("member count larger than the data");
    info.memberNames.reserve(count);
    for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(String());
    return info;
  }

  MemberType ReadAdditionalInfo(BinaryType bt) {
    MemberType type;
    type.binaryType = bt;
    switch (bt) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: type.primitive = PrimitiveTypeCode(); break;
      case BinaryType::SystemClass: type.className = String(); break;
      case BinaryType::Class:
        type.className = String();
        type.libraryId = I32();
        break;
      default: break;
    }
    return type;
  }

  BinaryType BinaryTypeCode() {
    std::uint8_t b = U8();
    if (b > 7) Fail("invalid binary type " + std::to_string(b), pos_ - 1);
    return static_cast<BinaryType>(b);
  }

  void ReadMemberTypes(ClassInfo& info) {
    std::vector<BinaryType> kinds;
    // Each member has a one-byte type code, so this test bounds the reserve below.
    Need(info.memberNames.size());
    kinds.reserve(info.memberNames.size());
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) kinds.push_back(BinaryTypeCode());
    info.memberTypes.reserve(kinds.size());
    // The stream holds all the type codes first and the extra data after them in the same order,
    // hence two passes.
    for (BinaryType bt : kinds) info.memberTypes.push_back(ReadAdditionalInfo(bt));
  }

  // A class may name only a library already read, so library records must come before their first
  // use.
  std::int32_t LibraryRef() {
    std::size_t at = pos_;
    std::int32_t id = I32();
    if (!msg_.libraries.contains(id)) Fail("undefined library id " + std::to_string(id), at);
    return id;
  }

  void SkipPrimitives(PrimitiveType t, std::int64_t length) {
    // Divides instead of multiplying, which could overflow: with 10 bytes left, 10 / 4 allows two
    // Int32 values and a length of 3 fails.
    if (static_cast<std::uint64_t>(length) > Remaining() / MinPrimitiveSize(t))
      Fail("array longer than the data left");
    // The elements are decoded to check them and to move past them, but not kept; a primitive
    // array has a length and no items.
    for (std::int64_t i = 0; i < length; ++i) Primitive(t);
  }

  void PushIfNonEmpty(std::size_t index, std::int64_t slots) {
    if (slots > 0) stack_.push_back(Frame{index, 0});
  }

  // Reads a record's own fields and defines the object. Members and elements that are not
  // primitive array data are left to Step through a pushed frame. Returns the id so that the
  // parent can refer to it.
  std::int32_t ReadObjectRecord(RecordType rt, std::size_t at) {
    Object obj;
    obj.record = rt;
    obj.id = I32();
    switch (rt) {
      case RecordType::ClassWithId: {
        std::size_t metaAt = pos_;
        std::int32_t metadataId = I32();
        // A record may reuse the class of an earlier object, which can itself have reused one:
        // each class object is entered below with its final class index.
        auto it = classOfObject_.find(metadataId);
        if (it == classOfObject_.end())
          Fail("metadata id " + std::to_string(metadataId) + " names no earlier class", metaAt);
        obj.kind = Object::Kind::Class;
        obj.classIndex = it->second;
        break;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        ClassInfo info = ReadClassInfo();
        bool typed = rt == RecordType::SystemClassWithMembersAndTypes ||
                     rt == RecordType::ClassWithMembersAndTypes;
        if (typed) {
          ReadMemberTypes(info);
        } else {
          // Step looks up memberTypes by position, so untyped members need an entry as well.
          info.memberTypes.assign(info.memberNames.size(), MemberType{});
        }
        if (rt == RecordType::ClassWithMembers || rt == RecordType::ClassWithMembersAndTypes)
          info.libraryId = LibraryRef();
        obj.kind = Object::Kind::Class;
        obj.classIndex = msg_.classes.size();
        msg_.classes.push_back(std::move(info));
        break;
      }
      case RecordType::BinaryObjectString:
        obj.kind = Object::Kind::String;
        obj.text = String();
        break;
      case RecordType::ArraySinglePrimitive:
        obj.kind = Object::Kind::Array;
        obj.length = Count("array length");
        obj.elementType.binaryType = BinaryType::Primitive;
        obj.elementType.primitive = PrimitiveTypeCode();
        SkipPrimitives(obj.elementType.primitive, obj.length);
        break;
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        obj.kind = Object::Kind::Array;
        obj.length = Count("array length");
        obj.elementType.binaryType =
            rt == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        break;
      case RecordType::BinaryArray: {
        obj.kind = Object::Kind::Array;
        std::uint8_t shape = U8();
        if (shape > 5) Fail("invalid array shape " + std::to_string(shape), pos_ - 1);
        std::int32_t rank = Count("array rank");
        if (rank < 1 || rank > 32) Fail("invalid array rank " + std::to_string(rank), pos_ - 4);
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
          total *= Count("array length");
          // Tested after each factor: both sides are at most 2147483647, so the product still fits
          // 64 bits before the check.
          if (total > std::numeric_limits<std::int32_t>::max()) Fail("array too large");
        }
        // Lower bounds are read and dropped; elements are numbered from 0 in one flat sequence,
        // whatever the rank.
        bool offsets = shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
        if (offsets)
          for (std::int32_t i = 0; i < rank; ++i) I32();
        obj.length = total;
        obj.elementType = ReadAdditionalInfo(BinaryTypeCode());
        if (obj.elementType.binaryType == BinaryType::Primitive)
          SkipPrimitives(obj.elementType.primitive, obj.length);
        break;
      }
      default: Fail("not an object record", at);
    }
    // Copied out because obj is moved into the table below.
    std::int32_t id = obj.id;
    bool isClass = obj.kind == Object::Kind::Class;
    std::size_t classIndex = obj.classIndex;
    std::int64_t slots = 0;
    if (isClass) {
      slots = static_cast<std::int64_t>(msg_.classes[classIndex].memberNames.size());
      // A member takes at least one byte, so the bytes left cap the reservation even when many
      // objects reuse one large class.
      obj.members.reserve(std::min<std::size_t>(slots, Remaining()));
    } else if (obj.kind == Object::Kind::Array &&
               obj.elementType.binaryType != BinaryType::Primitive) {
      // Primitive arrays were consumed above, so they keep 0 slots and are never opened.
      slots = obj.length;
    }
    std::size_t index = Define(std::move(obj), at);
    if (isClass) classOfObject_.emplace(id, classIndex);
    PushIfNonEmpty(index, slots);
    return id;
  }

  // Reads one member or element value; for arrays `nulls` receives the length of a null run.
  Value ReadValue(const MemberType& type, bool inArray, std::int64_t& nulls) {
    nulls = 0;
    if (type.binaryType == BinaryType::Primitive) return Primitive(type.primitive);
    for (;;) {
      std::size_t at = pos_;
      auto rt = static_cast<RecordType>(U8());
      switch (rt) {
        // A library record may stand before a value but is not one, so the loop reads on.
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull: nulls = 1; return Value{};
        case RecordType::ObjectNullMultiple256:
          // A class member fills exactly one slot, so a run has a meaning only among array
          // elements.
          if (!inArray) Fail("null run outside an array", at);
          nulls = U8();
          return Value{};
        case RecordType::ObjectNullMultiple:
          if (!inArray) Fail("null run outside an array", at);
          nulls = Count("null run");
          return Value{};
        case RecordType::MemberReference: {
          Value v;
          v.kind = Value::Kind::Reference;
          v.id = I32();
          references_.emplace_back(v.id, at);
          return v;
        }
        case RecordType::MemberPrimitiveTyped: return Primitive(PrimitiveTypeCode());
        default:
          if (!IsObjectRecord(rt))
            Fail("unexpected record type " + std::to_string(static_cast<int>(rt)), at);
          Value v;
          v.kind = Value::Kind::Reference;
          // The nested object now lies on top of the stack, so its slots are read before the
          // parent's next one.
          v.id = ReadObjectRecord(rt, at);
          return v;
      }
    }
  }

  // Advances the innermost open object by one value, or closes it when no slots are left. One call
  // reads at most one value, apart from a run of nulls.
  void Step() {
    std::size_t fi = stack_.size() - 1;
    // A copy, since ReadValue may push a frame and move the stack. The index fi still finds this
    // frame afterwards, when it may no longer be the top one.
    Frame f = stack_[fi];
    Object& obj = msg_.objects[f.object];
    if (obj.kind == Object::Kind::Class) {
      const ClassInfo& info = msg_.classes[obj.classIndex];
      if (f.next == static_cast<std::int64_t>(info.memberNames.size())) {
        stack_.pop_back();
        return;
      }
      MemberType type = info.memberTypes[f.next];
      stack_[fi].next++;
      std::int64_t nulls;
      Value v = ReadValue(type, false, nulls);
      msg_.objects[f.object].members.push_back(v);  // re-fetched: ReadValue may grow the table
      return;
    }
    if (f.next == obj.length) {
      stack_.pop_back();
      return;
    }
    MemberType type = obj.elementType;
    // Reading the length after ReadValue would go through a reference that may dangle.
    std::int64_t length = obj.length;  // obj may move: ReadValue can grow the table
    std::size_t at = pos_;
    std::int64_t nulls;
    Value v = ReadValue(type, true, nulls);
    if (v.IsNull()) {
      // With 5 elements and next at 2, a run of 3 finishes the array and a run of 4 fails.
      if (nulls > length - f.next) Fail("null run past the end of the array", at);
      stack_[fi].next += nulls;
    } else {
      stack_[fi].next++;
      // Items are sparse: a value is stored with its position and nulls are left out, so [null,
      // null, x] holds one item at 2. The array's size is in length.
      msg_.objects[f.object].items.emplace_back(f.next, v);
    }
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  Message msg_;
  std::vector<Frame> stack_;
  // Object id to class index, for class objects only.
  std::unordered_map<std::int32_t, std::size_t> classOfObject_;
  // Each reference with the offset of its record, so the final check can say where a dangling one
  // stands.
  std::vector<std::pair<std::int32_t, std::size_t>> references_;
};

}  // namespace

std::optional<bool> Value::AsBool() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;
}

// Gives a value only for an exact Int32; other integer types are not converted.
std::optional<std::int32_t> Value::AsInt32() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// The pointer leads into the object table, so it lasts only while the message lives and the table
// doesn't change.
const Object* Message::Find(std::int32_t id) const {
  auto it = objectIndex.find(id);
  return it == objectIndex.end() ? nullptr : &objects[it->second];
}

const ClassInfo* Message::ClassOf(const Object& object) const {
  if (object.kind != Object::Kind::Class) return nullptr;
  return &classes[object.classIndex];
}

const Value* Message::Member(const Object& object, std::string_view name) const {
  const ClassInfo* info = ClassOf(object);
  if (!info) return nullptr;
  // If two members share a name, the first one wins.
  for (std::size_t i = 0; i < info->memberNames.size() && i < object.members.size(); ++i)
    if (info->memberNames[i] == name) return &object.members[i];
  return nullptr;
}

const Object* Message::Deref(const Value& value) const {
  return value.IsReference() ? Find(value.id) : nullptr;
}

// The view refers to text inside the message and must not outlive it. Null, primitives and
// references to other kinds of object give nothing.
std::optional<std::string_view> Message::StringOf(const Value& value) const {
  const Object* o = Deref(value);
  if (!o || o->kind != Object::Kind::String) return std::nullopt;
  return std::string_view(o->text);
}

DecodeResult Decode(std::span<const std::uint8_t> bytes) {
  DecodeResult result;
  try {
    // Assigned only after Run returns, so a failure leaves the message empty instead of half read.
    result.message = Parser(bytes).Run();
  } catch (const DecodeError& e) {
    result.error = e.what;
    result.offset = e.offset;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

}  // namespace engine::nrbf
