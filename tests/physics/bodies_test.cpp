// Rigid bodies and colliders mirror their transforms and the simulation writes back.
#include "tests/physics/physics_fixture.h"

#include <cmath>

namespace physics_test {
namespace {

// Gives these tests a group name of their own; the helpers such as Box, Circle and Frame come from
// PhysicsTest.
class Bodies : public PhysicsTest {};

// Maps angles above 180 to negative ones, so that a body turned slightly backwards compares as
// near 0: 359.8 becomes -0.2. Exactly 180 stays 180.
float ZAngle(const SceneObject* o) {
  float z = o->transform().EulerAngles().z;
  return z > 180 ? z - 360 : z;
}

TEST_F(Bodies, OneSecondOfSimulationPerBodySetting) {
  struct Case {
    const char* what;
    RigidbodyType2D type;
    float gravityScale, linearDrag;
    Vec2 velocity;
    // In degrees per second: 90 for one second ends at an angle of 90.
    float spin;
    bool freeze;
    // With n = 60 and dt = 1/60 the sum is 1830 / 3600 = 61 / 120, so a full fall ends near -4.99
    // and not at the -4.905 of the continuous formula. The tolerance of 0.02 is tight enough to
    // tell the two apart.
    Vec2 position;  // after one second
    float angle;
    // Under drag Box2D divides the velocity by 1 + drag * dt in each step. From 2 that leaves 2 *
    // (60/61)^60, about 0.742, and the steps add up to a path of about 1.26.
    Vec2 finalVelocity;
  } cases[] = {
      // Box2D integrates semi-implicitly: y = -g dt^2 n(n+1)/2 after n steps.
      {"falls under gravity", RigidbodyType2D::Dynamic, 1, 0, {}, 0, false, {0, -9.81f * 61 / 120}, 0, {0, -9.81f}},
      {"half gravity", RigidbodyType2D::Dynamic, 0.5f, 0, {}, 0, false, {0, -9.81f * 61 / 240}, 0, {0, -4.905f}},
      {"no gravity keeps its velocity", RigidbodyType2D::Dynamic, 0, 0, {1, 0}, 0, false, {1, 0}, 0, {1, 0}},
      {"linear drag", RigidbodyType2D::Dynamic, 0, 1, {2, 0}, 0, false, {1.256f, 0}, 0, {0.742f, 0}},
      {"spins", RigidbodyType2D::Dynamic, 0, 0, {}, 90, false, {0, 0}, 90, {}},
      {"frozen rotation does not spin", RigidbodyType2D::Dynamic, 0, 0, {}, 90, true, {0, 0}, 0, {}},
      {"kinematic ignores gravity", RigidbodyType2D::Kinematic, 1, 0, {0, 1}, 0, false, {0, 1}, 0, {0, 1}},
      {"static does not move", RigidbodyType2D::Static, 1, 0, {0, 1}, 45, false, {0, 0}, 0, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* o = Box("body", {0, 0}, {1, 1});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(c.type);
    rb->SetGravityScale(c.gravityScale);
    rb->SetLinearDrag(c.linearDrag);
    // Any angular drag would slow the spinning row and leave it short of 90 degrees.
    rb->SetAngularDrag(0);
    rb->SetFreezeRotation(c.freeze);
    rb->SetVelocity(c.velocity);
    rb->SetAngularVelocity(c.spin);
    Frame(60);
    Vec3 p = o->transform().Position();
    EXPECT_NEAR(p.x, c.position.x, 0.02f);
    EXPECT_NEAR(p.y, c.position.y, 0.02f);
    EXPECT_NEAR(ZAngle(o), c.angle, 0.5f);
    // The body's own rotation and the transform's angle are checked separately, as the result has
    // to be written back from one to the other.
    EXPECT_NEAR(rb->Rotation(), c.angle, 0.5f);
    EXPECT_NEAR(rb->Velocity().x, c.finalVelocity.x, 0.01f);
    EXPECT_NEAR(rb->Velocity().y, c.finalVelocity.y, 0.01f);
    Destroy(o);
    // Destruction takes effect with a frame. Without it the next body would start inside this one,
    // since all of them are placed at the origin.
    Frame();
  }
}

// The boxes differ 64 times in area but are both given mass 2. An impulse of 4 must therefore
// change both velocities by 2; a mass taken from the shape would give different results.
TEST_F(Bodies, ForcesAndImpulsesActAtTheCentreScaledByTheMassNotTheShape) {
  Physics2D::SetGravity({0, 0});
  SceneObject* small = Box("small", {0, 0}, {0.5f, 0.5f}, kDefault, Body::Dynamic);
  // Ten units up, clear of the small box, so no contact can disturb the velocities.
  SceneObject* large = Box("large", {0, 10}, {4, 4}, kDefault, Body::Dynamic);
  auto* rs = small->GetComponent<Rigidbody2D>();
  auto* rl = large->GetComponent<Rigidbody2D>();
  rs->SetMass(2);
  rl->SetMass(2);
  // Before the first step there is no simulated body yet: the impulse waits for it.
  rs->AddForce({4, 0}, ForceMode2D::Impulse);
  rl->AddForce({4, 0}, ForceMode2D::Impulse);
  Frame();
  EXPECT_NEAR(rs->Velocity().x, 2, 1e-4f);
  EXPECT_NEAR(rl->Velocity().x, 2, 1e-4f);
  // Once simulated, an impulse changes the velocity at once.
  rs->SetMass(4);
  rs->AddForce({4, 0}, ForceMode2D::Impulse);
  // The mass is now 4, so the same impulse adds only 1 to the 2 already there. No frame runs in
  // between.
  EXPECT_NEAR(rs->Velocity().x, 3, 1e-4f);
  // A force acts over one step: dv = F / m * dt.
  rl->AddForce({0, 120}, ForceMode2D::Force);
  Frame();
  // 120 / 2 / 60 = 1 for a single step.
  EXPECT_NEAR(rl->Velocity().y, 1, 1e-4f);
  Frame();
  // Unchanged after another step: a force is used up by the step it acts in and must be added
  // again to go on.
  EXPECT_NEAR(rl->Velocity().y, 1, 1e-4f);
  EXPECT_FALSE(rs->FreezeRotation());
}

TEST_F(Bodies, CodeThatMovesRotatesOrScalesAnObjectMovesItsShape) {
  struct Case {
    const char* what;
    Body body;
    std::function<void(SceneObject& o, SceneObject& parent)> change;
    // After the change the first point must hit the box and the second must miss it. The points
    // are chosen so that an unchanged box would fail: scaled by 3, the box reaches from x = -3 to
    // 3, so 1.4 is inside, while before the change it ended at 1.
    Vec2 inside, outside;
  } cases[] = {
      {"dynamic body moved", Body::Dynamic, [](SceneObject& o, SceneObject&) { o.transform().SetPosition({5, 5, 0}); },
       {5.4f, 5}, {0, 0}},
      {"bodyless collider moved", Body::None, [](SceneObject& o, SceneObject&) { o.transform().SetPosition({-4, 2, 0}); },
       {-4.9f, 2}, {0, 0}},
      {"static body rotated", Body::Static,
       [](SceneObject& o, SceneObject&) { o.transform().SetEulerAngles({0, 0, 90}); }, {0, 0.9f}, {0.9f, 0}},
      {"kinematic body scaled", Body::Kinematic,
       [](SceneObject& o, SceneObject&) { o.transform().SetLocalScale({3, 1, 1}); }, {1.4f, 0}, {0, 0.6f}},
      {"parent rotated carries the child", Body::None,
       [](SceneObject&, SceneObject& p) { p.transform().SetEulerAngles({0, 0, 90}); }, {0, 1.4f}, {1.4f, 0}},
      {"parent mirrored carries the child", Body::Dynamic,
       [](SceneObject&, SceneObject& p) { p.transform().SetLocalScale({-1, 1, 1}); }, {-0.6f, 0}, {0.6f, 0}},
      {"turned 180 about y", Body::Kinematic,
       [](SceneObject&, SceneObject& p) { p.transform().SetEulerAngles({0, 180, 0}); }, {-0.6f, 0}, {0.6f, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without gravity the dynamic rows stay where the change puts them, so the same points hold
    // after the next step.
    Physics2D::SetGravity({0, 0});
    SceneObject* parent = CreateObject("parent");
    SceneObject* o = CreateObject("o", parent);
    // A 2 x 0.5 box reaching from x = 0 to 2 in the parent's space (for the parent cases),
    // centred on the object otherwise.
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({2, 0.5f});
    // The row's text decides the box's offset: "parent" or "180" in it selects the shifted box.
    // Rewording a row can therefore change what it tests.
    bool viaParent = std::string(c.what).find("parent") != std::string::npos ||
                     std::string(c.what).find("180") != std::string::npos;
    // A box centred on the origin would look the same after being mirrored or turned by 180
    // degrees. Shifted to reach from 0 to 2, it ends up between -2 and 0, and the change can be
    // seen.
    if (viaParent) box->SetOffset({1, 0});
    AddBody(o, c.body);
    // The shape must already be in the simulation, so that the change has to move an existing one
    // and not just create it in the right place.
    Frame();
    c.change(*o, *parent);
    // Seen by queries at once, and by the simulation from the next step on.
    EXPECT_EQ(Physics2D::OverlapPoint(c.inside), box);
    EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr);
    // The step must not write the old pose back over the change, so the same points are asked
    // again.
    Frame();
    EXPECT_EQ(Physics2D::OverlapPoint(c.inside), box);
    EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr);
    // The child goes with its parent, so one call clears the whole case.
    Destroy(parent);
    Frame();
  }
}

TEST_F(Bodies, CollidersOnChildrenBelongToTheNearestBodyUpTheChain) {
  SceneObject* cart = CreateObject("cart");
  cart->transform().SetPosition({0, 5, 0});
  auto* cartBody = cart->AddComponent<Rigidbody2D>();
  SceneObject* wheel = CreateObject("wheel", cart);
  wheel->transform().SetLocalPosition({1, 0, 0});
  // The wheel has a collider but no body, so its shape belongs to the cart's body.
  auto* wheelCollider = wheel->AddComponent<CircleCollider2D>();
  SceneObject* flag = CreateObject("flag", wheel);
  auto* flagBody = flag->AddComponent<Rigidbody2D>();
  // Having a body of its own, the flag stops the search there and doesn't join the cart, although
  // it hangs below the wheel.
  flagBody->SetBodyType(RigidbodyType2D::Kinematic);
  auto* flagCollider = flag->AddComponent<BoxCollider2D>();
  SceneObject* shelf = CreateObject("shelf");
  shelf->transform().SetPosition({20, 0, 0});
  // Thirty steps make a fall of 9.81 * 465 / 3600, about 1.27, which takes the cart from 5 to
  // about 3.73.
  Frame(30);
  EXPECT_EQ(wheelCollider->AttachedRigidbody(), cartBody);
  EXPECT_EQ(flagCollider->AttachedRigidbody(), flagBody);
  // The wheel falls with the cart; the kinematic flag, a child of the wheel, is carried along.
  EXPECT_LT(cart->transform().Position().y, 4);
  EXPECT_EQ(Physics2D::OverlapPoint(wheel->transform().Position().xy()), wheelCollider);
  // Gravity doesn't move a kinematic body, so the flag can only have come down by following its
  // parents.
  EXPECT_NEAR(flagBody->Position().y, cart->transform().Position().y, 0.05f);
  // Moved under a bodyless object, the wheel becomes a static collider that stays put.
  wheel->transform().SetParent(&shelf->transform());
  // The answer changes with the parent itself, before any frame has run.
  EXPECT_EQ(wheelCollider->AttachedRigidbody(), nullptr);
  Vec2 where = wheel->transform().Position().xy();
  Frame(30);
  EXPECT_EQ(Physics2D::OverlapPoint(where), wheelCollider);
  // Compared exactly, as nothing may write to the transform of a static collider, not even a
  // rounding error.
  EXPECT_EQ(wheel->transform().Position().xy(), where);
}

TEST_F(Bodies, BodiesAndMaterialsAddedAndRemovedAtRunTime) {
  Box("ground", {0, 0}, {10, 1}, kGround);
  SceneObject* fruit = Circle("fruit", {0, 3}, 0.5f);
  auto* circle = fruit->GetComponent<CircleCollider2D>();
  // Switched off before the first frame, so the circle has not been in the simulation at all when
  // it is enabled later.
  circle->SetEnabled(false);
  Frame(30);
  EXPECT_EQ(fruit->transform().Position().y, 3);  // no body: a static collider
  EXPECT_FALSE(circle->InWorld());
  // As a fruit starts to fall: a body with a bouncy material, and the collider switched on.
  auto* rb = fruit->AddComponent<Rigidbody2D>();
  // The second value is the bounciness; 1 returns the full speed.
  rb->SetSharedMaterial(PhysicsMaterial2D{1, 1});
  rb->SetAngularDrag(5);
  circle->SetEnabled(true);
  float lowest = 3, highestAfterBounce = 0;
  // Falling 2 units takes about 0.64 s and rising again as long, so the top of the bounce lies
  // within these 1.5 s.
  for (int i = 0; i < 90; ++i) {
    Frame();
    float y = fruit->transform().Position().y;
    // The ground's top is at 0.5 and the radius is 0.5, so the centre touches down at about 1.
    // Heights count as a bounce only once the ball has been below 1.1; otherwise the starting
    // height of 3 would pass for one.
    if (y < lowest) lowest = y;
    else if (lowest < 1.1f) highestAfterBounce = std::max(highestAfterBounce, y);
  }
  EXPECT_LT(lowest, 1.1f);
  EXPECT_GT(highestAfterBounce, 2.5f);  // a full bounce, not a landing
  // Without its body it stops where it is and stays a collider.
  Destroy(rb);
  // The body is gone only after this frame, so the resting place is read afterwards.
  Frame();
  Vec3 stopped = fruit->transform().Position();
  Frame(30);
  EXPECT_EQ(fruit->transform().Position(), stopped);
  EXPECT_EQ(Physics2D::OverlapPoint(stopped.xy()), circle);
  EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
}

TEST_F(Bodies, SwitchingTheBodyTypeAtRunTime) {
  SceneObject* ball = Circle("ball", {0, 10}, 0.5f, kObject, Body::Kinematic);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  Frame(30);
  EXPECT_EQ(ball->transform().Position().y, 10);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  Frame(30);
  float falling = ball->transform().Position().y;
  // Thirty steps of free fall take it from 10 to about 8.73.
  EXPECT_LT(falling, 9);
  rb->SetBodyType(RigidbodyType2D::Static);
  Frame(30);
  EXPECT_EQ(ball->transform().Position().y, falling);
  // The fall had reached about -4.9 per second. Had that speed been kept through the static phase,
  // the last check, which expects one step's worth of gravity, would fail.
  EXPECT_EQ(rb->Velocity(), Vec2{});
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  Frame();
  EXPECT_NEAR(rb->Velocity().y, -9.81f / 60, 1e-3f);  // starts again from rest
}

// Two kinds of bad input are told apart. A shape that ends up without area, or at a place that
// isn't finite, stays out until it is repaired. A setter given an impossible value refuses it and
// keeps the old one, so that collider joins as usual.
TEST_F(Bodies, ShapesWithoutAreaAndBadInputStayOutOfTheSimulation) {
  Box("ground", {0, 0}, {10, 1}, kGround);
  struct Case {
    const char* what;
    // Spoils the object or its collider and returns the collider, so each run starts from a newly
    // made one.
    std::function<Collider2D*(SceneObject& o)> make;
    const char* log;  // expected warning, or null
    bool inWorld;
  } cases[] = {
      {"box at scale 0",
       [](SceneObject& o) {
         o.transform().SetLocalScale({0, 0, 0});
         return o.AddComponent<BoxCollider2D>();
       },
       nullptr, false},
      {"circle at scale 0",
       [](SceneObject& o) {
         o.transform().SetLocalScale({0, 0, 1});
         return o.AddComponent<CircleCollider2D>();
       },
       nullptr, false},
      {"polygon flattened on x",
       [](SceneObject& o) {
         o.transform().SetLocalScale({0, 1, 1});
         return o.AddComponent<PolygonCollider2D>();
       },
       nullptr, false},
      {"edge at scale 0",
       [](SceneObject& o) {
         o.transform().SetLocalScale({0, 0, 0});
         return o.AddComponent<EdgeCollider2D>();
       },
       nullptr, false},
      {"collinear polygon",
       [](SceneObject& o) {
         auto* p = o.AddComponent<PolygonCollider2D>();
         // All three points lie on one line, so the numbers are valid but the area is zero.
         p->SetPoints({{0, 0}, {1, 1}, {2, 2}});
         return p;
       },
       nullptr, false},
      {"zero box size", [](SceneObject& o) {
         auto* b = o.AddComponent<BoxCollider2D>();
         b->SetSize({0, 1});
         return b;
       }, "has no area", false},
      {"negative box size refused", [](SceneObject& o) {
         auto* b = o.AddComponent<BoxCollider2D>();
         b->SetSize({-1, 1});
         return b;
       }, "refusing size", true},
      {"negative radius refused", [](SceneObject& o) {
         auto* c = o.AddComponent<CircleCollider2D>();
         c->SetRadius(-2);
         return c;
       }, "refusing radius", true},
      {"non-finite polygon refused", [](SceneObject& o) {
         auto* p = o.AddComponent<PolygonCollider2D>();
         // One bad point is enough to have the whole list refused; the polygon keeps the points it
         // had.
         p->SetPoints({{0, 0}, {NAN, 1}, {1, 0}});
         return p;
       }, "refusing 3 points", true},
      {"NaN position", [](SceneObject& o) {
         o.transform().SetPosition({NAN, 3, 0});
         return o.AddComponent<BoxCollider2D>();
       }, "non-finite position", false},
  };
  for (auto& c : cases) {
    for (bool withBody : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (withBody ? ", dynamic body" : ", no body"));
      // Must exist before make runs, because some of the warnings come from the setters called
      // there.
      LogCapture logs;
      SceneObject* o = CreateObject("o");
      o->transform().SetPosition({0, 3, 0});
      // Runs after the position is set, so that the NaN row can overwrite it.
      Collider2D* col = c.make(*o);
      Rigidbody2D* rb = withBody ? o->AddComponent<Rigidbody2D>() : nullptr;
      auto* seen = o->AddComponent<Recorder>();
      if (rb) rb->SetVelocity({NAN, 0});  // refused, logged
      Frame(60);
      EXPECT_EQ(col->InWorld(), c.inWorld);
      // A null entry only means that no warning is required; it doesn't demand silence.
      if (c.log) {
        EXPECT_TRUE(logs.Contains(c.log));
      }
      if (rb) {
        EXPECT_TRUE(logs.Contains("refusing velocity"));
      }
      // With a body, the object falls past the ground during these 60 frames, so a shape that had
      // slipped into the simulation would have reported a contact.
      if (!c.inWorld) {
        EXPECT_TRUE(seen->reports().empty());
        EXPECT_EQ(PhysicsWorld::Get().ContactCount(), 0);
      }
      // Given a sane transform (as an appear effect ends), every shape joins the simulation.
      o->transform().SetPosition({0, 3, 0});
      o->transform().SetLocalScale({1, 1, 1});
      // A good transform is not enough for the box of zero width or the collinear polygon, so
      // these two kinds get a valid shape too. Circles and edges have nothing left to repair.
      if (auto* box = dynamic_cast<BoxCollider2D*>(col)) box->SetSize({1, 1});
      if (auto* poly = dynamic_cast<PolygonCollider2D*>(col)) poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
      Frame();
      EXPECT_TRUE(col->InWorld());
      Destroy(o);
      Frame();
    }
  }
}

TEST_F(Bodies, AnAppearEffectGrowingFromScaleZeroLandsLikeAnyBody) {
  Box("ground", {0, 0}, {10, 1}, kGround);
  SceneObject* ball = Circle("ball", {0, 1.5f}, 0.5f, kObject, Body::Dynamic);
  auto* seen = ball->AddComponent<Recorder>();
  // Scaled to zero before the first frame, so the collider begins without any area.
  ball->transform().SetLocalScale({0, 0, 0});
  for (int i = 1; i <= 60; ++i) {
    // Full size is reached at frame 30. By free fall the ball meets the ground at about frame 22,
    // at some 70 percent of its size, so it goes on growing while it touches.
    float s = std::min(1.0f, i / 30.0f);
    ball->transform().SetLocalScale({s, s, 1});
    Frame();
  }
  // Exactly one report: a collider rebuilt for each new scale must not end its contact and begin
  // it again.
  EXPECT_EQ(seen->Count("CollisionEnter", "ground"), 1);
  // Resting height is the ground's top at 0.5 plus the full radius of 0.5.
  EXPECT_NEAR(ball->transform().Position().y, 1.0f, 0.05f);
}

TEST_F(Bodies, TimeScaleZeroFreezesBodiesAndAHalfSlowsThem) {
  // Drops a fresh box from the origin and returns its height. The scale is put back to 1 before
  // the box is destroyed, so the clean-up frame runs normally and the next drop starts in an empty
  // place.
  auto dropFor = [&](float scale, int frames) {
    SceneObject* o = Box("o", {0, 0}, {1, 1}, kDefault, Body::Dynamic);
    Time::SetTimeScale(scale);
    Frame(frames);
    Time::SetTimeScale(1);
    float y = o->transform().Position().y;
    Destroy(o);
    Frame(1);
    Time::SetTimeScale(1);
    return y;
  };
  EXPECT_EQ(dropFor(0, 60), 0);
  float half = dropFor(0.5f, 60);
  // Thirty frames at full speed cover the same 0.5 s of simulated time as sixty at half speed, so
  // both drops end near -1.27.
  float full = dropFor(1, 30);
  EXPECT_NEAR(half, full, 0.01f);
  EXPECT_LT(full, -1);
  // A frame of several seconds runs at most the engine's capped number of steps.
  SceneObject* o = Box("o", {0, 0}, {1, 1}, kDefault, Body::Dynamic);
  engine.RunFrame(1000.0);
  // From rest, eleven steps fall 0.18 and twelve 0.21, so the limit leaves room for at most eleven
  // steps in one frame.
  EXPECT_GT(o->transform().Position().y, -0.2f);
  LogCapture logs;
  PhysicsWorld::Get().FixedStep(NAN);
  EXPECT_TRUE(logs.Contains("ignoring a step"));
}

TEST_F(Bodies, SceneLoadRestoresGravityAndEndsContactsWithTheOldScene) {
  // Shares the recorder's log, so reports made across the scene change can be read without going
  // through the object.
  std::shared_ptr<ReportLog> survivorLog;
  engine.RegisterScene("Level", [&] {
    Physics2D::SetGravity({0, -2});
    Box("goal", {0, 0}, {2, 2}, kGoal, Body::None, true);
  });
  engine.RegisterScene("Menu", [] {});
  // Registering a scene doesn't run its builder, so the level's gravity isn't in force yet.
  EXPECT_EQ(Physics2D::Gravity(), Physics2D::DefaultGravity());
  engine.LoadSceneNow("Level");
  SceneObject* survivor = Box("survivor", {0, 0}, {1, 1}, kPlayer, Body::Kinematic);
  survivorLog = survivor->AddComponent<Recorder>()->log;
  // Without this the box would go away with the level, and nobody would be left to receive the
  // exit.
  DontDestroyOnLoad(survivor);
  Frame(2);
  EXPECT_EQ(Physics2D::Gravity(), Vec2(0, -2));
  EXPECT_EQ(survivorLog->Count("TriggerEnter", "goal"), 1);
  engine.LoadScene("Menu");
  Frame();
  EXPECT_EQ(Physics2D::Gravity(), Physics2D::DefaultGravity());
  // The goal was destroyed and not moved away, yet the survivor must still be told that the
  // contact is over. Code that counts entries and exits stays balanced that way.
  EXPECT_EQ(survivorLog->Count("TriggerExit", "goal"), 1);
  Frame(5);
  // Counted without a name and some frames later, so a repeated or stray exit would show.
  EXPECT_EQ(survivorLog->Count("TriggerExit"), 1);
}

TEST_F(Bodies, ClonesKeepTheirBodyAndColliders) {
  SceneObject* original = Box("crate", {0, 0}, {2, 1}, kObject, Body::Kinematic);
  auto* rb = original->GetComponent<Rigidbody2D>();
  rb->SetMass(3);
  rb->SetGravityScale(0.5f);
  rb->SetFreezeRotation(true);
  auto* box = original->GetComponent<BoxCollider2D>();
  box->SetOffset({0.5f, 0});
  box->SetTrigger(true);
  box->SetSharedMaterial(PhysicsMaterial2D{0.1f, 0.9f});
  SceneObject* child = CreateObject("lid", original);
  child->AddComponent<EdgeCollider2D>()->SetPoints({{0, 1}, {1, 1}, {2, 2}});
  child->AddComponent<PolygonCollider2D>();
  child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);

  // Copied before any frame has run, so the settings must come from the components and not from a
  // simulated body.
  SceneObject* copy = engine.Clone(*original, {10, 0, 0});
  Frame();
  auto* crb = copy->GetComponent<Rigidbody2D>();
  ASSERT_NE(crb, nullptr);
  EXPECT_EQ(crb->BodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(crb->Mass(), 3);
  EXPECT_EQ(crb->GravityScale(), 0.5f);
  EXPECT_TRUE(crb->FreezeRotation());
  auto* cbox = copy->GetComponent<BoxCollider2D>();
  ASSERT_NE(cbox, nullptr);
  EXPECT_EQ(cbox->Size(), Vec2(2, 1));
  EXPECT_EQ(cbox->Offset(), Vec2(0.5f, 0));
  EXPECT_TRUE(cbox->IsTrigger());
  EXPECT_EQ(cbox->SharedMaterial()->bounciness, 0.9f);
  Transform* lid = copy->transform().Find("lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->sceneObject().GetComponent<EdgeCollider2D>()->Points().size(), 3u);
  EXPECT_EQ(lid->sceneObject().GetComponent<CircleCollider2D>()->Radius(), 0.25f);
  EXPECT_NE(lid->sceneObject().GetComponent<PolygonCollider2D>(), nullptr);
  // The copied lid has to find the copy's body. A reference carried over from the original would
  // tie it to the wrong crate.
  EXPECT_EQ(lid->sceneObject().GetComponent<CircleCollider2D>()->AttachedRigidbody(), crb);
  // Two wide and shifted by 0.5, the copy reaches from 9.5 to 11.5. Without the offset it would
  // end at 11 and this point would miss. The original is still found at its own place, ten units
  // to the left.
  EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0}), cbox);
  EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}), box);
}

}  // namespace
}  // namespace physics_test
