// The decoder on hand-made messages: what it must reject cleanly, and the shapes of input
// (huge declared lengths, deep nesting, trailing bytes) that must neither cost memory nor
// recurse.
#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "game/Models/GameData.h"
#include "game/Models/GameDataSettings.h"

namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::Decode;
using engine::nrbf::MemberDef;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Writer;
using Bytes = std::vector<std::uint8_t>;

// The body writes only the records between the header and MessageEnd. Unless a case passes another
// root id, it has to define object 1, because the header names that object as the root.
Bytes Message(const std::function<void(Writer&)>& body, std::int32_t rootId = 1) {
  Writer w;
  w.Header(rootId);
  body(w);
  w.MessageEnd();
  return w.Take();
}

// A root object of class "C" from library 2 with one member of the given type.
void RootWith(Writer& w, MemberDef member) {
  // The library record comes first because the class record refers to it by id 2. The member's
  // value is not written here, so the caller's next record is taken as that value.
  w.Library(2, "Lib");
  w.ClassWithMembersAndTypes(1, "C", std::span(&member, 1), 2);
}

// An Object member takes a full record as its value, so a case can put a string, a reference or a
// null run in its place.
const MemberDef kObjectMember{"m", BinaryType::Object};

// The error field is a fragment searched for in the decoder's message, not the whole text.
struct BadCase {
  const char* name;
  Bytes bytes;
  const char* error;
};

TEST(NrbfReader, RejectsMalformedMessagesCleanly) {
  Bytes valid = game::EncodeGameDataSettings({});
  // MessageEnd is a single byte, so dropping the last byte leaves every other record whole.
  Bytes noEnd(valid.begin(), valid.end() - 1);
  Bytes notHeader = valid;
  notHeader[0] = 0x11;
  Bytes version2 = valid;
  // The header is a record type byte, then the root id and header id of four bytes each. The low
  // byte of the major version is therefore at 1 + 4 + 4 = 9.
  version2[9] = 2;
  const BadCase cases[] = {
      {"empty input", {}, "unexpected end"},
      {"no header", notHeader, "not a serialization header"},
      {"format version 2.0", version2, "unsupported format version"},
      {"no MessageEnd", noEnd, "unexpected end"},
      {"string longer than the file",
       Message([](Writer& w) {
         w.U8(6);
         w.Int32(1);
         // Each prefix byte carries seven bits, lowest first: four times 0x7F fills 28 bits and 7
         // << 28 adds the rest, giving 0x7FFFFFFF. Only the MessageEnd byte follows.
         for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x07}) w.U8(b);
       }),
       "string longer than the data left"},
      {"length prefix of six bytes",
       Message([](Writer& w) {
         w.U8(6);
         w.Int32(1);
         // Every 0x80 says that another byte follows while adding nothing to the value. Five bytes
         // already cover 32 bits, so the reader has to give up on the prefix itself, not on the
         // length it yields.
         for (int i = 0; i < 6; ++i) w.U8(0x80);
       }),
       "string length"},
      {"ill-formed UTF-8", Message([](Writer& w) { w.String(1, "\xC0\xAF"); }),
       "not valid UTF-8"},
      {"reference to an undefined object",
       Message([](Writer& w) {
         RootWith(w, kObjectMember);
         // The format lets a reference come before its object, so an unknown id is only certain to
         // be wrong once the whole message has been read.
         w.Reference(99);
       }),
       "undefined object id 99"},
      {"object id defined twice",
       Message([](Writer& w) {
         RootWith(w, kObjectMember);
         // The string is a valid value for the member; only its id clashes with the root's.
         w.String(1, "again");
       }),
       "defined twice"},
      {"object id 0", Message([](Writer& w) { w.String(0, "x"); }, 0), "object id 0"},
      {"root never defined", Message([](Writer& w) { w.String(1, "x"); }, 5),
       "root object id 5"},
      {"ClassWithId naming no class",
       Message([](Writer& w) {
         // Id 3 exists but belongs to a string, so finding the id is not enough: it has to name an
         // object that carries a class layout.
         w.String(3, "x");
         w.ClassWithId(1, 3);
       }),
       "names no earlier class"},
      {"undefined library",
       Message([](Writer& w) { w.ClassWithMembersAndTypes(1, "C", {}, 7); }),
       "undefined library id 7"},
      {"null run outside an array",
       Message([](Writer& w) {
         RootWith(w, kObjectMember);
         // One null is a valid member value, as the nested objects test below shows. It is the
         // count of 3 that has no meaning for a single member.
         w.Nulls(3);
       }),
       "null run outside an array"},
      {"null run past the end of an array",
       Message([](Writer& w) {
         w.ArraySingleString(1, 2);
         w.Nulls(3);
       }),
       "past the end"},
      {"MessageEnd inside an array",
       Message([](Writer& w) { w.ArraySingleString(1, 1); }), "unexpected record type 11"},
      {"invalid primitive type",
       Message([](Writer& w) {
         RootWith(w, {"m", BinaryType::Primitive, static_cast<PrimitiveType>(4)});
       }),
       "invalid primitive type"},
      {"primitive array longer than the file",
       Message([](Writer& w) {
         w.U8(15);
         w.Int32(1);
         // This many Int32 elements would need almost 8 GiB, so the length has to be checked
         // against the bytes left before anything is allocated.
         w.Int32(0x7FFFFFFF);
         w.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
       }),
       "array longer than the data left"},
      {"member count larger than the file",
       Message([](Writer& w) {
         w.U8(4);
         w.Int32(1);
         w.LengthPrefixed("C");
         // Each member name takes at least its one-byte length prefix, so a count above the bytes
         // left can be refused before reserving room for it.
         w.Int32(0x7FFFFFFF);
       }),
       "member count"},
      {"rectangular array of 2^32 cells",
       Message([](Writer& w) {
         w.U8(7);
         w.Int32(1);
         w.U8(2);  // rectangular
         w.Int32(2);
         // The product 0x10000 * 0x10000 wraps to 0 in 32 bits, which would pass for an empty
         // array. Each dimension is acceptable by itself.
         w.Int32(0x10000);
         w.Int32(0x10000);
         w.U8(static_cast<std::uint8_t>(BinaryType::String));
       }),
       "array too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Decode(c.bytes);
    EXPECT_FALSE(r.message.has_value());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(NrbfReader, HugeArrayOfNullsCostsNothing) {
  // 2^31 - 1 declared entries, all in one null run: a few bytes in, a few bytes kept.
  Bytes bytes = Message([](Writer& w) {
    w.ArraySingleString(1, 0x7FFFFFFF);
    w.Nulls(0x7FFFFFFF);
  });
  auto r = Decode(bytes);
  ASSERT_TRUE(r.message) << r.error;
  // Length is the declared size, while ItemCount leaves out null slots.
  EXPECT_EQ(r.message->Length(*r.message->Root()), 0x7FFFFFFF);
  EXPECT_EQ(r.message->ItemCount(*r.message->Root()), 0u);

  // The same as the capacity of the progress list, which then saves back just as small.
  game::GameData data(game::StringList({"1"}, 0x7FFFFFFF, 1));
  Bytes save = game::EncodeGameData(data);
  // One value and 0x7FFFFFFE spare slots fit in under 1000 bytes only if the spare slots are not
  // written one by one.
  EXPECT_LT(save.size(), 1000u);
  auto back = game::DecodeGameData(save);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, data);
}

TEST(NrbfReader, DeepNestingNeedsNoRecursion) {
  // Each array holds the next one inline; a recursive parser would run out of stack.
  constexpr int kDepth = 300000;
  Bytes bytes = Message([](Writer& w) {
    for (int i = 1; i < kDepth; ++i) w.ArraySingleObject(i, 1);
    // The empty innermost array completes its parent's only slot, and so on outwards, so all open
    // levels close at this one record.
    w.ArraySingleObject(kDepth, 0);
  });
  auto r = Decode(bytes);
  ASSERT_TRUE(r.message) << r.error;
  EXPECT_EQ(r.message->ObjectCount(), static_cast<std::size_t>(kDepth));
}

// Objects written inline inside others: each keeps its own members, in order, whatever is
// nested in between.
TEST(NrbfReader, NestedObjectsKeepTheirOwnMembers) {
  const MemberDef members[] = {{"a", BinaryType::Object},
                               {"b", BinaryType::Primitive, PrimitiveType::Int32},
                               {"c", BinaryType::Object}};
  Bytes bytes = Message([&](Writer& w) {
    w.Library(2, "Lib");
    w.ClassWithMembersAndTypes(1, "C", members, 2);
    // ClassWithId reuses the layout of object 1, so only the values follow. Members a and c are
    // full records, while b is a bare four-byte integer.
    w.ClassWithId(3, 1);  // 1.a
    w.String(4, "deep");  //   3.a
    w.Int32(2);           //   3.b
    w.Nulls(1);           //   3.c
    w.Int32(1);           // 1.b
    w.ArraySingleObject(5, 3);  // 1.c
    w.ClassWithId(6, 1);        //   [0]
    w.Nulls(1);                 //     6.a
    w.Int32(3);                 //     6.b
    // Object 4 was defined inside object 3, yet it can be referenced from here because ids span
    // the whole message.
    w.Reference(4);             //     6.c
    w.Nulls(1);                 //   [1]
    w.Reference(3);             //   [2]
  });
  auto r = Decode(bytes);
  ASSERT_TRUE(r.message) << r.error;
  const auto& m = *r.message;
  // Both lookups are dereferenced unchecked, so pass only ids and member names written above.
  auto member = [&](std::int32_t id, const char* name) { return *m.Member(*m.Find(id), name); };
  EXPECT_EQ(member(1, "a").id, 3);
  EXPECT_EQ(member(1, "b").AsInt32(), 1);
  EXPECT_EQ(member(1, "c").id, 5);
  EXPECT_EQ(m.StringOf(member(3, "a")), "deep");
  EXPECT_EQ(member(3, "b").AsInt32(), 2);
  EXPECT_TRUE(member(3, "c").IsNull());
  EXPECT_TRUE(member(6, "a").IsNull());
  EXPECT_EQ(member(6, "b").AsInt32(), 3);
  EXPECT_EQ(m.StringOf(member(6, "c")), "deep");
  const auto* array = m.Find(5);
  EXPECT_EQ(m.Length(*array), 3);
  std::vector<std::pair<std::int32_t, std::int32_t>> items;
  for (const auto& item : m.Items(*array)) items.emplace_back(item.index, item.value.id);
  // Slot 1 is null and yields no item, but the others keep their real indexes. The reference in
  // slot 2 shows the id of its target, 3.
  EXPECT_EQ(items, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 6}, {2, 3}}));
  // The objects are 1, 3, 4, 5 and 6. Library 2 and the references do not count.
  EXPECT_EQ(m.ObjectCount(), 5u);
}

TEST(NrbfReader, StopsAtMessageEnd) {
  Bytes bytes = game::EncodeGameDataSettings({false, true, false, true});
  std::size_t length = bytes.size();
  // The tail contains 0x0B, the MessageEnd record type, so a reader that searched for the last
  // such byte would report the wrong end.
  bytes.insert(bytes.end(), {0xDE, 0xAD, 0x00, 0x0B, 0x11});
  auto r = Decode(bytes);
  ASSERT_TRUE(r.message) << r.error;
  EXPECT_EQ(r.message->endOffset, length);
}

// Forms the game never writes but a reader of the format meets: members without type
// information (each value then a full record), members it does not know, members missing.
TEST(NrbfReader, SettingsInOtherShapes) {
  struct Case {
    const char* name;
    Bytes bytes;
    // An empty value means that decoding has to fail.
    std::optional<game::GameDataSettings> expected;
  };
  auto untyped = Message([](Writer& w) {
    w.Library(2, "Lib");
    w.U8(3);  // ClassWithMembers
    w.Int32(1);
    w.LengthPrefixed(game::kGameDataSettingsClass);
    w.Int32(2);
    // Vibration is declared before Music, unlike the constructor's order, so the values have to be
    // matched by name.
    w.LengthPrefixed("Vibration");
    w.LengthPrefixed("Music");
    w.Int32(2);
    for (bool v : {false, true}) {
      w.U8(8);  // MemberPrimitiveTyped
      w.U8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
      w.Bool(v);
    }
  });
  auto typed = [](std::vector<MemberDef> members, const std::function<void(Writer&)>& values) {
    return Message([&](Writer& w) {
      // This library name differs from the one in the untyped case and both decode, so the class
      // is recognised without regard to its library.
      w.Library(2, "Other, Version=1.2.3.4");
      w.ClassWithMembersAndTypes(1, game::kGameDataSettingsClass, members, 2);
      values(w);
    });
  };
  const MemberDef music{"Music", BinaryType::Primitive, PrimitiveType::Boolean};
  const MemberDef extra{"Volume", BinaryType::Primitive, PrimitiveType::Int32};
  const MemberDef effectsAsInt{"SoundEffects", BinaryType::Primitive, PrimitiveType::Int32};
  const Case cases[] = {
      {"untyped members", untyped, game::GameDataSettings(true, true, false, true)},
      {"unknown member skipped, missing ones on",
       typed({extra, music},
             [](Writer& w) {
               // The four bytes of the unknown member still have to be consumed, or Music would be
               // read from the middle of them.
               w.Int32(7);
               w.Bool(false);
             }),
       game::GameDataSettings(false, true, true, true)},
      {"known member of the wrong type", typed({effectsAsInt}, [](Writer& w) { w.Int32(0); }),
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto s = game::DecodeGameDataSettings(c.bytes, &error);
    EXPECT_EQ(s, c.expected) << error;
  }
}

}  // namespace
