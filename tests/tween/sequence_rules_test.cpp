// Sequence rules the mini-games build on: a callback at the start of a restarting loop (the
// "spawn every N seconds" pattern), joins after intervals and callbacks, a sequence killed from
// its own callback, and a lone tween whose target is destroyed.
#include "engine/render/sprite_renderer.h"
#include "tests/tween/sequence_layout.h"

using namespace engine;

namespace {

using tween_test::Check;
using tween_test::Layout;
using tween_test::Note;
using tween_test::Probe;
using tween_test::V;

// Each check reads time, a, b, log, active. The table is built on first use, when the parameter
// range below asks for its size.
const std::vector<Layout>& Rules() {
  static const std::vector<Layout> rules = {
      {"ACallbackAtTheStartOfARestartingLoopRunsInEveryLoop",
       [](Probe& p) {
         // Loops start at 0, 1 and 2 s, so 1.5 s shows two spawns. At 3 s the sequence ends and no
         // fourth one may appear.
         auto s = Tween::Sequence();
         s.AppendCallback(Note(p, "spawn")).AppendInterval(1).SetLoops(3, LoopType::Restart);
         return s;
       },
       {{0, 0, 0, {"spawn"}, true},
        {0.5, 0, 0, {"spawn"}, true},
        {1.5, 0, 0, {"spawn", "spawn"}, true},
        {2.5, 0, 0, {"spawn", "spawn", "spawn"}, true},
        {3, 0, 0, {"spawn", "spawn", "spawn"}, false},
        {5, 0, 0, {"spawn", "spawn", "spawn"}, false}}},
      {"ACallbackAtTheStartOfARestartingLoopRunsInEveryLoopOfOneLongFrame",
       [](Probe& p) {
         // The single check at 10 s makes the one-step split cross all three loops in one frame,
         // and each still has to spawn.
         auto s = Tween::Sequence();
         s.AppendCallback(Note(p, "spawn")).AppendInterval(1).SetLoops(3, LoopType::Restart);
         return s;
       },
       {{10, 0, 0, {"spawn", "spawn", "spawn"}, false}}},
      {"AJoinAfterAnIntervalStartsWhereTheIntervalStarted",
       [](Probe& p) {
         // The interval covers 1 to 2 s and b joins at its start, so b is halfway at 1.5 s and the
         // end stays at 2 s.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1)).AppendInterval(1).Join(V(p.b, 1, 1));
         return s;
       },
       {{0.5, 0.5f, 0, {}, true}, {1.5, 1, 0.5f, {}, true}, {2, 1, 1, {}, false}}},
      {"AJoinAfterACallbackStartsAtTheCallback",
       [](Probe& p) {
         // The callback takes no time and sits at 1 s, so b runs from 1 to 2 s.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1)).AppendCallback(Note(p, "c")).Join(V(p.b, 1, 1));
         return s;
       },
       {{0.5, 0.5f, 0, {}, true}, {1.5, 1, 0.5f, {"c"}, true}, {2, 1, 1, {"c"}, false}}},
      {"KilledFromItsOwnCallbackNothingElseAtThatInstantRuns",
       [](Probe& p) {
         // Four elements share the 1 s mark. The first kills the sequence, so b must stay 0
         // instead of jumping to 5, and neither of the other notes may be logged.
         auto s = Tween::Sequence();
         s.Append(V(p.a, 1, 1))
             .AppendCallback([&p, s]() mutable {
               p.log.push_back("kill");
               s.Kill();
             })
             .InsertCallback(1, Note(p, "same instant"))
             .Insert(1, V(p.b, 5, 0))
             .AppendCallback(Note(p, "later"))
             .OnKill(Note(p, "killed"));
         return s;
       },
       {{0.5, 0.5f, 0, {}, true}, {1, 1, 0, {"kill", "killed"}, false}, {2, 1, 0, {"kill", "killed"}, false}}},
  };
  return rules;
}

class SequenceRule : public tween_test::SequenceLayoutTest {};

TEST_P(SequenceRule, SameValuesAndCallbacksHoweverTheTimeIsCut) { ExpectSameHoweverTheTimeIsCut(Rules()[GetParam()]); }

// The parameter is a row index. The row's name becomes part of the test name, so it must be unique
// and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tween, SequenceRule, ::testing::Range<size_t>(0, Rules().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return Rules()[i.param].name; });

using tween_test::TweenTest;

TEST_F(TweenTest, ALoneTweenWhoseTargetIsDestroyedIsKilledAtItsNextFrame) {
  struct Case {
    const char* what;
    std::function<Tween(SceneObject*)> make;
    std::function<void(SceneObject*)> destroy;
  } cases[] = {
      {"object", [](SceneObject* o) { return Tween::Move(o, {1, 0, 0}, 1); }, [](SceneObject* o) { Destroy(o); }},
      {"component", [](SceneObject* o) { return Tween::Fade(o->AddComponent<SpriteRenderer>(), 0, 1); },
       [](SceneObject* o) { Destroy(o->GetComponent<SpriteRenderer>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    SceneObject* o = CreateObject("target");
    Ref<SceneObject> alive = o;
    // Note is the fixture's own member here, which hides the Probe version and writes to log.
    Tween t = c.make(o).OnComplete(Note("done")).OnKill(Note("killed"));
    Frames(3);
    c.destroy(o);
    Frames(1);  // torn down at the end of this frame
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_FALSE(t.IsActive()) << "killed at its first frame after the target went";
    EXPECT_EQ(log, std::vector<std::string>{"killed"}) << "killed, not completed";
    // 70 frames of 1/60 s are about 1.17 s, longer than the 1 s tween, so a late completion would
    // show in the log.
    Frames(70);
    EXPECT_EQ(log, std::vector<std::string>{"killed"});
    // An object that outlived its case is removed so that it does not reach the next one.
    if (alive) Destroy(alive.Get());
    Frames(1);
  }
}

}  // namespace
