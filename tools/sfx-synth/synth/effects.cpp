#include "synth/effects.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp.h"

namespace sfx::effects {
namespace {

std::vector<float> make(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(secondsToSamples(seconds)), 0.0f);
}

double timeOf(std::size_t i) { return static_cast<double>(i) * kDt; }

double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

// A struck object as a few decaying partials (modal synthesis): cheap and never aliases.
struct Mode {
  double ratio, amp, tau;
};

void addModes(std::vector<float>& buf, double f0, const std::vector<Mode>& modes, double pitchDrop,
              double dropTau, double gain) {
  for (const Mode& m : modes) {
    Osc osc;
    for (std::size_t i = 0; i < buf.size(); ++i) {
      double t = timeOf(i);
      double f = f0 * m.ratio * (1.0 + pitchDrop * std::exp(-t / dropTau));
      if (f > 0.45 * kSampleRate) break;
      osc.step(f);
      buf[i] += static_cast<float>(gain * m.amp * attackExp(t, 0.0008, m.tau) * osc.sine());
    }
  }
}

// Short noise burst for the strike of a mallet or stick.
void addStrike(std::vector<float>& buf, std::uint64_t seed, double centreHz, double q, double tau,
               double gain) {
  Rng rng(seed);
  Svf bp;
  bp.setup(centreHz, q);
  std::size_t n = std::min(buf.size(), static_cast<std::size_t>(secondsToSamples(tau * 10.0)));
  for (std::size_t i = 0; i < n; ++i) {
    double t = timeOf(i);
    buf[i] += static_cast<float>(gain * attackExp(t, 0.0003, tau) * bp.band(rng.bipolar()));
  }
}

// A soft chiptune note: band-limited pulse through a gentle low-pass, added at `start`.
struct ChipNote {
  double start, hold, midi, vel;
  double duty = 0.5;
  double vibrato = 0.0; // depth as a frequency ratio
};

void addChip(std::vector<float>& buf, const ChipNote& n, const Adsr& env) {
  Osc osc;
  Svf lp;
  double hz = midiToHz(n.midi);
  lp.setup(std::min(hz * 6.0, 7000.0), 0.7);
  std::size_t first = static_cast<std::size_t>(secondsToSamples(n.start));
  std::size_t len = static_cast<std::size_t>(secondsToSamples(env.length(n.hold)));
  for (std::size_t i = 0; i < len && first + i < buf.size(); ++i) {
    double t = timeOf(i);
    double vib = n.vibrato * smoothstep((t - 0.12) / 0.15) * std::sin(kTwoPi * 5.5 * t);
    osc.step(hz * (1.0 + vib));
    double v = 0.6 * osc.pulse(n.duty) + 0.4 * osc.sine();
    buf[first + i] += static_cast<float>(n.vel * env.at(t, n.hold) * lp.low(v));
  }
}

void addTriangle(std::vector<float>& buf, double start, double hold, double midi, double vel,
                 const Adsr& env) {
  Osc osc;
  double hz = midiToHz(midi);
  std::size_t first = static_cast<std::size_t>(secondsToSamples(start));
  std::size_t len = static_cast<std::size_t>(secondsToSamples(env.length(hold)));
  for (std::size_t i = 0; i < len && first + i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(hz);
    buf[first + i] += static_cast<float>(vel * env.at(t, hold) * osc.triangle());
  }
}

// Glassy bell: two-operator FM whose brightness fades faster than its level.
void addBell(std::vector<float>& buf, double start, double midi, double vel, double tau,
             double index) {
  Osc car, mod;
  double hz = midiToHz(midi);
  std::size_t first = static_cast<std::size_t>(secondsToSamples(start));
  std::size_t len = static_cast<std::size_t>(secondsToSamples(tau * 7.0));
  for (std::size_t i = 0; i < len && first + i < buf.size(); ++i) {
    double t = timeOf(i);
    mod.step(hz * 2.0);
    double idx = index * std::exp(-t / 0.04) + 0.15;
    double phase = car.phase() + idx * mod.sine() / kTwoPi;
    car.step(hz);
    buf[first + i] += static_cast<float>(vel * attackExp(t, 0.001, tau) * std::sin(kTwoPi * phase));
  }
}

// Mixes a little room into an effect so jingles do not sound dry and boxy.
void addRoom(std::vector<float>& buf, double wet) {
  Reverb verb(0.45, 0.6, 0.0);
  for (float& s : buf) {
    double l = 0.0, r = 0.0;
    verb.process(s, l, r);
    s = static_cast<float>(s + wet * l);
  }
}

} // namespace

// Back / leave buttons: a soft, low wooden "tock".
std::vector<float> click1() {
  auto buf = make(0.06);
  Osc body, over;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double f = 680.0 + 420.0 * std::exp(-t / 0.004);
    body.step(f);
    over.step(2.71 * f);
    double v = attackExp(t, 0.0006, 0.011) * body.sine() +
               0.22 * attackExp(t, 0.0006, 0.004) * over.sine();
    buf[i] = static_cast<float>(v);
  }
  addStrike(buf, 101, 3800.0, 1.2, 0.0012, 0.35);
  fadeOut(buf, 0.015);
  return buf;
}

// Choices and toggles: a brighter rising "pip", like a small bubble popping.
std::vector<float> click2() {
  auto buf = make(0.075);
  Osc body, over;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double f = 950.0 * std::pow(1.6, smoothstep(t / 0.022));
    body.step(f);
    over.step(2.0 * f);
    double env = attackExp(t, 0.0012, 0.016);
    buf[i] = static_cast<float>(env * (body.sine() + 0.12 * over.sine()));
  }
  addStrike(buf, 102, 5200.0, 1.5, 0.0008, 0.15);
  fadeOut(buf, 0.02);
  return buf;
}

// Player or enemy hit: a cartoon "thwack", a low thump with a short smack on top.
std::vector<float> hit() {
  auto buf = make(0.3);
  Rng rng(201);
  Osc thump, pop;
  Svf smackLp, popLp;
  popLp.setup(1400.0, 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    thump.step(55.0 + 170.0 * std::exp(-t / 0.025));
    pop.step(170.0 + 230.0 * std::exp(-t / 0.03));
    smackLp.setup(700.0 + 3200.0 * std::exp(-t / 0.02), 0.8);
    double v = attackExp(t, 0.001, 0.075) * thump.sine();
    v += 0.28 * attackExp(t, 0.001, 0.035) * popLp.low(pop.pulse(0.5));
    v += 0.55 * attackExp(t, 0.0005, 0.014) * smackLp.low(rng.bipolar());
    buf[i] = static_cast<float>(std::tanh(1.6 * v) / std::tanh(1.6));
  }
  fadeOut(buf, 0.05);
  return buf;
}

// A round, rumbly cartoon explosion: low boom, darkening noise, a few crackles.
std::vector<float> explosion() {
  auto buf = make(1.3);
  Rng rng(301), flutterRng(302), crackRng(303);
  Osc boom;
  Svf rumble, crackBp;
  crackBp.setup(2400.0, 2.0);
  OnePole brown(500.0), flutterA(10.0), flutterB(10.0);
  Svf soften;
  soften.setup(5000.0, 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    rumble.setup(140.0 + 3400.0 * std::exp(-t / 0.09) + 450.0 * std::exp(-t / 0.5), 0.85);
    double noise = rumble.low(brown.low(rng.bipolar()) * 3.0 + 0.3 * rng.bipolar());
    double flutter = std::clamp(12.0 * flutterB.low(flutterA.low(flutterRng.bipolar())), -0.5, 0.5);
    double v = attackExp(t, 0.004, 0.38) * (1.0 + flutter) * noise;

    boom.step(32.0 + 75.0 * std::exp(-t / 0.06));
    v += 0.9 * attackExp(t, 0.002, 0.28) * boom.sine();

    double crackle = 0.0;
    if (crackRng.uniform() < 0.006 * std::exp(-t / 0.25)) crackle = crackRng.bipolar();
    v += 0.9 * crackBp.band(crackle * 6.0) * attackExp(t, 0.002, 0.3);

    buf[i] = static_cast<float>(soften.low(std::tanh(1.3 * v)));
  }
  fadeOut(buf, 0.3);
  return buf;
}

// Jump: a springy cartoon "boing" that wobbles as it rises.
std::vector<float> jump() {
  auto buf = make(0.34);
  Osc osc;
  Svf lp;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double depth = 0.025 + 0.07 * std::exp(-t / 0.07);
    double f = 170.0 * std::exp2(6.0 * std::min(t, 0.28)) * (1.0 + depth * std::sin(kTwoPi * 21.0 * t));
    osc.step(f);
    lp.setup(std::min(5.0 * f, 6000.0), 0.7);
    double tone = 0.72 * osc.sine() + 0.28 * lp.low(osc.pulse(0.5));
    double env = attackExp(t, 0.004, 1e9) * (t < 0.1 ? 1.0 : std::exp(-(t - 0.1) / 0.09));
    buf[i] = static_cast<float>(env * tone);
  }
  fadeOut(buf, 0.05);
  return buf;
}

// Throw: an airy whoosh whose band sweeps up and back down as the object passes.
std::vector<float> throw1() {
  const double len = 0.42;
  auto buf = make(len);
  Rng rng(401);
  Svf band, air;
  air.setup(7000.0, 0.7);
  OnePole body(700.0);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    band.setup(350.0 + 2200.0 * bump(t, len, 0.45), 2.5);
    double n = rng.bipolar();
    double v = band.band(n) + 0.35 * body.low(n) * 4.0;
    buf[i] = static_cast<float>(bump(t, len, 0.4) * air.low(v));
  }
  return buf;
}

// Throw2: a quicker, brighter "zip" that rises away, with a faint whistle.
std::vector<float> throw2() {
  const double len = 0.3;
  auto buf = make(len);
  Rng rng(402);
  Svf band, air;
  air.setup(10000.0, 0.7);
  Osc whistle;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double x = t / len;
    band.setup(1100.0 * std::pow(4.0, x), 3.0);
    whistle.step(720.0 * std::pow(2.0, x));
    double env = bump(t, len, 0.62);
    double v = air.low(band.band(rng.bipolar())) + 0.12 * whistle.sine();
    buf[i] = static_cast<float>(env * v);
  }
  return buf;
}

// Coin: the classic two-note chiptune "bling", a short B then a ringing E.
std::vector<float> coin() {
  auto buf = make(0.6);
  const double split = 0.07;
  Osc osc, sparkle;
  Svf lp;
  lp.setup(5000.0, 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double hz = t < split ? midiToHz(83) : midiToHz(88); // B5, E6
    osc.step(hz);
    sparkle.step(2.0 * midiToHz(88));
    double level = 0.8 + 0.2 * smoothstep((t - split) / 0.003);
    double env = attackExp(t, 0.001, 1e9) * level;
    if (t > split + 0.04) env *= std::exp(-(t - split - 0.04) / 0.15);
    double v = 0.55 * lp.low(osc.pulse(0.5)) + 0.45 * osc.sine();
    if (t > split) v += 0.14 * attackExp(t - split, 0.002, 0.08) * sparkle.sine();
    buf[i] = static_cast<float>(env * v);
  }
  fadeOut(buf, 0.06);
  return buf;
}

// Coin2: a twinkling run of four glassy bells up a major chord.
std::vector<float> coin2() {
  auto buf = make(0.72);
  const double notes[] = {84, 88, 91, 96}; // C6 E6 G6 C7
  for (int k = 0; k < 4; ++k) {
    bool last = k == 3;
    addBell(buf, 0.05 * k, notes[k], last ? 1.0 : 0.7, last ? 0.3 : 0.12, last ? 0.9 : 1.2);
  }
  fadeOut(buf, 0.12);
  return buf;
}

// ObjectHit1: a dry wooden "tok", like knocking on a toy block.
std::vector<float> objectHit1() {
  auto buf = make(0.25);
  addModes(buf, 520.0, {{1.0, 1.0, 0.055}, {2.76, 0.45, 0.025}, {5.40, 0.22, 0.012}, {8.93, 0.1, 0.006}},
           0.04, 0.01, 1.0);
  addStrike(buf, 501, 2500.0, 1.0, 0.0015, 0.5);
  fadeOut(buf, 0.05);
  return buf;
}

// ObjectHit3: a rounder, ringing "clonk", like tapping a tin lid.
std::vector<float> objectHit3() {
  auto buf = make(0.34);
  addModes(buf, 310.0,
           {{1.0, 1.0, 0.16}, {1.504, 0.6, 0.11}, {1.742, 0.45, 0.09}, {2.44, 0.3, 0.06}, {3.06, 0.2, 0.04}},
           0.02, 0.015, 0.6);
  Rng rng(502);
  Svf mallet;
  mallet.setup(1500.0, 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    buf[i] += static_cast<float>(0.5 * attackExp(t, 0.0004, 0.004) * mallet.low(rng.bipolar()) * 2.0);
  }
  fadeOut(buf, 0.08);
  return buf;
}

// Victory: a bright "ta-da-da-daa" up the C major chord, ending on a ringing chord.
std::vector<float> victory() {
  auto buf = make(1.6);
  const Adsr stab{0.004, 0.05, 0.7, 0.03};
  const Adsr held{0.006, 0.2, 0.75, 0.3};
  const struct {
    double start, midi;
  } run[] = {{0.0, 72}, {0.1, 76}, {0.2, 79}, {0.3, 84}, {0.45, 79}};
  for (const auto& n : run) addChip(buf, {n.start, 0.075, n.midi, 0.5, 0.25}, stab);
  addChip(buf, {0.55, 0.6, 84, 0.55, 0.25, 0.012}, held);
  addChip(buf, {0.55, 0.6, 79, 0.25, 0.5}, held);
  addChip(buf, {0.55, 0.6, 76, 0.22, 0.5}, held);

  const Adsr bass{0.004, 0.1, 0.8, 0.05};
  addTriangle(buf, 0.0, 0.22, 48, 0.5, bass);
  addTriangle(buf, 0.3, 0.18, 55, 0.5, bass);
  addTriangle(buf, 0.55, 0.65, 48, 0.55, {0.004, 0.2, 0.7, 0.3});

  addBell(buf, 0.55, 88, 0.18, 0.3, 0.8);
  addBell(buf, 0.61, 91, 0.16, 0.3, 0.8);
  addBell(buf, 0.67, 96, 0.14, 0.35, 0.6);
  addRoom(buf, 0.25);
  fadeOut(buf, 0.2);
  return buf;
}

// Defeat: a muted, cute "wah wah wah waah" sliding down by semitones.
std::vector<float> defeat() {
  auto buf = make(1.62);
  const struct {
    double start, hold, midi;
  } notes[] = {{0.0, 0.22, 67}, {0.27, 0.22, 66}, {0.54, 0.22, 65}, {0.81, 0.5, 64}};
  for (const auto& n : notes) {
    bool last = n.hold > 0.3;
    Adsr env{0.02, 0.1, 0.8, last ? 0.28 : 0.04};
    Osc osc;
    Svf wah;
    double hz = midiToHz(n.midi);
    std::size_t first = static_cast<std::size_t>(secondsToSamples(n.start));
    std::size_t len = static_cast<std::size_t>(secondsToSamples(env.length(n.hold)));
    double total = env.length(n.hold);
    for (std::size_t i = 0; i < len && first + i < buf.size(); ++i) {
      double t = timeOf(i);
      double f = hz;
      if (last) {
        f *= 1.0 + 0.03 * smoothstep((t - 0.15) / 0.15) * std::sin(kTwoPi * 5.0 * t);
        f *= std::exp2(-0.8 / 12.0 * smoothstep((t - 0.45) / 0.3));
      }
      osc.step(f);
      wah.setup(350.0 + 1500.0 * bump(t, total, last ? 0.2 : 0.3), 2.5);
      double v = wah.low(0.6 * osc.saw() + 0.4 * osc.pulse(0.4));
      buf[first + i] += static_cast<float>(0.6 * env.at(t, n.hold) * v);
    }
    addTriangle(buf, n.start, n.hold, n.midi - 12, 0.25, env);
  }
  addRoom(buf, 0.2);
  fadeOut(buf, 0.15);
  return buf;
}

// The tractor beam's hum, played on a loop while the beam holds something: three slow swells
// of a low buzz with a shimmer above. Every partial and every swell fits the clip a whole
// number of times and the swells are silent at both ends, so the loop has no seam.
std::vector<float> tractorBeam() {
  constexpr double kSeconds = 1.2;
  constexpr double kSwells = 3;  // per clip
  auto buf = make(kSeconds);
  Osc low, mid, glide, shimmer;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double s = std::sin(kPi * kSwells * t / kSeconds);
    double swell = s * s;
    // The glide rises with each swell and falls back: a whole number of cycles all the same.
    low.step(110.0);
    mid.step(220.0);
    glide.step(330.0 + 100.0 * (swell - 0.5));
    shimmer.step(1320.0);
    double v = 0.42 * low.sine() + 0.22 * mid.sine() + 0.26 * glide.sine() + 0.1 * shimmer.sine() * swell;
    buf[i] = static_cast<float>(swell * v);
  }
  return buf;
}

// Flap: a soft feathery "fff-fwip", two quick puffs of air from a small bird's wings.
std::vector<float> flap() {
  const double len = 0.16;
  auto buf = make(len);
  Rng rng(505);
  Svf band, soft;
  soft.setup(4200.0, 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    // The second puff is the stronger downstroke, and a little lower.
    double first = bump(t, 0.06, 0.35);
    double second = t > 0.065 ? bump(t - 0.065, 0.09, 0.3) : 0.0;
    band.setup(t < 0.065 ? 1800.0 : 1300.0, 1.4);
    double v = soft.low(band.band(rng.bipolar()));
    buf[i] = static_cast<float>((0.6 * first + second) * v);
  }
  return buf;
}

// PlaneEngine: the drone of a small propeller plane, a buzzing "brrrr" of blade passes over a
// low engine note; one second that loops without a seam (whole cycles, silent at the ends).
std::vector<float> planeEngine() {
  constexpr double kSeconds = 1.0;
  constexpr double kBladePasses = 22;  // per second, a whole number per clip
  auto buf = make(kSeconds);
  Osc engine, second, passes;
  Svf tone;
  tone.setup(900.0, 0.8);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    engine.step(88.0);
    second.step(176.0);
    passes.step(kBladePasses);
    // Each pass of a blade swells and dies away, down to silence between passes.
    double pass = std::pow(std::sin(kPi * passes.phase()), 1.4);
    double v = tone.low(0.7 * engine.saw() + 0.3 * second.pulse(0.3));
    buf[i] = static_cast<float>(pass * v);
  }
  return buf;
}

// CarEngine: a toy car's motor purring along, a low throb of firing strokes with a touch of
// exhaust rasp; one second that loops without a seam (whole cycles, silent at the ends).
std::vector<float> carEngine() {
  constexpr double kSeconds = 1.0;
  constexpr double kStrokes = 30;  // per second, a whole number per clip
  auto buf = make(kSeconds);
  Osc engine, second, strokes;
  Svf tone, rasp;
  tone.setup(520.0, 0.7);
  rasp.setup(1600.0, 1.2);
  Rng rng(3030);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    engine.step(60.0);
    second.step(120.0);
    strokes.step(kStrokes);
    // Each stroke swells and dies away: a soft purr, silent where one ends and the next begins.
    double stroke = std::pow(std::sin(kPi * strokes.phase()), 2.0);
    double v = tone.low(0.6 * engine.saw() + 0.4 * second.triangle()) + 0.12 * rasp.band(rng.bipolar());
    buf[i] = static_cast<float>(stroke * v);
  }
  return buf;
}

} // namespace sfx::effects
