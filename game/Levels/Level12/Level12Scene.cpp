// The scene of "Avoid the shrinking rings": a little planet in a night sky with the cat standing
// on it, and the template of the rings that close in on it.
#include "game/Levels/Level12/Level12Scene.h"

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level12/Level12Controller.h"
#include "game/Levels/Level12/Level12Layout.h"
#include "game/Levels/Level12/Level12Player.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
namespace layout = level12;

// Rings far from closing: blue-light, so the yellow, red and black of closing ones stand out.
const engine::Color kTemplateColour = engine::Color::Hex(0xA6D8FF);

// The ring's middle line from one side of the gap round to the other.
std::vector<Vec2> ArcPoints() {
  std::vector<Vec2> points;
  const float half = layout::kGapDegrees / 2;
  for (float a = half; a <= 360 - half + 0.01f; a += layout::kEdgeStepDegrees) {
    const float r = (layout::kGapCentreDegrees + a) * engine::kDeg2Rad;
    points.push_back({layout::kRingRadius * std::cos(r), layout::kRingRadius * std::sin(r)});
  }
  return points;
}

SceneObject* Circle() {
  SceneObject* ring = MakeObject({.name = "Circle", .scale = {layout::kTemplateScale, layout::kTemplateScale, 1}});
  SceneObject* sprite = MakeObject({.name = "Ring", .parent = ring, .sprite = "Levels/Level12/ring", .order = 50,
                                    .color = kTemplateColour, .layer = "Bad"});
  sprite->AddComponent<engine::EdgeCollider2D>()->SetPoints(ArcPoints());
  SceneObject* star = engine::Instantiate("goal", {});
  star->transform().SetParent(&sprite->transform(), false);
  const float gap = layout::kGapCentreDegrees * engine::kDeg2Rad;
  star->transform().SetLocalPosition({layout::kRingRadius * std::cos(gap), layout::kRingRadius * std::sin(gap), 0});
  star->transform().SetLocalScale({layout::kStarScale, layout::kStarScale, 1});
  return ring;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level12Controller>({.background = engine::Color::Hex(0x141638)});
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .sprite = "Backgrounds/night_sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  MakeObject({.name = "Planet", .position = {0, 0, 5}, .sprite = "Levels/Level12/planet", .order = 10});
  const float size = 2 * layout::kCatRadius / layout::kCatScale;
  SceneObject* cat = MakeObject({.name = "Player", .position = Level12Player::PositionAt(1.5f),
                                 .scale = {layout::kCatScale, layout::kCatScale, 1}, .sprite = "Characters/cat",
                                 .order = 100, .layer = "Player", .collider = Fit::Circle,
                                 .colliderSize = {size, size}, .body = Body::Kinematic});
  cat->AddComponent<Level12Player>();
  scene.controller->Circle = "Level12/Circle";
  scene.controller->RingInnerShare = layout::kRingInner / layout::kSpriteHalfWidth;
}

}  // namespace

void RegisterLevel12(engine::Engine& engine) {
  engine.RegisterScene("Level12", BuildScene);
  engine.RegisterTemplate("Level12/Circle", Circle);
}

}  // namespace game
