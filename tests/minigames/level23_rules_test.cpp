// The rules of "Eliminate the enemies": one shot per reload, what a shot counts, the win on the
// last alien, the cannon's steering on any frame rate, and what the pause and the end let
// through.
#include <string>

#include "engine/core/time.h"
#include "game/Levels/Level23/TurnHint23.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level23_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l23;

namespace {

using engine::RecordingHaptics;

int Haptics(const RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  for (const auto& c : r.calls) n += c.call == RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

TEST(Level23Rules, OneShotThenNothingUntilTheBarrelHasReloaded) {
  Game g("Medium", 1, true, WorldRunContext{}, 1280, 720, true);
  game::testkit::Ears ears(*SoundManager::Instance, &SoundManager::Throw);
  ASSERT_TRUE(ears.ok);
  g.Frame(70);  // past the barrel's entrance
  const Vec3 rest = g.cannon->_block->sceneObject().transform().LocalScale();
  g.Touch();
  ears.Listen();
  ASSERT_EQ(g.cannon->ShotsFired(), 1);
  EXPECT_EQ(ears.heard, 1);
  EXPECT_FALSE(g.cannon->_canShoot);
  EXPECT_NEAR(g.cannon->_block->sceneObject().transform().LocalScale().x, rest.x * 0.87f, 0.02f);
  EXPECT_LT(g.cannon->_block->GetColor().g, 0.6f) << "grey while reloading";
  // Touches all through the reload fire nothing.
  for (float at : {0.2f, 0.6f, 1.0f, 1.15f}) {
    SCOPED_TRACE(at);
    while (g.cannon->ShotsFired() == 1 && engine::Time::TimeSinceLevelLoad() < 70.0f / 60 + at) g.Frame();
    g.Touch();
    ears.Listen();
    EXPECT_EQ(g.cannon->ShotsFired(), 1);
  }
  g.Frame(6);
  EXPECT_TRUE(g.cannon->_canShoot);
  EXPECT_NEAR(g.cannon->_block->sceneObject().transform().LocalScale().x, rest.x, 0.01f);
  EXPECT_NEAR(g.cannon->_block->GetColor().g, Pivot23Controller::kBlockColor.g, 0.01f);
  g.Touch();
  ears.Listen();
  EXPECT_EQ(g.cannon->ShotsFired(), 2);
  EXPECT_EQ(ears.heard, 2);
}

TEST(Level23Rules, AShotFliesAlongTheBarrelFromItsMouth) {
  for (float angle : {0.f, 90.f, -135.f}) {
    SCOPED_TRACE(angle);
    Game g("Medium", 2);
    g.cannon->currentAngle = angle;
    g.cannon->transform().SetLocalEulerAngles({0, 0, angle});
    g.Frame(70);
    g.Touch();
    SceneObject* shot = nullptr;
    for (engine::Rigidbody2D* b : engine::FindObjectsOfType<engine::Rigidbody2D>())
      if (b->sceneObject().Name().rfind("shot23", 0) == 0) shot = &b->sceneObject();
    ASSERT_NE(shot, nullptr);
    g.Frame(10);
    const Vec3 p = shot->transform().Position();
    EXPECT_NEAR(Wrap(AngleTowards({}, p) - angle), 0, 1.5f);
    EXPECT_GT(p.Length(), 4) << "about 15 units a second";
  }
}

TEST(Level23Rules, AShotCountsOnceForAnAlienInSightAndNothingForOneStillHidden) {
  testsupport::RecordedHaptics recorded;
  Game g("Hard", 3, true, WorldRunContext{}, 1280, 720, true);
  game::testkit::Ears ears(*SoundManager::Instance, &SoundManager::ObjectHit3);
  Alien23* first = g.FirstIn();
  ASSERT_NE(first, nullptr);
  testsupport::Held<Alien23> target = first;
  // The last alien waits six and a half seconds unseen at its edge: shots pass through it.
  Alien23* hidden = nullptr;
  for (Alien23* a : g.Aliens())
    if (!a->HasAppeared()) hidden = a;
  ASSERT_NE(hidden, nullptr);
  testsupport::Held<Alien23> waiting = hidden;
  g.ShotAt(waiting->transform().Position());
  g.Frame(3);
  EXPECT_FALSE(waiting->IsHit());
  EXPECT_EQ(g.level->TasksToComplete, 6);

  // Two shots in the same step on the alien in sight: one alien, one task.
  const Vec3 at = target->transform().Position();
  g.ShotAt(at);
  g.ShotAt(at);
  g.Frame();
  ears.Listen();
  EXPECT_TRUE(target->IsHit());
  EXPECT_EQ(g.level->TasksToComplete, 5);
  EXPECT_EQ(ears.heard, 1);
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::Success), 1);
  g.Frame(40);
  EXPECT_FALSE(target.Alive()) << "gone once its shake is over";
  EXPECT_EQ(g.level->TasksToComplete, 5);
  EXPECT_FALSE(g.h.Outcome().has_value());
}

TEST(Level23Rules, TheLastAlienShotWinsOnThatFrame) {
  Game g("Medium", 4);
  Leader leader;
  // Three of the four shot the way a player does; the last hit is watched frame by frame.
  for (int i = 0; i < 30 * 60 && g.level->TasksToComplete > 1; ++i) {
    std::vector<Alien23*> targets = Targets(*g.cannon);
    if (targets.empty()) {
      g.Frame();
      continue;
    }
    const float aim = *leader.Aim(*g.cannon, targets.front(), 1.0f / 60);
    if (std::abs(Wrap(aim - g.Angle())) <= 2 && g.cannon->_canShoot) g.Touch();
    else g.TurnTowards(Steer::Keys, aim);
  }
  ASSERT_EQ(g.level->TasksToComplete, 1);
  ASSERT_FALSE(g.h.Outcome().has_value());
  std::vector<Alien23*> left = Targets(*g.cannon);
  for (int i = 0; i < 120 && left.empty(); ++i) {
    g.Frame();
    left = Targets(*g.cannon);
  }
  ASSERT_EQ(left.size(), 1u);
  testsupport::Held<Alien23> last = left.front();
  g.ShotAt(last->transform().Position());
  g.Frame();
  ASSERT_TRUE(last->IsHit());
  EXPECT_EQ(g.h.Outcome(), true) << "won on the frame of the last hit";
}

TEST(Level23Rules, OnceLostTheOtherAliensAndShotsChangeNothing) {
  testsupport::RecordedHaptics recorded;
  Game g("Hard", 5, true, WorldRunContext{}, 1280, 720, true);
  ASSERT_TRUE(g.h.StepUntilFinished(30));
  ASSERT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), 1);
  // The wipe is on: every alien still in play, shot or landing, counts for nothing now.
  const int tasks = g.level->TasksToComplete;
  for (Alien23* a : g.Aliens())
    if (!a->HasLanded() && !a->IsHit()) g.ShotAt(a->transform().Position());
  const int fired = g.cannon->ShotsFired();
  g.Touch();
  EXPECT_EQ(g.cannon->ShotsFired(), fired) << "no shot after the end";
  EXPECT_EQ(g.level->FinishSuccess, std::optional<bool>(false));
  EXPECT_LE(g.level->TasksToComplete, tasks);
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), 1);
}

TEST(Level23Rules, MissedShotsDoNotPileUp) {
  Game g("Hard", 6);
  // Straight up, where no alien ever comes, as fast as the barrel reloads.
  int most = 0;
  for (int i = 0; i < 12 * 60 && !g.h.Outcome(); ++i) {
    if (g.cannon->_canShoot) g.Touch();
    else g.Frame();
    most = std::max(most, Game::Shots());
  }
  EXPECT_GE(g.cannon->ShotsFired(), 6);
  EXPECT_LE(most, 3) << "a missed shot is gone within three seconds";
}

TEST(Level23Rules, ThePauseTakesItsTouchesWithoutAShot) {
  Game g("Medium", 7);
  g.Frame(70);
  SceneObject* menu = g.h.Controller()->_menuObject.Get();
  ASSERT_NE(menu, nullptr);
  g.h.TapWorld(menu->transform().Position());
  g.Frame(3);
  ASSERT_TRUE(g.h.Controller()->IsPause());
  SceneObject* resume = engine::Find(BaseLevelController::PlayButtonName);
  ASSERT_NE(resume, nullptr);
  g.h.TapWorld(resume->transform().Position());
  g.Frame(3);
  ASSERT_FALSE(g.h.Controller()->IsPause());
  EXPECT_EQ(g.cannon->ShotsFired(), 0);
  g.Touch();
  EXPECT_EQ(g.cannon->ShotsFired(), 1);
}

TEST(Level23Rules, WithoutAGyroscopeTheTiltSetsTheAngleWhateverTheFrameRate) {
  // 25 degrees of barrel per 3 of tilt, on smooth, stalled and frozen frames alike.
  struct Case {
    float tilt, angle;
  };
  for (Case c : {Case{-6, 50}, Case{9, -75}, Case{-18, 150}}) {
    SCOPED_TRACE(c.tilt);
    Game g("Medium", 8, false);
    g.h.Tilt(Gravity(c.tilt));
    g.h.StepSeconds(1.5f);
    EXPECT_NEAR(g.Angle(), c.angle, 0.5f);
    for (int i = 0; i < 20; ++i) g.h.StepSeconds(1.0f / 20);
    EXPECT_NEAR(g.Angle(), c.angle, 0.5f) << "at 20 frames a second";
    engine::Time::SetTimeScale(0);
    g.h.Step(5);
    EXPECT_NEAR(g.Angle(), c.angle, 0.5f) << "while the game time stands still";
    engine::Time::SetTimeScale(1);
  }
}

}  // namespace

namespace {

TEST(Level23Rules, TurningTicksLightlyAndTheTurnHintLeavesOnceTheBarrelHasTurned) {
  {
    testsupport::RecordedHaptics recorded;
    Game g("Medium", 9, true, WorldRunContext{}, 1280, 720, true);
    g.Frame(30);
    auto* hint = engine::FindObjectOfType<TurnHint23>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->Leaving());
    EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::LightImpact), 0) << "held still, no tick";
    // A quarter turn: about one tick each 8 degrees, and the hint has seen enough.
    for (int i = 0; i < 120 && Wrap(g.Angle()) < 90; ++i) g.TurnTowards(Steer::Gyroscope, 95);
    g.Still(Steer::Gyroscope);
    const int ticks = Haptics(*recorded.calls, engine::HapticType::LightImpact);
    EXPECT_GE(ticks, 8);
    EXPECT_LE(ticks, 14);
    g.Frame(40);
    EXPECT_EQ(engine::FindObjectOfType<TurnHint23>(), nullptr);
    EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::LightImpact), ticks);
  }
  // A player who never turns sees it go by itself.
  Game idle("Hard", 9);
  idle.h.StepSeconds(TurnHint23::kMostSeconds - 0.5f);
  ASSERT_NE(engine::FindObjectOfType<TurnHint23>(), nullptr);
  idle.h.StepSeconds(1.5f);
  EXPECT_EQ(engine::FindObjectOfType<TurnHint23>(), nullptr);
}

}  // namespace
