#pragma once

namespace game {

// The state of a mini-game and of some actors.
enum class NPCState { Idle = 0, Running = 1, Finished = 2 };

}  // namespace game
