// Voices for the music: toy-like mallets, soft chiptune waves and light drums.
#pragma once

#include "synth/sequencer.h"

namespace sfx::music::voices {

// Pitched
std::vector<float> marimba(const NoteContext& n);
std::vector<float> glockenspiel(const NoteContext& n);
std::vector<float> toyPiano(const NoteContext& n);
// Vibrato here, in sawLead and in ocarina sets in only after 0.18 to 0.3 s, so shorter notes keep
// a plain pitch.
std::vector<float> squareLead(const NoteContext& n);
std::vector<float> sawLead(const NoteContext& n);
std::vector<float> pulseArp(const NoteContext& n);
std::vector<float> clav(const NoteContext& n);
std::vector<float> ocarina(const NoteContext& n);
// Slow to speak, with a quarter-second attack, so it suits sustained chords better than short
// notes.
std::vector<float> warmPad(const NoteContext& n);
std::vector<float> roundBass(const NoteContext& n);
std::vector<float> triangleBass(const NoteContext& n);
// Holds beyond 0.6 s do not lengthen the note.
std::vector<float> pizzBass(const NoteContext& n);
std::vector<float> pulseBass(const NoteContext& n);

// Drums (pitch is ignored)
std::vector<float> kick(const NoteContext& n);
// The drums ignore the hold time too: each has a fixed length, from 0.08 s for closedHat and rim
// to 1.6 s for crash.
std::vector<float> softKick(const NoteContext& n);
std::vector<float> snare(const NoteContext& n);
std::vector<float> clap(const NoteContext& n);
std::vector<float> closedHat(const NoteContext& n);
std::vector<float> openHat(const NoteContext& n);
std::vector<float> shaker(const NoteContext& n);
std::vector<float> rim(const NoteContext& n);
std::vector<float> crash(const NoteContext& n);

} // namespace sfx::music::voices
