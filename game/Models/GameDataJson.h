#pragma once
// A saved file's content as one line of JSON, for save-tool and for comparing our reading of
// a file with the platform's.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/Models/GameData.h"
#include "game/Models/GameDataSettings.h"

namespace game {

std::string ToJson(const GameData& data);
std::string ToJson(const GameDataSettings& settings);
// Decodes either kind of saved file (by the class of its root) into JSON; nullopt and `error`
// when it is neither.
std::optional<std::string> SavedFileToJson(std::span<const std::uint8_t> bytes,
                                           std::string* error = nullptr);

}  // namespace game
