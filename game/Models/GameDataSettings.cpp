/*
 * Turns the settings flags into the bytes of settings.dat and back. Encoding writes a header, the
 * library and one class record followed by the flag values; decoding parses the bytes into a
 * message, then looks the flags up by name in its root object. Both directions depend on the
 * kMembers table.
 */
#include "game/Models/GameDataSettings.h"

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "game/Models/GameData.h"

namespace game {
namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::PrimitiveType;

// Order matters: the encoder writes the values in this order and the decoder pairs entry i with
// its own list of fields, so a reordering must be made in all three places.
constexpr std::string_view kMembers[] = {"Music", "SoundEffects", "Vibration", "DisplayAds"};

std::optional<GameDataSettings> Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeGameDataSettings(const GameDataSettings& s) {
  engine::nrbf::Writer w;
  w.Header(1);
  // The ids tie the records together: the class record is object 1, which the header names as
  // root, and it refers to library 2.
  w.Library(2, kSavedClassesLibrary);
  engine::nrbf::MemberDef members[4];
  for (int i = 0; i < 4; ++i) members[i] = {kMembers[i], BinaryType::Primitive, PrimitiveType::Boolean};
  w.ClassWithMembersAndTypes(1, kGameDataSettingsClass, members, 2);
  w.Bool(s.Music);
  w.Bool(s.SoundEffects);
  w.Bool(s.Vibration);
  w.Bool(s.DisplayAds);
  w.MessageEnd();
  return w.Take();
}

std::optional<GameDataSettings> GameDataSettingsFromMessage(const engine::nrbf::Message& m,
                                                            std::string* error) {
  const auto* root = m.Root();
  const auto* info = root ? m.ClassOf(*root) : nullptr;
  if (!info) return Fail(error, "the root object is not a class");
  if (info->name != kGameDataSettingsClass)
    return Fail(error, "the root object is a " + std::string(info->name) + ", not a GameDataSettings");
  GameDataSettings s;
  bool* fields[] = {&s.Music, &s.SoundEffects, &s.Vibration, &s.DisplayAds};
  for (int i = 0; i < 4; ++i) {
    // A member the file lacks keeps its default (on).
    const auto* v = m.Member(*root, kMembers[i]);
    if (!v) continue;
    auto b = v->AsBool();
    // Unlike a missing member, one of the wrong type rejects the whole file.
    if (!b) return Fail(error, std::string(kMembers[i]) + " is not a bool");
    *fields[i] = *b;
  }
  return s;
}

std::optional<GameDataSettings> DecodeGameDataSettings(std::span<const std::uint8_t> bytes,
                                                       std::string* error) {
  auto decoded = engine::nrbf::Decode(bytes);
  if (!decoded.message)
    return Fail(error, decoded.error + " at byte " + std::to_string(decoded.offset));
  return GameDataSettingsFromMessage(*decoded.message, error);
}

}  // namespace game
