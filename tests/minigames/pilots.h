#pragma once
// Players that set out to win: each reads the live scene of its mini-game every frame and gives
// the app the touches, keys or tilt a person would. Tests that play whole worlds through the
// real game use them, so a world is completed the way a player completes it.
//
// A mini-game adds its own in levelNN_pilot.cpp:
//   const pilots::Registration kWinner("Level29", [] { return pilots::Pilot(...); });
#include <functional>
#include <string>

#include "engine/platform/app.h"

namespace pilots {

// One frame of play, called before each step while the mini-game runs; a new one for each game
// played (it may keep state between frames). It finds its scene objects itself.
using Pilot = std::function<void(engine::HeadlessApp&)>;
using MakePilot = std::function<Pilot()>;

// The winning player of `scene` ("Level29"), or an empty function when there is none.
Pilot WinnerFor(const std::string& scene);

struct Registration {
  Registration(const std::string& scene, MakePilot make);
};

}  // namespace pilots
