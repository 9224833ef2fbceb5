/*
 * Builds five songs, each as a Song value assembled from short text patterns. Every builder sets
 * the tempo and room first, then the chords, because the pads, bass, arpeggios and chord hits are
 * all generated from s.chords and would have nothing to follow if it were filled later. Melodies
 * come in two halves of 32 beats, a and b, which pass through phrase for a length check and are
 * joined into one lead. A melody of the wrong length throws std::logic_error when its song is
 * built.
 */
#include "synth/songs.h"

#include <cmath>
#include <stdexcept>

#include "synth/instruments.h"

namespace sfx::music {
namespace {

namespace v = voices;

// The braces fill Part by position, so the arguments must stay in the order of its fields. The
// last four are all doubles, so swapping gain and pan would still compile. Leaving out reverb and
// echo gives a part that sends nothing to either.
Part part(std::string name, Voice voice, std::vector<NoteEvent> notes, double gain, double pan,
          double reverb = 0.0, double echo = 0.0) {
  return {std::move(name), voice, std::move(notes), gain, pan, reverb, echo};
}

// A melody must fill exactly the bars it was written for.
std::vector<NoteEvent> phrase(std::string_view text, double beats, double vel, double startBeat = 0.0) {
  // The notes are placed at startBeat here, so they come back already in song time and need no
  // later shift.
  auto notes = melody(text, vel, startBeat);
  // The end of the last note is measured from beat zero, so the start is taken off: a second half
  // ending at 64 gives 64 - 32 = 32. The exact comparison of doubles works because lengths such as
  // 0.5 and 1.5 have no rounding error in binary; thirds of a beat could fail it.
  if (lengthInBeats(notes) - startBeat != beats)
    throw std::logic_error("phrase is not " + std::to_string(beats) + " beats: " + std::string(text));
  // Notes off the beat a touch softer, so the tune has a lilt instead of a flat stream.
  for (NoteEvent& n : notes)
    if (n.beat != std::floor(n.beat)) n.vel *= 0.85;
  // With vel 0.8, a note at beat 0.5 is now at 0.68, while one at beat 1 keeps 0.8.
  return notes;
}

// Appends b with its times unchanged, so b must already have been given its start beat or the two
// halves would sound together.
std::vector<NoteEvent> join(std::vector<NoteEvent> a, const std::vector<NoteEvent>& b) {
  // a is the function's own copy, so the caller's phrase stays as it was.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Zero or negative times gives an empty string.
std::string repeat(std::string_view s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// For sounds that come once or twice in a song, where a looping step pattern would not fit. Beats
// count from the start of the song, and all hits share one length, pitch and velocity.
std::vector<NoteEvent> hits(std::initializer_list<double> beats, double vel) {
  std::vector<NoteEvent> out;
  for (double b : beats) out.push_back({b, 1.0, 60.0, vel});
  return out;
}

} // namespace

// Friendly and unhurried: marimba tune over a warm pad, F major, swaying shaker.
Song menuTheme() {
  Song s;
  s.name = "MusicIntro";
  s.bpm = 104;
  s.bars = 16;
  s.swing = 0.56;
  s.roomSize = 0.72;
  s.roomReturn = 1.1;
  // One entry between bars per measure, 16 in all to match s.bars; Gm7 and C7 share the seventh.
  // The closing C7 pulls back to F when the song loops.
  s.chords = progression("F | Dm | Bb | C | F | Dm | Gm7 C7 | F | Bb | C | Am | Dm | Gm7 | C7 | F | C7");

  // A note without a length takes the one before it, so the first bar is 0.5 + 0.5 + 1 + 0.5 + 0.5
  // + 1 = 4 beats. Rests count too, and the eight bars must total 32.
  auto a = phrase("A4:0.5 C5 F5:1 E5:0.5 F5 G5:1 | A5:1.5 G5:0.5 F5:1 D5 | D5:0.5 F5 Bb5:1 A5:0.5 G5 F5:1 |"
                  " E5:0.5 F5 G5:2 r:1 | A4:0.5 C5 F5:1 E5:0.5 F5 A5:1 | C6:1.5 A5:0.5 F5:1 D5 |"
                  " Bb5:0.5 A5 G5:1 E5:0.5 F5 G5:1 | F5:3 r:1",
                  32, 0.8);
  // Starts at beat 32, after eight bars of four. It is kept apart from a because the glockenspiel
  // reuses it alone, with a time shift of zero.
  auto b = phrase("F5:0.5 Bb5 D6:1.5 C6:0.5 Bb5:1 | C6:1.5 Bb5:0.5 A5 G5 E5:1 | E5:0.5 A5 C6:1.5 Bb5:0.5 A5:1 |"
                  " D5:0.5 F5 A5:1 D6 C6 | Bb5:1.5 A5:0.5 G5:1 D5 | E5:0.5 G5 Bb5:1 A5:0.5 G5 E5:1 |"
                  " F5:0.5 E5 F5 G5 A5:2 | G5:1 E5 C5 r:1",
                  32, 0.8, 32);
  auto tune = join(a, b);

  s.parts.push_back(part("marimba", v::marimba, tune, 0.6, -0.15, 0.35));
  // The glockenspiel doubles the second half an octave up, to lift it.
  s.parts.push_back(part("glock", v::glockenspiel, shifted(b, 0.0, 12.0), 0.16, 0.35, 0.5));
  s.parts.push_back(part("pad", v::warmPad, chordPads(s.chords, 53, 0.5), 0.2, 0.0, 0.5));
  // Root, fifth, octave, fifth: 1.5 + 0.5 + 1 + 1 fills one four-beat bar.
  s.parts.push_back(part("bass", v::roundBass, bassLine(s.chords, "1:1.5 5:0.5 8:1 5:1", 41, 0.8), 0.37, 0.0, 0.05));
  s.parts.push_back(part("pluck", v::marimba, arpeggio(s.chords, 1.0, "1 2 3 2", 60, 0.5, 0.35), 0.32, 0.45, 0.4));
  s.parts.push_back(part("kick", v::softKick, drumSteps("x.......x.......", s.beats()), 0.5, 0.0));
  // Falls on steps 5 and 13 of 16, answering the kick on 1 and 9.
  s.parts.push_back(part("rim", v::rim, drumSteps("....x.......x...", s.beats()), 0.28, -0.2, 0.3));
  s.parts.push_back(part("shaker", v::shaker, drumSteps("o.x.o.x.o.x.o.x.", s.beats()), 0.19, 0.3, 0.2));
  return s;
}

// Cheerful and bouncy: square-wave lead, octave-jumping triangle bass, C major at 140.
Song bouncyRun() {
  Song s;
  s.name = "MusicGame1";
  s.bpm = 140;
  s.bars = 16;
  s.roomSize = 0.5;
  s.roomReturn = 0.8;
  // Counted in beats, so the echo follows the tempo: 0.75 of a beat at 140 is about 0.32 seconds.
  s.echoBeats = 0.75;
  s.chords = progression("C | G | Am | F | C | G | F | G | F | G | Em | Am | F | G | Dm7 | G7");

  auto a = phrase("E5:0.5 G5 C6 G5 E5 G5:1 r:0.5 | D5:0.5 G5 B5 G5 D6:1 B5 | C6:0.5 B5 A5 E5 A5:1 C6 |"
                  " C6:0.5 A5 F5 A5 G5:1.5 r:0.5 | E5:0.5 G5 C6 G5 E6:1 D6:0.5 C6 | B5:0.5 D6 G5 B5 D6:1.5 r:0.5 |"
                  " C6:0.5 A5 F5 A5 C6 D6 C6 A5 | B5:1 G5:0.5 A5 B5:1 r:1",
                  32, 0.8);
  auto b = phrase("A5:1.5 G5:0.5 F5 G5 A5:1 | B5:1.5 A5:0.5 G5 A5 B5:1 | G5:0.5 B5 E6:1.5 D6:0.5 B5:1 |"
                  " C6:1 A5:0.5 E5 A5:2 | F5:0.5 A5 C6 F6:1 E6:0.5 D6 C6 | D6:0.5 B5 G5 B5 D6:1 G6 |"
                  " F6:1 E6:0.5 D6 C6:1 A5 | B5:0.5 C6 D6 B5 G5:1 r:1",
                  32, 0.8, 32);

  s.parts.push_back(part("lead", v::squareLead, join(a, b), 0.36, -0.1, 0.2, 0.22));
  s.parts.push_back(part("bass", v::triangleBass, bassLine(s.chords, "1:0.5 8 1 8 5 8 1 8", 40, 0.8), 0.35, 0.0));
  s.parts.push_back(part("arp", v::pulseArp, arpeggio(s.chords, 0.25, "1 2 3 4 5 4 3 2", 60, 0.6, 0.6), 0.16, 0.4, 0.2, 0.1));
  s.parts.push_back(part("kick", v::kick, drumSteps("x.......x.x.....", s.beats()), 0.6, 0.0));
  // Seven plain bars and one with a fill make 128 steps, so the fill closes an eight-bar stretch.
  std::string snare = repeat("....x.......x...", 7) + "....x.......xoxx";
  s.parts.push_back(part("snare", v::snare, drumSteps(snare, s.beats()), 0.5, 0.05, 0.15));
  s.parts.push_back(part("hat", v::closedHat, drumSteps("x.o.x.o.x.o.x.oo", s.beats()), 0.15, 0.25));
  // Beat 32 is where the second half of the tune enters.
  s.parts.push_back(part("crash", v::crash, hits({32.0}, 0.7), 0.18, -0.3, 0.2));
  return s;
}

// Curious and mischievous: swung toy piano over pizzicato bass and off-beat clav, D dorian.
Song sneakyPuzzle() {
  Song s;
  s.name = "MusicGame2";
  s.bpm = 112;
  s.bars = 16;
  s.swing = 0.63;
  s.roomSize = 0.55;
  // The bar sign ending the first string matters: the two strings are glued together, and it keeps
  // A7 and Gm7 in separate measures.
  s.chords = progression("Dm7 | G7 | Dm7 | G7 | Bbmaj7 | A7 | Dm7 | A7 |"
                         " Gm7 | C7 | Fmaj7 | Bbmaj7 | Em7b5 | A7 | Dm7 | A7");

  // A bare r also takes the previous length, here half a beat.
  auto a = phrase("A4:0.5 D5 r F5 E5 D5 A4:1 | B4:0.5 D5 r F5 E5 D5 B4:1 | A4:0.5 D5 r F5 A5 C6 A5:1 |"
                  " B5:0.5 A5 G5 F5 E5 D5 B4 r | D5:1 F5:0.5 A5:1 G5:0.5 F5:1 | E5:1 G5:0.5 C#6:1 B5:0.5 A5:1 |"
                  " D6:0.5 C6 A5 F5 G5 F5 D5:1 | E5:0.5 F5 G5 A5 C#5:1 r:1",
                  32, 0.8);
  auto b = phrase("Bb5:1 A5:0.5 G5 D5:1 F5 | E5:1 G5:0.5 Bb5 A5:1 G5 | A5:0.5 C6 E6:1 D6:0.5 C6 A5:1 |"
                  " D6:1.5 C6:0.5 Bb5 A5 F5:1 | G5:0.5 Bb5 D6:1 C6:0.5 Bb5 G5:1 | A5:0.5 C#6 E6:1 G6 E6:0.5 C#6 |"
                  " F6:1 E6:0.5 D6 A5:1 F5 | E5:0.5 G5 C#5 E5 A4:1 r:1",
                  32, 0.8, 32);

  s.parts.push_back(part("toy piano", v::toyPiano, join(a, b), 0.52, -0.1, 0.3, 0.12));
  s.parts.push_back(part("bass", v::pizzBass, bassLine(s.chords, "1:1 r:0.5 5:0.5 8:1 5:1", 38, 0.85), 0.46, 0.0, 0.05));
  // Eight half-beat steps with the odd ones silent, so the chords land at 0.5, 1.5, 2.5 and 3.5.
  s.parts.push_back(part("clav", v::clav, chordHits(s.chords, ".x.x.o.x", 0.5, 0.25, 57, 0.6), 0.12, 0.3, 0.15));
  s.parts.push_back(part("glock", v::glockenspiel, shifted(b, 0.0, 12.0), 0.1, -0.4, 0.5));
  s.parts.push_back(part("kick", v::softKick, drumSteps("x.......x..x....", s.beats()), 0.6, 0.0));
  s.parts.push_back(part("clap", v::clap, drumSteps("....x.......x...", s.beats()), 0.44, 0.1, 0.3));
  s.parts.push_back(part("shaker", v::shaker, drumSteps("x.o.x.o.x.o.x.o.", s.beats()), 0.2, -0.3, 0.15));
  s.parts.push_back(part("hat", v::closedHat, drumSteps("..x...x...x...x.", s.beats()), 0.1, 0.35));
  return s;
}

// Fast and bright: sawtooth lead with echo, driving eighth-note bass, A major at 150.
Song rocketDash() {
  Song s;
  s.name = "MusicGame3";
  s.bpm = 150;
  s.bars = 16;
  s.roomSize = 0.5;
  s.roomReturn = 0.8;
  s.echoBeats = 0.75;
  s.echoFeedback = 0.3;
  s.chords = progression("A | G | D | A | F#m | D | E | E | D | E | C#m | F#m | D | E | Bm7 | E7");

  auto a = phrase("E5:0.5 A5 C#6 A5 E6:1 C#6 | D6:0.5 B5 G5 B5 D6:1 B5 | A5:0.5 F#5 D5 F#5 A5 B5 A5 F#5 |"
                  " E5:1.5 C#5:0.5 E5:2 | F#5:0.5 A5 C#6 A5 F#6:1 E6 | D6:0.5 C#6 B5 A5 F#5:1 A5 |"
                  " G#5:0.5 B5 E6 B5 G#5 B5 E6 F#6 | G#6:2 E6:1 B5",
                  32, 0.8);
  auto b = phrase("F#6:1 E6:0.5 D6 A5:1 D6 | E6:1 D6:0.5 C#6 B5:1 G#5 | C#6:0.5 B5 G#5 E5 G#5:1 C#6 |"
                  " A5:1.5 G#5:0.5 F#5:2 | D5:0.5 F#5 A5 D6 F#6:1 E6:0.5 D6 | E6:0.5 B5 G#5 B5 E6:1 G#6 |"
                  " A6:1 F#6:0.5 D6 B5:1 D6 | E6:1 D6:0.5 B5 G#5:1 r:1",
                  32, 0.8, 32);

  s.parts.push_back(part("lead", v::sawLead, join(a, b), 0.65, 0.0, 0.2, 0.25));
  // The second half gets a square-wave double an octave down for a fuller chorus.
  s.parts.push_back(part("double", v::squareLead, shifted(b, 0.0, -12.0), 0.19, 0.3, 0.15));
  s.parts.push_back(part("bass", v::pulseBass, bassLine(s.chords, "1:0.5 1 8 1 5 1 8 1", 40, 0.8), 0.27, 0.0));
  // Six quarter-beat steps last 1.5 beats, which does not divide a four-beat bar evenly, unlike
  // the eight-step figure in bouncyRun.
  s.parts.push_back(part("arp", v::pulseArp, arpeggio(s.chords, 0.25, "1 2 3 4 3 2", 64, 0.55, 0.6), 0.16, -0.35, 0.2, 0.1));
  s.parts.push_back(part("kick", v::kick, drumSteps("x...x...x...x...", s.beats()), 0.65, 0.0));
  std::string snare = repeat("....x.......x...", 7) + "....x...x.xoxxXX";
  s.parts.push_back(part("snare", v::snare, drumSteps(snare, s.beats()), 0.49, 0.05, 0.15));
  s.parts.push_back(part("hat", v::closedHat, drumSteps("xoxoxoxoxoxoxoxo", s.beats()), 0.13, 0.25));
  // Sits on steps 3, 7, 11 and 15, halfway between the kicks.
  s.parts.push_back(part("open hat", v::openHat, drumSteps("..x...x...x...x.", s.beats()), 0.09, -0.25));
  s.parts.push_back(part("crash", v::crash, hits({0.0, 32.0}, 0.7), 0.2, -0.3, 0.2));
  return s;
}

// Warm and settling, for the ending: an ocarina sings over a soft pad and a harp of broken
// chords, G major at an easy 88. Every phrase comes home to G; the last bar leans on D7 so the
// loop falls back into its first chord.
Song homecoming() {
  Song s;
  s.name = "MusicEnding";
  s.bpm = 88;
  s.bars = 16;
  s.swing = 0.54;
  s.roomSize = 0.82;
  s.roomReturn = 1.25;
  s.echoBeats = 1.5;
  s.echoFeedback = 0.25;
  // Measures 7, 15 and 16 hold two chords each, so 19 chords still make 16 bars.
  s.chords = progression("G | Em7 | Cmaj7 | D | G | Bm | Cmaj7 D | G |"
                         " C | D | Bm7 | Em | Am7 | D | G Em | Am7 D7");

  auto a = phrase("B4:1 D5 G5:1.5 F#5:0.5 | E5:1 D5 B4:2 | C5:1 E5 G5:1.5 A5:0.5 | F#5:3 r:1 |"
                  " B4:1 D5 G5:1.5 A5:0.5 | B5:1 A5 F#5:2 | E5:1 G5 F#5 A5 | G5:3 r:1",
                  32, 0.8);
  auto b = phrase("G5:1 C6 E6:1.5 D6:0.5 | D6:1 C6:0.5 B5 A5:2 | B5:1 D6 F#6:1.5 E6:0.5 | E6:2 D6:1 B5 |"
                  " C6:1 B5 A5 G5 | F#5:1 G5 A5:2 | B5:1 A5:0.5 G5 E5:1 G5 | A5:1.5 G5:0.5 F#5:1 D5",
                  32, 0.8, 32);

  s.parts.push_back(part("ocarina", v::ocarina, join(a, b), 0.5, -0.05, 0.45, 0.12));
  // The glockenspiel joins the lift an octave up, like light coming through.
  s.parts.push_back(part("glock", v::glockenspiel, shifted(b, 0.0, 12.0), 0.09, 0.4, 0.6));
  s.parts.push_back(part("pad", v::warmPad, chordPads(s.chords, 52, 0.55), 0.24, 0.0, 0.6));
  // Eight half-beat steps, so one rise and fall spans a full bar.
  s.parts.push_back(part("harp", v::toyPiano, arpeggio(s.chords, 0.5, "1 2 3 4 3 2 3 2", 55, 0.9, 0.45), 0.2, 0.35, 0.5));
  s.parts.push_back(part("bass", v::roundBass, bassLine(s.chords, "1:2 5:1 8:1", 40, 0.75), 0.38, 0.0, 0.05));
  s.parts.push_back(part("kick", v::softKick, drumSteps("x...............", s.beats()), 0.4, 0.0));
  s.parts.push_back(part("shaker", v::shaker, drumSteps("..o...x...o...x.", s.beats()), 0.12, 0.3, 0.3));
  return s;
}

} // namespace sfx::music
