// The scene of "Burst the bubbles": a deep blue bath-time sky behind the whole screen, and the
// bubble template: a tintable white ball on "Object" with a trigger circle, so that two bubbles
// that meet report it.
#include "game/Levels/Level52/Level52Scene.h"

#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level52/Bubble52Controller.h"
#include "game/Levels/Level52/Level52Controller.h"

namespace game {
namespace {

using engine::SceneObject;

// The drawn ball inside the sprite's margin, full grown.
constexpr float kBubbleDiameter = 2.34f;

SceneObject* BuildBubble() {
  SceneObject* o = MakeObject({.name = "Bubble", .sprite = "Levels/Level52/bubble", .order = 1, .tag = "bubble",
                               .layer = "Object", .collider = Fit::Circle, .trigger = true,
                               .colliderSize = {kBubbleDiameter, kBubbleDiameter}, .body = Body::Kinematic});
  o->AddComponent<Bubble52Controller>();
  return o;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level52Controller>({.background = engine::Color::Hex(0x2F7BD6)});
  SceneObject* backdrop = MakeObject({.name = "Backdrop", .position = {0, 0, 10}, .sprite = "Levels/Level52/backdrop",
                                      .sortingLayer = "Background"});
  backdrop->AddComponent<CoverView>()->size = {18, 10};
  scene.controller->Obstacle = kLevel52BubbleTemplate;
}

}  // namespace

void RegisterLevel52(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel52BubbleTemplate, [] { return BuildBubble(); });
  engine.RegisterScene("Level52", [] { BuildScene(); });
}

}  // namespace game
