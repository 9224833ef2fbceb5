/*
 * Implements the envelopes, buffer clean-up and echo effects that the sound generators build on.
 * The envelope functions are pure functions of time, while the buffer functions edit samples in
 * place. The reverb and the ping-pong echo keep delay lines between calls, so they must be fed one
 * sample at a time, in order.
 */
#include "synth/dsp.h"

#include <algorithm>

namespace sfx {

double Adsr::at(double t, double hold) const {
  auto held = [this](double u) {
    if (u < 0.0) return 0.0;
    if (u < attack) {
      double s = std::sin(0.5 * kPi * u / attack);
      return s * s;
    }
    u -= attack;
    // With the default decay of 0.1 and sustain of 0.7, halfway through the decay gives 1 - 0.3 *
    // 0.5 = 0.85.
    if (u < decay) return 1.0 + (sustain - 1.0) * (u / decay);
    return sustain;
  };
  if (t < hold) return held(t);
  // The release starts from the level reached at hold, so a note let go during its attack does not
  // jump.
  double level = held(hold);
  double u = t - hold;
  if (u >= release) return 0.0;
  // Cosine release reaches exactly zero with zero slope: no click at note end.
  return level * 0.5 * (1.0 + std::cos(kPi * u / release));
}

double bump(double t, double len, double peak) {
  if (t <= 0.0 || t >= len) return 0.0;
  double p = peak * len;
  // Maps the rise to 0..0.5 and the fall to 0.5..1, so the squared sine reaches 1 exactly at p.
  // For len 0.42 and peak 0.45, p is 0.189, and t = 0.0945 gives x = 0.25 and a result of 0.5.
  double x = t < p ? 0.5 * t / p : 0.5 + 0.5 * (t - p) / (len - p);
  double s = std::sin(kPi * x);
  return s * s;
}

void dcBlock(std::vector<float>& buf, double cutoffHz) {
  double r = std::exp(-kTwoPi * cutoffHz * kDt);
  double x1 = 0.0, y1 = 0.0;
  for (float& s : buf) {
    // Passes changes and lets a constant level decay by r per sample, about 0.997 at 20 Hz. x1
    // must keep the input sample, since s is overwritten below.
    double y = s - x1 + r * y1;
    x1 = s;
    y1 = y;
    s = static_cast<float>(y);
  }
}

void fadeIn(std::vector<float>& buf, double seconds) {
  // The added 1 gives at least one faded sample even for 0 seconds; 0.0003 seconds gives 13 + 1 =
  // 14. A shorter buffer is faded over its whole length.
  std::size_t n = std::min(buf.size(), static_cast<std::size_t>(secondsToSamples(seconds)) + 1);
  for (std::size_t i = 0; i < n; ++i) {
    double w = 0.5 * (1.0 - std::cos(kPi * static_cast<double>(i) / static_cast<double>(n)));
    buf[i] = static_cast<float>(buf[i] * w);
  }
}

void fadeOut(std::vector<float>& buf, double seconds) {
  std::size_t n = std::min(buf.size(), static_cast<std::size_t>(secondsToSamples(seconds)) + 1);
  std::size_t start = buf.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // i == n-1 is the last sample and gets weight exactly 0.
    double w = 0.5 * (1.0 + std::cos(kPi * static_cast<double>(i + 1) / static_cast<double>(n)));
    buf[start + i] = static_cast<float>(buf[start + i] * w);
  }
  if (!buf.empty()) buf.back() = 0.0f;
}

// An empty buffer gives 0, which finishEffect and finishMusic treat as silence.
float peakOf(const std::vector<float>& buf) {
  float p = 0.0f;
  for (float s : buf) p = std::max(p, std::fabs(s));
  return p;
}

void scale(std::vector<float>& buf, double gain) {
  for (float& s : buf) s = static_cast<float>(s * gain);
}

namespace {
// Delay lengths in samples, so the times depend on the sample rate: 1116 samples last about 25 ms
// at 44.1 kHz.
constexpr int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
} // namespace

// A roomSize of 0 to 1 maps to a feedback of 0.7 to 0.98, below 1 so that the tail dies out. At
// width 0 both wet gains are 0.5 and the two outputs are equal.
Reverb::Reverb(double roomSize, double damping, double width)
    : feedback_(0.7 + 0.28 * roomSize), damp_(0.4 * damping) {
  for (int i = 0; i < 8; ++i) {
    combL_[i].buf.assign(static_cast<std::size_t>(kCombTuning[i]), 0.0f);
    combR_[i].buf.assign(static_cast<std::size_t>(kCombTuning[i] + kStereoSpread), 0.0f);
  }
  for (int i = 0; i < 4; ++i) {
    apL_[i].buf.assign(static_cast<std::size_t>(kAllpassTuning[i]), 0.0f);
    apR_[i].buf.assign(static_cast<std::size_t>(kAllpassTuning[i] + kStereoSpread), 0.0f);
  }
  wet1_ = 0.5 * (1.0 + width);
  wet2_ = 0.5 * (1.0 - width);
}

double Reverb::comb(Comb& c, double in, double feedback, double damp) {
  double out = c.buf[c.pos];
  // Low-passing what goes back into the line makes high frequencies fade faster with each pass.
  c.store = out * (1.0 - damp) + c.store * damp;
  c.buf[c.pos] = static_cast<float>(in + c.store * feedback);
  if (++c.pos == c.buf.size()) c.pos = 0;
  return out;
}

double Reverb::allpass(Allpass& a, double in) {
  double b = a.buf[a.pos];
  double out = b - in;
  a.buf[a.pos] = static_cast<float>(in + b * 0.5);
  if (++a.pos == a.buf.size()) a.pos = 0;
  return out;
}

void Reverb::process(double in, double& outL, double& outR) {
  // Offsets the build-up in the combs: at feedback 0.826 a steady input grows about 5.7 times in
  // each, or 46 times over all eight.
  double x = in * 0.015;
  double l = 0.0, r = 0.0;
  for (int i = 0; i < 8; ++i) {
    l += comb(combL_[i], x, feedback_, damp_);
    r += comb(combR_[i], x, feedback_, damp_);
  }
  for (int i = 0; i < 4; ++i) {
    l = allpass(apL_[i], l);
    r = allpass(apR_[i], r);
  }
  outL = 3.0 * (l * wet1_ + r * wet2_);
  outR = 3.0 * (r * wet1_ + l * wet2_);
}

// The delay must round to at least one sample, because process reads the buffers at once.
PingPong::PingPong(double delaySeconds, double feedback, double toneHz)
    : bufL_(static_cast<std::size_t>(secondsToSamples(delaySeconds)), 0.0f),
      bufR_(bufL_.size(), 0.0f), feedback_(feedback), toneL_(toneHz), toneR_(toneHz) {}

void PingPong::process(double in, double& outL, double& outR) {
  // Both lines are read before either is written, since each write needs the other side's old
  // value.
  double dl = bufL_[pos_];
  double dr = bufR_[pos_];
  // Input enters the left line; each repeat crosses to the other side.
  bufL_[pos_] = static_cast<float>(in + toneL_.low(dr) * feedback_);
  bufR_[pos_] = static_cast<float>(toneR_.low(dl) * feedback_);
  if (++pos_ == bufL_.size()) pos_ = 0;
  outL = dl;
  outR = dr;
}

} // namespace sfx
