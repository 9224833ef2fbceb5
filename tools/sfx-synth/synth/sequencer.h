// A small pattern sequencer: songs are written as note text, chord symbols and
// drum step strings, then rendered into a seamlessly loopable stereo buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "synth/dsp.h"

namespace sfx::music {

// Everything a voice needs to render one note.
struct NoteContext {
  double hz;
  double hold;  // seconds between note on and note off
  double vel;   // 0..1
  double beat;  // seconds per beat, for tempo-aware decays
  std::uint64_t seed;
};

// Renders one note, including its release, starting at sample 0.
using Voice = std::vector<float> (*)(const NoteContext&);

struct NoteEvent {
  double beat;  // start, in beats from the loop start
  double beats; // length in beats
  double midi;
  double vel;
};

struct Chord {
  double beat, beats;
  int root;               // pitch class, 0 = C
  std::vector<int> tones; // semitones above the root, ascending, root first
};

struct Part {
  std::string name;
  Voice voice;
  std::vector<NoteEvent> notes;
  double gain = 1.0;
  double pan = 0.0;    // -1 left .. 1 right
  double reverb = 0.0; // send level
  double echo = 0.0;   // send level
};

struct Song {
  std::string name;
  double bpm = 120.0;
  int bars = 16;
  double swing = 0.5; // where the off-beat eighth falls inside the beat; 0.5 is straight
  std::vector<Chord> chords;
  std::vector<Part> parts;
  double roomSize = 0.6, roomDamp = 0.5, roomReturn = 1.0;
  double echoBeats = 0.75, echoFeedback = 0.35;

  double beats() const { return bars * 4.0; }
};

// "E5:0.5 G5 C6:1 r:0.5": note or rest, optional length in beats that sticks
// until the next length is given. Throws std::invalid_argument on bad text.
std::vector<NoteEvent> melody(std::string_view text, double vel = 0.8, double startBeat = 0.0);
double lengthInBeats(const std::vector<NoteEvent>& notes);

// "C | G | Am F": one bar per '|' group; chords in a bar share it evenly.
std::vector<Chord> progression(std::string_view text);
int pitchClassOf(std::string_view name);

// Per-bar bass figure of chord degrees, e.g. "1:1 r:0.5 5:0.5 8:1 5:1"
// (1 3 5 7 = chord tones, 8 = root an octave up, a leading '-' drops an octave).
// Roots are placed in [lowMidi, lowMidi + 12).
std::vector<NoteEvent> bassLine(const std::vector<Chord>& chords, std::string_view barFigure,
                                int lowMidi, double vel = 0.8);

// Broken chords on a fixed grid; `order` indexes the close voicing above lowMidi
// (and its octave), cycling through the whole song.
std::vector<NoteEvent> arpeggio(const std::vector<Chord>& chords, double stepBeats,
                                std::string_view order, int lowMidi, double gate, double vel);

// Block chords on a step grid: every 'x' (or softer 'o') in `steps` strikes the
// chord sounding at that moment. The pattern repeats for the whole song.
std::vector<NoteEvent> chordHits(const std::vector<Chord>& chords, std::string_view steps,
                                 double stepBeats, double lengthBeats, int lowMidi, double vel);

// Sustained chords, one note per chord tone for the chord's whole length.
std::vector<NoteEvent> chordPads(const std::vector<Chord>& chords, int lowMidi, double vel);

// Copies of notes moved in time and pitch.
std::vector<NoteEvent> shifted(std::vector<NoteEvent> notes, double beats, double semitones);

// Drum steps: 'X' accent, 'x' normal, 'o' ghost, '.' rest; spaces and '|' ignored.
// The pattern repeats until `totalBeats`.
std::vector<NoteEvent> drumSteps(std::string_view steps, double totalBeats, double stepBeats = 0.25,
                                 double vel = 0.8);

// Renders the song as one loop: note tails and echo/reverb tails that run past
// the loop end are folded back into its start, so looping it is seamless.
Stereo renderLoop(const Song& song);

} // namespace sfx::music
