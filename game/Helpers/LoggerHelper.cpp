/*
 * Hands each message to the engine's log without changing it.
 */
#include "game/Helpers/LoggerHelper.h"

#include "engine/core/log.h"

namespace game {

void LoggerHelper::Log(std::string_view message) { engine::Log(message); }

}  // namespace game
