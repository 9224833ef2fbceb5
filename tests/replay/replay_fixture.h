#pragma once
// Pieces the replay tests share: recording a scene with scripted input, replaying a recording
// and collecting the hashes it leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/replay/replay_player.h"
#include "game/Levels/BaseLevelController.h"
#include "game/ReplayGame.h"

namespace replaytest {

// Plays `replay` headless with the game's set-up (or `setup`), hashing after every frame; the
// first divergence from the stored hashes, if any, and every hash of the replay.
struct Played {
  std::optional<engine::ReplayDivergence> divergence;
  std::vector<uint64_t> hashes;  // index 0: the start
};

inline Played Play(const engine::Replay& replay, engine::ReplayPlayer::Setup setup = game::ReplaySetup()) {
  Played out;
  engine::ReplayPlayer player(replay, setup);
  game::BaseLevelController::ForceVariant("");
  auto hash = [&] { out.hashes.push_back(engine::ComputeStateHash(player.App().engine()).combined); };
  hash();
  if (auto d = player.Check()) out.divergence = d;
  while (player.Step()) {
    hash();
    if (!out.divergence)
      if (auto d = player.Check()) out.divergence = d;
  }
  return out;
}

// Played twice, both times with every stored hash matched and the same hashes.
inline void ExpectReplaysTwice(const engine::Replay& replay, const std::string& what) {
  ASSERT_FALSE(replay.frames.empty()) << what;
  ASSERT_EQ(replay.hashes.size(), replay.frames.size()) << what << ": a hash after every frame";
  Played first = Play(replay);
  Played second = Play(replay);
  EXPECT_FALSE(first.divergence) << what << ": " << first.divergence->Describe();
  EXPECT_FALSE(second.divergence) << what << ": " << second.divergence->Describe();
  EXPECT_EQ(first.hashes, second.hashes) << what;
}

}  // namespace replaytest
