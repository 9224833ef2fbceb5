#pragma once

namespace game {

// Which way some actors face or move.
enum class DirectionMovement : int { Left = 0, Right = 1, Center = 2 };

}  // namespace game
