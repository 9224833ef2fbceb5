/*
 * Synthesises single notes and drum hits as mono sample buffers from sine, saw, pulse, triangle
 * and noise sources. Each voice sizes a zeroed buffer, then steps its oscillators and filters one
 * sample at a time, shaping the result with an envelope and the note's velocity. Mallets share one
 * additive routine and the noise-based drums mostly share another, while the other voices run
 * their own loops. Oscillators, filters and noise generators are local to a call, so no voice
 * carries state from one note to the next. Noise is seeded from the note itself.
 */
#include "synth/instruments.h"

#include <algorithm>
#include <cmath>

namespace sfx::music::voices {
namespace {

// Rounds short lengths up to one sample, so a voice never gets an empty buffer. The zero fill
// matters to struck(), which adds its partials into it.
std::vector<float> make(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::max(1, secondsToSamples(seconds))), 0.0f);
}

// Derives time from the index rather than adding kDt repeatedly, so rounding errors do not build
// up over a long note.
double timeOf(std::size_t i) { return static_cast<double>(i) * kDt; }

// The clamp makes this a one-way ramp: 0 for any input below 0, 1 for any above 1, with a flat
// slope at both ends.
double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

// Cosine fade over the last `seconds` of a ringing note, ending at exactly zero.
double tailFade(double t, double length, double seconds) {
  // u counts down from above 1 to 0 at the end. With length 0.32 and seconds 0.03, the fade starts
  // at 0.29 s, and at 0.305 s u is 0.5 and so is the gain.
  double u = (length - t) / seconds;
  if (u >= 1.0) return 1.0;
  if (u <= 0.0) return 0.0;
  return 0.5 * (1.0 - std::cos(kPi * u));
}

// Delayed vibrato: long notes start clean and begin to sing after a moment.
double vibrato(double t, double depth, double delay) {
  // Returns a frequency multiplier, not an offset. With depth 0.006 and delay 0.18 the pitch is
  // steady until 0.18 s, then the 5.5 Hz swing widens to its full 0.6% either way by 0.38 s.
  return 1.0 + depth * smoothstep((t - delay) / 0.2) * std::sin(kTwoPi * 5.5 * t);
}

// One sine component of a struck bar: ratio multiplies the note frequency, amp is linear, and tau
// is the decay time in seconds before struck() scales it for pitch.
struct Partial {
  double ratio, amp, tau;
};

// Struck bar: sum of decaying partials, let ring a little past note off.
std::vector<float> struck(const NoteContext& n, const Partial* partials, int count, double ring,
                          double clickGain) {
  // The cap bounds the buffer for long notes; the closing fade is measured from this capped
  // length, so a note that is cut short still ends at zero.
  double length = std::min(n.hold + ring, 2.5);
  auto buf = make(length);
  for (int p = 0; p < count; ++p) {
    double hz = n.hz * partials[p].ratio;
    // Drops partials close to or beyond half the sample rate, which would otherwise fold back as
    // unrelated lower tones.
    if (hz > 0.4 * kSampleRate) continue;
    // Higher notes die away faster, as real bars do.
    double tau = partials[p].tau * std::clamp(std::sqrt(440.0 / n.hz), 0.5, 1.6);
    // The decay factor above is 1 at 440 Hz, reaches its floor of 0.5 at 1760 Hz and stays at 1.6
    // below about 172 Hz.
    Osc osc;
    for (std::size_t i = 0; i < buf.size(); ++i) {
      double t = timeOf(i);
      osc.step(hz);
      buf[i] += static_cast<float>(partials[p].amp * attackExp(t, 0.0015, tau) * osc.sine());
    }
  }
  // The mallet's contact noise: a very short band-passed burst centred six times above the note,
  // held at 9 kHz for notes over 1500 Hz. Its 1.5 ms decay is why 400 samples are enough; the size
  // check covers shorter buffers.
  Rng rng(n.seed);
  Svf bp;
  bp.setup(std::min(n.hz * 6.0, 9000.0), 1.2);
  for (std::size_t i = 0; i < buf.size() && i < 400; ++i) {
    double t = timeOf(i);
    buf[i] += static_cast<float>(clickGain * attackExp(t, 0.0003, 0.0015) * bp.band(rng.bipolar()));
  }
  // Velocity and fade come last so that they act on the partials and the click alike.
  for (std::size_t i = 0; i < buf.size(); ++i)
    buf[i] = static_cast<float>(buf[i] * n.vel * tailFade(timeOf(i), length, 0.06));
  return buf;
}

// Shared noise drum: white noise through one filter, where mode 0 takes the high-pass output, 1
// the band-pass and any other value the low-pass. The length is the caller's, so the note's hold
// has no effect.
std::vector<float> noiseHit(const NoteContext& n, double length, double attack, double tau,
                            double cutoff, double q, int mode) {
  auto buf = make(length);
  Rng rng(n.seed);
  Svf f;
  f.setup(cutoff, q);
  // Takes the fizz off the very top, which small speakers only turn into hiss.
  OnePole top(12000.0);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    Svf::Out o = f.process(rng.bipolar());
    double v = top.low(mode == 0 ? o.high : mode == 1 ? o.band : o.low);
    buf[i] = static_cast<float>(n.vel * attackExp(t, attack, tau) * tailFade(t, length, 0.01) * v);
  }
  return buf;
}

} // namespace

std::vector<float> marimba(const NoteContext& n) {
  // The upper partials are not whole multiples and die much sooner than the fundamental, leaving a
  // nearly pure tone. The count passed to struck() must match this table, since only a pointer
  // goes with it.
  static constexpr Partial kP[] = {{1.0, 1.0, 0.5}, {3.99, 0.28, 0.07}, {9.9, 0.06, 0.02}};
  return struck(n, kP, 3, 0.35, 0.12);
}

std::vector<float> glockenspiel(const NoteContext& n) {
  // Longer decays, a longer ring and a quieter click than the marimba make this one chime more and
  // knock less.
  static constexpr Partial kP[] = {{1.0, 1.0, 0.7}, {2.756, 0.22, 0.18}, {5.404, 0.07, 0.05}};
  return struck(n, kP, 3, 0.6, 0.05);
}

// Toy piano: metal tines struck by a small hammer, bright at first then nearly pure.
std::vector<float> toyPiano(const NoteContext& n) {
  // Leaves 0.25 s for the damping after note off. Holds above 1.75 s hit the 2 s cap, and the
  // closing fade then finishes the note instead.
  double length = std::min(n.hold + 0.25, 2.0);
  auto buf = make(length);
  Osc car, mod, octave;
  double tau = 0.45 * std::clamp(std::sqrt(440.0 / n.hz), 0.5, 1.5);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    mod.step(n.hz);
    // Modulation depth falls from 1.5 to 0.1 with a 35 ms time constant, giving the bright strike.
    // The modulator runs at the note's own frequency, so the added overtones stay harmonic.
    double idx = 1.4 * std::exp(-t / 0.035) + 0.1;
    // Oscillator phase is in cycles while idx is in radians, hence the division by kTwoPi.
    double phase = car.phase() + idx * mod.sine() / kTwoPi;
    car.step(n.hz);
    octave.step(2.0 * n.hz);
    double v = std::sin(kTwoPi * phase) + 0.18 * std::exp(-t / 0.08) * octave.sine();
    double off = t < n.hold ? 1.0 : std::exp(-(t - n.hold) / 0.06);
    buf[i] = static_cast<float>(n.vel * attackExp(t, 0.001, tau) * off * tailFade(t, length, 0.03) * v);
  }
  return buf;
}

std::vector<float> squareLead(const NoteContext& n) {
  const Adsr env{0.004, 0.12, 0.65, 0.06};
  auto buf = make(env.length(n.hold));
  Osc osc;
  Svf lp;
  // The cutoff follows the pitch so that notes keep a similar tone, up to the 7500 Hz limit
  // reached at about 1071 Hz.
  lp.setup(std::min(n.hz * 7.0, 7500.0), 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz * vibrato(t, 0.006, 0.18));
    // The sine reinforces the fundamental, which is weak in a narrow 25% pulse.
    double v = lp.low(0.8 * osc.pulse(0.25) + 0.3 * osc.sine());
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * v);
  }
  return buf;
}

std::vector<float> sawLead(const NoteContext& n) {
  const Adsr env{0.004, 0.2, 0.65, 0.08};
  auto buf = make(env.length(n.hold));
  Osc a, b;
  Svf lp;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double v = vibrato(t, 0.007, 0.2);
    a.step(n.hz * v);
    // A 0.25% detune gives slow beating: at 440 Hz the second oscillator runs at 441.1 Hz. Both
    // share the vibrato, so their interval holds.
    b.step(n.hz * v * 1.0025);
    // Refreshing the filter every 16 samples saves work, and i = 0 qualifies, so it is set before
    // its first use. For 440 Hz the cutoff slides from 3860 Hz towards 660 Hz.
    if (i % 16 == 0) lp.setup(std::min(n.hz * 1.5 + 3200.0 * std::exp(-t / 0.12), 8000.0), 1.1);
    double s = lp.low(0.55 * a.saw() + 0.45 * b.pulse(0.5));
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * s);
  }
  return buf;
}

std::vector<float> pulseArp(const NoteContext& n) {
  const Adsr env{0.002, 0.05, 0.4, 0.03};
  auto buf = make(env.length(n.hold));
  Osc osc;
  Svf lp;
  lp.setup(std::min(n.hz * 5.0, 5000.0), 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz);
    // The thin 12.5% pulse and 30 ms release keep fast runs distinct.
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * lp.low(osc.pulse(0.125)));
  }
  return buf;
}

// Muted, plucky off-beat chord, like a small electric clavinet.
std::vector<float> clav(const NoteContext& n) {
  const Adsr env{0.002, 0.08, 0.35, 0.04};
  auto buf = make(env.length(n.hold));
  Osc osc;
  Svf lp;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz);
    // The sweep ignores pitch: 3100 Hz at the start, about 1456 Hz after 50 ms, settling at 500
    // Hz. This closing filter makes the pluck.
    if (i % 16 == 0) lp.setup(500.0 + 2600.0 * std::exp(-t / 0.05), 1.2);
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * lp.low(osc.pulse(0.3)));
  }
  return buf;
}

// Ocarina: a round, breathy flute tone that swells in and sings with a slow vibrato.
std::vector<float> ocarina(const NoteContext& n) {
  const Adsr env{0.05, 0.25, 0.8, 0.22};
  auto buf = make(env.length(n.hold));
  Osc osc;
  Rng rng(n.seed);
  Svf breath;
  breath.setup(std::min(n.hz * 2.0, 5000.0), 2.0);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz * vibrato(t, 0.005, 0.3));
    // All three harmonics come from one phase, so they stay locked together while the vibrato
    // bends the pitch.
    double p = kTwoPi * osc.phase();
    double tone = std::sin(p) + 0.16 * std::sin(2.0 * p) + 0.05 * std::sin(3.0 * p);
    // A little air at the start of each note, as the player's breath catches the edge.
    double air = 0.12 * (0.35 + std::exp(-t / 0.06)) * breath.band(rng.bipolar());
    // The air sits inside the envelope, so it swells and releases with the tone.
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * (tone + air));
  }
  return buf;
}

std::vector<float> warmPad(const NoteContext& n) {
  const Adsr env{0.25, 0.5, 0.8, 0.45};
  auto buf = make(env.length(n.hold));
  // Different starting phases keep the two saws from lining up at the onset. Detuned 0.35% each
  // way, they beat about 3 times a second at 440 Hz.
  Osc a(0.0), b(0.37);
  Svf lp;
  lp.setup(std::min(n.hz * 3.0, 1500.0), 0.6);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    a.step(n.hz * 0.9965);
    b.step(n.hz * 1.0035);
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * lp.low(0.5 * (a.saw() + b.saw())));
  }
  return buf;
}

// Soft bass with a little 2nd and 3rd harmonic so it still reads on a phone speaker.
std::vector<float> roundBass(const NoteContext& n) {
  const Adsr env{0.006, 0.3, 0.6, 0.08};
  auto buf = make(env.length(n.hold));
  Osc osc;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz);
    double p = kTwoPi * osc.phase();
    double v = std::sin(p) + 0.35 * std::sin(2.0 * p) + 0.12 * std::sin(3.0 * p);
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * v);
  }
  return buf;
}

std::vector<float> triangleBass(const NoteContext& n) {
  const Adsr env{0.003, 0.08, 0.75, 0.03};
  auto buf = make(env.length(n.hold));
  Osc osc;
  Svf lp;
  lp.setup(1500.0, 0.7);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz);
    // Only the pulse is filtered; it adds a quiet edge to the plain triangle.
    double v = osc.triangle() + 0.18 * lp.low(osc.pulse(0.5));
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * v);
  }
  return buf;
}

std::vector<float> pizzBass(const NoteContext& n) {
  // Long notes still stop like a plucked string: a 2 s hold gives 0.65 s of sound. The extra 0.05
  // s equals the fade time, so the fade begins exactly when the hold, or its cap, runs out.
  double length = std::min(n.hold, 0.6) + 0.05;
  auto buf = make(length);
  Osc osc;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz);
    double p = kTwoPi * osc.phase();
    // The second and third harmonics fade far faster than the fundamental, so the pluck starts
    // bright and turns round.
    double v = std::sin(p) + 0.45 * std::exp(-t / 0.05) * std::sin(2.0 * p) +
               0.2 * std::exp(-t / 0.03) * std::sin(3.0 * p);
    buf[i] = static_cast<float>(n.vel * attackExp(t, 0.002, 0.25) * tailFade(t, length, 0.05) * v);
  }
  return buf;
}

std::vector<float> pulseBass(const NoteContext& n) {
  const Adsr env{0.002, 0.15, 0.5, 0.03};
  auto buf = make(env.length(n.hold));
  Osc osc;
  Svf lp;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    osc.step(n.hz);
    if (i % 16 == 0) lp.setup(600.0 + 1400.0 * std::exp(-t / 0.06), 0.9);
    // The sine bypasses the closing filter, keeping the low end steady as the pulse darkens from
    // 2000 Hz towards 600 Hz.
    double v = lp.low(osc.pulse(0.5)) + 0.6 * osc.sine();
    buf[i] = static_cast<float>(n.vel * env.at(t, n.hold) * v);
  }
  return buf;
}

std::vector<float> kick(const NoteContext& n) {
  const double length = 0.32;
  auto buf = make(length);
  Osc osc;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    // The pitch falls from 168 Hz to about 92 Hz after 30 ms and on towards 48 Hz, which is heard
    // as the thump.
    osc.step(48.0 + 120.0 * std::exp(-t / 0.03));
    // Saturating before the envelope keeps the same drive through the whole decay; after it, the
    // tone would clean up as it faded.
    double v = std::tanh(1.5 * osc.sine()) * attackExp(t, 0.001, 0.12);
    buf[i] = static_cast<float>(n.vel * tailFade(t, length, 0.03) * v);
  }
  return buf;
}

std::vector<float> softKick(const NoteContext& n) {
  const double length = 0.25;
  auto buf = make(length);
  Osc osc;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    // A smaller drop than kick(), 130 Hz towards 55 Hz, and no saturation.
    osc.step(55.0 + 75.0 * std::exp(-t / 0.025));
    buf[i] = static_cast<float>(n.vel * attackExp(t, 0.002, 0.09) * tailFade(t, length, 0.03) * osc.sine());
  }
  return buf;
}

std::vector<float> snare(const NoteContext& n) {
  auto buf = noiseHit(n, 0.25, 0.001, 0.075, 1800.0, 0.7, 1);
  Osc body;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    body.step(185.0 + 40.0 * std::exp(-t / 0.01));
    // noiseHit() has already applied velocity to the noise, so the drum body needs its own factor
    // here.
    buf[i] += static_cast<float>(0.5 * n.vel * attackExp(t, 0.001, 0.04) * body.sine());
  }
  return buf;
}

// Three quick bursts and a short tail, the way a hand clap smears.
std::vector<float> clap(const NoteContext& n) {
  const double length = 0.28;
  auto buf = make(length);
  Rng rng(n.seed);
  Svf bp;
  bp.setup(1300.0, 1.4);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    double env = 0.0;
    // Bursts start at 0, 9 and 18 ms and the tail at 27 ms. Taking the maximum instead of the sum
    // keeps overlaps from getting louder.
    for (int k = 0; k < 3; ++k) env = std::max(env, attackExp(t - 0.009 * k, 0.0008, 0.006));
    env = std::max(env, 0.6 * attackExp(t - 0.027, 0.002, 0.06));
    buf[i] = static_cast<float>(n.vel * env * tailFade(t, length, 0.02) * bp.band(rng.bipolar()) * 1.6);
  }
  return buf;
}

std::vector<float> closedHat(const NoteContext& n) { return noiseHit(n, 0.08, 0.0005, 0.018, 8000.0, 0.8, 0); }
std::vector<float> openHat(const NoteContext& n) { return noiseHit(n, 0.3, 0.001, 0.09, 7500.0, 0.8, 0); }
// The 8 ms attack, slow beside the hats, turns the noise into a swish.
std::vector<float> shaker(const NoteContext& n) { return noiseHit(n, 0.1, 0.008, 0.03, 6500.0, 1.0, 1); }

std::vector<float> rim(const NoteContext& n) {
  auto buf = noiseHit(n, 0.08, 0.0003, 0.004, 2200.0, 1.5, 1);
  Osc tone;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    double t = timeOf(i);
    tone.step(820.0);
    // The 0.08 here must equal the length given to noiseHit(), or the fade would miss the end of
    // the buffer.
    buf[i] += static_cast<float>(0.7 * n.vel * attackExp(t, 0.0005, 0.018) * tailFade(t, 0.08, 0.01) * tone.sine());
  }
  return buf;
}

std::vector<float> crash(const NoteContext& n) {
  auto buf = noiseHit(n, 1.6, 0.002, 0.45, 5000.0, 0.6, 0);
  OnePole soften(9000.0);
  // Runs in place over the finished hit, dulling the top further than noiseHit() does.
  for (float& s : buf) s = static_cast<float>(soften.low(s));
  return buf;
}

} // namespace sfx::music::voices
