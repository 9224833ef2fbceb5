// The pattern language the songs are written in, and how loops are rendered.
#include <gtest/gtest.h>

#include <cmath>

#include "synth/sequencer.h"

namespace {

using namespace sfx::music;

// The accidental is applied after the octave has been read, so names can cross an octave boundary:
// Cb4 is 60 - 1 = 59, and B#3 is 59 + 1 = 60.
TEST(Melody, ReadsNoteNamesAsMidiNumbers) {
  const struct {
    const char* text;
    double midi;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"Bb3", 58}, {"F#5", 78}, {"C#6", 85}, {"B0", 23}, {"Cb4", 59}, {"B#3", 60}};
  for (const auto& c : cases) {
    auto notes = melody(c.text);
    ASSERT_EQ(notes.size(), 1u) << c.text;
    EXPECT_EQ(notes[0].midi, c.midi) << c.text;
  }
}

TEST(Melody, LengthsStickUntilChangedAndRestsTakeTime) {
  // The last two arguments set the velocity and the starting beat. E4 begins at 9 and lasts 1, the
  // bare rest inherits that length and ends at 11, F4 and its rest take half a beat each, and G4
  // lands on 12. The bar line itself takes no time.
  auto notes = melody("C4:0.5 D4 E4:1 r F4:0.5 r | G4:4", 0.7, 8.0);
  const struct {
    double beat, beats, midi;
  } expected[] = {{8.0, 0.5, 60}, {8.5, 0.5, 62}, {9.0, 1.0, 64}, {11.0, 0.5, 65}, {12.0, 4.0, 67}};
  ASSERT_EQ(notes.size(), std::size(expected));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].beat, expected[i].beat) << i;
    EXPECT_EQ(notes[i].beats, expected[i].beats) << i;
    EXPECT_EQ(notes[i].midi, expected[i].midi) << i;
    EXPECT_EQ(notes[i].vel, 0.7) << i;
  }
  // Measured from beat 0, not from the first note: G4 starts at 12 and lasts 4.
  EXPECT_EQ(lengthInBeats(notes), 16.0);
  EXPECT_EQ(lengthInBeats(melody("C4:1 r:3")), 4.0) << "a trailing rest still counts";
}

TEST(Melody, RejectsMistypedText) {
  // Covers an unknown letter, a missing octave, lengths that are zero, negative or not numbers, a
  // bad accidental, a bar line reached after 1.5 beats, and a lower-case name.
  for (const char* text : {"H4", "C", "C4:0", "C4:x", "C4:-1", "Cx4", "C4:1.5 | D4", "c4"})
    EXPECT_THROW(melody(text), std::invalid_argument) << text;
}

TEST(Progression, SplitsBarsAndSharesThemBetweenChords) {
  // A bar is 4 beats, split evenly between its chords, so Am7 and D7 get 2 each. Roots are
  // semitones above C, from 0 to 11, and tones are semitones above the root: F#m7b5 is root 6 with
  // {0, 3, 6, 10}.
  auto chords = progression("C | Am7 D7 | F#m7b5 | Bbmaj7");
  const struct {
    double beat, beats;
    int root;
    std::vector<int> tones;
  } expected[] = {
      {0, 4, 0, {0, 4, 7}}, {4, 2, 9, {0, 3, 7, 10}}, {6, 2, 2, {0, 4, 7, 10}},
      {8, 4, 6, {0, 3, 6, 10}}, {12, 4, 10, {0, 4, 7, 11}},
  };
  ASSERT_EQ(chords.size(), std::size(expected));
  for (std::size_t i = 0; i < chords.size(); ++i) {
    EXPECT_EQ(chords[i].beat, expected[i].beat) << i;
    EXPECT_EQ(chords[i].beats, expected[i].beats) << i;
    EXPECT_EQ(chords[i].root, expected[i].root) << i;
    EXPECT_EQ(chords[i].tones, expected[i].tones) << i;
  }
  // An unknown chord quality and a text without chords are both errors, not silently skipped bars.
  EXPECT_THROW(progression("C | Cmaj9"), std::invalid_argument);
  EXPECT_THROW(progression(" | "), std::invalid_argument);
}

TEST(BassLine, FollowsTheChordUnderEachNote) {
  // The figure holds chord degrees and repeats in each bar. The last argument is the lowest root
  // allowed, so roots land on the first match at or above 36: C at 36, G at 43 and E at 40.
  auto chords = progression("C G7 | Em7b5");
  auto bass = bassLine(chords, "1:1 3 5 7", 36);
  // Bar 1: C (root, third) then G7 (fifth D3=50, seventh F3=53); bar 2: Em7b5 from E2=40.
  const double want[] = {36, 40, 50, 53, 40, 43, 46, 50};
  ASSERT_EQ(bass.size(), std::size(want));
  for (std::size_t i = 0; i < bass.size(); ++i) EXPECT_EQ(bass[i].midi, want[i]) << i;

  // From 40 upwards the first A is 45. The minus sign drops the fifth an octave, 45 + 7 - 12 = 40,
  // and degree 8 is the root an octave up, 57.
  auto octaves = bassLine(progression("A"), "1:2 -5:1 8:1", 40);
  ASSERT_EQ(octaves.size(), 3u);
  EXPECT_EQ(octaves[0].midi, 45);
  EXPECT_EQ(octaves[1].midi, 40) << "fifth below the root";
  EXPECT_EQ(octaves[2].midi, 57);

  EXPECT_THROW(bassLine(chords, "1:1 5:1", 36), std::invalid_argument) << "figure shorter than a bar";
  EXPECT_THROW(bassLine(chords, "1:2 9:2", 36), std::invalid_argument);
}

TEST(Patterns, DrumStepsRepeatWithAccentsAndGhosts) {
  // Eight quarter-beat steps make a 2-beat pattern, which is played twice to fill 4 beats; the
  // second pass repeats the three hits 2 beats later. Dots are silent steps and the bar line is
  // not a step.
  auto hits = drumSteps("X.x.|o...", 4.0, 0.25, 0.8);
  ASSERT_EQ(hits.size(), 6u);
  const double beats[] = {0.0, 0.5, 1.0, 2.0, 2.5, 3.0};
  for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].beat, beats[i]) << i;
  EXPECT_GT(hits[0].vel, hits[1].vel);
  EXPECT_GT(hits[1].vel, hits[2].vel);
  EXPECT_THROW(drumSteps(" | ", 4.0), std::invalid_argument);
}

TEST(Patterns, ArpeggioAndChordHitsUseTheSoundingChord) {
  auto chords = progression("C | F");
  // Numbers pick chord tones counted upwards from the lowest one at or above 60, not from the
  // root. F therefore starts on its fifth: 60, 65, 69, and number 4 wraps to the first tone an
  // octave up, 72.
  auto arp = arpeggio(chords, 1.0, "1 2 3 4", 60, 0.5, 0.6);
  const double want[] = {60, 64, 67, 72, 60, 65, 69, 72};
  ASSERT_EQ(arp.size(), std::size(want));
  for (std::size_t i = 0; i < arp.size(); ++i) {
    EXPECT_EQ(arp[i].midi, want[i]) << i;
    EXPECT_EQ(arp[i].beats, 0.5) << i;
  }
  EXPECT_THROW(arpeggio(chords, 1.0, "1 7", 60, 0.5, 0.6), std::invalid_argument);

  // Two steps of 2 beats make one bar, with the hit on the second step. The triads are voiced from
  // 60 like the arpeggio, so the F chord begins 60, 65.
  auto stabs = chordHits(chords, ".x", 2.0, 0.5, 60, 0.6);
  ASSERT_EQ(stabs.size(), 6u); // one triad at beat 2 and one at beat 6
  EXPECT_EQ(stabs[0].beat, 2.0);
  EXPECT_EQ(stabs[3].beat, 6.0);
  EXPECT_EQ(stabs[3].midi, 60);
  EXPECT_EQ(stabs[4].midi, 65);
}

// A voice one sample long: the first non-zero output sample is exactly where the note was placed.
std::vector<float> impulse(const NoteContext& n) { return {static_cast<float>(n.vel)}; }

// Sounds for exactly the held time with no release, so whatever crosses the loop end comes from
// the hold alone.
std::vector<float> longTone(const NoteContext& n) {
  std::vector<float> out(static_cast<std::size_t>(n.hold * sfx::kSampleRate));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(0.5 * std::sin(0.05 * static_cast<double>(i)));
  return out;
}

// Makes a one-part loop of 4 beats at 120 bpm: 2 seconds, or 88200 samples, with 22050 per beat.
// The room return is zero, so a test of the effects has to raise it along with the part's sends.
Song oneBar(Voice voice, std::vector<NoteEvent> notes, double swing = 0.5) {
  Song s;
  s.name = "test";
  s.bpm = 120;
  s.bars = 1;
  s.swing = swing;
  s.roomReturn = 0.0;
  s.parts.push_back({"p", voice, std::move(notes), 1.0, 0.0, 0.0, 0.0});
  return s;
}

// Looks at the left channel and returns the size, which is not a valid index, when that channel is
// silent.
std::size_t firstSound(const sfx::Stereo& s) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s.l[i] != 0.0f) return i;
  return s.size();
}

TEST(RenderLoop, PlacesNotesOnTheSwungGrid) {
  // Swing is the point within a beat to which its midpoint moves, with the rest stretched to
  // match. At 0.66, beat 0.5 lands at 0.66 * 22050 = 14553 and whole beats stay put. At 0.6, beat
  // 2.25 becomes 2.3, or 50715.
  const struct {
    double swing, beat;
    std::size_t sample;
  } cases[] = {
      {0.5, 0.5, 11025}, {0.66, 0.5, 14553}, {0.66, 1.0, 22050}, {0.6, 2.25, 50715},
  };
  for (const auto& c : cases) {
    auto out = renderLoop(oneBar(impulse, {{c.beat, 0.25, 60, 1.0}}, c.swing));
    EXPECT_EQ(out.size(), 88200u);
    EXPECT_EQ(firstSound(out), c.sample) << "swing " << c.swing << " beat " << c.beat;
  }
}

TEST(RenderLoop, FoldsTailsPastTheEndBackIntoTheStart) {
  // A note starting on the last beat and held for two beats rings over the loop end.
  auto out = renderLoop(oneBar(longTone, {{3.0, 2.0, 60, 1.0}}));
  double start = 0.0;
  // The note starts at 1.5 s and lasts 1 s, so its last half second folds onto the start; this
  // averages the first quarter second.
  for (std::size_t i = 0; i < 11025; ++i) start += std::fabs(out.l[i]);
  EXPECT_GT(start / 11025.0, 0.1) << "the overflowing half of the note is missing from the start";
  EXPECT_LT(std::fabs(out.l.front() - out.l.back()), 0.05);
}

// About 4.5 ms long, so the dry note is over well before the loop ends and energy at the start has
// to come from the effect tails.
std::vector<float> blip(const NoteContext&) {
  std::vector<float> out(200);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(std::sin(0.3 * static_cast<double>(i)));
  return out;
}

// Sums over the half-open range from `from` to `to`, in seconds. There is no bounds check, so `to`
// must not lie beyond the end of x.
double energy(const std::vector<float>& x, double from, double to) {
  double e = 0.0;
  for (auto i = static_cast<std::size_t>(from * sfx::kSampleRate); i < static_cast<std::size_t>(to * sfx::kSampleRate); ++i)
    e += static_cast<double>(x[i]) * x[i];
  return e;
}

// Reverb and echo of a note near the end must carry on at the start of the loop,
// as they would when the loop is played twice in a row.
TEST(RenderLoop, WrapsReverbAndEchoTailsIntoTheStart) {
  const struct {
    const char* what;
    double reverb, echo;
  } cases[] = {{"reverb", 1.0, 0.0}, {"echo", 0.0, 1.0}};
  for (const auto& c : cases) {
    Song s = oneBar(blip, {{3.75, 0.25, 60, 1.0}});
    // A near-silent dry part with full sends (they scale with the part's gain).
    s.parts[0].gain = 1e-4;
    // The factor 1e4 cancels the gain of 1e-4, leaving an effective send of 1 or 0.
    s.parts[0].reverb = c.reverb * 1e4;
    s.parts[0].echo = c.echo * 1e4;
    s.roomReturn = 1.0;
    // Half a beat is 0.25 s. The note at 1.875 s therefore echoes at 2.125 s, which wraps to 0.125
    // s, inside the window measured at the start.
    s.echoBeats = 0.5;
    auto out = renderLoop(s);
    double atStart = energy(out.l, 0.0, 0.25) + energy(out.r, 0.0, 0.25);
    double atEnd = energy(out.l, 1.875, 2.0) + energy(out.r, 1.875, 2.0);
    EXPECT_GT(atStart, 0.1 * atEnd) << c.what;
    EXPECT_GT(atStart, 0.0) << c.what;
  }
}

TEST(RenderLoop, RejectsNotesOutsideTheLoop) {
  // Beat 4 is the end of a one-bar loop, not a position in it: starts must be at least 0 and below
  // 4.
  EXPECT_THROW(renderLoop(oneBar(impulse, {{4.0, 1.0, 60, 1.0}})), std::invalid_argument);
  EXPECT_THROW(renderLoop(oneBar(impulse, {{-0.5, 1.0, 60, 1.0}})), std::invalid_argument);
}

} // namespace
