// Every shipped clip: shape, level, clean edges, seamless music loops, determinism.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio_checks.h"
#include "synth/wav.h"

namespace {

using sfx::Clip;
using sfx::ClipKind;
using namespace sfxtest;

// One row of the tables below: the clip's catalogue name and the range its length must fall in,
// both ends included. The name is also used as the test's suffix, so it must be unique within its
// table and made of characters GoogleTest accepts.
struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failing parameter would be
// printed as raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

std::string paramName(const testing::TestParamInfo<Expected>& info) { return info.param.name; }

// UI clicks stay very short; pick-ups and knocks stay under a second; the jingles
// are about a second and a half.
const Expected kEffects[] = {
    {"Click1", 0.02, 0.15},    {"Click2", 0.02, 0.15},     {"Hit", 0.1, 0.6},
    {"Explosion", 0.6, 1.6},   {"Jump", 0.15, 0.8},        {"Throw", 0.15, 0.8},
    {"Throw2", 0.15, 0.8},     {"Coin", 0.2, 1.0},         {"Coin2", 0.2, 1.0},
    {"ObjectHit1", 0.08, 0.6}, {"ObjectHit3", 0.08, 0.6},  {"Victory", 1.2, 2.0},
    {"Defeat", 1.2, 2.0},
    {"TractorBeam", 0.8, 2.0},  // loops while the beam holds the cow
    {"Flap", 0.08, 0.3},        // every flap of the bird (Level05)
    {"PlaneEngine", 0.5, 2.0},  // loops while the cat's plane flies (Level02)
    {"CarEngine", 0.5, 2.0},    // loops while the car drives (Level30)
};

const Expected kMusic[] = {
    {"MusicIntro", 20.0, 40.0},
    {"MusicGame1", 20.0, 40.0},
    {"MusicGame2", 20.0, 40.0},
    {"MusicGame3", 20.0, 40.0},
    {"MusicEnding", 30.0, 48.0},  // slower: plays once while the ending's story is told
};

// Tests the converted 16-bit value rather than the float, so a sample that reaches the limit
// through conversion counts too. Taking the magnitude covers both the positive and the negative
// end.
bool anyFullScale(const Clip& c) {
  for (float s : c.samples)
    if (std::abs(sfx::toPcm16(s)) >= 32767) return true;
  return false;
}

// An empty vector gives 0/0, which is NaN, and the caller's less-than check then fails.
double mean(const std::vector<float>& x) {
  double sum = 0.0;
  for (float s : x) sum += s;
  return sum / static_cast<double>(x.size());
}

class EffectClip : public testing::TestWithParam<Expected> {
protected:
  const Clip& clip() const { return clipNamed(GetParam().name); }
};

TEST_P(EffectClip, IsMonoAndAsLongAsItsUseAllows) {
  const Clip& c = clip();
  EXPECT_EQ(c.kind, ClipKind::Effect);
  EXPECT_EQ(c.channels, 1);
  EXPECT_GE(c.seconds(), GetParam().minSeconds);
  EXPECT_LE(c.seconds(), GetParam().maxSeconds);
}

TEST_P(EffectClip, IsLoudButNeverClips) {
  const Clip& c = clip();
  EXPECT_NEAR(peakDb(c.samples), sfx::kEffectPeakDb, 0.2);
  EXPECT_FALSE(anyFullScale(c));
  // The peak alone would let a single spike over near silence pass; the RMS floor demands
  // sustained level as well.
  EXPECT_GT(rmsDb(c.samples), -24.0) << "too quiet to be heard at a quarter volume";
  EXPECT_LT(std::fabs(mean(c.samples)), 1e-3) << "DC offset";
}

TEST_P(EffectClip, StartsAndEndsAtSilence) {
  const Clip& c = clip();
  // Guards the code below: front and back need a sample, and size() - 32 is unsigned and would
  // wrap around on a shorter clip.
  ASSERT_GT(c.samples.size(), 100u);
  EXPECT_EQ(sfx::toPcm16(c.samples.front()), 0);
  EXPECT_EQ(sfx::toPcm16(c.samples.back()), 0);
  // The fade-out must be gradual, not a drop to zero on the final sample.
  for (std::size_t i = c.samples.size() - 32; i < c.samples.size(); ++i)
    EXPECT_LT(std::fabs(c.samples[i]), 0.02f) << "sample " << i;
}

// Allows at most 0.2% of the energy above 16 kHz, in a spectrum that ends at 22.05 kHz.
TEST_P(EffectClip, KeepsTheTopOctaveQuiet) {
  // Aliasing and harsh noise both show up as energy near Nyquist.
  EXPECT_LT(energyAbove(clip().samples, 16000.0), 2e-3);
}

INSTANTIATE_TEST_SUITE_P(All, EffectClip, testing::ValuesIn(kEffects), paramName);

class MusicClip : public testing::TestWithParam<Expected> {
protected:
  const Clip& clip() const { return clipNamed(GetParam().name); }
};

TEST_P(MusicClip, IsStereoAndLongEnoughToLoopWithoutNagging) {
  const Clip& c = clip();
  EXPECT_EQ(c.kind, ClipKind::Music);
  EXPECT_EQ(c.channels, 2);
  EXPECT_GE(c.seconds(), GetParam().minSeconds);
  EXPECT_LE(c.seconds(), GetParam().maxSeconds);
}

TEST_P(MusicClip, SitsUnderTheEffects) {
  const Clip& c = clip();
  EXPECT_NEAR(peakDb(c.samples), sfx::kMusicPeakDb, 0.2);
  EXPECT_FALSE(anyFullScale(c));
  double rms = rmsDb(c.samples);
  EXPECT_GT(rms, -26.0);
  EXPECT_LT(rms, -14.0) << "music this dense would bury the effects";
  // Channels are measured separately because the filters carry state from one sample to the next;
  // interleaved left and right values would look like rapid oscillation.
  for (int ch = 0; ch < c.channels; ++ch) EXPECT_LT(energyAbove(channel(c, ch), 16000.0), 2e-3) << ch;
}

// Played as a loop, the step from the last sample back to the first must look like
// any other step around it, in value and in slope.
TEST_P(MusicClip, LoopSeamIsContinuous) {
  const Clip& c = clip();
  for (int ch = 0; ch < c.channels; ++ch) {
    std::vector<float> x = channel(c, ch);
    const long n = static_cast<long>(x.size());
    // Reads the channel as an endless loop. C++ keeps the sign in a remainder, hence the second
    // step: with n = 1000, index -1 gives (-1 + 1000) % 1000 = 999, the last sample.
    auto at = [&](long i) { return static_cast<double>(x[static_cast<std::size_t>(((i % n) + n) % n)]); };
    double seamStep = std::fabs(at(0) - at(-1));
    // The second difference at an index uses both neighbours, so two of them straddle the seam:
    // the one centred on the last sample and the one centred on the first.
    double seamCurve = std::max(std::fabs(at(0) - 2 * at(-1) + at(-2)), std::fabs(at(1) - 2 * at(0) + at(-1)));
    double localStep = 0.0, localCurve = 0.0;
    for (long i = -256; i < 256; ++i) {
      // These two positions contain the seam's own step and curves. Counting them would raise the
      // local maxima to the seam's values, and the comparison could not fail.
      if (i == -1 || i == 0) continue;
      localStep = std::max(localStep, std::fabs(at(i + 1) - at(i)));
      localCurve = std::max(localCurve, std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    // The factor allows half as much again as the roughest neighbour within 256 samples, and the
    // small constant keeps a silent neighbourhood from demanding exact equality.
    EXPECT_LE(seamStep, 1.5 * localStep + 1e-4) << "channel " << ch;
    EXPECT_LE(seamCurve, 1.5 * localCurve + 1e-4) << "channel " << ch;
    // An absolute ceiling, so rough surroundings cannot justify a large jump.
    EXPECT_LT(seamStep, 0.05) << "channel " << ch;
  }
}

INSTANTIATE_TEST_SUITE_P(All, MusicClip, testing::ValuesIn(kMusic), paramName);

TEST(Catalogue, HasExactlyTheClipsTheGameLoads) {
  std::set<std::string> expected, listed, rendered;
  for (const Expected& e : kEffects) expected.insert(e.name);
  for (const Expected& e : kMusic) expected.insert(e.name);
  for (const sfx::ClipEntry& s : sfx::clipList()) listed.insert(std::string(s.name));
  for (const Clip& c : allClips()) rendered.insert(c.name);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(rendered, expected);
  // The sets above collapse duplicates, so a clip rendered twice shows up only in this count.
  EXPECT_EQ(allClips().size(), expected.size());
  EXPECT_THROW(sfx::renderClip("Coin3"), std::invalid_argument);
}

// Catches two clips wired to the same generator, or one that is a copy of another.
TEST(Catalogue, ClipsAreMutuallyDistinct) {
  const auto& clips = allClips();
  for (std::size_t i = 0; i < clips.size(); ++i) {
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      const auto& a = clips[i].samples;
      const auto& b = clips[j].samples;
      std::size_t n = std::min(a.size(), b.size());
      double ab = 0.0, aa = 0.0, bb = 0.0;
      for (std::size_t k = 0; k < n; ++k) {
        ab += static_cast<double>(a[k]) * b[k];
        aa += static_cast<double>(a[k]) * a[k];
        bb += static_cast<double>(b[k]) * b[k];
      }
      // Dividing by both energies removes level from the result: {1, 2} against {2, 4} gives 10 /
      // sqrt(5 * 20) = 1, so a quieter copy is still caught. Clips of different lengths are
      // compared over the shorter one.
      double correlation = ab / std::sqrt(aa * bb);
      EXPECT_LT(correlation, 0.8) << clips[i].name << " vs " << clips[j].name;
    }
  }
}

TEST(Catalogue, RendersTheSameBytesEveryTimeOnAnyNumberOfThreads) {
  // Renders afresh with an argument of 1, bypassing the cached set that allClips made with the
  // default argument.
  std::vector<Clip> again = sfx::renderAll(1);
  const auto& first = allClips();
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].name, first[i].name);
    // Comparing inside EXPECT_TRUE keeps a mismatch from dumping the contents of both files into
    // the log.
    EXPECT_TRUE(sfx::encodeWav(again[i]) == sfx::encodeWav(first[i])) << first[i].name;
  }
}

} // namespace
