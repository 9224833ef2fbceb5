// The game's music, written as patterns for the sequencer.
#pragma once

#include "synth/sequencer.h"

namespace sfx::music {

Song menuTheme();   // MusicIntro: menus and the story hub
Song bouncyRun();   // MusicGame1
Song sneakyPuzzle(); // MusicGame2
Song rocketDash();  // MusicGame3
Song homecoming();  // MusicEnding: the ending after the final boss

} // namespace sfx::music
