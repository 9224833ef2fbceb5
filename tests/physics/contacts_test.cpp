// Which collider pairs report contacts, of which kind, and that each begin and end is reported
// exactly once whatever a handler does.
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Builds pairs of overlapping, falling or moving colliders, runs frames, and compares what a
// Recorder on each side logged with an expected count. Two table-driven tests cover who reports
// what and what happens when a handler changes the pair in mid-contact; the later tests cover
// objects moved through their transform and the data carried by a collision. Recorders go on
// before the first frame so that no enter is missed. Gravity starts at zero here, so a test that
// needs something to fall sets it again before building its objects.
class Contacts : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base call has to come first: it defines the layer names used below and resets the
    // collision matrix. Run last, it would wipe the three ignored pairs again.
    PhysicsTest::SetUp();
    // Without gravity the dynamic boxes of the pair table don't fall away from their partners
    // while the frames run.
    Physics2D::SetGravity({0, 0});
    Physics2D::IgnoreLayerCollision("BadCannotHitNPC", "NPC");
    Physics2D::IgnoreLayerCollision("BadCannotHitNPCTemp", "Player");
    Physics2D::IgnoreLayerCollision("BadCannotHitNPCTemp", "Goal");
  }
};

// The kind of contact a pair must report; both sides of a pair are held to the same value.
enum class Expect { None, Trigger, Collision };

// The table spells out the rule. A trigger on either side turns the contact into a trigger
// contact, and an ignored layer pair silences solids and triggers alike. Two bodyless colliders
// report nothing, nor do solids that have only static bodies or none between them, yet a static
// body inside a bodyless trigger does report. Two kinematic bodies do report a collision.
TEST_F(Contacts, EachLayerPairAndBodyKindReportsTheRightContactOnBothSides) {
  struct Case {
    const char* what;
    int layerA;
    Body bodyA;
    bool triggerA;
    int layerB;
    Body bodyB;
    bool triggerB;
    Expect expect;
  } cases[] = {
      {"dynamic on bodyless ground", kPlayer, Body::Dynamic, false, kGround, Body::None, false, Expect::Collision},
      {"dynamic in bodyless goal trigger", kPlayer, Body::Dynamic, false, kGoal, Body::None, true, Expect::Trigger},
      {"kinematic in bodyless goal trigger", kPlayer, Body::Kinematic, false, kGoal, Body::None, true, Expect::Trigger},
      {"static body in bodyless trigger", kObject, Body::Static, false, kCanPlayerOverlap, Body::None, true, Expect::Trigger},
      {"kinematic trigger on static body", kPlayer, Body::Kinematic, true, kObject, Body::Static, false, Expect::Trigger},
      {"two triggers, one kinematic", kClouds, Body::Kinematic, true, kDefault, Body::None, true, Expect::Trigger},
      {"kinematic on bodyless limit", kBad, Body::Kinematic, false, kLimitation, Body::None, false, Expect::Collision},
      {"kinematic on static body", kNPC, Body::Kinematic, false, kGround, Body::Static, false, Expect::Collision},
      {"two kinematic bodies", kBad, Body::Kinematic, false, kPlayer, Body::Kinematic, false, Expect::Collision},
      {"two dynamic bodies", kObject, Body::Dynamic, false, kObjectCanOverlap, Body::Dynamic, false, Expect::Collision},
      {"static body on bodyless ground", kObject, Body::Static, false, kGround, Body::None, false, Expect::None},
      {"two static bodies", kObject, Body::Static, false, kGround, Body::Static, false, Expect::None},
      {"bodyless trigger on bodyless solid", kGoal, Body::None, true, kPlayer, Body::None, false, Expect::None},
      {"ignored pair, solid", kBadCannotHitNPC, Body::Dynamic, false, kNPC, Body::None, false, Expect::None},
      {"ignored pair, trigger", kBadCannotHitNPCTemp, Body::Kinematic, true, kPlayer, Body::None, false, Expect::None},
      {"layer outside the table", kUnnamed, Body::Dynamic, false, kPlayer, Body::Static, false, Expect::Collision},
      {"default layer in trigger", kDefault, Body::Kinematic, false, kGoal, Body::None, true, Expect::Trigger},
  };
  // The recorders of one case, kept at the same index as the case so that the checking loop can
  // match them up.
  struct Pair {
    Recorder* a;
    Recorder* b;
  };
  std::vector<Pair> pairs;
  float x = 0;
  for (auto& c : cases) {
    // Overlapping from the start, far from the other cases.
    SceneObject* a = Box(std::string("A ") + c.what, {x, 0}, {1, 1}, c.layerA, c.bodyA, c.triggerA);
    // Unit boxes 0.6 apart overlap by 0.4. Cases start 20 units apart, so a box can't touch one
    // from a neighbouring case.
    SceneObject* b = Box(std::string("B ") + c.what, {x + 0.6f, 0}, {1, 1}, c.layerB, c.bodyB, c.triggerB);
    pairs.push_back({a->AddComponent<Recorder>(), b->AddComponent<Recorder>()});
    x += 20;
  }
  // The second frame matters: a contact that was wrongly begun again would raise the enter count
  // to 2.
  Frame(2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // Runs the same checks twice with the roles swapped. For the goal trigger case, the player's
    // recorder must name the "B" box on kGoal, and the goal's recorder must name the "A" box on
    // kPlayer.
    for (auto [self, other, otherLayer] : {std::tuple{pairs[i].a, pairs[i].b, c.layerB},
                                           std::tuple{pairs[i].b, pairs[i].a, c.layerA}}) {
      const std::string name = other->sceneObject().Name();
      switch (c.expect) {
        // Stricter than counting enters: a stray stay or exit also fails here.
        case Expect::None: EXPECT_TRUE(self->reports().empty()); break;
        case Expect::Trigger:
          EXPECT_EQ(self->Count("TriggerEnter", name), 1);
          // Counted without a partner name, so a collision with anything at all fails a trigger
          // case.
          EXPECT_EQ(self->Count("CollisionEnter"), 0);
          break;
        case Expect::Collision:
          EXPECT_EQ(self->Count("CollisionEnter", name), 1);
          EXPECT_EQ(self->Count("TriggerEnter"), 0);
          break;
      }
      for (auto& r : self->reports()) {
        EXPECT_EQ(r.otherLayer, otherLayer);
        // Box2D refuses to create or destroy bodies while its world is locked in a step. Handlers
        // must therefore be called outside the step, or they couldn't change the scene freely.
        EXPECT_FALSE(r.worldLocked);
      }
    }
  }
  // Asks by number and in the opposite order to SetUp, which ignored the pair by name as
  // BadCannotHitNPC, NPC. The matrix has to be symmetric, and names and numbers must lead to the
  // same entry.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kNPC, kBadCannotHitNPC));
  // A layer with a similar role stays unaffected, so ignoring one pair doesn't spill over to
  // another.
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kNPC, kBad));
}

// Each row states how many enters and exits both sides hear after A's handler has acted once. The
// sides can differ: when A deactivates itself, A hears no exit but B still hears its enter and its
// exit.
TEST_F(Contacts, BeginAndEndAreReportedOnceWhateverTheHandlerDoes) {
  // A touches B from the start (trigger case) or lands on it (solid case); A's first enter
  // handler does something to A or B. Counts are over a second of frames.
  struct Case {
    const char* what;
    bool trigger;
    // Runs inside A's enter handler, while that contact is still being reported.
    std::function<void(SceneObject& a, SceneObject& b)> act;
    int aEnters, aExits, bEnters, bExits;
  } cases[] = {
      {"deactivate self", true, [](SceneObject& a, SceneObject&) { a.SetActive(false); }, 1, 0, 1, 1},
      {"destroy self", true, [](SceneObject& a, SceneObject&) { Destroy(&a); }, 1, 0, 1, 1},
      // Like everything else of an object being destroyed, its behaviours hear nothing more.
      {"destroy the partner", true, [](SceneObject&, SceneObject& b) { Destroy(&b); }, 1, 1, 0, 0},
      {"disable own collider", true,
       [](SceneObject& a, SceneObject&) { a.GetComponent<Collider2D>()->SetEnabled(false); }, 1, 1, 1, 1},
      {"destroy own collider", true,
       [](SceneObject& a, SceneObject&) { Destroy(a.GetComponent<Collider2D>()); }, 1, 1, 1, 1},
      {"move to an ignored layer", true, [](SceneObject& a, SceneObject&) { a.SetLayer(kBadCannotHitNPCTemp); },
       1, 1, 1, 1},
      {"deactivate and reactivate", true,
       [](SceneObject& a, SceneObject&) {
         // Switching off ends the first contact and switching on starts a second, which is still
         // open after the last frame: two enters and one exit on both sides. A hears the exit
         // here, unlike in the row where it stays inactive.
         a.SetActive(false);
         a.SetActive(true);
       },
       2, 1, 2, 1},
      {"kinematic to static keeps a trigger contact", true,
       [](SceneObject& a, SceneObject&) { a.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static); },
       1, 0, 1, 0},
      {"dynamic to static ends a collision with bodyless ground", false,
       [](SceneObject& a, SceneObject&) { a.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static); },
       1, 1, 1, 1},
      {"turning into a trigger ends the collision", false,
       [](SceneObject& a, SceneObject&) { a.GetComponent<Collider2D>()->SetTrigger(true); }, 1, 1, 1, 1},
      {"dynamic to kinematic keeps a collision", false,
       [](SceneObject& a, SceneObject&) {
         auto* rb = a.GetComponent<Rigidbody2D>();
         rb->SetBodyType(RigidbodyType2D::Kinematic);
         // A kinematic body isn't stopped by solids, so the speed left from the fall would carry A
         // through the ground and end the contact that this row expects to last.
         rb->SetVelocity({0, 0});
       },
       1, 0, 1, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set for the solid cases, where A has to fall. The kinematic A of the trigger cases isn't
    // moved by gravity.
    Physics2D::SetGravity({0, -9.81f});
    SceneObject* a;
    SceneObject* b;
    if (c.trigger) {
      a = Box("A", {0, 0}, {1, 1}, kPlayer, Body::Kinematic);
      b = Box("B", {0.3f, 0}, {1, 1}, kGoal, Body::None, true);
    } else {
      // The circle's lowest point starts at 1.2 - 0.5 = 0.7 and the ground's top is at 0.5, so A
      // drops 0.2 and the contact begins well inside the 60 frames.
      a = Circle("A", {0, 1.2f}, 0.5f, kPlayer, Body::Dynamic);
      b = Box("B", {0, 0}, {10, 1}, kGround);
    }
    auto* recA = a->AddComponent<Recorder>();
    // Shares ownership of both logs, because the handler may destroy an object together with its
    // recorder before the counts are read.
    std::shared_ptr<ReportLog> la = recA->log, lb = b->AddComponent<Recorder>()->log;
    bool done = false;
    // The pointers a and b are copied, while done and c are captured by reference. That holds
    // because both objects are destroyed before this round of the loop ends.
    recA->onReport = [&, a, b](const std::string& kind, Collider2D&) {
      // Only the first enter acts. Without this guard the reactivating row would set off a new
      // enter from every enter.
      if (done || kind.find("Enter") == std::string::npos) return;
      // Set before acting, so a report raised from within the action can't start it again.
      done = true;
      c.act(*a, *b);
    };
    // The plain pointers may dangle once a handler has destroyed its object; these references can
    // be tested before the clean-up.
    Ref<SceneObject> aRef = a, bRef = b;
    Frame(60);
    const char* enter = c.trigger ? "TriggerEnter" : "CollisionEnter";
    const char* exit = c.trigger ? "TriggerExit" : "CollisionExit";
    EXPECT_EQ(la->Count(enter), c.aEnters);
    EXPECT_EQ(la->Count(exit), c.aExits);
    EXPECT_EQ(lb->Count(enter), c.bEnters);
    EXPECT_EQ(lb->Count(exit), c.bExits);
    // An exit always follows its enter.
    for (auto& log : {la, lb}) {
      // Number of contacts open at this point in the log. Enter, exit, enter gives 1, 0, 1 and
      // passes; an exit with no enter before it gives -1, and an exit after two enters gives 1,
      // and both fail.
      int open = 0;
      for (auto& rep : log->reports) {
        if (rep.kind == enter) ++open;
        if (rep.kind == exit) {
          EXPECT_EQ(--open, 0);
        }
        EXPECT_FALSE(rep.worldLocked);
      }
    }
    // The next row builds its objects in the same places, so whatever the handler left alive has
    // to go first.
    if (aRef) Destroy(aRef.Get());
    if (bRef) Destroy(bRef.Get());
    Frame();
    // Proves that no contact outlives its colliders, whichever way the row ended it.
    EXPECT_EQ(PhysicsWorld::Get().ContactCount(), 0);
  }
}

// Moves its object a fixed step every frame, like a tween does.
class Mover : public Behaviour {
 public:
  // Distance moved per frame, not per second.
  Vec2 step;
  void Update() override { transform().Translate({step.x, step.y, 0}); }
};

// The mover goes from x = -3 to x = 3 in 60 steps of 0.1. It overlaps the unit goal from about
// frame 20 (x = -1) to frame 40 (x = 1), so a reporting pair gives one enter, a run of stays and
// one exit. One body on either side is enough; with none, nothing is reported.
TEST_F(Contacts, ObjectsMovedByCodeEnterAndLeaveStaticTriggers) {
  struct Case {
    const char* what;
    Body mover;
    Body trigger;
    bool reports;
  } cases[] = {
      {"kinematic mover, bodyless trigger", Body::Kinematic, Body::None, true},
      {"bodyless mover, static-body trigger", Body::None, Body::Static, true},
      {"bodyless mover, kinematic trigger", Body::None, Body::Kinematic, true},
      {"dynamic mover without gravity", Body::Dynamic, Body::None, true},
      {"no body on either side", Body::None, Body::None, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* mover = Box("mover", {-3, 0}, {1, 1}, kPlayer, c.mover);
    // The bodyless movers have no Rigidbody2D, hence the test.
    if (auto* rb = mover->GetComponent<Rigidbody2D>()) rb->SetGravityScale(0);
    mover->AddComponent<Mover>()->step = {0.1f, 0};
    auto* seen = mover->AddComponent<Recorder>();
    SceneObject* goal = Box("goal", {0, 0}, {1, 1}, kGoal, c.trigger, true);
    Frame(60);
    EXPECT_EQ(seen->Count("TriggerEnter", "goal"), c.reports ? 1 : 0);
    EXPECT_EQ(seen->Count("TriggerExit", "goal"), c.reports ? 1 : 0);
    // The overlap lasts about 20 frames, so more than five stays leaves plenty of room without
    // fixing the exact number.
    EXPECT_EQ(seen->Count("TriggerStay", "goal") > 5, c.reports);
    Destroy(mover);
    Destroy(goal);
    Frame();
  }
}

TEST_F(Contacts, KinematicBodyMovedByCodeReportsEnteringTheGoalWhenItGetsThere) {
  SceneObject* player = Box("player", {-3, 0}, {1, 1}, kPlayer, Body::Kinematic);
  auto* seen = player->AddComponent<Recorder>();
  Box("star", {0, 0}, {1, 1}, kGoal, Body::None, true);
  int enteredAt = -1;
  // Stops at the first enter. If none comes, enteredAt stays -1 and fails the lower bound below.
  for (int frame = 1; frame <= 60 && enteredAt < 0; ++frame) {
    // Moves before the frame runs, so the frame number maps straight to a position: frame 20 is
    // tested at x = -1.
    player->transform().SetPosition({-3 + 0.1f * frame, 0, 0});
    Frame();
    if (seen->Count("TriggerEnter") > 0) enteredAt = frame;
  }
  // The boxes overlap from x = -1 (frame 20); Box2D counts a 0.01 skin.
  EXPECT_GE(enteredAt, 19);
  EXPECT_LE(enteredAt, 21);
  // The loop ended in the frame of the enter, so a second entry would mean a stay or a repeat in
  // that same frame. It is an ASSERT because the next lines index the list.
  ASSERT_EQ(seen->reports().size(), 1u);
  EXPECT_EQ(seen->reports()[0].kind, "TriggerEnter");
  EXPECT_EQ(seen->reports()[0].other, "star");
  EXPECT_EQ(seen->reports()[0].otherLayer, kGoal);
}

// The body sits on the parent and the collider on its child. Both objects must hear the landing,
// while the ground must be told of the child that owns the collider and not of the parent.
TEST_F(Contacts, ReportsReachTheBodysObjectAndCarryThePartnerAndContactPoints) {
  Physics2D::SetGravity({0, -9.81f});
  SceneObject* cart = CreateObject("cart");
  cart->transform().SetPosition({0, 2, 0});
  auto* body = cart->AddComponent<Rigidbody2D>();
  auto* onCart = cart->AddComponent<Recorder>();
  SceneObject* wheel = CreateObject("wheel", cart);
  wheel->transform().SetLocalPosition({0.5f, 0, 0});
  auto* wheelCollider = wheel->AddComponent<CircleCollider2D>();
  auto* onWheel = wheel->AddComponent<Recorder>();
  SceneObject* ground = Box("ground", {0, 0}, {10, 1}, kGround);
  auto* onGround = ground->AddComponent<Recorder>();
  Frame(40);

  EXPECT_EQ(wheelCollider->AttachedRigidbody(), body);
  // These three stop the test on failure, since front() below needs a recorded collision.
  ASSERT_EQ(onCart->Count("CollisionEnter", "ground"), 1);
  ASSERT_EQ(onWheel->Count("CollisionEnter", "ground"), 1);
  ASSERT_EQ(onGround->Count("CollisionEnter", "wheel"), 1);

  // The first collision logged is the enter, taken at the moment of landing. Later stays are
  // appended behind it.
  const Collision2D& fromWheel = onWheel->log->collisions.front();
  EXPECT_EQ(fromWheel.collider, wheelCollider);
  EXPECT_EQ(fromWheel.otherObject, ground);
  // The ground was built without a body.
  EXPECT_EQ(fromWheel.otherRigidbody, nullptr);
  EXPECT_GT(fromWheel.relativeVelocity.y, 1.0f);  // the ground comes up at the falling wheel
  ASSERT_FALSE(fromWheel.contacts.empty());
  // The top of the ground is at y = 0.5 and the wheel hangs 0.5 to the right of the cart, so they
  // first touch near (0.5, 0.5).
  EXPECT_NEAR(fromWheel.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_NEAR(fromWheel.contacts[0].point.x, 0.5f, 0.05f);
  EXPECT_GT(fromWheel.contacts[0].normal.y, 0.99f);  // pointing from the ground at the wheel

  // The same landing from the other side: the partner fields now name the wheel and its parent's
  // body, and both the relative velocity and the normal change sign.
  const Collision2D& fromGround = onGround->log->collisions.front();
  EXPECT_EQ(fromGround.other, wheelCollider);
  EXPECT_EQ(fromGround.otherObject, wheel);
  EXPECT_EQ(fromGround.otherRigidbody, body);
  EXPECT_LT(fromGround.relativeVelocity.y, -1.0f);
  ASSERT_FALSE(fromGround.contacts.empty());
  EXPECT_LT(fromGround.contacts[0].normal.y, -0.99f);
}

}  // namespace
}  // namespace physics_test
