// libFuzzer entry for the saved-file decoder: any input must decode or fail cleanly, and
// whatever decodes into progress or settings must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/storage/nrbf_reader.h"
#include "game/Models/GameData.h"
#include "game/Models/GameDataJson.h"
#include "game/Models/GameDataSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  auto decoded = engine::nrbf::Decode(bytes);
  if (!decoded.message) {
    if (decoded.error.empty()) __builtin_trap();
    return 0;
  }
  const auto& message = *decoded.message;
  if (message.endOffset > size) __builtin_trap();
  if (auto progress = game::GameDataFromMessage(message)) {
    auto again = game::DecodeGameData(game::EncodeGameData(*progress));
    if (!again || !(*again == *progress)) __builtin_trap();
    (void)game::ToJson(*progress);
  }
  if (auto settings = game::GameDataSettingsFromMessage(message)) {
    auto again = game::DecodeGameDataSettings(game::EncodeGameDataSettings(*settings));
    if (!again || !(*again == *settings)) __builtin_trap();
  }
  return 0;
}
