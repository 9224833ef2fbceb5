/*
 * Steps a sequence to a row's check times and compares two floats, a callback log and the active
 * state there, repeating the row for four ways of cutting time. A row's build function wires
 * tweens and callbacks to a Probe by reference, so the Probe has to outlive them. Derived fixtures
 * supply the rows, and only the tween manager is advanced, not whole engine frames.
 */
#pragma once
// A sequence as a table row: how it is built and what it shows at given times, checked however
// the same time is cut into frames (one step, 1/60 s frames, zero-length frames between them,
// uneven 0.37 s frames).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/tween/tween_fixture.h"

namespace tween_test {

struct Probe {
  float a = 0, b = 0;
  std::vector<std::string> log;
};

inline engine::Tween V(float& v, float to, float duration) {
  return engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(engine::Ease::Linear);
}
inline std::function<void()> Note(Probe& p, std::string what) {
  return [&p, what] { p.log.push_back(what); };
}

struct Check {
  double time;
  float a, b;
  std::vector<std::string> log;
  bool active;
};

struct Layout {
  const char* name;
  std::function<engine::Sequence(Probe&)> build;
  std::vector<Check> checks;
};

enum class Split { OneStep, Frames60, WithZeroFrames, Uneven };
inline const char* SplitName(Split s) {
  switch (s) {
    case Split::OneStep: return "one step";
    case Split::Frames60: return "1/60 s frames";
    case Split::WithZeroFrames: return "1/60 s frames with zero frames between";
    case Split::Uneven: return "0.37 s frames";
  }
  return "?";
}

class SequenceLayoutTest : public TweenTest, public ::testing::WithParamInterface<size_t> {
 protected:
  // A dt of zero still makes one Step(0), so a check at time 0 gets a frame. Uneven cuts 0.5 s
  // into 0.37 and 0.13.
  void AdvanceBy(Split split, double dt) {
    if (split == Split::OneStep || dt <= 0) {
      Step(dt);
      return;
    }
    const double frame = split == Split::Uneven ? 0.37 : 1.0 / 60;
    if (split == Split::WithZeroFrames) Step(0);
    // The tolerance stops rounding left by the subtractions from adding a tiny extra frame.
    while (dt > 1e-12) {
      double d = std::min(frame, dt);
      Step(d);
      if (split == Split::WithZeroFrames) Step(0);
      dt -= d;
    }
  }

  void ExpectSameHoweverTheTimeIsCut(const Layout& layout) {
    for (Split split : {Split::OneStep, Split::Frames60, Split::WithZeroFrames, Split::Uneven}) {
      SCOPED_TRACE(SplitName(split));
      Probe p;
      engine::Sequence s = layout.build(p);
      double now = 0;
      // Check times must ascend, as only the difference from the previous one is stepped.
      for (const Check& c : layout.checks) {
        SCOPED_TRACE("at " + std::to_string(c.time) + " s");
        AdvanceBy(split, c.time - now);
        now = c.time;
        EXPECT_NEAR(p.a, c.a, 1e-4);
        EXPECT_NEAR(p.b, c.b, 1e-4);
        EXPECT_EQ(p.log, c.log);
        EXPECT_EQ(s.IsActive(), c.active);
      }
      // The tweens still refer to p, so they are killed before it goes out of scope.
      engine::Tween::KillAll();
      Step(0);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  }
};

}  // namespace tween_test
