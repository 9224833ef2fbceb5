// The runner's rules one at a time: how far it walks on a platform (and on one that marks no
// extent), which platform a numbered trigger leads to, its height measured once, a trigger of
// its own platform met again, a fall from anywhere on any screen shape, odd frame times, the
// platforms' tilt, and what is heard and felt.
#include <memory>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Testing/LogCapture.h"
#include "game/Testing/SoundTesting.h"
#include "tests/minigames/level32_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace level32test;

namespace {

// A trigger zone named `name` around the runner, on no platform: the runner enters it at the
// next physics step.
SceneObject* TriggerAtRunner(const std::string& name, const Runner32Controller* r) {
  SceneObject* zone = engine::CreateObject(name);
  zone->transform().SetPosition(r->transform().Position());
  auto* box = zone->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1.5f, 1.5f});
  box->SetTrigger(true);
  return zone;
}

bool StandingBoxEnabled(const SceneObject* platform) {
  for (auto* box : platform->GetComponents<engine::BoxCollider2D>())
    if (!box->IsTrigger()) return box->Enabled();
  return false;
}

// Waits for the runner at the first far end.
bool WaitAtFirstEnd(MiniGameHarness& h, const Runner32Controller* r) {
  return StepUntil(h, 6, [&] { return StandingOn(r) == 1 && !r->IsWalking(); });
}

}  // namespace

TEST(Level32Rules, TheRightmostChildIsTheLargestLocalXOfTheOthersAndNoneWithoutChildren) {
  engine::Engine engine;
  SceneObject* platform = engine::CreateObject("platform");
  SceneObject* runner = engine::CreateObject("runner", platform);
  runner->transform().SetLocalPosition({9, 0, 0});  // the runner itself never counts
  EXPECT_EQ(Runner32Controller::RightmostChildX(*platform, runner), std::nullopt);
  const float xs[] = {-1.5f, 2.25f, 0.5f, -3};
  for (float x : xs) engine::CreateObject("marker", platform)->transform().SetLocalPosition({x, 0.5f, 0});
  EXPECT_EQ(Runner32Controller::RightmostChildX(*platform, runner), 2.25f);
  // Grandchildren do not mark the platform's extent.
  engine::CreateObject("deep", &platform->transform().GetChild(1)->sceneObject())
      ->transform()
      .SetLocalPosition({40, 0, 0});
  EXPECT_EQ(Runner32Controller::RightmostChildX(*platform, runner), 2.25f);
  EXPECT_EQ(Runner32Controller::RightmostChildX(*platform, nullptr), 9.0f);
}

TEST(Level32Rules, APlatformWithoutChildrenKeepsTheRunnerWhereItLandsAndSaysSo) {
  game::testkit::LogCapture log("has no children");
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  // A bare ledge named "1" beside the stairs: solid, its own entry trigger, nothing on it to
  // mark how far it reaches. The runner is dropped onto it before it meets the first platform.
  SceneObject* bare = engine::CreateObject("1");
  bare->SetLayer(r->P1->Layer());
  bare->transform().SetPosition({-7.6f, -2, 0});
  bare->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
  auto* entry = bare->AddComponent<engine::BoxCollider2D>();
  entry->SetSize({2, 0.3f});
  entry->SetOffset({0, 0.65f});
  entry->SetTrigger(true);
  r->transform().SetPosition({-7.6f, -0.5f, 0});
  ASSERT_TRUE(StepUntil(h, 2, [&] { return r->_platform.Get() == bare; }));
  const float landed = r->transform().LocalPosition().x;
  EXPECT_FLOAT_EQ(r->_runUntilPosX, landed);
  EXPECT_FALSE(h.StepUntilFinished(3)) << "it stands there, neither winning nor losing";
  EXPECT_EQ(r->_platform.Get(), bare);
  EXPECT_NEAR(r->transform().LocalPosition().x, landed, 0.05f) << "it must not walk off into the void";
  EXPECT_FALSE(r->IsWalking());
  EXPECT_EQ(log.Count("platform '1' has no children"), 1);
}

TEST(Level32Rules, ATriggerNamedTwoOrThreeLeadsToThatPlatformWhateverItsOwnObject) {
  for (const char* name : {"2", "3", "+3"}) {
    SCOPED_TRACE(name);
    MiniGameHarness h(Options("Easy", 1));
    testsupport::Held<Runner32Controller> r = RunnerOf();
    ASSERT_TRUE(WaitAtFirstEnd(h, r));
    SceneObject* p1 = r->P1.Get();
    SceneObject* expected = std::string(name) == "2" ? r->P2.Get() : r->P3.Get();
    SceneObject* zone = TriggerAtRunner(name, r);
    const Vec3 local = expected->transform().InverseTransformPoint(r->transform().Position());
    r->OnTriggerEnter2D(*zone->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(r->_platform.Get(), expected);
    EXPECT_EQ(r->transform().Parent(), &expected->transform());
    EXPECT_FALSE(StandingBoxEnabled(p1)) << "the platform it left no longer holds it";
    EXPECT_TRUE(StandingBoxEnabled(expected));
    // On its surface, as far along it as it was.
    EXPECT_NEAR(r->transform().LocalPosition().y, r->offsetY, 1e-4f);
    EXPECT_NEAR(r->transform().LocalPosition().x, local.x, 1e-4f);
  }
}

TEST(Level32Rules, NamesReadAsPlatformNumbersOnlyWhenTheyAreWholeIntegers) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2", 2},          {"3", 3},          {"+2", 2},           {"02", 2},           {"-1", -1},
      {"17", 17},        {"", std::nullopt}, {"goal", std::nullopt}, {"2b", std::nullopt}, {" 2", std::nullopt},
      {"+", std::nullopt}, {"99999999999", std::nullopt}, {"2.5", std::nullopt}};
  for (auto [name, expected] : cases) EXPECT_EQ(Runner32Controller::PlatformNumber(name), expected) << '"' << name << '"';
}

TEST(Level32Rules, TheHeightAbovePlatformsIsMeasuredOnTheFirstOne) {
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  EXPECT_EQ(r->offsetY, -1) << "not measured before it lands";
  ASSERT_TRUE(WaitAtFirstEnd(h, r));
  const float measured = r->Renderer->LocalSize().y * level32::kCatScale / 2 + 0.5f;
  EXPECT_NEAR(r->offsetY, measured, 1e-4f);
  // A bigger picture later changes nothing: the height stays the first platform's.
  r->Renderer->transform().SetLocalScale({1, 1, 1});
  Lean(h, 24);
  ASSERT_TRUE(StepUntil(h, 3, [&] { return StandingOn(r) == 2; }));
  EXPECT_NEAR(r->offsetY, measured, 1e-4f);
  EXPECT_NEAR(r->transform().LocalPosition().y, measured, 0.02f);
}

TEST(Level32Rules, MeetingTheTriggerOfItsOwnPlatformAgainChangesNothing) {
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  ASSERT_TRUE(WaitAtFirstEnd(h, r));
  Lean(h, 24);
  ASSERT_TRUE(StepUntil(h, 3, [&] { return StandingOn(r) == 2; }));
  Lean(h, 0);
  h.StepSeconds(0.5f);
  const float until = r->_runUntilPosX;
  const Vec3 local = r->transform().LocalPosition();
  auto* entry = r->P2->transform().Find("2")->sceneObject().GetComponent<engine::BoxCollider2D>();
  r->OnTriggerEnter2D(*entry);
  EXPECT_EQ(StandingOn(r), 2);
  EXPECT_TRUE(StandingBoxEnabled(r->P2.Get())) << "it would drop through its own platform";
  EXPECT_EQ(r->_runUntilPosX, until);
  EXPECT_NEAR(r->transform().LocalPosition().x, local.x, 1e-4f);
  h.StepSeconds(0.5f);
  EXPECT_EQ(StandingOn(r), 2);
  EXPECT_FALSE(r->HasSlipped());
}

TEST(Level32Rules, ARunnerThatMissesEveryPlatformLosesOnEveryScreenShape) {
  // The screen's bottom edge is lower on squarer screens: the game ends once the runner is out
  // of sight on each of them, not before.
  const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {1600, 720}, {2100, 900}};
  for (auto [w, hgt] : shapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    MiniGameHarness h(Options("Tutorial", 1).WithSize(w, hgt));
    testsupport::Held<Runner32Controller> r = RunnerOf();
    r->transform().SetPosition({-8.3f, 4, 0});  // beside the stairs: nothing below
    h.Step();
    float bottom = h.Controller()->GetBorderBottom()->transform().Position().y;
    const float halfHeight = r->Renderer->LocalSize().y * level32::kCatScale / 2;
    ASSERT_FALSE(h.StepUntilFinished(0.5f));
    EXPECT_GT(r->transform().Position().y - halfHeight, bottom) << "not yet below the bottom edge: the game goes on";
    ASSERT_TRUE(h.StepUntilFinished(10));
    ASSERT_EQ(h.Outcome(), false);
    EXPECT_LT(r->transform().Position().y + halfHeight, bottom) << "ended before it was out of sight";
    EXPECT_EQ(h.Run()->LatestResult, false);
  }
}

TEST(Level32Rules, ARunnerCaughtAfterSlippingStandsAgain) {
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  ASSERT_TRUE(WaitAtFirstEnd(h, r));
  Lean(h, 24);
  ASSERT_TRUE(StepUntil(h, 3, [&] { return StandingOn(r) == 2; }));
  Lean(h, 0);
  // Knocked off above the third platform: its entry trigger catches it.
  r->transform().SetParent(nullptr, true);
  r->transform().SetPosition(level32::kPlatforms[2] + Vec3{0, 1.6f, 0});
  h.Step(3);
  ASSERT_TRUE(StepUntil(h, 2, [&] { return StandingOn(r) == 3; }));
  EXPECT_FALSE(r->HasSlipped());
  EXPECT_TRUE(h.StepUntilFinished(5));
  EXPECT_EQ(h.Outcome(), true);
}

TEST(Level32Platforms, AllFollowTheTiltTogetherAndStopAtTheirLimit) {
  struct Case {
    const char* name;
    Sensor sensor;
    std::function<void(MiniGameHarness&)> tilt;
    float expected;  // degrees, counter-clockwise
  };
  const Case cases[] = {
      {"lean 20 right", Sensor::Accelerometer, [](MiniGameHarness& h) { Lean(h, 20); }, -10},
      {"lean 30 left", Sensor::Accelerometer, [](MiniGameHarness& h) { Lean(h, -30); }, 15},
      {"lean 100 right", Sensor::Accelerometer, [](MiniGameHarness& h) { Lean(h, 100); }, -30},
      {"key D, no gyroscope", Sensor::Accelerometer, [](MiniGameHarness& h) { h.Key(engine::Keys::D, true); }, -10.5f},
      // A turn to the right at 1 rad/s (57 degrees a second) for 0.5 s: the platforms turn
      // about half as far, 30 degrees a second.
      {"turn right", Sensor::Gyroscope, [](MiniGameHarness& h) { Lean(h, 0, -1); }, -15},
      {"turn left a long time", Sensor::Gyroscope, [](MiniGameHarness& h) { Lean(h, 0, 4); }, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameHarness h(Options("Easy", 1, c.sensor));
    h.Step();
    int frames = c.sensor == Sensor::Gyroscope ? 30 : 120;
    for (int i = 0; i < frames; ++i) {
      c.tilt(h);
      h.Step();
    }
    Lean(h, 0);  // still again: a gyroscope's platforms stay where they were turned
    if (c.sensor == Sensor::Gyroscope) h.Step(10);
    for (Platform32Controller* p : PlatformsOf()) {
      ASSERT_NE(p, nullptr);
      EXPECT_NEAR(p->_currentAngle, c.expected, 0.6f);
      EXPECT_NEAR(p->transform().LocalEulerAngles().z > 180 ? p->transform().LocalEulerAngles().z - 360
                                                            : p->transform().LocalEulerAngles().z,
                  p->_currentAngle, 0.01f);
    }
  }
}

// ------------------------------------------------------------------------- sounds and haptics

namespace {

struct Listener {
  engine::AudioSource* source;
  bool was = false;
  std::vector<float> heard;
  void operator()() {
    bool now = source->IsPlaying();
    if (now && !was) heard.push_back(static_cast<float>(engine::Time::TimeSinceLevelLoad()));
    was = now;
  }
};

// When `slot` is heard over a game played down the stairs (or tipped off).
std::vector<float> HeardAt(game::testkit::ClipSlot slot, bool win) {
  MiniGameHarness h(Options("Easy", 1));
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  std::vector<int16_t> blip(441, 8000);
  EXPECT_TRUE(game::testkit::SilenceAllClipsBut(*sm, slot, engine::AudioClip::FromPcm16("blip", 44100, 1, blip)));
  Listener listen{sm->EffectsSource.Get()};
  testsupport::Held<Runner32Controller> r = RunnerOf();
  bool tipping = false;
  for (int i = 0; i < 60 * 15 && !h.Outcome(); ++i) {
    bool waiting = r->_platform && StandingOn(r) < 3 && !r->IsWalking();
    tipping |= !win && waiting;
    Lean(h, tipping ? -70.0f : waiting ? 24.0f : 0.0f);
    h.Step();
    listen();
  }
  return listen.heard;
}

}  // namespace

TEST(Level32Sounds, LandingHoppingTheStarAndTheSlipEachHaveTheirSound) {
  using game::SoundManager;
  EXPECT_EQ(HeardAt(&SoundManager::ObjectHit1, true).size(), 1u) << "the landing on the first platform";
  EXPECT_EQ(HeardAt(&SoundManager::Jump, true).size(), 2u) << "one hop onto each further platform";
  EXPECT_EQ(HeardAt(&SoundManager::Coin, true).size(), 1u) << "the star";
  EXPECT_EQ(HeardAt(&SoundManager::Throw, true).size(), 0u);
  EXPECT_EQ(HeardAt(&SoundManager::Throw, false).size(), 1u) << "the slip";
  EXPECT_EQ(HeardAt(&SoundManager::Coin, false).size(), 0u);
}

TEST(Level32Sounds, TheDeviceTicksAsTheRunnersPlatformTurnsAndAnswersTheSlipAndTheStar) {
  using Call = engine::RecordingHaptics::Call;
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "lose");
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    MiniGameHarness h(Options("Easy", 1));
    SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
    sm->SetVibrationEnabled(true);
    testsupport::Held<Runner32Controller> r = RunnerOf();
    bool tipping = false;
    for (int i = 0; i < 60 * 15 && !h.Outcome(); ++i) {
      bool waiting = r->_platform && StandingOn(r) < 3 && !r->IsWalking();
      tipping |= !win && waiting;
      Lean(h, tipping ? -70.0f : waiting ? 24.0f : 0.0f);
      h.Step();
    }
    ASSERT_EQ(h.Outcome(), win);
    auto count = [&](engine::HapticType type) {
      int n = 0;
      for (const auto& c : haptics->calls) n += c.call == Call::Haptic && c.type == type;
      return n;
    };
    EXPECT_GE(count(engine::HapticType::LightImpact), win ? 3 : 2) << "landings and ticks";
    EXPECT_EQ(count(engine::HapticType::Success), win ? 1 : 0);
    EXPECT_EQ(count(engine::HapticType::Warning), win ? 0 : 1);
  }
}

TEST(Level32Rules, OddFrameTimesNeitherCarryTheRunnerPastItsStopNorSpoilTheGame) {
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  // A step short of its stop: a long frame must not carry it beyond.
  ASSERT_TRUE(StepUntil(h, 6, [&] {
    return StandingOn(r) == 1 && r->transform().LocalPosition().x > r->_runUntilPosX - 0.05f;
  }));
  const double odd[] = {0, 5, -1, std::nan(""), 1e9, 0.5};
  for (double seconds : odd) {
    SCOPED_TRACE(seconds);
    h.App().StepWith(seconds);
    h.Step();
    ASSERT_EQ(StandingOn(r), 1);
    EXPECT_LE(r->transform().LocalPosition().x, r->_runUntilPosX + 1e-4f);
    EXPECT_TRUE(std::isfinite(r->transform().Position().y));
  }
  EXPECT_FALSE(h.Outcome());
  PlayTheStairs(h, Sensor::Accelerometer);
  EXPECT_EQ(h.Outcome(), true);
}
