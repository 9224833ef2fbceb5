// The rules of "Remain visible" one by one: the cat's facing, walk and stand; the view sinking
// with its limits on every shape and stopping at the end; platforms given back above the
// screen and used again below, a missed star coming round with its platform; and a star
// touched after the level is lost.
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include <set>

#include "engine/input/input.h"
#include "game/Levels/Level03/LimitTopGround03Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level03_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l03;

namespace {

// The cat stood on its first platform, the appear effect over.
void Settle(Game& g) {
  TiltDevice(g.h.App(), 0);
  g.h.StepSeconds(1.1f);
}

float ScaleX(const Cat03Controller& cat) { return cat.transform().LocalScale().x; }

}  // namespace

TEST(Level03Rules, TheCatFacesWhereItWalksAndTurnsAboutWhenItStops) {
  struct Case {
    const char* how;
    float lean;           // degrees, by the tilt
    engine::Key key;      // or held, when lean is 0
    float walkingScale;   // the art faces right: walking left is mirrored
  } cases[] = {{"tilted left", -12, engine::Key{}, -1},
               {"tilted right", 12, engine::Key{}, 1},
               {"key A", 0, engine::Keys::A, -1},
               {"key D", 0, engine::Keys::D, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Game g("RandomPlatformsEasy", 4);
    Settle(g);
    Cat03Controller& cat = *g.level->Cat();
    ASSERT_TRUE(cat._isNoMove);
    ASSERT_TRUE(cat.ShouldNotMoveAnimation);
    const engine::SpritePtr still = cat._normal;
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(cat._localScaleX, -1);
    const float x0 = cat.transform().Position().x;
    if (c.lean != 0) TiltDevice(g.h.App(), c.lean);
    else g.h.Key(c.key, true);
    std::set<const engine::Sprite*> shown;
    for (int f = 0; f < 20; ++f) {
      g.h.Step();
      shown.insert(cat.Renderer->GetSprite().get());
    }
    EXPECT_FALSE(cat._isNoMove);
    EXPECT_FALSE(cat.ShouldNotMoveAnimation);
    EXPECT_EQ(ScaleX(cat), c.walkingScale);
    EXPECT_GT((cat.transform().Position().x - x0) * c.walkingScale, 0.3f) << "it walks that way";
    EXPECT_GE(shown.size(), 2u) << "the walk plays";
    EXPECT_EQ(shown.count(still.get()), 0u);
    // Let go: it stands still, shows its still picture and turns about.
    if (c.lean != 0) TiltDevice(g.h.App(), 0);
    else g.h.Key(c.key, false);
    g.h.Step(12);
    EXPECT_TRUE(cat._isNoMove);
    EXPECT_TRUE(cat.ShouldNotMoveAnimation);
    EXPECT_EQ(cat.Renderer->GetSprite(), still);
    EXPECT_EQ(ScaleX(cat), -c.walkingScale);
    // Standing on, it stays as it is.
    const engine::Sprite* now = cat.Renderer->GetSprite().get();
    g.h.Step(20);
    EXPECT_EQ(ScaleX(cat), -c.walkingScale);
    EXPECT_EQ(cat.Renderer->GetSprite().get(), now);
  }
}

TEST(Level03Rules, TheViewSinksAtTheVariantsSpeedWithItsLimitsOnEveryShapeAndStopsAtTheEnd) {
  struct Shape {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {1600, 720}, {2100, 900}};
  for (const Shape& s : shapes) {
    for (const char* variant : kVariants) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " " + variant);
      Game g(variant, 2, WorldRunContext{}, s.w, s.h);
      g.h.Step(2);
      engine::Camera* cam = engine::Camera::Main();
      const float y0 = cam->transform().Position().y;
      g.h.StepSeconds(1);
      const float sunk = y0 - cam->transform().Position().y;
      EXPECT_NEAR(sunk, g.level->cameraMoveSpeed, 0.05f);
      const float bottomEdge = g.level->GetBorderBottom()->transform().Position().y;
      EXPECT_NEAR(bottomEdge, cam->transform().Position().y - cam->OrthographicSize(), 1e-3f);
      EXPECT_NEAR(g.level->bottom->transform().Position().y, bottomEdge - 2, 1e-3f);
      EXPECT_NEAR(g.level->generationPoint->transform().Position().y, bottomEdge - 1, 1e-3f);
      // Platforms reach just below the screen, none far below it.
      const float lowest = Platforms(*g.level).back()->transform().Position().y;
      EXPECT_LT(lowest, bottomEdge - 1);
      EXPECT_GT(lowest, bottomEdge - 1 - 2.2f);
      // A window resized mid-game: the limits and the spawn line keep to the new edges.
      g.h.App().Resize(s.h * 4 / 3, s.h);
      g.h.Step(2);
      const float newBottom = cam->transform().Position().y - cam->OrthographicSize();
      EXPECT_NEAR(g.level->GetBorderBottom()->transform().Position().y, newBottom, 1e-3f);
      EXPECT_NEAR(g.level->bottom->transform().Position().y, newBottom - 2, 1e-3f);
      EXPECT_NEAR(g.level->generationPoint->transform().Position().y, newBottom - 1, 1e-3f);
      // Nobody steering: the cat rides up out of the top; then the view holds still.
      g.Play([](engine::HeadlessApp& app) { TiltDevice(app, 0); }, 20);
      ASSERT_EQ(g.h.Outcome(), false);
      const float ended = cam->transform().Position().y;
      EXPECT_GT(g.level->Cat()->transform().Position().y, g.level->GetBorderTop()->transform().Position().y);
      g.h.StepSeconds(0.5f);
      EXPECT_EQ(cam->transform().Position().y, ended);
    }
  }
}

TEST(Level03Rules, PlatformsAboveTheScreenGoBackToThePoolAndAMissedStarComesRoundAgain) {
  Game g("RandomPlatformsEasy", 6);
  // No cat: nothing ends the game, and the platforms scroll by for as long as we like.
  engine::Destroy(&g.level->Cat()->sceneObject());
  auto* recycler = engine::FindObjectOfType<LimitTopGround03Controller>();
  ASSERT_NE(recycler, nullptr);
  engine::Ref<SceneObject> star;
  engine::Transform* firstCarrier = nullptr;
  float firstY = 0;
  bool cameBack = false;
  for (int second = 0; second < 40 && !cameBack; ++second) {
    g.h.StepSeconds(1);
    ASSERT_FALSE(g.h.Outcome().has_value());
    const float top = g.level->GetBorderTop()->transform().Position().y;
    for (SceneObject* p : Platforms(*g.level)) ASSERT_LT(p->transform().Position().y, top + 3.6f);
    EXPECT_LE(g.level->GetObstacles().size(), 12u) << "the pool is reused, not grown";
    if (!star && g.level->StarObject()) {
      star = g.level->StarObject();
      firstCarrier = star->transform().Parent();
      firstY = star->transform().Position().y;
    }
    // Once its platform went off the top, the star is under the screen again, on that platform.
    if (star && star->transform().Position().y < firstY - 1 && star->ActiveInHierarchy()) {
      EXPECT_EQ(star->transform().Parent(), firstCarrier);
      EXPECT_LT(star->transform().Position().y, g.level->GetBorderBottom()->transform().Position().y + 1);
      cameBack = true;
    }
  }
  ASSERT_TRUE(star);
  EXPECT_TRUE(cameBack);
  EXPECT_GT(recycler->Recycled(), 10);
}

TEST(Level03Rules, AStarTouchedAfterTheLevelIsLostChangesNothing) {
  Game g("RandomPlatformsMedium", 3);
  Settle(g);
  Cat03Controller& cat = *g.level->Cat();
  // Lift the cat above the top: lost.
  const float top = g.level->GetBorderTop()->transform().Position().y;
  cat.transform().SetPosition({0, top + 1.2f, 0});
  g.h.Step(3);
  ASSERT_EQ(g.h.Outcome(), false);
  // Then onto the star.
  while (!g.level->StarObject()) g.level->CreateObstacle();
  engine::Ref<SceneObject> star = g.level->StarObject();
  cat.transform().SetPosition(star->transform().Position());
  g.h.Step(3);
  EXPECT_TRUE(star);
  EXPECT_FALSE(*g.level->FinishSuccess);
  ASSERT_NE(g.h.Run(), nullptr);
  EXPECT_EQ(g.h.Run()->LatestResult, std::optional<bool>(false));
}

namespace {

using game::testkit::Ears;

}  // namespace

TEST(Level03Rules, EachNewPlatformKnocksWithALightTapAndTheStarRingsTheCoinWithASuccessPulse) {
  for (auto [slot, name] : {std::pair{&SoundManager::ObjectHit1, "knock"}, std::pair{&SoundManager::Coin, "coin"}}) {
    SCOPED_TRACE(name);
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    Game g(Options("RandomPlatformsMedium", 1).WithSoundManager());
    Ears ears(*SoundManager::Instance, slot);
    ASSERT_TRUE(ears.ok);
    g.Play([&](engine::HeadlessApp& app) {
      ears.Listen();
      Climber(app);
    }, 60);
    ears.Listen();
    ASSERT_EQ(g.h.Outcome(), true);
    int light = 0, success = 0;
    for (const auto& c : haptics->calls) {
      light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
      success += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::Success;
    }
    const int landings = g.level->Cat()->Landings();
    EXPECT_GE(landings, 3);
    EXPECT_EQ(light, landings) << "one tap per platform reached";
    EXPECT_EQ(success, 1);
    if (name == std::string("knock")) { EXPECT_EQ(ears.heard, landings); }
    if (name == std::string("coin")) { EXPECT_EQ(ears.heard, 1); }
  }
}

TEST(Level03Rules, LeavingTheScreenBuzzesOnce) {
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  Game g(Options("RandomPlatformHard", 5).WithSoundManager());
  g.Play([](engine::HeadlessApp& app) { TiltDevice(app, 0); }, 20);
  ASSERT_EQ(g.h.Outcome(), false);
  g.h.StepSeconds(1);
  int failures = 0;
  for (const auto& c : haptics->calls)
    failures += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::Failure;
  EXPECT_EQ(failures, 1);
}
