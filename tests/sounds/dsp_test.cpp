// Oscillators, filters and envelopes the clips are built from.
#include <gtest/gtest.h>

#include <functional>

#include "audio_checks.h"
#include "synth/dsp.h"

namespace {

using namespace sfx;
using sfxtest::amplitudeAt;
using sfxtest::toDb;

// Runs one oscillator at a fixed pitch and records whichever waveform the callback reads. The step
// comes before the read, so the first sample is already one step into the cycle. One second gives
// 44100 samples, in which a whole-number frequency completes whole cycles, keeping amplitudeAt
// free of leakage from neighbouring tones.
std::vector<float> oscillate(double hz, const std::function<double(const Osc&)>& read, double seconds = 1.0) {
  Osc osc;
  std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate));
  for (float& s : out) {
    osc.step(hz);
    s = static_cast<float>(read(osc));
  }
  return out;
}

// At 3100 Hz the 14th harmonic (43.4 kHz) folds down to 700 Hz, where a naive
// waveform leaves it at 1/14 of the fundamental (-23 dB) and the ear hears it plainly.
TEST(Osc, SquareAndSawKeepFoldedHarmonicsFarBelowTheFundamental) {
  const double f0 = 3100.0, alias = kSampleRate - 14.0 * f0;
  const struct {
    const char* name;
    std::function<double(const Osc&)> read;
  } waves[] = {
      {"saw", [](const Osc& o) { return o.saw(); }},
      {"pulse 50%", [](const Osc& o) { return o.pulse(0.5); }},
      {"pulse 25%", [](const Osc& o) { return o.pulse(0.25); }},
      {"pulse 12.5%", [](const Osc& o) { return o.pulse(0.125); }},
  };
  for (const auto& w : waves) {
    auto x = oscillate(f0, w.read);
    // Measured relative to the fundamental, so the waveforms' different levels cancel out; -40 dB
    // is a hundredth of its amplitude.
    double relative = toDb(amplitudeAt(x, alias) / amplitudeAt(x, f0));
    EXPECT_LT(relative, -40.0) << w.name;
  }
}

TEST(Osc, PulsesOfAnyWidthCarryNoDc) {
  for (double width : {0.125, 0.25, 0.3, 0.5, 0.8}) {
    // A plain +1/-1 pulse of width 0.25 would average 0.25 - 0.75 = -0.5. At 441 Hz a cycle is
    // exactly 100 samples, so no partial cycle disturbs the mean.
    auto x = oscillate(441.0, [width](const Osc& o) { return o.pulse(width); });
    double sum = 0.0;
    for (float s : x) sum += s;
    EXPECT_NEAR(sum / static_cast<double>(x.size()), 0.0, 2e-3) << width;
  }
}

TEST(Osc, SineHitsTheRequestedPitch) {
  auto x = oscillate(1000.0, [](const Osc& o) { return o.sine(); });
  EXPECT_NEAR(amplitudeAt(x, 1000.0), 1.0, 0.01);
  EXPECT_LT(amplitudeAt(x, 1010.0), 0.02);
}

TEST(Svf, PassesBelowAndCutsAboveTheCutoff) {
  const struct {
    double cutoff, tone, minDb, maxDb;
  } cases[] = {
      {1000.0, 100.0, -1.0, 0.5},  {1000.0, 8000.0, -100.0, -30.0},
      {5000.0, 1000.0, -1.0, 0.5}, {5000.0, 20000.0, -100.0, -20.0},
  };
  for (const auto& c : cases) {
    Svf lp;
    lp.setup(c.cutoff, 0.7071);
    auto x = oscillate(c.tone, [](const Osc& o) { return o.sine(); });
    for (float& s : x) s = static_cast<float>(lp.low(s));
    // Drops the first 0.1 s, where the filter is still responding to the tone's onset. The
    // remaining 0.9 s still holds whole cycles, 90 of them at 100 Hz.
    std::vector<float> settled(x.begin() + 4410, x.end());
    // The input sine has amplitude 1, so the output amplitude is the gain itself.
    double gain = toDb(amplitudeAt(settled, c.tone));
    EXPECT_GE(gain, c.minDb) << c.cutoff << " / " << c.tone;
    EXPECT_LE(gain, c.maxDb) << c.cutoff << " / " << c.tone;
  }
}

TEST(Adsr, RisesFromZeroAndReleasesToExactlyZeroWithoutJumps) {
  const Adsr env{0.01, 0.1, 0.6, 0.05};
  // Held past the decay, released during the decay, and released during the attack.
  for (double hold : {0.5, 0.05, 0.004}) {
    EXPECT_EQ(env.at(0.0, hold), 0.0) << hold;
    EXPECT_EQ(env.at(env.length(hold), hold), 0.0) << hold;
    EXPECT_EQ(env.at(env.length(hold) + 1.0, hold), 0.0) << hold;
    double prev = 0.0, maxStep = 0.0;
    // Runs 0.01 s past the end, so a jump at the moment of release to zero is seen as well.
    for (double t = 0.0; t < env.length(hold) + 0.01; t += kDt) {
      double v = env.at(t, hold);
      EXPECT_GE(v, 0.0);
      EXPECT_LE(v, 1.0);
      maxStep = std::max(maxStep, std::fabs(v - prev));
      prev = v;
    }
    // At 44100 samples a second, a straight 0.01 s attack climbs 1/441, about 0.0023, per sample;
    // the limit leaves room for curved segments but not for a click.
    EXPECT_LT(maxStep, 0.01) << "hold " << hold;
  }
  // By 0.3 s the attack and decay, 0.11 s together, are over, and release has not begun.
  EXPECT_NEAR(env.at(0.3, 0.5), 0.6, 1e-12) << "sustain level";
  EXPECT_NEAR(env.at(0.01, 0.5), 1.0, 1e-9) << "peak at the end of the attack";
}

TEST(Fades, ReachZeroAtTheEdgesAndLeaveTheMiddleAlone) {
  std::vector<float> x(1000, 0.5f);
  fadeIn(x, 0.001);
  fadeOut(x, 0.002);
  EXPECT_EQ(x.front(), 0.0f);
  EXPECT_EQ(x.back(), 0.0f);
  EXPECT_EQ(x[500], 0.5f);
  // The fade-in spans about 44 samples, so a straight ramp to 0.5 moves about 0.011 per sample.
  for (std::size_t i = 1; i < x.size(); ++i) EXPECT_LT(std::fabs(x[i] - x[i - 1]), 0.02f) << i;
}

TEST(Rng, IsRepeatableAndStaysInRange) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    double u = a.uniform();
    EXPECT_EQ(u, b.uniform());
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
    // The operator does not short-circuit, so c draws a number on each pass and stays in step with
    // a.
    differs |= u != c.uniform();
  }
  EXPECT_TRUE(differs);
}

} // namespace
