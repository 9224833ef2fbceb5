#pragma once
// The game's side of replays: setting the game up again as the recording app did (its
// services, SetUpGame, the launch options), and scene-runner's --replay command.
#include <optional>

#include "engine/platform/command_line.h"
#include "engine/replay/replay_player.h"

namespace game {

// Audio on the silent driver, the game, then the replay's launch options.
engine::ReplayPlayer::Setup ReplaySetup();
// Plays `replay` to its end (or `until`), checking every stored hash.
std::optional<engine::ReplayDivergence> VerifyReplay(const engine::Replay& replay, long until = -1);
// scene-runner --replay FILE [--verify] [--screenshot-at FRAME FILE.png] [--until FRAME]. Returns
// the exit status: 0, 1 when --verify finds a difference, 2 when the file cannot be played,
// 4 when a picture cannot be written.
int RunReplayCommand(const engine::CommandLine& options);

}  // namespace game
