// Where elements of a sequence land in time, and that the result does not depend on how the
// same time is cut into frames: many small frames, one long frame, zero-length frames.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/tween/tween_fixture.h"

using namespace engine;

namespace {

// The two values and the callback log that a layout acts on. Tweens and callbacks hold references
// into it, so it has to outlive them.
struct Probe {
  float a = 0, b = 0;
  std::vector<std::string> log;
};

// Linear, so the expected values in the table are plain fractions of the way from start to target.
Tween V(float& v, float to, float duration) {
  return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
}
std::function<void()> Note(Probe& p, std::string what) {
  return [&p, what] { p.log.push_back(what); };
}

// What must hold once the given time has passed since the start. The log is the whole history up
// to then, not just what was added since the previous check.
struct Check {
  double time;
  float a, b;
  std::vector<std::string> log;
  bool active;
};

// The build function makes a fresh sequence on a fresh probe for each way of cutting the time.
// Checks are in ascending time, as the test advances by the difference between neighbours.
struct Layout {
  const char* name;
  std::function<Sequence(Probe&)> build;
  std::vector<Check> checks;
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"AppendedTweensReadTheirStartWhenTheyStart",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // The second tween starts from 1, where the first one left the value, so at 1.5 s it is
         // halfway to 3, at 2. A start read while building would be 0 and give 1.5.
         s.Append(V(p.a, 1, 1)).Append(V(p.a, 3, 1)).AppendCallback(Note(p, "c"));
         return s;
       },
       {{0.5, 0.5f, 0, {}, true}, {1.5, 2, 0, {}, true}, {2, 3, 0, {"c"}, false}, {3, 3, 0, {"c"}, false}}},
      {"JoinStartsWithThePreviousElementAndAppendWaitsForTheLongest",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // The joined tween lasts until 2 s, so the last one starts there and not at 1 s: at 2.5 s
         // it is halfway from 1 back to 0.
         s.Append(V(p.a, 1, 1)).Join(V(p.b, 2, 2)).Append(V(p.a, 0, 1));
         return s;
       },
       {{1, 1, 1, {}, true}, {2.5, 0.5f, 2, {}, true}, {3, 0, 2, {}, false}}},
      {"InsertPlacesTweensAndCallbacksAtTimes",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // The inserted tween runs from 0.5 to 1.5 s, so the appended callback lands at 1.5 s. The
         // callback at 1.0 s has already fired when the check at exactly 1 s looks.
         s.Insert(0.5f, V(p.a, 1, 1))
             .InsertCallback(0.25f, Note(p, "x"))
             .InsertCallback(1.0f, Note(p, "y"))
             .AppendCallback(Note(p, "z"));
         return s;
       },
       {{0.2, 0, 0, {}, true}, {1, 0.5f, 0, {"x", "y"}, true}, {1.5, 1, 0, {"x", "y", "z"}, false}}},
      {"IntervalsTakeTimeAndAJoinedTweenRunsAlongAnInterval",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // The joined tween shares the interval's start at 0. The next tween runs from 1 to 1.5 s,
         // and the second interval holds the callback back until 2 s.
         s.AppendInterval(1).Join(V(p.b, 1, 1)).Append(V(p.a, 1, 0.5f)).AppendInterval(0.5f).AppendCallback(
             Note(p, "c"));
         return s;
       },
       {{0.5, 0, 0.5f, {}, true}, {1.25, 0.5f, 1, {}, true}, {1.9, 1, 1, {}, true}, {2, 1, 1, {"c"}, false}}},
      {"RestartLoopsRewindAndRepeatCallbacks",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // A loop boundary belongs to the next loop: at exactly 1 s the value is already back at
         // 0. Only the last loop, at 3 s, leaves it at its end value.
         s.Append(V(p.a, 1, 1)).AppendCallback(Note(p, "c")).SetLoops(3, LoopType::Restart);
         return s;
       },
       {{0.5, 0.5f, 0, {}, true},
        {1, 0, 0, {"c"}, true},
        {1.5, 0.5f, 0, {"c"}, true},
        {2.25, 0.25f, 0, {"c", "c"}, true},
        {3, 1, 0, {"c", "c", "c"}, false}}},
      {"YoyoLoopsPlayBackAndCrossCallbacksBackwards",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // The callback sits at the turning point. It fires on arrival at 1 s and once more as
         // playback leaves it backwards, so 1.5 s shows two entries.
         s.Append(V(p.a, 1, 1)).AppendCallback(Note(p, "c")).SetLoops(2, LoopType::Yoyo);
         return s;
       },
       {{1, 1, 0, {"c"}, true}, {1.5, 0.5f, 0, {"c", "c"}, true}, {2, 0, 0, {"c", "c"}, false}}},
      {"NestedSequencesFireInTimeOrder",
       [](Probe& p) {
         auto late = Tween::Sequence();
         late.AppendInterval(1).AppendCallback(Note(p, "in1.0"));
         auto early = Tween::Sequence();
         early.AppendInterval(0.75f).AppendCallback(Note(p, "in0.75"));
         auto s = Tween::Sequence();
         // The later callback is added first, so order of adding would give a wrong log. The
         // single step from 0.6 to 2 s crosses three callbacks at once and must still sort them by
         // time.
         s.Append(late)
             .Insert(0, early)
             .InsertCallback(0.5f, Note(p, "out0.5"))
             .InsertCallback(1.5f, Note(p, "out1.5"));
         return s;
       },
       {{0.6, 0, 0, {"out0.5"}, true}, {2, 0, 0, {"out0.5", "in0.75", "in1.0", "out1.5"}, false}}},
      {"ZeroLengthElementsFireOnceEvenInAZeroFrame",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // Everything lies at time 0, so the first check advances by zero and must already find it
         // all done. The check at 1 s makes sure nothing fires twice.
         s.Append(V(p.a, 5, 0)).AppendCallback(Note(p, "c1")).Append(V(p.b, 1, 0)).AppendCallback(Note(p, "c2"));
         return s;
       },
       {{0, 5, 1, {"c1", "c2"}, false}, {1, 5, 1, {"c1", "c2"}, false}}},
      {"StartDelaysOfSequencesAndTweens",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // The sequence's delay moves the first tween to 0.5 to 1.5 s. The second tween's own
         // delay adds to that, so it runs from 2 to 3 s.
         s.Append(V(p.a, 1, 1)).Append(V(p.b, 1, 1).SetDelay(0.5f)).SetDelay(0.5f);
         return s;
       },
       {{0.5, 0, 0, {}, true},
        {1, 0.5f, 0, {}, true},
        {2, 1, 0, {}, true},
        {2.5, 1, 0.5f, {}, true},
        {3, 1, 1, {}, false}}},
      {"OnStartAndOnCompleteFireAroundTheElements",
       [](Probe& p) {
         auto s = Tween::Sequence();
         // Three of these fall on 1 s and have a fixed order: the tween's completion, the callback
         // appended after it, then the sequence's completion.
         s.Append(V(p.a, 1, 1).OnComplete(Note(p, "a done")))
             .AppendCallback(Note(p, "cb"))
             .OnStart(Note(p, "seq start"))
             .OnComplete(Note(p, "seq done"));
         return s;
       },
       {{0.5, 0.5f, 0, {"seq start"}, true}, {1, 1, 0, {"seq start", "a done", "cb", "seq done"}, false}}},
      {"ALoopingSequenceInsideASequence",
       [](Probe& p) {
         auto inner = Tween::Sequence();
         // Two loops of 0.5 s take 1 s in the outer sequence, so the outer callback waits for
         // both.
         inner.Append(V(p.a, 1, 0.5f)).SetLoops(2, LoopType::Restart);
         auto s = Tween::Sequence();
         s.Append(inner).AppendCallback(Note(p, "c"));
         return s;
       },
       {{0.25, 0.5f, 0, {}, true}, {0.5, 0, 0, {}, true}, {0.75, 0.5f, 0, {}, true}, {1, 1, 0, {"c"}, false}}},
  };
  return layouts;
}

enum class Split { OneStep, Frames60, WithZeroFrames, Uneven };
const char* SplitName(Split s) {
  switch (s) {
    case Split::OneStep: return "one step";
    case Split::Frames60: return "1/60 s frames";
    case Split::WithZeroFrames: return "1/60 s frames with zero frames between";
    case Split::Uneven: return "0.37 s frames";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

class SequenceLayout : public tween_test::TweenTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void AdvanceBy(Split split, double dt) {
    // A zero advance has to be stepped here, since the loop below would not run at all for it.
    if (split == Split::OneStep || dt <= 0) {
      Step(dt);
      return;
    }
    const double frame = split == Split::Uneven ? 0.37 : 1.0 / 60;
    if (split == Split::WithZeroFrames) Step(0);
    while (dt > 1e-12) {
      // The last piece is cut to what remains, so every split lands on the check time: 0.5 s in
      // uneven frames is 0.37 and then 0.13. The small threshold keeps rounding residue from
      // becoming an extra frame.
      double d = std::min(frame, dt);
      Step(d);
      if (split == Split::WithZeroFrames) Step(0);
      dt -= d;
    }
  }
};

TEST_P(SequenceLayout, SameValuesAndCallbacksHoweverTheTimeIsCut) {
  const Layout& layout = Layouts()[GetParam()];
  for (Split split : {Split::OneStep, Split::Frames60, Split::WithZeroFrames, Split::Uneven}) {
    SCOPED_TRACE(SplitName(split));
    Probe p;
    Sequence s = layout.build(p);
    double now = 0;
    for (const Check& c : layout.checks) {
      SCOPED_TRACE("at " + std::to_string(c.time) + " s");
      AdvanceBy(split, c.time - now);
      now = c.time;
      EXPECT_NEAR(p.a, c.a, 1e-4);
      EXPECT_NEAR(p.b, c.b, 1e-4);
      EXPECT_EQ(p.log, c.log);
      EXPECT_EQ(s.IsActive(), c.active);
    }
    // Tweens still alive would go on writing through their references to the probe, which is about
    // to go out of scope.
    Tween::KillAll();
    Step(0);
  }
  // Covers all four splits. The message is evaluated only when the check fails, so front() is not
  // called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The parameter is an index into the layouts, and their names become test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tween, SequenceLayout, ::testing::Range<size_t>(0, Layouts().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return Layouts()[i.param].name; });

}  // namespace
