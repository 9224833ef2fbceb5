// Where elements of a sequence land in time, and that the result does not depend on how the
// same time is cut into frames: many small frames, one long frame, zero-length frames.
#include "tests/tween/sequence_layout.h"

using namespace engine;

namespace {

using tween_test::Check;
using tween_test::Layout;
using tween_test::Note;
using tween_test::Probe;
using tween_test::V;

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"AppendedTweensReadTheirStartWhenTheyStart",
       [](Probe& p) {
         // The second tween must read its start when it begins at 1 s: halfway from 1 to 3 is 2 at
         // 1.5 s. A start of 0, read at build time, would give 1.5.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1)).Append(V(p.a, 3, 1)).AppendCallback(Note(p, "c"));
         return s;
       },
       {{0.5, 0.5f, 0, {}, true}, {1.5, 2, 0, {}, true}, {2, 3, 0, {"c"}, false}, {3, 3, 0, {"c"}, false}}},
      {"JoinStartsWithThePreviousElementAndAppendWaitsForTheLongest",
       [](Probe& p) {
         // b takes 2 s against a's 1 s, so the appended tween runs from 2 to 3 s and a is halfway
         // back at 2.5 s.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1)).Join(V(p.b, 2, 2)).Append(V(p.a, 0, 1));
         return s;
       },
       {{1, 1, 1, {}, true}, {2.5, 0.5f, 2, {}, true}, {3, 0, 2, {}, false}}},
      {"InsertPlacesTweensAndCallbacksAtTimes",
       [](Probe& p) {
         // The tween covers 0.5 to 1.5 s. The inserted callbacks fall before that end and do not
         // move it, so the appended z lands at 1.5 s.
         auto s = Tween::Sequence();
         s.Insert(0.5f, V(p.a, 1, 1))
             .InsertCallback(0.25f, Note(p, "x"))
             .InsertCallback(1.0f, Note(p, "y"))
             .AppendCallback(Note(p, "z"));
         return s;
       },
       {{0.2, 0, 0, {}, true}, {1, 0.5f, 0, {"x", "y"}, true}, {1.5, 1, 0, {"x", "y", "z"}, false}}},
      {"IntervalsTakeTimeAndAJoinedTweenRunsAlongAnInterval",
       [](Probe& p) {
         // b shares 0 to 1 s with the interval, a takes 1 to 1.5 s, and the last interval moves
         // the callback to 2 s.
         auto s = Tween::Sequence();
         s.AppendInterval(1).Join(V(p.b, 1, 1)).Append(V(p.a, 1, 0.5f)).AppendInterval(0.5f).AppendCallback(
             Note(p, "c"));
         return s;
       },
       {{0.5, 0, 0.5f, {}, true}, {1.25, 0.5f, 1, {}, true}, {1.9, 1, 1, {}, true}, {2, 1, 1, {"c"}, false}}},
      {"RestartLoopsRewindAndRepeatCallbacks",
       [](Probe& p) {
         // At exactly 1 s the callback has run and a is already rewound to 0. At 3 s no loop is
         // left, so a stays at 1.
         auto s = Tween::Sequence();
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
         // The turn at 1 s logs c once; playing back crosses it again, hence the second entry at
         // 1.5 s.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1)).AppendCallback(Note(p, "c")).SetLoops(2, LoopType::Yoyo);
         return s;
       },
       {{1, 1, 0, {"c"}, true}, {1.5, 0.5f, 0, {"c", "c"}, true}, {2, 0, 0, {"c", "c"}, false}}},
      {"NestedSequencesFireInTimeOrder",
       [](Probe& p) {
         // Both inner sequences start at 0, so early's callback at 0.75 s precedes late's although
         // late was added first. The second check covers 0.6 to 2 s, so one step crosses three
         // callbacks.
         auto late = Tween::Sequence();
         late.AppendInterval(1).AppendCallback(Note(p, "in1.0"));
         auto early = Tween::Sequence();
         early.AppendInterval(0.75f).AppendCallback(Note(p, "in0.75"));
         auto s = Tween::Sequence();
         s.Append(late)
             .Insert(0, early)
             .InsertCallback(0.5f, Note(p, "out0.5"))
             .InsertCallback(1.5f, Note(p, "out1.5"));
         return s;
       },
       {{0.6, 0, 0, {"out0.5"}, true}, {2, 0, 0, {"out0.5", "in0.75", "in1.0", "out1.5"}, false}}},
      {"ZeroLengthElementsFireOnceEvenInAZeroFrame",
       [](Probe& p) {
         // The whole sequence has no length, so the Step(0) at time 0 has to finish it. The check
         // at 1 s shows that nothing runs twice.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 5, 0)).AppendCallback(Note(p, "c1")).Append(V(p.b, 1, 0)).AppendCallback(Note(p, "c2"));
         return s;
       },
       {{0, 5, 1, {"c1", "c2"}, false}, {1, 5, 1, {"c1", "c2"}, false}}},
      {"StartDelaysOfSequencesAndTweens",
       [](Probe& p) {
         // a runs from 0.5 to 1.5 s after the sequence's delay. b's own delay then holds it until
         // 2 s, so it ends at 3 s.
         auto s = Tween::Sequence();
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
         // At 1 s the tween's completion comes first, then the callback, then the sequence's
         // completion.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1).OnComplete(Note(p, "a done")))
             .AppendCallback(Note(p, "cb"))
             .OnStart(Note(p, "seq start"))
             .OnComplete(Note(p, "seq done"));
         return s;
       },
       {{0.5, 0.5f, 0, {"seq start"}, true}, {1, 1, 0, {"seq start", "a done", "cb", "seq done"}, false}}},
      {"ALoopingSequenceInsideASequence",
       [](Probe& p) {
         // Two inner loops of 0.5 s take 1 s of the outer sequence, so c waits for both. a is
         // rewound at 0.5 s but keeps 1 at the end.
         auto inner = Tween::Sequence();
         inner.Append(V(p.a, 1, 0.5f)).SetLoops(2, LoopType::Restart);
         auto s = Tween::Sequence();
         s.Append(inner).AppendCallback(Note(p, "c"));
         return s;
       },
       {{0.25, 0.5f, 0, {}, true}, {0.5, 0, 0, {}, true}, {0.75, 0.5f, 0, {}, true}, {1, 1, 0, {"c"}, false}}},
  };
  return layouts;
}

class SequenceLayout : public tween_test::SequenceLayoutTest {};

TEST_P(SequenceLayout, SameValuesAndCallbacksHoweverTheTimeIsCut) { ExpectSameHoweverTheTimeIsCut(Layouts()[GetParam()]); }

// Range yields row indices, so a new row in Layouts() becomes a test without further registration.
INSTANTIATE_TEST_SUITE_P(Tween, SequenceLayout, ::testing::Range<size_t>(0, Layouts().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return Layouts()[i.param].name; });

}  // namespace
