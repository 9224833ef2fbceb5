/*
 * Renders saved progress or settings as one line of JSON with a "type" field naming which of the
 * two it is. SavedFileToJson decodes raw bytes, picks the kind by the root's class name and passes
 * the resulting object to the matching ToJson. Texts go through Quote, so keys and world names
 * cannot break the syntax.
 */
#include "game/Models/GameDataJson.h"

#include <cstdio>

#include "engine/storage/nrbf_reader.h"

namespace game {
namespace {

void Quote(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    // Quotes, backslashes and control characters are escaped; other bytes pass unchanged, so UTF-8
    // text stays as it is. The unsigned cast below keeps bytes from 0x80 up from counting as
    // negative and being escaped.
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

const char* Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string ToJson(const GameData& data) {
  std::string out = "{\"type\":\"GameData\",\"Records\":";
  if (!data.Records) {
    out += "null";
  } else {
    // A dictionary without entries gives {}, distinct from the null of a missing one.
    out += '{';
    bool first = true;
    for (const auto& [key, value] : *data.Records) {
      if (!first) out += ',';
      first = false;
      Quote(out, key);
      out += ':' + std::to_string(value);
    }
    out += '}';
  }
  out += ",\"CompletedWorlds\":[";
  for (std::size_t i = 0; i < data.CompletedWorlds.Count(); ++i) {
    if (i) out += ',';
    Quote(out, data.CompletedWorlds[i]);
  }
  out += "],\"LastSuccessfulWorld\":";
  if (data.LastSuccessfulWorld) {
    Quote(out, *data.LastSuccessfulWorld);
  } else {
    out += "null";
  }
  out += '}';
  return out;
}

std::string ToJson(const GameDataSettings& s) {
  return std::string("{\"type\":\"GameDataSettings\",\"Music\":") + Bool(s.Music) +
         ",\"SoundEffects\":" + Bool(s.SoundEffects) + ",\"Vibration\":" + Bool(s.Vibration) +
         ",\"DisplayAds\":" + Bool(s.DisplayAds) + "}";
}

std::optional<std::string> SavedFileToJson(std::span<const std::uint8_t> bytes,
                                           std::string* error) {
  auto decoded = engine::nrbf::Decode(bytes);
  if (!decoded.message) {
    if (error) *error = decoded.error + " at byte " + std::to_string(decoded.offset);
    return std::nullopt;
  }
  const auto& m = *decoded.message;
  const auto* info = m.Root() ? m.ClassOf(*m.Root()) : nullptr;
  if (info && info->name == kGameDataSettingsClass) {
    if (auto s = GameDataSettingsFromMessage(m, error)) return ToJson(*s);
    return std::nullopt;
  }
  // Any root other than the settings class comes here, so an unknown class is reported by
  // GameDataFromMessage.
  if (auto d = GameDataFromMessage(m, error)) return ToJson(*d);
  return std::nullopt;
}

}  // namespace game
