/*
 * Turns short text patterns into timed notes and mixes a song of such notes into a seamless stereo
 * loop. The pattern functions place NoteEvents in beats, with the harmonic ones reading the Chord
 * list that progression builds, and bars are four beats long throughout. renderLoop converts beats
 * to samples, calls each part's voice for every note and adds the result at positions that wrap
 * round the loop's end. Echo is mixed before reverb because it feeds it. Text that the parsers
 * reject raises std::invalid_argument with the offending piece quoted.
 */
#include "synth/sequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sfx::music {
namespace {

// The pieces are views into text, which must outlive them. Blank pieces are dropped, so repeated
// spaces do no harm, and a blank group between two bar lines doesn't count as a bar.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t j = text.find(sep, i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view tok = text.substr(i, j - i);
    while (!tok.empty() && tok.front() == ' ') tok.remove_prefix(1);
    while (!tok.empty() && tok.back() == ' ') tok.remove_suffix(1);
    if (!tok.empty()) out.push_back(tok);
    i = j + 1;
  }
  return out;
}

// Being noreturn lets chordTones end on a call to it without returning a value.
[[noreturn]] void bad(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": '" + std::string(text) + "'");
}

double parseNumber(std::string_view text) {
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number above zero, so "", "0", "-1" and "1x" all throw. Writing !(v >
  // 0.0) rejects NaN too.
  if (ec != std::errc() || ptr != text.data() + text.size() || !(v > 0.0)) bad("bad length", text);
  return v;
}

// Splits "E5:0.5" into ("E5", 0.5); keeps `length` when no ':' is given.
std::string_view splitLength(std::string_view tok, double& length) {
  std::size_t colon = tok.find(':');
  if (colon == std::string_view::npos) return tok;
  length = parseNumber(tok.substr(colon + 1));
  return tok.substr(0, colon);
}

// Reads a note name ("C", "F#", "Bb") as semitones above C, -1 (Cb) to 12 (B#);
// advances `text` past it.
int readNoteName(std::string_view& text) {
  static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') bad("bad note name", text);
  int pc = kNatural[text[0] - 'A'];
  text.remove_prefix(1);
  if (!text.empty() && text[0] == '#') {
    ++pc;
    text.remove_prefix(1);
  } else if (!text.empty() && text[0] == 'b') {
    --pc;
    text.remove_prefix(1);
  }
  return pc;
}

// Folds the -1 of Cb to 11 and the 12 of B# to 0.
int readPitchClass(std::string_view& text) { return (readNoteName(text) + 12) % 12; }

int parseMidi(std::string_view name) {
  std::string_view rest = name;
  int pc = readNoteName(rest);
  int octave = 0;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
  if (ec != std::errc() || ptr != rest.data() + rest.size() || rest.empty()) bad("bad octave", name);
  // pc is deliberately left unfolded so that spellings cross the octave correctly: A4 is 12 * 5 +
  // 9 = 69, Cb4 is 59 like B3, and B#3 is 60 like C4.
  return 12 * (octave + 1) + pc;
}

// quality is what follows the root, empty for a major triad, and must match exactly. Every entry
// has at least three tones, which bassLine relies on when it picks them by position.
std::vector<int> chordTones(std::string_view quality, std::string_view symbol) {
  struct Quality {
    std::string_view name;
    std::vector<int> tones;
  };
  static const Quality kQualities[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},    {"m7b5", {0, 3, 6, 10}},
      {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},      {"dim", {0, 3, 6}},
      {"6", {0, 4, 7, 9}},      {"add9", {0, 2, 4, 7}},
  };
  for (const Quality& q : kQualities)
    if (q.name == quality) return q.tones;
  bad("unknown chord", symbol);
}

// Beats built by repeated addition can land a hair early; with the tolerance, 3.9999999999 already
// finds the chord starting at 4. A beat past the end gets the last chord, so the list must not be
// empty.
const Chord& chordAt(const std::vector<Chord>& chords, double beat) {
  for (const Chord& c : chords)
    if (beat >= c.beat - 1e-9 && beat < c.beat + c.beats - 1e-9) return c;
  return chords.back();
}

// Chord tones folded into one octave starting at lowMidi, ascending.
std::vector<int> closeVoicing(const Chord& c, int lowMidi) {
  std::vector<int> v;
  for (int t : c.tones) {
    int pc = (c.root + t) % 12;
    // The remainder of a negative number is negative in C++, hence the extra + 12 and second % 12.
    // For G major from 60, pitch classes 7, 11 and 2 become 67, 71 and 62, sorted to 62, 67, 71.
    v.push_back(lowMidi + ((pc - lowMidi) % 12 + 12) % 12);
  }
  std::sort(v.begin(), v.end());
  return v;
}

double stepVelocity(char c, double vel) {
  switch (c) {
  case 'X': return std::min(1.0, vel * 1.25);
  case 'x': return vel;
  case 'o': return vel * 0.5;
  default: return 0.0;
  }
}

// Spaces and bar lines are there only for reading. An empty result must throw, because callers
// take a remainder by its size.
std::string stepsOnly(std::string_view steps) {
  std::string s;
  for (char c : steps)
    if (c != ' ' && c != '|') s.push_back(c);
  if (s.empty()) bad("empty step pattern", steps);
  return s;
}

// Maps straight time to swung time inside each beat, keeping downbeats in place.
double swingBeat(double beat, double swing) {
  double whole = std::floor(beat);
  double frac = beat - whole;
  // With a swing of 0.6 the half beat moves to 0.6 and 0.75 moves to 0.8, while 0.5 leaves the
  // timing straight.
  double mapped = frac < 0.5 ? frac * (swing / 0.5) : swing + (frac - 0.5) * ((1.0 - swing) / 0.5);
  return whole + mapped;
}

// Runs a stateful effect over the loop twice and keeps the second pass, so the
// tail of the end is already ringing at the start.
template <class Effect>
Stereo loopThrough(const std::vector<float>& in, Effect& fx) {
  std::size_t n = in.size();
  Stereo out(n);
  // fx must keep its state between the passes. A tail longer than the whole loop is carried over
  // from one earlier pass only.
  for (std::size_t i = 0; i < 2 * n; ++i) {
    double l = 0.0, r = 0.0;
    fx.process(in[i % n], l, r);
    if (i >= n) {
      out.l[i - n] = static_cast<float>(l);
      out.r[i - n] = static_cast<float>(r);
    }
  }
  return out;
}

// High-pass at 20 Hz over two passes: decaying sines and pulses leave a little DC.
void removeDc(std::vector<float>& ch) {
  const std::vector<float> in = ch;
  const std::size_t n = in.size();
  const double r = std::exp(-kTwoPi * 20.0 * kDt);
  double x1 = 0.0, y1 = 0.0;
  for (std::size_t i = 0; i < 2 * n; ++i) {
    double x = in[i % n];
    // A constant input cancels in x - x1, so only the decaying r * y1 remains. The first pass
    // settles this state, so the kept pass has no start-up jump at the loop point.
    double y = x - x1 + r * y1;
    x1 = x;
    y1 = y;
    if (i >= n) ch[i - n] = static_cast<float>(y);
  }
}

} // namespace

// Reads notes and rests ("r") in order from startBeat. If the phrase ends in a rest, or has no
// notes, it closes with a marker of zero length and midi -1: "C4:1 r:3" puts it at beat 4.
// lengthInBeats then sees the full phrase, and renderLoop skips the marker.
std::vector<NoteEvent> melody(std::string_view text, double vel, double startBeat) {
  std::vector<NoteEvent> out;
  double length = 1.0;
  double beat = startBeat;
  for (std::string_view tok : split(text, ' ')) {
    if (tok == "|") {
      // Bar lines must fall on whole bars; catches a mistyped length at the bar it happens.
      double offset = (beat - startBeat) / 4.0;
      // A bar line after 3.5 beats gives 0.875 and throws. The tolerance allows for rounding in
      // lengths such as thirds of a beat.
      if (std::fabs(offset - std::round(offset)) > 1e-9) bad("bar line inside a bar", text);
      continue;
    }
    // length lives outside the loop, so a given length holds until the next one: in "C4:0.5 D4 E4"
    // all three last half a beat.
    std::string_view name = splitLength(tok, length);
    if (name != "r") out.push_back({beat, length, static_cast<double>(parseMidi(name)), vel});
    beat += length;
  }
  // A trailing rest still counts towards the phrase length.
  if (out.empty() || beat > out.back().beat + out.back().beats)
    out.push_back({beat, 0.0, -1.0, 0.0});
  return out;
}

// Looks at every note rather than the last, since notes may overlap or be out of order. An empty
// list gives 0.
double lengthInBeats(const std::vector<NoteEvent>& notes) {
  double end = 0.0;
  for (const NoteEvent& n : notes) end = std::max(end, n.beat + n.beats);
  return end;
}

int pitchClassOf(std::string_view name) {
  std::string_view rest = name;
  int pc = readPitchClass(rest);
  if (!rest.empty()) bad("bad pitch class", name);
  return pc;
}

std::vector<Chord> progression(std::string_view text) {
  std::vector<Chord> out;
  double bar = 0.0;
  for (std::string_view group : split(text, '|')) {
    auto symbols = split(group, ' ');
    // Chords share their bar equally: "C | F G" gives C four beats, then F at beat 4 and G at beat
    // 6 with two each. split drops blank groups, so there is at least one symbol to divide by.
    double each = 4.0 / static_cast<double>(symbols.size());
    for (std::size_t k = 0; k < symbols.size(); ++k) {
      std::string_view rest = symbols[k];
      // Moves rest past the root, leaving the quality: "F#m7" gives 6 and "m7".
      int root = readPitchClass(rest);
      out.push_back({bar * 4.0 + each * static_cast<double>(k), each, root, chordTones(rest, symbols[k])});
    }
    bar += 1.0;
  }
  if (out.empty()) bad("empty progression", text);
  return out;
}

// Repeats a one-bar figure of chord degrees under the progression, which must not be empty. The
// chord is looked up for each note, so the figure follows changes within a bar.
std::vector<NoteEvent> bassLine(const std::vector<Chord>& chords, std::string_view barFigure,
                                int lowMidi, double vel) {
  std::vector<NoteEvent> out;
  double total = chords.back().beat + chords.back().beats;
  for (double bar = 0.0; bar < total - 1e-9; bar += 4.0) {
    double beat = bar;
    double length = 1.0;
    for (std::string_view tok : split(barFigure, ' ')) {
      std::string_view deg = splitLength(tok, length);
      if (deg != "r") {
        int shift = 0;
        if (!deg.empty() && deg.front() == '-') {
          shift = -12;
          deg.remove_prefix(1);
        }
        const Chord& c = chordAt(chords, beat);
        // Puts the root in the octave starting at lowMidi. From 36, an A lands on 45, so "5" plays
        // 52 and "-5" plays 40.
        int root = lowMidi + ((c.root - lowMidi) % 12 + 12) % 12;
        int interval = 0;
        // "7" over a chord of three tones falls back to the octave.
        if (deg == "1") interval = 0;
        else if (deg == "3") interval = c.tones.at(1);
        else if (deg == "5") interval = c.tones.at(2);
        else if (deg == "7") interval = c.tones.size() > 3 ? c.tones[3] : 12;
        else if (deg == "8") interval = 12;
        else bad("bad bass degree", tok);
        out.push_back({beat, length, static_cast<double>(root + interval + shift), vel});
      }
      beat += length;
    }
    if (std::fabs(beat - bar - 4.0) > 1e-9) bad("bass figure is not one bar", barFigure);
  }
  return out;
}

std::vector<NoteEvent> arpeggio(const std::vector<Chord>& chords, double stepBeats,
                                std::string_view order, int lowMidi, double gate, double vel) {
  std::vector<int> idx;
  // The order counts from 1 and is stored from 0; adding 0.5 before the cast rounds to the nearest
  // whole number.
  for (std::string_view tok : split(order, ' ')) idx.push_back(static_cast<int>(parseNumber(tok) + 0.5) - 1);
  if (idx.empty()) bad("empty arpeggio", order);
  std::vector<NoteEvent> out;
  double total = chords.back().beat + chords.back().beats;
  std::size_t k = 0;
  // k runs on across chord changes, so the pattern isn't restarted by a new chord. stepBeats must
  // be above zero for the loop to advance.
  for (double beat = 0.0; beat < total - 1e-9; beat += stepBeats, ++k) {
    std::vector<int> v = closeVoicing(chordAt(chords, beat), lowMidi);
    std::size_t n = v.size();
    // Adds the same tones an octave higher. C major from 60 offers 60, 64, 67, 72, 76, 79, so "4"
    // plays 72, and "7" throws unless the chord has four tones.
    for (std::size_t j = 0; j < n; ++j) v.push_back(v[j] + 12);
    int i = idx[k % idx.size()];
    if (i < 0 || static_cast<std::size_t>(i) >= v.size()) bad("arpeggio index out of range", order);
    out.push_back({beat, stepBeats * gate, static_cast<double>(v[static_cast<std::size_t>(i)]), vel});
  }
  return out;
}

std::vector<NoteEvent> chordHits(const std::vector<Chord>& chords, std::string_view steps,
                                 double stepBeats, double lengthBeats, int lowMidi, double vel) {
  std::string s = stepsOnly(steps);
  std::vector<NoteEvent> out;
  double total = chords.back().beat + chords.back().beats;
  std::size_t k = 0;
  for (double beat = 0.0; beat < total - 1e-9; beat += stepBeats, ++k) {
    // The pattern repeats to fill the progression: eight steps of half a beat come round every
    // four beats.
    double v = stepVelocity(s[k % s.size()], vel);
    if (v <= 0.0) continue;
    for (int m : closeVoicing(chordAt(chords, beat), lowMidi))
      out.push_back({beat, lengthBeats, static_cast<double>(m), v});
  }
  return out;
}

std::vector<NoteEvent> chordPads(const std::vector<Chord>& chords, int lowMidi, double vel) {
  std::vector<NoteEvent> out;
  for (const Chord& c : chords)
    for (int m : closeVoicing(c, lowMidi)) out.push_back({c.beat, c.beats, static_cast<double>(m), vel});
  return out;
}

std::vector<NoteEvent> shifted(std::vector<NoteEvent> notes, double beats, double semitones) {
  for (NoteEvent& n : notes) {
    n.beat += beats;
    // The rest marker must keep its negative pitch, or transposing it up an octave would turn it
    // into an audible note.
    if (n.midi >= 0.0) n.midi += semitones;
  }
  return notes;
}

std::vector<NoteEvent> drumSteps(std::string_view steps, double totalBeats, double stepBeats, double vel) {
  std::string s = stepsOnly(steps);
  std::vector<NoteEvent> out;
  std::size_t k = 0;
  for (double beat = 0.0; beat < totalBeats - 1e-9; beat += stepBeats, ++k) {
    double v = stepVelocity(s[k % s.size()], vel);
    // 60 is only a filler pitch, but it must not be negative or renderLoop would skip the hit.
    if (v > 0.0) out.push_back({beat, stepBeats, 60.0, v});
  }
  return out;
}

Stereo renderLoop(const Song& song) {
  const double beatSeconds = 60.0 / song.bpm;
  const std::size_t n = static_cast<std::size_t>(secondsToSamples(song.beats() * beatSeconds));
  Stereo dry(n);
  std::vector<float> reverbSend(n, 0.0f), echoSend(n, 0.0f), bus(n, 0.0f);

  // Swing is applied to both ends of a note, so durations change as well: at 0.6, two half-beat
  // notes last 0.6 and 0.4 beats.
  auto sampleAt = [&](double beat) { return swingBeat(beat, song.swing) * beatSeconds * kSampleRate; };

  std::uint64_t partSeed = 0x5EED;
  for (const Part& part : song.parts) {
    std::fill(bus.begin(), bus.end(), 0.0f);
    // Steps a 64-bit generator that wraps on overflow. Each part's seed depends on its position in
    // the song, so editing one part's notes leaves the others' variation alone, while reordering
    // parts changes it.
    partSeed = partSeed * 6364136223846793005ull + 1442695040888963407ull;
    Rng humanise(partSeed);
    std::uint64_t noteSeed = partSeed;
    for (const NoteEvent& ev : part.notes) {
      if (ev.midi < 0.0) continue; // trailing rest marker
      // Only the start must lie inside the loop; a note may ring past the end and wrap.
      if (ev.beat < 0.0 || ev.beat >= song.beats() - 1e-9)
        throw std::invalid_argument(song.name + "/" + part.name + ": note outside the loop");
      double on = sampleAt(ev.beat);
      double off = sampleAt(ev.beat + ev.beats);
      // Slight velocity variation keeps repeated drum hits and arpeggios from sounding stamped.
      double vel = ev.vel * (1.0 + 0.06 * humanise.bipolar());
      NoteContext ctx{midiToHz(ev.midi), (off - on) / kSampleRate, vel, beatSeconds, ++noteSeed};
      std::vector<float> note = part.voice(ctx);
      // Rounding can reach n itself, which the remainder turns into the loop's first sample.
      std::size_t start = static_cast<std::size_t>(std::lround(on)) % n;
      for (std::size_t i = 0; i < note.size(); ++i) bus[(start + i) % n] += note[i];
    }
    // Maps pan from -1..1 to a quarter circle, so the combined power stays constant: the centre
    // gives 0.707 on each side, and -1 goes wholly left.
    double angle = (part.pan + 1.0) * 0.25 * kPi;
    double gl = part.gain * std::cos(angle), gr = part.gain * std::sin(angle);
    for (std::size_t i = 0; i < n; ++i) {
      dry.l[i] += static_cast<float>(gl * bus[i]);
      dry.r[i] += static_cast<float>(gr * bus[i]);
      // The sends are taken before panning, so a part's position doesn't alter how much effect it
      // gets.
      reverbSend[i] += static_cast<float>(part.gain * part.reverb * bus[i]);
      echoSend[i] += static_cast<float>(part.gain * part.echo * bus[i]);
    }
  }

  PingPong echo(song.echoBeats * beatSeconds, song.echoFeedback, 3500.0);
  Stereo echoed = loopThrough(echoSend, echo);
  for (std::size_t i = 0; i < n; ++i) {
    dry.l[i] += echoed.l[i];
    dry.r[i] += echoed.r[i];
    // Part of the echo joins the reverb's input, so this must happen before the reverb runs.
    reverbSend[i] += 0.3f * (echoed.l[i] + echoed.r[i]);
  }

  Reverb room(song.roomSize, song.roomDamp, 0.8);
  Stereo wet = loopThrough(reverbSend, room);
  for (std::size_t i = 0; i < n; ++i) {
    dry.l[i] += static_cast<float>(song.roomReturn * wet.l[i]);
    dry.r[i] += static_cast<float>(song.roomReturn * wet.r[i]);
  }
  // Runs last so that it covers dry sound, echo and reverb together. Levels aren't limited here,
  // so samples may exceed 1.0.
  removeDc(dry.l);
  removeDc(dry.r);
  return dry;
}

} // namespace sfx::music
