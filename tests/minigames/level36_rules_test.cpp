// The rules of "Do not get crushed" that a whole game does not show on its own: the buttons
// (steps, edges, the held repeat, two fingers), the crusher's speed-up, and what happens once
// the cat is frozen.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level36_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l36;

namespace {

constexpr int kFinger = 3;

// The frames at which the cat stepped while `act` ran each frame for `frames` frames.
std::vector<int> StepFrames(Game& g, int frames, const std::function<void(int)>& act) {
  std::vector<int> at;
  int last = g.Cat()->Position;
  for (int f = 0; f < frames; ++f) {
    act(f);
    g.h.Step();
    if (g.Cat()->Position != last) at.push_back(f), last = g.Cat()->Position;
  }
  return at;
}

TEST(Level36Rules, EachTapStepsOnePillarAndTheEdgesOnlyTurnTheCat) {
  Game g("Hard2");
  g.h.Step(5);
  const Vec3 left = ButtonAt(*g.level, true), right = ButtonAt(*g.level, false);
  for (int i = 0; i < 10; ++i) g.h.TapWorld(left), g.h.Step(2);
  EXPECT_EQ(g.Cat()->Position, 0);
  EXPECT_TRUE(g.Cat()->Renderer->FlipX()) << "faces the way it tried to go";
  // Standing on its pillar: same x, 1.2 above it, and carried by it.
  SceneObject* pillar = g.level->Platforms[0].Get();
  EXPECT_NEAR(g.Cat()->transform().Position().x, pillar->transform().Position().x, 1e-4);
  EXPECT_NEAR(g.Cat()->transform().Position().y - pillar->transform().Position().y, 1.2f, 1e-4);
  EXPECT_EQ(g.Cat()->transform().Parent(), &pillar->transform());
  g.h.TapWorld(right), g.h.Step(2);
  EXPECT_EQ(g.Cat()->Position, 1);
  EXPECT_FALSE(g.Cat()->Renderer->FlipX());
  for (int i = 0; i < 20; ++i) g.h.TapWorld(right), g.h.Step(2);
  EXPECT_EQ(g.Cat()->Position, level36::kCount - 1);
  g.h.TapWorld(left), g.h.Step(2);
  g.h.TapWorld(right), g.h.Step(2);
  EXPECT_EQ(g.Cat()->Position, level36::kCount - 1);
  EXPECT_FALSE(g.Cat()->Renderer->FlipX());
  // A tap beside the buttons does nothing.
  g.h.TapWorld({0, -3, 0}), g.h.Step(2);
  EXPECT_EQ(g.Cat()->Position, level36::kCount - 1);
}

TEST(Level36Rules, OnTheDesktopTheArrowAndADKeysStepLikeTheButtons) {
  Game g("Hard2");
  g.h.Step(5);
  struct Press {
    engine::Key key;
    int to;
  };
  for (const Press& p : {Press{engine::Keys::Left, level36::kStart - 1}, Press{engine::Keys::A, level36::kStart - 2},
                         Press{engine::Keys::D, level36::kStart - 1}, Press{engine::Keys::Right, level36::kStart}}) {
    g.h.Key(p.key, true);
    g.h.Step(10);  // held: one step only
    g.h.Key(p.key, false);
    g.h.Step();
    EXPECT_EQ(g.Cat()->Position, p.to);
  }
}

TEST(Level36Rules, AHeldButtonStepsAtOnceThenAfterAQuarterSecondAndFasterDownToATenth) {
  // One finger, then two on the same button: the repeat is the button's, not each finger's.
  for (int fingers : {1, 2}) {
    SCOPED_TRACE(std::to_string(fingers) + " finger(s)");
    Game g("Hard2");
    g.h.Step(5);
    const Vec3 left = ButtonAt(*g.level, true);
    std::vector<int> at = StepFrames(g, 40, [&](int f) {
      if (f == 0)
        for (int k = 0; k < fingers; ++k) g.h.TouchDownWorld(kFinger + k, left);
    });
    // 0, 0.23, 0.345, 0.445, 0.545 s (frames of 1/60 s, counted from the first held frame).
    const std::vector<int> expected = {0, 15, 22, 28, 34, 40};
    ASSERT_GE(at.size(), 5u);
    EXPECT_EQ(at[0], 0);
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(at[i], expected[i], 1) << i;
    for (int k = 0; k < fingers; ++k) g.h.TouchUpWorld(kFinger + k, left);
    g.h.Step(2);
  }
}

TEST(Level36Rules, ASlidingFingerKeepsTheTintButDoesNotRepeat) {
  Game g("Hard2");
  g.h.Step(50);  // the buttons have grown in
  const Vec3 left = ButtonAt(*g.level, true);
  engine::SpriteRenderer* sprite = g.level->LeftButton.Get();
  g.h.TouchDownWorld(kFinger, left);
  g.h.Step();
  const int after = g.Cat()->Position;
  EXPECT_EQ(after, level36::kStart - 1);
  EXPECT_NEAR(sprite->GetColor().g, 200.0f / 255.0f, 1e-3);
  for (int f = 0; f < 40; ++f) {
    g.h.TouchMoveWorld(kFinger, {left.x + (f % 2 ? 0.1f : -0.1f), left.y, 0});
    g.h.Step();
  }
  EXPECT_EQ(g.Cat()->Position, after);
  EXPECT_NEAR(sprite->GetColor().g, 200.0f / 255.0f, 1e-3);
  g.h.TouchUpWorld(kFinger, left);
  g.h.Step();
  EXPECT_EQ(sprite->GetColor().g, 1);
}

TEST(Level36Rules, TwoFingersOnAButtonStepOnceEachAndItLooksPressedUntilBothLift) {
  Game g("Hard2");
  g.h.Step(50);
  const Vec3 right = ButtonAt(*g.level, false);
  engine::SpriteRenderer* sprite = g.level->RightButton.Get();
  g.h.TouchDownWorld(kFinger, right);
  g.h.Step();
  g.h.TouchDownWorld(kFinger + 1, right);
  g.h.Step();
  EXPECT_EQ(g.Cat()->Position, level36::kStart + 2);
  EXPECT_EQ(g.level->_button.size(), 2u);
  g.h.TouchUpWorld(kFinger, right);
  g.h.Step();
  EXPECT_NEAR(sprite->GetColor().g, 200.0f / 255.0f, 1e-3) << "the other finger still holds it";
  g.h.TouchUpWorld(kFinger + 1, right);
  g.h.Step();
  EXPECT_EQ(sprite->GetColor().g, 1);
  EXPECT_TRUE(g.level->_button.empty());
}

TEST(Level36Rules, ACancelledTouchLetsTheButtonGo) {
  Game g("Hard2");
  g.h.Step(50);
  g.h.TouchDownWorld(kFinger, ButtonAt(*g.level, true));
  g.h.Step();
  ASSERT_EQ(g.level->_button.size(), 1u);
  // The window loses focus with the finger down.
  g.h.App().engine().input().CancelAllTouches();
  g.h.Step();
  EXPECT_TRUE(g.level->_button.empty());
  EXPECT_EQ(g.level->LeftButton->GetColor().g, 1);
}

TEST(Level36Rules, TheCrusherHangsShorterEveryThirdDropDownToAFloor) {
  Game g("Special");
  struct Case {
    int drop;
    float suspension;
  };
  // Drops 1-2 at 1.5, 0.1 less every third drop up to the 18th, then 0.05 less, never under 0.04.
  const Case cases[] = {{1, 1.5f}, {2, 1.5f}, {3, 1.4f}, {5, 1.4f}, {6, 1.3f}, {17, 1.0f}, {18, 0.9f},
                        {21, 0.85f}, {24, 0.8f}, {48, 0.4f}, {69, 0.05f}, {72, 0.04f}, {150, 0.04f}};
  int done = 0;
  for (const Case& c : cases) {
    while (done < c.drop) g.level->CeilingGoDown(1), ++done;
    EXPECT_NEAR(g.level->_timeSuspension, c.suspension, 1e-4) << "drop " << c.drop;
  }
}

TEST(Level36Rules, TheCatIsFrozenFromJustAfterTheSlamUntilTheRiseBegins) {
  Game g("Hard2");
  // The first drop starts once the opening shake is over (0.51 s); the slam at 1 + 1.5 + 0.5.
  ASSERT_TRUE(g.h.App().StepUntil([&] { return g.level->_ceilingGoesDown; }, 60));
  const double start = engine::Time::TimeSinceLevelLoad();
  EXPECT_NEAR(start, 0.51, 0.05);
  double frozen = -1, free = -1;
  while (engine::Time::TimeSinceLevelLoad() - start < 5) {
    g.h.Step();
    const double t = engine::Time::TimeSinceLevelLoad() - start;
    if (frozen < 0 && !g.Cat()->CanMove()) frozen = t;
    if (frozen >= 0 && free < 0 && g.Cat()->CanMove()) free = t;
  }
  EXPECT_NEAR(frozen, 1 + 1.5 + 0.65, 0.05);
  EXPECT_NEAR(free, 1 + 1.5 + 1.9, 0.05);
}

TEST(Level36Rules, EverySlamKnocksWithItsSoundAndALightPulse) {
  testsupport::RecordedHaptics recorded;
  Game g("Hard2", 2, WorldRunContext{}, 1280, 720, true);
  game::testkit::Ears ears(*SoundManager::Instance, &SoundManager::ObjectHit3);
  ASSERT_TRUE(ears.ok);
  for (int f = 0; f < 60 * 20 && !g.h.Outcome(); ++f) {
    ears.Listen();
    g.dodger.Act(g.h.App());
    g.h.Step();
  }
  ears.Listen();
  ASSERT_EQ(g.h.Outcome(), true);
  int light = 0;
  for (const auto& c : recorded.calls->calls)
    light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  EXPECT_EQ(ears.heard, 2) << "two drops in twelve seconds";
  EXPECT_EQ(light, 2);
}

}  // namespace
