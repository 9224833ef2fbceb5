#pragma once
#include <string_view>

namespace game {

// The game's one way to the debug log. Lines are diagnostics, never shown to the player.
class LoggerHelper {
 public:
  static void Log(std::string_view message);
};

}  // namespace game
