/*
 * Decodes a binary stream of object records into a Message that can be queried by object id,
 * member name and array item. Parser copies the input and reads it with its own stack of half-read
 * objects in place of recursion, so deep nesting costs heap and not call stack. A nested object is
 * entered in the tables at once and filled by later steps; references are checked after the end
 * record, since they may point forward. Errors are exceptions inside the parser and leave Decode
 * as a text and an offset. The accessors rely on the checks made while reading.
 */
#include "engine/storage/nrbf_reader.h"

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace engine::nrbf {
namespace {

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
    // Allowed range of the first byte after the lead; later ones get the full 80 to BF. The
    // narrowed limits keep out overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF
    // (F4). ED A0 80 would be U+D800, and fails because A0 is above 9F. Leads C0 and C1 could only
    // start overlong forms, hence the C2 below.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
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

// A lower bound for testing array lengths before reading. The default of one byte also covers Char
// and Decimal, whose size varies: a Decimal is stored as a string and has at least its length
// prefix.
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

bool IsValuePrimitive(std::uint8_t t) {
  return t >= 1 && t <= 16 && t != 4;
}

// A stack of values in blocks, so that its top part can move elsewhere while the blocks it
// leaves are freed, and the two copies never both hold it all.
class StagedValues {
 public:
  std::size_t size() const { return size_; }
  void push_back(const Value& v) {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Value[]>(kBlock));
    blocks_[size_ / kBlock][size_ % kBlock] = v;
    ++size_;
  }
  void Set(std::size_t i, const Value& v) { blocks_[i / kBlock][i % kBlock] = v; }
  // Appends the values from `first` on to `out`, in order, and drops them.
  void MoveTail(std::size_t first, std::deque<Value>& out) {
    // With first = 300 and size 900, blocks 0 to 3 are in use. Block 2 is freed once value 767 has
    // moved, and the resize keeps (300 + 255) / 256 = 2 blocks and drops the rest. Block 1 must
    // stay, as it still holds values 256 to 299.
    for (std::size_t i = first; i < size_; ++i) {
      out.push_back(blocks_[i / kBlock][i % kBlock]);
      // A block wholly above `first` is done with once its last value has moved.
      if (i % kBlock == kBlock - 1 && i / kBlock > first / kBlock) blocks_[i / kBlock].reset();
    }
    size_ = first;
    blocks_.resize((size_ + kBlock - 1) / kBlock);
  }

 private:
  static constexpr std::size_t kBlock = 256;
  std::vector<std::unique_ptr<Value[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace

// Reads the whole message; see the header for what it guarantees.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) {
    // Text offsets and item indices are stored in 32 bits, with kNone as the mark for no item.
    // Each stored item takes at least one byte of input, so this limit keeps both kinds of number
    // below the mark.
    if (bytes.size() >= Message::kNone) throw DecodeError{"message too large", 0};
    msg_.source_.assign(bytes.begin(), bytes.end());
    data_ = msg_.source_;
  }

  Message Run() {
    ReadHeader();
    for (;;) {
      // Open objects come first: a record is read at top level only when the stack is empty. An
      // end record in the middle of an object is therefore an error, and so is data that stops
      // without one, because U8 fails there.
      if (!stack_.empty()) {
        Step();
        continue;
      }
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
    CheckReferences();
    if (!msg_.objectIndex_.Get(msg_.rootId))
      Fail("root object id " + std::to_string(msg_.rootId) + " is not defined", pos_);
    return std::move(msg_);
  }

 private:
  struct Frame {
    std::uint32_t object;
    std::int64_t next;
    std::size_t firstStaged;  // class objects: where their members wait in `staged_`
  };

  [[noreturn]] void Fail(std::string what, std::size_t at) const {
    throw DecodeError{std::move(what), at};
  }
  [[noreturn]] void Fail(std::string what) const { Fail(std::move(what), pos_); }

  // Cannot wrap, because each read is checked before pos_ moves. Comparing a size with what is
  // left also avoids the overflow that pos_ + n could have.
  std::size_t Remaining() const { return data_.size() - pos_; }
  void Need(std::size_t n) const {
    if (Remaining() < n) Fail("unexpected end of data");
  }
  std::uint8_t U8() {
    Need(1);
    return data_[pos_++];
  }
  // Built byte by byte, so the host's byte order does not matter: 2C 01 gives 0x2C + (0x01 << 8) =
  // 300.
  std::uint64_t LittleEndian(std::size_t n) {
    Need(n);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{data_[pos_ + i]} << (8 * i);
    pos_ += n;
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }
  std::int32_t Count(const char* what) {
    std::int32_t n = I32();
    if (n < 0) Fail(std::string("negative ") + what, pos_ - 4);
    return n;
  }

  // A length-prefixed string, checked and skipped; returns where its text starts and its
  // length.
  std::pair<std::uint32_t, std::uint32_t> String() {
    std::size_t at = pos_;
    std::uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, and a set top bit means that another
    // byte follows. AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      if (shift == 35) Fail("string length prefix too long", at);
      std::uint8_t b = U8();
      // The fifth byte supplies bits 28 and up. A limit of 7 keeps the length within 0x7FFFFFFF
      // and also refuses a set continuation bit, so no sixth byte is read.
      if (shift == 28 && b > 0x07) Fail("string length out of range", at);
      length |= std::uint32_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) break;
    }
    if (length > Remaining()) Fail("string longer than the data left", at);
    std::string_view raw(reinterpret_cast<const char*>(data_.data() + pos_), length);
    if (!IsValidUtf8(raw)) Fail("string is not valid UTF-8", at);
    auto start = static_cast<std::uint32_t>(pos_);
    pos_ += length;
    return {start, length};
  }
  std::string_view StringView() {
    auto [start, length] = String();
    return msg_.Text(start, length);
  }

  // Keeps the raw bits, zero-extended, and leaves sign and floating-point meaning to whoever reads
  // the value: an Int16 of -1 is held as 0xFFFF. A Decimal is checked as a string and skipped, so
  // its value carries the type but not the digits.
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
        // The lead byte tells how many bytes follow; 4 stands for a bad lead, either a stray
        // continuation byte or the start of a four-byte sequence, which would not fit one 16-bit
        // char. E2 82 AC has two more bytes: 0x02, then 0x82, then 0x20AC.
        std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 4;
        if (extra == 4) Fail("invalid UTF-8 char", pos_ - 1);
        std::uint32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : (lead & 0x0Fu);
        for (std::size_t i = 0; i < extra; ++i) {
          std::uint8_t b = U8();
          if ((b & 0xC0) != 0x80) Fail("invalid UTF-8 char", pos_ - 1);
          cp = (cp << 6) | (b & 0x3Fu);
        }
        v.bits = cp;
        break;
      }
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

  // Must agree with the switch in ReadObjectRecord: a type accepted here without a case there
  // fails as not being an object record.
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
    // The two are initialised left to right, so major is read first. It starts at byte 9, after
    // the record type (1), root id (4) and header id (4), which is the offset reported below.
    std::int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0)
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
  }

  void ReadLibrary() {
    std::size_t at = pos_;
    std::int32_t id = I32();
    String();
    if (!msg_.libraries_.Insert(id, 0))
      Fail("library id " + std::to_string(id) + " defined twice", at);
  }

  // Runs before the object's members are read. A ClassWithId record nested inside the first object
  // of its class can therefore already find that object's metadata, as when a list node holds the
  // next node.
  std::uint32_t Define(const Object& object, std::size_t at) {
    if (object.id == 0) Fail("object id 0", at);
    auto index = static_cast<std::uint32_t>(msg_.objects_.size());
    if (!msg_.objectIndex_.Insert(object.id, index))
      Fail("object id " + std::to_string(object.id) + " defined twice", at);
    msg_.objects_.push_back(object);
    return index;
  }

  // The class name and member names of a class record; the members get the type Object until
  // their types are read.
  std::uint32_t ReadClassInfo() {
    ClassInfo info;
    info.name = StringView();
    std::int32_t count = Count("member count");
    // Every member name takes at least one byte, so this bounds the allocation by the input.
    if (static_cast<std::size_t>(count) > Remaining()) Fail("member count larger than the data");
    info.memberCount = static_cast<std::uint32_t>(count);
    info.firstMember = static_cast<std::uint32_t>(msg_.memberDescriptions_.size());
    for (std::int32_t i = 0; i < count; ++i) {
      Message::MemberDescription d;
      // Keeps the offset of the length prefix, not of the text. MemberName decodes the prefix
      // again, relying on the check made by String here.
      d.name = static_cast<std::uint32_t>(pos_);
      String();
      msg_.memberDescriptions_.push_back(d);
    }
    msg_.classes_.push_back(info);
    return static_cast<std::uint32_t>(msg_.classes_.size() - 1);
  }

  MemberType ReadAdditionalInfo(BinaryType bt) {
    MemberType type;
    type.binaryType = bt;
    switch (bt) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: type.primitive = PrimitiveTypeCode(); break;
      case BinaryType::SystemClass: type.className = StringView(); break;
      case BinaryType::Class:
        type.className = StringView();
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

  void ReadMemberTypes(const ClassInfo& info) {
    Need(info.memberCount);
    for (std::uint32_t i = 0; i < info.memberCount; ++i)
      msg_.memberDescriptions_[info.firstMember + i].binaryType = BinaryTypeCode();
    // Needs a pass of its own: the stream holds the type codes of all members first, and only then
    // the extra data of those that have some.
    for (std::uint32_t i = 0; i < info.memberCount; ++i) {
      auto& d = msg_.memberDescriptions_[info.firstMember + i];
      // A member's class name is not kept: reading its value needs only the binary type.
      d.primitive = ReadAdditionalInfo(d.binaryType).primitive;
    }
  }

  std::int32_t LibraryRef() {
    std::size_t at = pos_;
    std::int32_t id = I32();
    // A library has to be defined before the class that names it, which is why ReadValue accepts
    // library records in front of a value.
    if (!msg_.libraries_.Get(id)) Fail("undefined library id " + std::to_string(id), at);
    return id;
  }

  void SkipPrimitives(PrimitiveType t, std::int64_t length) {
    // Dividing avoids the overflow that length times size could have. With 10 bytes left, 10 / 4 =
    // 2 Int32 values fit, so a length of 3 is refused before the loop.
    if (static_cast<std::uint64_t>(length) > Remaining() / MinPrimitiveSize(t))
      Fail("array longer than the data left");
    // Each element is decoded only to check it and move on. The array keeps its length and type
    // but gets no items.
    for (std::int64_t i = 0; i < length; ++i) Primitive(t);
  }

  std::uint32_t NewArray(MemberType elementType, std::int64_t length) {
    Message::ArrayInfo a;
    a.elementType = elementType;
    a.length = length;
    msg_.arrays_.push_back(a);
    return static_cast<std::uint32_t>(msg_.arrays_.size() - 1);
  }

  // Reads the fixed part of a record, enters the object in the tables and returns its id. Members
  // and non-primitive elements are left to a frame that Step works off; an object with none gets
  // no frame. The object's a is a class index, an array index or a text offset, depending on its
  // kind.
  std::int32_t ReadObjectRecord(RecordType rt, std::size_t at) {
    Object obj;
    obj.record = rt;
    obj.id = I32();
    std::int64_t slots = 0;
    switch (rt) {
      case RecordType::ClassWithId: {
        std::size_t metaAt = pos_;
        std::int32_t metadataId = I32();
        auto meta = msg_.objectIndex_.Get(metadataId);
        if (!meta || msg_.objects_[*meta].kind != Object::Kind::Class)
          Fail("metadata id " + std::to_string(metadataId) + " names no earlier class", metaAt);
        obj.kind = Object::Kind::Class;
        obj.a = msg_.objects_[*meta].a;
        break;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        std::uint32_t classIndex = ReadClassInfo();
        if (rt == RecordType::SystemClassWithMembersAndTypes ||
            rt == RecordType::ClassWithMembersAndTypes)
          ReadMemberTypes(msg_.classes_[classIndex]);
        if (rt == RecordType::ClassWithMembers || rt == RecordType::ClassWithMembersAndTypes)
          msg_.classes_[classIndex].libraryId = LibraryRef();
        obj.kind = Object::Kind::Class;
        obj.a = classIndex;
        break;
      }
      case RecordType::BinaryObjectString: {
        obj.kind = Object::Kind::String;
        auto [start, length] = String();
        obj.a = start;
        obj.b = length;
        break;
      }
      case RecordType::ArraySinglePrimitive: {
        obj.kind = Object::Kind::Array;
        std::int64_t length = Count("array length");
        MemberType element;
        element.binaryType = BinaryType::Primitive;
        element.primitive = PrimitiveTypeCode();
        SkipPrimitives(element.primitive, length);
        obj.a = NewArray(element, length);
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        obj.kind = Object::Kind::Array;
        std::int64_t length = Count("array length");
        MemberType element;
        element.binaryType =
            rt == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        obj.a = NewArray(element, length);
        slots = length;
        break;
      }
      case RecordType::BinaryArray: {
        obj.kind = Object::Kind::Array;
        std::uint8_t shape = U8();
        if (shape > 5) Fail("invalid array shape " + std::to_string(shape), pos_ - 1);
        std::int32_t rank = Count("array rank");
        if (rank < 1 || rank > 32) Fail("invalid array rank " + std::to_string(rank), pos_ - 4);
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
          // Testing after each factor keeps the product within 64 bits, since both sides are below
          // 2^31. A 50000 by 50000 array gives 2500000000, above 2147483647, and fails. Only this
          // flattened total is kept, not the single dimensions.
          total *= Count("array length");
          if (total > std::numeric_limits<std::int32_t>::max()) Fail("array too large");
        }
        bool offsets = shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
        if (offsets)
          for (std::int32_t i = 0; i < rank; ++i) I32();
        MemberType element = ReadAdditionalInfo(BinaryTypeCode());
        if (element.binaryType == BinaryType::Primitive)
          SkipPrimitives(element.primitive, total);
        else
          slots = total;
        obj.a = NewArray(element, total);
        break;
      }
      default: Fail("not an object record", at);
    }
    if (obj.kind == Object::Kind::Class) {
      // Each member takes at least a byte, so the data left must hold these and those that
      // objects begun further out still wait for.
      slots = msg_.classes_[obj.a].memberCount;
      // With 10 bytes left and 4 members still awaited further out, a class of 7 members is
      // refused, as 11 is more than 10. This bounds the staged members by the input size, even
      // when small records reuse one large class.
      if (static_cast<std::uint64_t>(slots) + pendingMembers_ > Remaining())
        Fail("more class members declared than the data left can hold");
      pendingMembers_ += static_cast<std::uint64_t>(slots);
      obj.b = static_cast<std::uint32_t>(msg_.members_.size());  // when it has none
    }
    std::uint32_t index = Define(obj, at);
    // For an object written as a member's value, the outer member's slot is already staged, so
    // firstStaged lies just past it.
    if (slots > 0) stack_.push_back(Frame{index, 0, staged_.size()});
    return obj.id;
  }

  // Reads one member or element value; for arrays `nulls` receives the length of a null run.
  Value ReadValue(BinaryType binaryType, PrimitiveType primitive, bool inArray,
                  std::int64_t& nulls) {
    // A primitive follows directly, without a record byte; other values begin with one. Library
    // records may come first and are consumed by the loop. A run length of 0 is accepted and fills
    // no element.
    nulls = 0;
    if (binaryType == BinaryType::Primitive) return Primitive(primitive);
    for (;;) {
      std::size_t at = pos_;
      auto rt = static_cast<RecordType>(U8());
      switch (rt) {
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull: nulls = 1; return Value{};
        case RecordType::ObjectNullMultiple256:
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
          if (firstReference_ == 0) firstReference_ = at + 1;
          return v;
        }
        case RecordType::MemberPrimitiveTyped: return Primitive(PrimitiveTypeCode());
        default:
          if (!IsObjectRecord(rt))
            Fail("unexpected record type " + std::to_string(static_cast<int>(rt)), at);
          Value v;
          v.kind = Value::Kind::Reference;
          // Does not recurse into the contents: it pushes a frame at most, and later steps fill
          // the object. The value is a reference by id, just like one to an object defined
          // elsewhere.
          v.id = ReadObjectRecord(rt, at);
          return v;
      }
    }
  }

  void Step() {
    const std::size_t fi = stack_.size() - 1;
    Frame& f = stack_[fi];
    const Object& obj = msg_.objects_[f.object];
    if (obj.kind == Object::Kind::Class) {
      const ClassInfo& info = msg_.classes_[obj.a];
      if (f.next == info.memberCount) {
        // Objects nested in this one ended before it, so its members are the last staged;
        // they move over from the back, so that the two copies never both hold them all.
        msg_.objects_[f.object].b = static_cast<std::uint32_t>(msg_.members_.size());
        staged_.MoveTail(f.firstStaged, msg_.members_);
        stack_.pop_back();
        return;
      }
      const auto& d = msg_.memberDescriptions_[info.firstMember + f.next];
      // Advanced before ReadValue, which may push a frame and move the stack, leaving f dangling.
      // The fields of d are passed by value for a similar reason: a nested class can grow the
      // descriptions.
      f.next++;
      // Taken off before the value is read, so a class nested in it is weighed only against
      // members still to come.
      --pendingMembers_;
      // Its place comes before the members of any object written inline as its value.
      std::size_t slot = staged_.size();
      // The slot has to exist before ReadValue notes where a nested object's members begin. If
      // member x holds an object with two members, the stage reads x, p, q; closing the inner
      // object moves p and q out, and the outer member y then lands right after x.
      staged_.push_back(Value{});
      std::int64_t nulls;
      staged_.Set(slot, ReadValue(d.binaryType, d.primitive, false, nulls));
      return;
    }
    Message::ArrayInfo& array = msg_.arrays_[obj.a];
    if (f.next == array.length) {
      stack_.pop_back();
      return;
    }
    std::uint32_t arrayIndex = obj.a;
    std::int64_t index = f.next;
    std::size_t at = pos_;
    std::int64_t nulls;
    Value v = ReadValue(array.elementType.binaryType, array.elementType.primitive, true, nulls);
    // ReadValue may have pushed frames (moving the stack) and added arrays.
    Frame& top = stack_[fi];
    Message::ArrayInfo& a = msg_.arrays_[arrayIndex];
    if (v.IsNull()) {
      // At index 7 of 10 elements, a run of 4 exceeds the 3 left and fails.
      if (nulls > a.length - index) Fail("null run past the end of the array", at);
      top.next += nulls;
      return;
    }
    top.next++;
    // Nulls are not stored, so each item carries its own index. Items are chained because nested
    // arrays share the list: if an outer element at position 0 is an array of two objects, those
    // take 1 and 2, and the next outer element is at 3, linked from 0.
    Item item;
    item.index = static_cast<std::int32_t>(index);
    item.next = Message::kNone;
    item.value = v;
    auto at32 = static_cast<std::uint32_t>(msg_.items_.size());
    msg_.items_.push_back(item);
    if (a.lastItem == Message::kNone)
      a.firstItem = at32;
    else
      msg_.items_[a.lastItem].next = at32;
    a.lastItem = at32;
    a.itemCount++;
  }

  // Every reference must name an object the message defines somewhere.
  void CheckReferences() {
    // Members and items are checked in storage order, but the offset reported is that of the first
    // reference met in the stream.
    if (firstReference_ == 0) return;
    auto check = [&](const Value& v) {
      if (v.IsReference() && !msg_.objectIndex_.Get(v.id))
        Fail("reference to undefined object id " + std::to_string(v.id), firstReference_ - 1);
    };
    for (const Value& v : msg_.members_) check(v);
    for (const Item& item : msg_.items_) check(item.value);
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  // Owns the bytes that data_ looks at. Run moves it out, so a parser serves for one message.
  Message msg_;
  std::vector<Frame> stack_;
  // Members of the class objects on the stack, read but not yet stored: an object's members
  // are kept together, and objects written inside it end first.
  StagedValues staged_;
  std::uint64_t pendingMembers_ = 0;
  std::size_t firstReference_ = 0;  // 1 + offset of the first reference met, 0 for none
};

std::optional<bool> Value::AsBool() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;
}

// The stored type must match exactly: an Int16 gives no value here, even though its number would
// fit.
std::optional<std::int32_t> Value::AsInt32() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Takes the slot from the upper half of the product. The mask replaces a modulo and works only
// while the table length is a power of two, which Insert keeps by starting at 16 and doubling.
std::size_t Message::IdTable::Home(std::int32_t id) const {
  std::uint64_t h = static_cast<std::uint32_t>(id) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
}

bool Message::IdTable::Insert(std::int32_t id, std::uint32_t value) {
  // Grows before the table is more than three quarters full: with 16 slots the 13th id gives 52 >
  // 48 and doubles it to 32. Free slots therefore remain, and the probing in Insert and Get comes
  // to an end. An empty table gets its first slots here too.
  if ((used_ + 1) * 4 > slots_.size() * 3) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{0, kEmpty});
    used_ = 0;
    for (const Slot& s : old)
      if (s.value != kEmpty) Insert(s.id, s.value);
  }
  for (std::size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].value == kEmpty) {
      slots_[i] = Slot{id, value};
      ++used_;
      return true;
    }
    if (slots_[i].id == id) return false;
  }
}

std::optional<std::uint32_t> Message::IdTable::Get(std::int32_t id) const {
  // With no slots the mask in Home would wrap around and index past the table.
  if (slots_.empty()) return std::nullopt;
  for (std::size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].value == kEmpty) return std::nullopt;
    if (slots_[i].id == id) return slots_[i].value;
  }
}

std::string_view Message::Text(std::uint32_t at, std::uint32_t length) const {
  return std::string_view(reinterpret_cast<const char*>(source_.data()) + at, length);
}

const Object* Message::Find(std::int32_t id) const {
  auto index = objectIndex_.Get(id);
  return index ? &objects_[*index] : nullptr;
}

const ClassInfo* Message::ClassOf(const Object& object) const {
  if (object.kind != Object::Kind::Class) return nullptr;
  return &classes_[object.a];
}

std::string_view Message::MemberName(const ClassInfo& info, std::size_t i) const {
  if (i >= info.memberCount) return {};
  // The prefix was checked when the message was read.
  std::size_t at = memberDescriptions_[info.firstMember + i].name;
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t b = source_[at++];
    length |= std::uint32_t{b & 0x7Fu} << shift;
    if (!(b & 0x80)) break;
  }
  return Text(static_cast<std::uint32_t>(at), length);
}

// Compares names one by one, and with duplicate names the first wins. A null pointer means that
// the object is no class or lacks the member; a member that is present but null gives a pointer to
// a null value.
const Value* Message::Member(const Object& object, std::string_view name) const {
  const ClassInfo* info = ClassOf(object);
  if (!info) return nullptr;
  for (std::size_t i = 0; i < info->memberCount; ++i)
    if (MemberName(*info, i) == name) return &members_[object.b + i];
  return nullptr;
}

const Object* Message::Deref(const Value& value) const {
  return value.IsReference() ? Find(value.id) : nullptr;
}

std::optional<std::string_view> Message::StringOf(const Value& value) const {
  const Object* o = Deref(value);
  if (!o || o->kind != Object::Kind::String) return std::nullopt;
  return Text(o->a, o->b);
}

// Counts nulls, while ItemCount does not: an array of null, a string and null has length 3 and one
// item. A primitive array has a length and no items.
std::int64_t Message::Length(const Object& array) const {
  return array.kind == Object::Kind::Array ? arrays_[array.a].length : 0;
}

MemberType Message::ElementType(const Object& array) const {
  return array.kind == Object::Kind::Array ? arrays_[array.a].elementType : MemberType{};
}

std::size_t Message::ItemCount(const Object& array) const {
  return array.kind == Object::Kind::Array ? arrays_[array.a].itemCount : 0;
}

Message::ItemRange Message::Items(const Object& array) const {
  // Any other kind of object starts at kNone, which is also the end, so the range is empty.
  std::uint32_t first = array.kind == Object::Kind::Array ? arrays_[array.a].firstItem : kNone;
  return {ItemIterator(&items_, first), ItemIterator(&items_, kNone)};
}

DecodeResult Decode(std::span<const std::uint8_t> bytes) {
  DecodeResult result;
  try {
    result.message = Parser(bytes).Run();
  } catch (const DecodeError& e) {
    result.error = e.what;
    result.offset = e.offset;
  } catch (const std::bad_alloc&) {
    // No position in the input belongs to this failure, so the offset is not set.
    result.error = "out of memory";
  }
  return result;
}

}  // namespace engine::nrbf
