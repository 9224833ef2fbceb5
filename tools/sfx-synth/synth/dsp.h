// Small, deterministic building blocks: oscillators, filters, envelopes, reverb.
// Everything runs in double precision and uses no global state, so the same
// inputs always give the same samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sfx {

inline constexpr int kSampleRate = 44100;
inline constexpr double kDt = 1.0 / kSampleRate;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline int secondsToSamples(double s) { return static_cast<int>(std::lround(s * kSampleRate)); }

// xorshift64*: tiny, fast, and the same sequence on every platform.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // Uniform in [-1, 1).
  double bipolar() { return 2.0 * uniform() - 1.0; }

private:
  std::uint64_t state_;
};

// Phase accumulator with band-limited (PolyBLEP) square, pulse and saw outputs.
// Naive square/saw waves alias badly at the pitches a chiptune lead uses.
class Osc {
public:
  explicit Osc(double phase = 0.0) : phase_(phase) {}
  // Advance by one sample at frequency hz; call once per sample before reading.
  void step(double hz) {
    dt_ = hz * kDt;
    phase_ += dt_;
    phase_ -= std::floor(phase_);
  }
  double phase() const { return phase_; }
  double sine() const { return std::sin(kTwoPi * phase_); }
  double saw() const { return 2.0 * phase_ - 1.0 - blep(phase_); }
  double pulse(double width) const {
    double t2 = phase_ + 1.0 - width;
    t2 -= std::floor(t2);
    double v = phase_ < width ? 1.0 : -1.0;
    v += blep(phase_) - blep(t2);
    // Keep a pulse of any width centred on zero so voices do not carry DC.
    return v - (2.0 * width - 1.0);
  }
  // Triangle has 1/n^2 harmonics, so the naive form is soft enough for bass.
  double triangle() const { return 1.0 - 4.0 * std::fabs(phase_ - 0.5); }

private:
  double blep(double t) const {
    if (dt_ <= 0.0) return 0.0;
    if (t < dt_) {
      t /= dt_;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt_) {
      t = (t - 1.0) / dt_;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }
  double phase_;
  double dt_ = 0.0;
};

// Topology-preserving state-variable filter; stable under fast cutoff sweeps.
class Svf {
public:
  struct Out {
    double low, band, high;
  };
  void setup(double cutoffHz, double q) {
    cutoffHz = std::fmin(std::fmax(cutoffHz, 10.0), 0.45 * kSampleRate);
    g_ = std::tan(kPi * cutoffHz * kDt);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }
  Out process(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }
  double low(double x) { return process(x).low; }
  double band(double x) { return process(x).band; }
  double high(double x) { return process(x).high; }

private:
  double g_ = 0.0, k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole low-pass; the high-pass is the input minus it.
class OnePole {
public:
  explicit OnePole(double cutoffHz = 1000.0) { setCutoff(cutoffHz); }
  void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz * kDt); }
  double low(double x) { return z_ += a_ * (x - z_); }
  double high(double x) { return x - low(x); }

private:
  double a_ = 0.0, z_ = 0.0;
};

// Attack / decay / sustain / release, evaluated at time t for a note held `hold` seconds.
struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;
  double at(double t, double hold) const;
  double length(double hold) const { return hold + release; }
};

// Smooth rise from 0 to 1 over `a` seconds (no corner at the start), then exponential fall.
inline double attackExp(double t, double a, double tau) {
  if (t < 0.0) return 0.0;
  if (t < a) {
    double s = std::sin(0.5 * kPi * t / a);
    return s * s;
  }
  return std::exp(-(t - a) / tau);
}

// Bell-shaped bump over [0, len] peaking at fraction `peak`; zero at both ends.
double bump(double t, double len, double peak);

// Stereo buffer as two planar channels.
struct Stereo {
  std::vector<float> l, r;
  explicit Stereo(std::size_t n = 0) : l(n, 0.0f), r(n, 0.0f) {}
  std::size_t size() const { return l.size(); }
};

// Removes DC and sub-sonic drift that filtered noise leaves behind.
void dcBlock(std::vector<float>& buf, double cutoffHz = 20.0);
// Raised-cosine fade of the first / last `seconds`; the very first and last samples become 0.
void fadeIn(std::vector<float>& buf, double seconds);
void fadeOut(std::vector<float>& buf, double seconds);
float peakOf(const std::vector<float>& buf);
void scale(std::vector<float>& buf, double gain);

// Freeverb-style room: eight damped combs and four allpasses per channel.
class Reverb {
public:
  Reverb(double roomSize, double damping, double width);
  // Mono in, stereo out (wet only).
  void process(double in, double& outL, double& outR);

private:
  struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    double store = 0.0;
  };
  struct Allpass {
    std::vector<float> buf;
    std::size_t pos = 0;
  };
  static double comb(Comb& c, double in, double feedback, double damp);
  static double allpass(Allpass& a, double in);
  Comb combL_[8], combR_[8];
  Allpass apL_[4], apR_[4];
  double feedback_, damp_, wet1_, wet2_;
};

// Stereo ping-pong echo with a darkening feedback path.
class PingPong {
public:
  PingPong(double delaySeconds, double feedback, double toneHz);
  void process(double in, double& outL, double& outR);

private:
  std::vector<float> bufL_, bufR_;
  std::size_t pos_ = 0;
  double feedback_;
  OnePole toneL_, toneR_;
};

} // namespace sfx
