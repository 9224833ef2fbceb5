// The rules of "Catch the cow": the beam swings with the turn, the alien looks where it points,
// the beam takes the cow up in one go and lets it fall only when it loses it, the catch, the
// hum and the haptic pulses.
#include <algorithm>
#include <cmath>

#include "engine/haptics/haptics.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Models/SoundManager.h"
#include "level29_fixture.h"

using namespace l29;

namespace {

using engine::RigidbodyType2D;

// Counts the cow's contacts with a trigger that is neither the beam nor the ship.
class TriggerCounter : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> cow;
  int enters = 0, exits = 0;
  void OnTriggerEnter2D(engine::Collider2D& other) override { enters += other.AttachedRigidbody() == cow.Get(); }
  void OnTriggerExit2D(engine::Collider2D& other) override { exits += other.AttachedRigidbody() == cow.Get(); }
};

// Swings the beam off to the right, well clear of a cow it lets fall.
void SwingAway(Game& g) {
  for (int i = 0; i < 60 && g.Lifted(); ++i) g.Turn(Steer::Keys, -1);
  for (int i = 0; i < 8; ++i) g.Turn(Steer::Keys, -1);
  g.Still(Steer::Keys);
}

float GroundY(Game& g) { return g.CowAt().y; }

// Swings the beam onto the cow and waits until it has been taken.
void Take(Game& g, Steer how = Steer::Keys) {
  ASSERT_TRUE(g.SwingTo(how, g.AngleToCow()));
  for (int i = 0; i < 60 && !g.Lifted(); ++i) g.Frame();
  ASSERT_TRUE(g.Lifted()) << "the beam on the cow did not take it";
}

TEST(Level29Rules, TheBeamTakesTheCowUpInOneGoThroughEveryOtherTrigger) {
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "accelerometer");
    Game g(1, gyroscope);
    g.h.StepSeconds(0.5f);
    // Another trigger across the cow's way up, with a body of its own (kinematic, as a moving
    // actor would be): the cow goes in and out of it while the beam holds it.
    const Vec3 cow = g.CowAt(), ship = g.saucer->transform().Position();
    SceneObject* gate = MakeObject({.name = "Gate", .position = Vec3::Lerp(cow, ship, 0.3f), .collider = Fit::Box,
                                    .trigger = true, .colliderSize = {3, 0.6f}, .body = Body::Kinematic});
    auto* counter = gate->AddComponent<TriggerCounter>();
    counter->cow = g.cow->RigidBody.Get();

    Take(g, gyroscope ? Steer::Keys : Steer::Accelerometer);
    EXPECT_EQ(g.CowBody(), RigidbodyType2D::Kinematic) << "held by the beam, the cow is moved by code";
    float lastY = g.CowAt().y;
    for (int i = 0; i < 8 * 60 && !g.cow->_isFinish; ++i) {
      g.Frame();
      ASSERT_TRUE(g.Lifted()) << "dropped after " << i << " frames while the beam still held it";
      ASSERT_GE(g.cow->BeamContacts(), 1);
      EXPECT_GE(g.CowAt().y, lastY - 1e-4f) << "the cow sank while held";
      lastY = g.CowAt().y;
    }
    EXPECT_TRUE(g.cow->_isFinish) << "the held cow never reached the ship";
    // Its body and its feet each went in and out.
    EXPECT_EQ(counter->enters, 2);
    EXPECT_EQ(counter->exits, 2) << "the cow did not pass through the other trigger";
    EXPECT_EQ(g.cow->Lifts(), 1);
    EXPECT_EQ(g.cow->Drops(), 0);
    ASSERT_TRUE(g.h.StepUntilFinished(2));
    EXPECT_EQ(g.h.Outcome(), true);
  }
}

TEST(Level29Rules, ACowDroppedHalfwayTurnsUprightFallsAndGrazesWhereItLands) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Game g(seed);
    g.h.StepSeconds(0.5f);
    const float groundY = GroundY(g);
    Take(g);
    EXPECT_EQ(g.cow->Sprites, g.cow->_flyingSprites);
    EXPECT_FLOAT_EQ(g.cow->FrameSeconds, 0.2f);
    EXPECT_TRUE(g.cow->StartAnimation);
    for (int i = 0; i < 4 * 60 && g.CowAt().y < groundY + 2.2f; ++i) g.Frame();
    ASSERT_GE(g.CowAt().y, groundY + 2.2f) << "the beam never took the cow halfway up";
    const float spun = g.cow->transform().EulerAngles().z;
    SwingAway(g);
    ASSERT_FALSE(g.Lifted());
    EXPECT_EQ(g.cow->Drops(), 1);
    EXPECT_EQ(g.CowBody(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(g.cow->BeamContacts(), 0);
    EXPECT_EQ(g.cow->Sprites, g.cow->_eatingSprites);
    EXPECT_FLOAT_EQ(g.cow->FrameSeconds, 0.1f);
    EXPECT_FALSE(g.cow->StartAnimation) << "the grazing frames wait for the grass";
    EXPECT_EQ(g.cow->_renderer->GetSprite(), g.cow->_eatingSprites.front());
    EXPECT_GT(std::abs(engine::DeltaAngle(0, spun)), 3) << "the cow had not begun to spin";

    // Falling, it turns upright in a second.
    g.h.StepSeconds(0.3f);
    EXPECT_GT(g.CowAt().y, groundY + 0.3f) << "still in the air";
    EXPECT_GT(std::abs(engine::DeltaAngle(0, g.cow->transform().EulerAngles().z)), 1) << "upright too soon";
    g.h.StepSeconds(0.75f);
    EXPECT_NEAR(engine::DeltaAngle(0, g.cow->transform().EulerAngles().z), 0, 0.5f);
    // Back on the grass, grazing again.
    EXPECT_NEAR(g.CowAt().y, groundY, 0.1f);
    EXPECT_TRUE(g.cow->StartAnimation);
    EXPECT_EQ(g.cow->Sprites, g.cow->_eatingSprites);
    g.h.StepSeconds(1);
    EXPECT_FALSE(g.h.Outcome().has_value());
  }
}

TEST(Level29Rules, TheBeamHumsWhileItHoldsTheCowAndFallsSilentWhenItLetsGoOrCatchesIt) {
  Game g(2, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  engine::AudioSource* hum = sm->AdditionalEffectsSource.Get();
  ASSERT_NE(hum, nullptr);
  ASSERT_NE(g.level->AdditionalClip, nullptr);
  g.h.StepSeconds(0.5f);
  EXPECT_FALSE(hum->IsPlaying());
  Take(g);
  EXPECT_TRUE(hum->IsPlaying());
  EXPECT_EQ(hum->Clip(), g.level->AdditionalClip);
  g.h.StepSeconds(0.3f);
  SwingAway(g);
  EXPECT_FALSE(hum->IsPlaying()) << "the hum goes on after the drop";
  g.h.StepSeconds(1.5f);
  Take(g);
  EXPECT_TRUE(hum->IsPlaying());
  for (int i = 0; i < 8 * 60 && !g.cow->_isFinish; ++i) g.Frame();
  ASSERT_TRUE(g.cow->_isFinish);
  EXPECT_FALSE(hum->IsPlaying()) << "the hum goes on after the catch";
  ASSERT_TRUE(g.h.StepUntilFinished(2));
  EXPECT_FALSE(hum->IsPlaying());
}

TEST(Level29Rules, LeavingTheSceneWhileTheCowIsHeldTakesTheHumAlong) {
  Game g(2, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  engine::AudioSource* hum = SoundManager::Instance->AdditionalEffectsSource.Get();
  g.h.StepSeconds(0.5f);
  Take(g);
  ASSERT_TRUE(hum->IsPlaying());
  engine::Engine::Get().LoadSceneNow("Story");
  g.h.StepSeconds(0.5f);
  EXPECT_FALSE(hum->IsPlaying());
  EXPECT_FALSE(hum->IsPaused());
}

TEST(Level29Rules, LightPulsesRunWhileTheCowRisesAndStopAtTheCatch) {
  auto backend = std::make_unique<engine::RecordingHaptics>(/*supportsAmplitude=*/true, /*hasHapticEngine=*/false);
  engine::RecordingHaptics& rec = *backend;
  engine::HapticsService service(std::move(backend));
  Game g(5, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  using Call = engine::RecordingHaptics::Call;
  auto pulses = [&] {
    return std::count_if(rec.calls.begin(), rec.calls.end(), [](const auto& c) {
      return c.call == Call::Haptic && c.type == engine::HapticType::LightImpact;
    });
  };
  auto ticks = [&] {
    return std::count_if(rec.calls.begin(), rec.calls.end(), [](const auto& c) { return c.call == Call::Vibrate; });
  };
  g.h.StepSeconds(0.5f);
  EXPECT_EQ(ticks(), 0) << "a still beam ticks";
  // A slow turn, 14 degrees a second for two seconds, ticks every 3.3 degrees of the way.
  g.h.Tilt(Gravity(0), {0, 0, 0.1f});
  g.h.StepSeconds(2);
  g.Still(Steer::Gyroscope);
  EXPECT_NEAR(g.Angle(), 28, 0.5f);
  EXPECT_NEAR(static_cast<float>(ticks()), 28 / 3.33f, 1);
  g.h.StepSeconds(0.5f);
  EXPECT_NEAR(static_cast<float>(ticks()), 28 / 3.33f, 1) << "a still beam ticks";
  EXPECT_EQ(pulses(), 0);
  Take(g);
  const auto before = pulses();
  g.h.StepSeconds(0.5f);
  EXPECT_NEAR(static_cast<float>(pulses() - before), 30 / 8.0f, 1) << "one pulse every 8 frames while rising";
  for (int i = 0; i < 8 * 60 && !g.cow->_isFinish; ++i) g.Frame();
  ASSERT_TRUE(g.cow->_isFinish);
  const auto atCatch = pulses();
  g.h.StepSeconds(0.9f);
  EXPECT_EQ(pulses(), atCatch) << "pulses went on after the catch";
  EXPECT_TRUE(g.Lifted()) << "the caught cow still rises into the ship";
}

TEST(Level29Rules, TheCatchFadesTheCowCheersTheAlienAndWinsASecondLater) {
  Game g(6);
  g.h.StepSeconds(0.5f);
  Take(g);
  for (int i = 0; i < 8 * 60 && !g.cow->_isFinish; ++i) g.Frame();
  ASSERT_TRUE(g.cow->_isFinish) << "the held cow never reached the ship";
  EXPECT_FALSE(g.h.Outcome().has_value());
  int cheerAt = -1, wonAt = -1;
  float lastAlpha = g.cow->_renderer->GetColor().a;
  for (int frame = 1; frame <= 90 && wonAt < 0; ++frame) {
    // The beam swinging away no longer matters.
    if (frame <= 10) g.Turn(Steer::Keys, -1);
    else g.Still(Steer::Keys), g.Frame();
    if (cheerAt < 0 && g.saucer->StartAnimation) cheerAt = frame;
    if (g.h.Outcome()) wonAt = frame;
    const float alpha = g.cow->_renderer->GetColor().a;
    EXPECT_LE(alpha, lastAlpha);
    lastAlpha = alpha;
    ASSERT_TRUE(g.Lifted()) << "a caught cow fell out of the ship";
  }
  EXPECT_NEAR(cheerAt, 20, 1) << "the alien cheers a third of a second after the catch";
  EXPECT_NEAR(wonAt, 60, 1) << "won a second after the catch";
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_NEAR(g.cow->_renderer->GetColor().a, 0, 0.02f) << "faded out by the win";
  EXPECT_EQ(g.cow->Drops(), 0);
  // The cheering frames play to their end and the last one stays.
  g.h.StepSeconds(1);
  EXPECT_EQ(g.saucer->_ufoSpriteRenderer->GetSprite(), g.saucer->Sprites.back());
}

TEST(Level29Rules, TheBeamSwingsAsTheDeviceTurns) {
  struct Case {
    const char* what;
    bool gyroscope;
    std::function<void(Game&)> hold;  // the input, held
    float seconds;
    float angle;  // the swing reached
  };
  const Case cases[] = {
      // A rate of r rad/s is r / 0.1 steps; 14 degrees a second per step.
      {"turned left at 0.5 rad/s", true, [](Game& g) { g.h.Tilt(Gravity(0), {0, 0, 0.5f}); }, 1, 70},
      {"turned right at 0.25 rad/s", true, [](Game& g) { g.h.Tilt(Gravity(0), {0, 0, -0.25f}); }, 1, -35},
      // A and D are 21 steps: 294 degrees a second.
      {"A held", true, [](Game& g) { g.h.Key(engine::Keys::A, true); }, 0.5f, 147},
      // Without a gyroscope the tilt in steps of 3 degrees, rounded to 1/20, sets the swing:
      // 10 degrees (3 1/3 steps, 3.35 rounded) give 33.5 degrees.
      {"tilted 10 degrees left", false, [](Game& g) { g.h.Tilt(Gravity(-10)); }, 3, 33.5f},
      {"tilted 40 degrees right", false, [](Game& g) { g.h.Tilt(Gravity(40)); }, 3, -70},
      {"D held, no gyroscope", false, [](Game& g) { g.h.Key(engine::Keys::D, true); }, 0.5f, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g(1, c.gyroscope);
    g.h.StepSeconds(0.2f);
    const float start = g.Angle();
    EXPECT_EQ(start, 0);
    c.hold(g);
    g.h.StepSeconds(c.seconds);
    EXPECT_NEAR(g.Angle(), c.angle, 1.5f);
    EXPECT_NEAR(engine::DeltaAngle(-g.Angle(), g.saucer->Pivot->transform().EulerAngles().z), 0, 0.01f);
    // Let go: the beam stays where it is.
    g.Still(Steer::Keys);
    const float held = g.Angle();
    g.h.StepSeconds(0.5f);
    if (c.gyroscope) {
      EXPECT_EQ(g.Angle(), held);
    }
  }
}

TEST(Level29Rules, OddFrameTimesNeitherFlingTheBeamNorDropTheHeldCow) {
  // Without a gyroscope the tilt sets the beam's angle; a stalled frame must not multiply it
  // (a 0.1 s frame would swing it half a turn, out from under the cow, and back).
  for (bool gyroscope : {false, true}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "accelerometer");
    Game g(3, gyroscope);
    g.h.StepSeconds(0.5f);
    Take(g, gyroscope ? Steer::Keys : Steer::Accelerometer);
    g.h.StepSeconds(0.3f);
    const float angle = g.Angle();
    for (double seconds : {0.1, 0.5, 0.0, -1.0, 1e9, std::nan("")}) {
      SCOPED_TRACE(seconds);
      g.h.App().StepWith(seconds);
      EXPECT_NEAR(g.Angle(), angle, 1) << "the tilt filter may settle a little, no more";
      ASSERT_TRUE(g.Lifted()) << "the cow fell out of a steady beam";
      ASSERT_TRUE(std::isfinite(g.CowAt().x) && std::isfinite(g.CowAt().y));
    }
    EXPECT_TRUE(g.h.StepUntilFinished(8));
    EXPECT_EQ(g.cow->Drops(), 0);
  }
}

TEST(Level29Rules, TheAlienLooksWhereTheBeamPoints) {
  // -1: its own left (the viewer's right), 1: its own right (the viewer's left), 0 ahead.
  const std::pair<float, int> table[] = {
      {0, 0},     {19.9f, 0},  {20.1f, 1},  {90, 1},    {159.9f, 1}, {160.1f, 0}, {180, 0},
      {199.9f, 0}, {200.1f, -1}, {270, -1},  {339.9f, -1}, {340.1f, 0}, {-30, -1},  {-170, 0},
      {-200, 1},  {725, 0},    {-0.0001f, 0}, {1e6f, -1},  // 1e6 is 280 past whole turns
  };
  for (auto [angle, look] : table) EXPECT_EQ(Player29Controller::LookFor(angle), look) << angle;

  Game g(1);
  auto shown = [&] { return g.saucer->_ufoSpriteRenderer->GetSprite(); };
  g.h.StepSeconds(0.3f);
  EXPECT_EQ(shown(), g.saucer->Normal);
  for (auto [target, expected] : {std::pair{90.f, 1}, {185.f, 0}, {250.f, -1}, {360.f, 0}, {300.f, -1}}) {
    ASSERT_TRUE(g.SwingTo(Steer::Keys, target, 6)) << target;
    const engine::SpritePtr& want = expected == 0 ? g.saucer->Normal : expected > 0 ? g.saucer->Right : g.saucer->Left;
    EXPECT_EQ(shown(), want) << "at " << g.Angle();
  }
}

}  // namespace
