#pragma once
// The player's settings as saved in "settings.dat", and their encoding in the .NET Remoting
// Binary Format that the platform's BinaryFormatter reads and writes for the same class.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {
class Message;
}

namespace game {

class GameDataSettings {
 public:
  // All on: what a fresh installation plays with.
  GameDataSettings() = default;
  GameDataSettings(bool music, bool soundEffects, bool vibration, bool displayAds)
      : Music(music), SoundEffects(soundEffects), Vibration(vibration), DisplayAds(displayAds) {}

  bool Music = true;
  bool SoundEffects = true;
  bool Vibration = true;
  bool DisplayAds = true;

  bool operator==(const GameDataSettings&) const = default;
};

inline constexpr std::string_view kGameDataSettingsClass = "Assets.Scripts.Models.GameDataSettings";

std::vector<std::uint8_t> EncodeGameDataSettings(const GameDataSettings& settings);
std::optional<GameDataSettings> DecodeGameDataSettings(std::span<const std::uint8_t> bytes,
                                                       std::string* error = nullptr);
std::optional<GameDataSettings> GameDataSettingsFromMessage(const engine::nrbf::Message& message,
                                                            std::string* error = nullptr);

}  // namespace game
