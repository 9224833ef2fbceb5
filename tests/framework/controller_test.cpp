// The base controller's touch dispatch and steering helpers, and the actors' contact dispatch.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "game/GameSetup.h"
#include "game/Helpers/LayerHelper.h"
#include "game/Levels/BasePlayerController.h"

using namespace game;
using engine::TouchPhase;
using engine::Vec3;

namespace {

// One recorded hook call. The position is dropped on purpose, so the expectations compare only
// fingers, phases and their order. The defaulted == is what lets EXPECT_EQ compare whole vectors.
struct Seen {
  int finger;
  TouchPhase phase;
  bool operator==(const Seen&) const = default;
};

// Each override appends to `seen`, so the vector keeps the order in which the base class called
// the hooks. Canceled has no override here, so an empty vector means that none of the four hooks
// ran.
class TouchRecorder : public BaseController {
 public:
  std::vector<Seen> seen;
  void HandleTouchBegin(int f, Vec3) override { seen.push_back({f, TouchPhase::Began}); }
  void HandleToucheMoved(int f, Vec3) override { seen.push_back({f, TouchPhase::Moved}); }
  void HandleTouchStationary(int f, Vec3) override { seen.push_back({f, TouchPhase::Stationary}); }
  void HandleTouchEnded(int f, Vec3) override { seen.push_back({f, TouchPhase::Ended}); }
};

struct App {
  TouchRecorder* rec = nullptr;  // before `app`: the scene builder sets it during app's construction
  engine::HeadlessApp app;
  App()
      : app([] {
              engine::AppOptions o;
              o.scene = "S";
              return o;
            }(),
            [this](engine::Engine& e) {
              SetUpGame(e);
              // Both lambdas hold `this`, and the builder writes `rec` through it. An App
              // therefore has to stay where it was constructed: a copy would keep a builder that
              // writes into the first one.
              e.RegisterScene("S", [this] {
                engine::SceneObject* cam = engine::CreateObject("cam");
                cam->SetTag("MainCamera");
                cam->transform().SetPosition({0, 0, -10});
                cam->AddComponent<engine::Camera>();
                rec = engine::CreateObject("rec")->AddComponent<TouchRecorder>();
              });
            }) {}
};

TEST(TouchDispatch, TwoFingersAreDispatchedOnceEachAndTheMouseIsIgnored) {
  App a;
  a.app.Step();
  a.app.TouchDown(1, {10, 10});
  a.app.TouchDown(2, {20, 20});
  a.app.MouseButton(true);
  a.app.Step();
  // Touches 1 and 2 arrive as fingers 0 and 1. A mouse press let through would add entries for
  // finger 10, and the exact comparison would then fail.
  EXPECT_EQ(a.rec->seen, (std::vector<Seen>{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
}

TEST(TouchDispatch, AMouseClickHeldThreeFramesIsFingerTen) {
  App a;
  a.app.Step();
  a.app.MouseMove({100, 100});
  a.app.MouseButton(true);
  a.app.Step(3);
  a.app.MouseButton(false);
  a.app.Step();
  using P = TouchPhase;
  // Four frames run, three with the button down and one for the release, yet eight calls are
  // expected, so a held mouse makes more than one call per frame. The alternation of Stationary
  // and Moved is part of the expectation.
  std::vector<Seen> expected = {{10, P::Began},      {10, P::Stationary}, {10, P::Moved}, {10, P::Stationary},
                                {10, P::Moved},      {10, P::Stationary}, {10, P::Moved}, {10, P::Ended}};
  EXPECT_EQ(a.rec->seen, expected);
}

TEST(TouchDispatch, CanceledTouchesCallNoHook) {
  App a;
  // HandleTouch is called directly, so no input or frame is involved. `rec` can be used without a
  // Step because the scene was built while `app` was constructed. The cast value 9 exercises a
  // phase that has no hook.
  a.rec->HandleTouch(3, {}, TouchPhase::Canceled);
  a.rec->HandleTouch(3, {}, static_cast<TouchPhase>(9));
  EXPECT_TRUE(a.rec->seen.empty());
}

TEST(Steering, IterationBoundVibrationThresholdAndKeys) {
  App a;
  TouchRecorder& c = *a.rec;
  // With MaximumIteration as it starts out, 15 is cut to 12. Once the optional is emptied there is
  // no cap, and the same 15 comes back unchanged.
  c.NbIteration = 15;
  EXPECT_FLOAT_EQ(c.GetNbIteration(), 12);
  c.MaximumIteration.reset();
  EXPECT_FLOAT_EQ(c.GetNbIteration(), 15);

  // The change from 0.08 to 0.1 is 0.02, below the 0.029 threshold, so the call is refused and the
  // stored value stays. The change to 0.11 is 0.03, which passes and is stored. As refused values
  // are not stored, small changes add up against the last accepted one.
  c._previousValueVibration = 0.08f;
  EXPECT_FALSE(c.ShouldHandleVibration(0.1f, 0.029f));
  EXPECT_FLOAT_EQ(c._previousValueVibration, 0.08f);
  EXPECT_TRUE(c.ShouldHandleVibration(0.11f, 0.029f));
  EXPECT_FLOAT_EQ(c._previousValueVibration, 0.11f);

  // Sixteen calls are two full rounds of eight, so the counter must end at zero. A loop count that
  // is not a multiple of eight would break the check.
  for (int i = 0; i < 16; ++i) c.HandleLightVibrationLoop();
  EXPECT_EQ(c.vibration, 0) << "the counter restarts on every eighth call";

  c.Direction = 2;
  a.app.Key(engine::Keys::A, true);
  a.app.Step();
  EXPECT_TRUE(c.IsMovementLeft()) << "the key wins over the tilt";
  // NbIteration was set to 15 above, so 6 is a value written by the steering and not a leftover.
  // Both values are read after the IsMovementLeft call; keep that order.
  EXPECT_FLOAT_EQ(c.NbIteration, 6);
  EXPECT_FLOAT_EQ(c.CurrentAngle, -21);
  a.app.Key(engine::Keys::A, false);
  a.app.Step();
  EXPECT_FALSE(c.IsMovementLeft());
  EXPECT_TRUE(c.IsMovementRight());
}

// ---------------------------------------------------------------- actors

class Actor : public BasePlayerController {
 public:
  // Counts are keyed by hook name. Reading a name that was never counted through operator[] yields
  // 0, so a missing call shows up as a failed comparison and not as an error.
  std::map<std::string, int> calls;
  void ColliderGoalLayer(engine::Collider2D&) override { ++calls["ColliderGoalLayer"]; }
  void ColliderBadLayer(engine::Collider2D&) override { ++calls["ColliderBadLayer"]; }
  void ColliderObjectLayer(engine::Collider2D&) override { ++calls["ColliderObjectLayer"]; }
  void CollisionObjectCanOverlap(const engine::Collision2D&) override { ++calls["CollisionObjectCanOverlap"]; }
  void CollisionGroundLayer(const engine::Collision2D&) override { ++calls["CollisionGroundLayer"]; }
  void CollisionExitObjectLayer(const engine::Collision2D&) override { ++calls["CollisionExitObjectLayer"]; }
};

TEST(ActorContacts, EachLayerReachesItsOneHook) {
  struct Case {
    const char* layer;
    bool trigger;
    const char* hook;  // null: only logged
    const char* logLine;
  } cases[] = {
      {"Goal", true, "ColliderGoalLayer", "Goal layer hit trigger Collider2D"},
      {"Bad", true, "ColliderBadLayer", "Bad layer hit trigger Collider2D"},
      {"ObjectCanOverlap", false, "CollisionObjectCanOverlap", "ObjectCanOverlap hit"},
      {"ObjectCanOverlap", true, nullptr, "layer hit collider2d..."},
      {"Ground", false, "CollisionGroundLayer", "Ground layer hit"},
      {"Default", false, nullptr, "layer hit..."},
  };
  for (auto& c : cases) {
    // Each case gets its own engine, so no object or contact from an earlier row can add to the
    // counts.
    engine::Engine e;
    SetUpGame(e);
    std::vector<std::string> lines;
    int sink = engine::AddLogSink([&](engine::LogLevel, const std::string& l) { lines.push_back(l); });
    engine::SceneObject* a = engine::CreateObject("actor");
    a->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    a->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* actor = a->AddComponent<Actor>();
    engine::SceneObject* other = engine::CreateObject("other");
    other->SetLayer(engine::Layers::NameToLayer(c.layer));
    // The other body starts 5 units away and one frame runs with the two apart. Moving it to x =
    // 0.2 afterwards makes the unit boxes overlap, so the contact begins at a known moment.
    other->transform().SetPosition({5, 0, 0});
    auto* box = other->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetTrigger(c.trigger);
    other->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Without gravity the dynamic body stays where it is placed and does not fall out of contact
    // during the frames that follow.
    other->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    e.RunFrame(1.0 / 60);
    other->transform().SetPosition({0.2f, 0, 0});
    for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
    // The sink writes into `lines` by reference, and `lines` is destroyed before `e`. It has to be
    // removed here, or a message logged while the engine shuts down would reach a dead vector.
    engine::RemoveLogSink(sink);
    int total = 0;
    for (auto& [name, n] : actor->calls) total += n;
    if (c.hook) {
      EXPECT_EQ(actor->calls[c.hook], 1) << c.layer << (c.trigger ? " trigger" : " solid");
      // The sum over all hooks catches a second hook answering the same contact, an exit call
      // included. The count of 1 also has to hold after three frames of contact.
      EXPECT_EQ(total, 1) << c.layer;
    } else {
      EXPECT_EQ(total, 0) << c.layer;
    }
    EXPECT_TRUE(actor->HasCollided) << c.layer;
    bool logged = false;
    // rfind with position 0 matches only at the start of the line, so the logged text may go on
    // after the expected words.
    for (auto& l : lines) logged |= l.rfind(c.logLine, 0) == 0;
    EXPECT_TRUE(logged) << c.layer << ": expected a line starting with " << c.logLine;
  }
}

TEST(Tags, NumberedTags) { EXPECT_EQ(TagHelper::GetTag(3), "object3"); }

}  // namespace
