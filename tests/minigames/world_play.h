#pragma once
// Playing whole worlds through the real game in a test: the hub's buttons tapped as a finger
// would, a help scene read, and a running world played by each mini-game's winning player.
#include <string>
#include <vector>

#include "engine/platform/app.h"
#include "game/CutScenes/Story.h"

namespace worlds {

game::Story* Hub();

// Waits for the hub, then taps the button of `world`.
void TapWorldButton(engine::HeadlessApp& app, const std::string& world);

// A help scene: waits until it takes a touch, touches, and is back in the hub.
void ReadHelp(engine::HeadlessApp& app, const std::string& scene);

struct WorldPlayed {
  std::vector<std::string> games;  // in the order played
  std::vector<bool> won;           // each mini-game's result
  std::string end;                 // "Story", or what went wrong
};

// Plays the running world with each mini-game's winning player until the hub comes back.
WorldPlayed PlayWorld(engine::HeadlessApp& app);

}  // namespace worlds
