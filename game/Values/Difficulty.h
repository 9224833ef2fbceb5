#pragma once
#include <string>

namespace game {

// How hard a variant of a mini-game is; the world run picks among them by its progress.
enum class Difficulty : int { Tutorial = 0, Easy = 1, Medium = 2, Hard = 3, Special = 4 };

// "Easy", "Hard"...; the bare number for a value outside the five, as the log shows it.
std::string ToString(Difficulty difficulty);

}  // namespace game
