// Jet steering: the first finger holds the jet up, the climb and fall ease in after each
// change, the jet keeps below the top border, and the background tiles leapfrog ahead.
#include <gtest/gtest.h>

#include "../support/held.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Abstracts/BorderController.h"
#include "game/Levels/Abstracts/LevelWithJetTouch.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Testing/MiniGameHarness.h"

using namespace game;
using engine::Vec3;
using testsupport::Held;

namespace {

constexpr const char* kLevel = "Level49";  // borrowed: one variant, no time limit
constexpr float kHeightSpeed = 4;

// A concrete controller with nothing of its own: every declared variant is mapped to an empty
// action, so the scene holds just what BuildJetScene puts there.
class JetProbe : public LevelWithJetTouch {
 public:
  JetProbe() : LevelWithJetTouch(kLevel) {}
  VariantTable Variants() override {
    VariantTable out;
    // The declaration is dereferenced unchecked, so kLevel must name a declared level.
    for (const VariantDeclaration& v : FindLevelDeclaration(LevelKey())->variants) out.push_back({v.method, [] {}});
    return out;
  }
};

// A jet at the origin, three tiles side by side on "NPC", and a border far to the left.
void BuildJetScene(float moveSpeed) {
  auto scene = MakeMiniGameScene<JetProbe>();
  JetProbe* c = scene.controller;
  SceneObject* jet = MakeObject({.name = "player", .layer = "Player"});
  c->Player = jet->AddComponent<JetPlayer>();
  c->Player->HeightSpeed = kHeightSpeed;
  c->Player->moveSpeed = moveSpeed;
  // The tiles stand at x = 0, 2 and 4. The last assignment wins, leaving CurrentBackground on
  // Tile2, the one furthest ahead, which is where the leapfrogging counts from.
  for (int i = 0; i < 3; ++i) {
    SceneObject* tile = MakeObject({.name = "Tile" + std::to_string(i), .position = {2.0f * static_cast<float>(i), 0, 5},
                                    .sprite = "Levels/Level16/cup", .layer = "NPC", .collider = Fit::Box,
                                    .trigger = true});
    c->CurrentBackground = tile;
  }
  // At x = -30 the border is out of reach of the tiles, so none is moved until a test brings the
  // border to it.
  SceneObject* border = MakeObject({.name = "Border", .position = {-30, 0, 0}, .layer = "Limitation",
                                    .collider = Fit::Box, .trigger = true, .colliderSize = {0.2f, 20},
                                    .body = Body::Kinematic});
  border->AddComponent<BorderController>();
}

HarnessOptions JetLevel(float moveSpeed = 0) {
  // Both lambdas copy `moveSpeed`, because the scene is built after JetLevel has returned.
  return HarnessOptions::For(kLevel).InWorldRun().WithSetup([moveSpeed](engine::Engine& e) {
    e.RegisterScene(kLevel, [moveSpeed] { BuildJetScene(moveSpeed); });
  });
}

struct JetGame {
  // `h` is declared before the two handles, so it is constructed first and destroyed last. The
  // first step has to come before the lookup, as the controller exists only once the scene is
  // built; that step also counts as flying time.
  explicit JetGame(float moveSpeed = 0) : h(JetLevel(moveSpeed)) {
    h.Step();
    c = h.ControllerAs<JetProbe>();
    jet = c->Player.Get();
  }
  float Y() const { return jet->transform().Position().y; }
  MiniGameHarness h;
  Held<JetProbe> c;
  Held<JetPlayer> jet;
};

const Vec3 kTouch{0, -2, 0};  // well away from the menu button

TEST(Jet, EachChangeRestartsAtHalfSpeedAndRampsBackInASecond) {
  JetGame g;
  EXPECT_FLOAT_EQ(g.jet->CurrentHeightSpeed(), kHeightSpeed) << "full speed from the start";
  // Down, up and down again within a few steps: three changes of direction, each of which restarts
  // the ramp.
  g.h.TouchDownWorld(1, kTouch);
  g.h.Step(2);
  g.h.TouchUpWorld(1, kTouch);
  g.h.Step(2);
  g.h.TouchDownWorld(1, kTouch);
  g.h.Step();
  // Half of 4 is 2; the tolerance covers the little that is regained in the step since the last
  // change.
  EXPECT_NEAR(g.jet->CurrentHeightSpeed(), kHeightSpeed / 2, 0.15f) << "quick changes keep it near half";
  g.h.StepSeconds(0.5f);
  EXPECT_GT(g.jet->CurrentHeightSpeed(), kHeightSpeed / 2 + 0.2f);
  EXPECT_LT(g.jet->CurrentHeightSpeed(), kHeightSpeed);
  // 0.5 s and 0.6 s together pass the one second of the ramp, so the speed must be exactly full,
  // not just close to it.
  g.h.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(g.jet->CurrentHeightSpeed(), kHeightSpeed) << "full again a second after the last change";

  // Setting the same direction again changes nothing.
  g.jet->SetisTouched(true);
  EXPECT_FLOAT_EQ(g.jet->CurrentHeightSpeed(), kHeightSpeed);
}

TEST(Jet, OnlyTheFirstFingerSteers) {
  JetGame g;
  g.h.TouchDownWorld(1, kTouch);
  g.h.Step();
  EXPECT_TRUE(g.jet->IsTouched);
  // The controller's id is remembered rather than compared with 1, so the test does not depend on
  // how finger numbers become touch ids; -1 means that no finger holds the jet.
  const int first = g.c->_touchId;
  EXPECT_NE(first, -1);
  g.h.TouchDownWorld(2, kTouch + Vec3{2, 0, 0});
  g.h.Step();
  EXPECT_EQ(g.c->_touchId, first) << "a second finger is ignored";
  g.h.TouchUpWorld(2, kTouch + Vec3{2, 0, 0});
  g.h.Step();
  EXPECT_TRUE(g.jet->IsTouched) << "lifting the second finger changes nothing";
  float high = g.Y();
  g.h.TouchUpWorld(1, kTouch);
  // Ten steps give the sinking time to show, even though it begins at half speed.
  g.h.Step(10);
  EXPECT_FALSE(g.jet->IsTouched);
  EXPECT_EQ(g.c->_touchId, -1);
  EXPECT_LT(g.Y(), high) << "lifting the first finger makes the jet sink";
  g.h.TouchDownWorld(3, kTouch);
  g.h.Step();
  EXPECT_TRUE(g.jet->IsTouched) << "any finger may take the jet once it is free";
}

TEST(Jet, LosingTheFocusLetsTheJetGo) {
  JetGame g;
  g.h.TouchDownWorld(1, kTouch);
  g.h.Step();
  ASSERT_TRUE(g.jet->IsTouched);
  g.h.App().engine().SetFocus(false);  // the finger is never lifted: its touch is cancelled
  // A step on each side of regaining the focus lets the game handle the cancelled touch before the
  // state is read.
  g.h.Step();
  g.h.App().engine().SetFocus(true);
  g.h.Step();
  EXPECT_FALSE(g.jet->IsTouched) << "a cancelled touch no longer holds the jet up";
  EXPECT_EQ(g.c->_touchId, -1);
  g.h.TouchDownWorld(2, kTouch);
  g.h.Step();
  EXPECT_TRUE(g.jet->IsTouched) << "and the next finger steers";
}

TEST(Jet, FliesForwardAndStaysBetweenTheBorders) {
  JetGame g(/*moveSpeed=*/3);
  float top = g.c->GetBorderTop()->transform().Position().y;
  float bottom = g.c->GetBorderBottom()->transform().Position().y;
  g.h.TouchDownWorld(1, kTouch);
  // At up to 4 units a second, four seconds are meant to reach the limit and rest there, which is
  // why the height can be compared exactly.
  g.h.StepSeconds(4);
  EXPECT_FLOAT_EQ(g.Y(), top - JetPlayer::kTopClearance) << "never above 2.5 below the top border";
  // The extra 1/60 s is the step made in JetGame's constructor: 3 x (4 + 1/60) = 12.05.
  EXPECT_NEAR(g.jet->transform().Position().x, 3 * (4 + 1.0f / 60), 0.1f) << "moveSpeed to the right";
  g.h.TouchUpWorld(1, kTouch);
  g.h.StepSeconds(4);
  // The limits are not symmetrical: the clearance applies at the top only, and the jet may sink
  // right onto the bottom border's position.
  EXPECT_FLOAT_EQ(g.Y(), bottom) << "never below the bottom border";
}

TEST(JetBackground, TheFirstTileMovedFixesTheWidthAndTilesLeapfrog) {
  JetGame g;
  SceneObject* t0 = engine::Find("Tile0");
  SceneObject* t1 = engine::Find("Tile1");
  // Read from the sprite, as the width depends on the art and not on the spacing of 2 used to
  // place the tiles.
  float width = t0->GetComponent<engine::SpriteRenderer>()->WorldBounds().Size().x;
  ASSERT_GT(width, 0);
  g.c->MoveBackground(t0);
  EXPECT_FLOAT_EQ(g.c->sizeBackgroundX, width);
  EXPECT_FLOAT_EQ(t0->transform().Position().x, 4 + width) << "one width beyond the tile furthest ahead";
  EXPECT_EQ(g.c->CurrentBackground.Get(), t0);

  // Tile0 now leads at 4 + width, so Tile1 belongs one width further. Measuring the enlarged tile
  // instead would put it at 4 + 4 x width.
  t1->transform().SetLocalScale({3, 3, 1});  // a wider tile later does not change the step
  g.c->MoveBackground(t1);
  EXPECT_FLOAT_EQ(g.c->sizeBackgroundX, width);
  EXPECT_FLOAT_EQ(t1->transform().Position().x, 4 + 2 * width);
  EXPECT_EQ(g.c->CurrentBackground.Get(), t1);
}

TEST(JetBackground, ATileThatMeetsTheBorderIsMovedAhead) {
  JetGame g;
  SceneObject* t0 = engine::Find("Tile0");
  SceneObject* border = engine::Find("Border");
  // Bringing the border to the tile exercises the real trigger contact, where the test above calls
  // MoveBackground directly.
  border->transform().SetPosition(t0->transform().Position());
  g.h.Step(2);
  EXPECT_GT(t0->transform().Position().x, 4) << "moved beyond the last tile";
  EXPECT_EQ(g.c->CurrentBackground.Get(), t0);
}

}  // namespace
