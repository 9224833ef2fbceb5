// The scene of "Avoid the alien dogs": a little planet in the night sky, the cat on a hover
// platform orbiting it, and the limits just outside every edge that take the dogs away.
#include "game/Levels/Level44/Level44Scene.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level44/Alien44Controller.h"
#include "game/Levels/Level44/Level44Controller.h"
#include "game/Levels/Level44/Level44Layout.h"
#include "game/Levels/Level44/Platform44Controller.h"
#include "game/Levels/Level44/TurnHint44.h"

namespace game {
namespace {

using engine::SceneObject;
namespace layout = level44;

constexpr int kOrbitOrder = 3, kPlanetOrder = 5, kHintOrder = 30, kPlatformOrder = 40, kCatOrder = 41, kDogOrder = 60;
// The hint's arc is drawn about a point 2.78 below its picture's centre with a radius of 3.1;
// held at kHintScale it runs inside the orbit, between the planet and the platform.
constexpr float kHintAbove = 2.78f, kHintScale = 0.62f;
constexpr int kOrbitDots = 36;
// A long way along each edge, whatever the screen's shape.
constexpr float kLimitLength = 80;

SceneObject* Alien() {
  // Born tiny and see-through: it grows in when oriented.
  SceneObject* o = MakeObject({.name = "Alien", .scale = {0.05f, 0.05f, 1}, .sprite = "Levels/Level44/alien_dog",
                               .order = kDogOrder, .color = {1, 1, 1, 0}, .layer = "Bad", .collider = Fit::Box,
                               .trigger = true, .colliderSize = layout::kDogBody, .colliderOffset = {0.05f, 0.05f},
                               .body = Body::Kinematic});
  o->AddComponent<Alien44Controller>();
  return o;
}

void Limit(const std::string& name, SceneObject* edge, engine::Vec3 at, engine::Vec2 size) {
  MakeObject({.name = name, .parent = edge, .position = at, .layer = "Limitation", .collider = Fit::Box,
              .trigger = true, .colliderSize = size});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level44Controller>({.background = engine::Color::Hex(0x141638)});
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .sprite = "Backgrounds/night_sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  MakeObject({.name = "Planet", .position = {0, 0, 5}, .scale = {0.45f, 0.45f, 1}, .sprite = "Levels/Level12/planet",
              .order = kPlanetOrder});

  SceneObject* platform = MakeObject({.name = "Platform", .position = layout::kPlatformStart,
                                      .sprite = "Levels/Level44/platform/00", .order = kPlatformOrder});
  const float body = 2 * layout::kCatRadius / layout::kCatScale;
  SceneObject* cat = MakeObject({.name = "Cat", .parent = platform, .position = {0, layout::kCatAbovePlatform, 0},
                                 .scale = {layout::kCatScale, layout::kCatScale, 1}, .sprite = "Characters/cat",
                                 .order = kCatOrder, .layer = "Player", .collider = Fit::Circle,
                                 .colliderSize = {body, body}, .colliderOffset = {0, -0.05f}});
  auto* p = platform->AddComponent<Platform44Controller>();
  p->moveSpeed = layout::kMoveSpeed;
  p->KeySpeed = layout::kKeySpeed;
  p->Location = "Levels/Level44/platform";
  p->Loop = true;
  p->FrameSeconds = 0.3f;
  p->Cat = cat->GetComponent<engine::SpriteRenderer>();
  p->Sad = engine::Sprites::Get("Characters/cat_sad");
  p->Happy = engine::Sprites::Get("Characters/cat_happy");

  // The orbit, dotted faintly, so the way round is plain from the first moment.
  // Small dots rather than one big ring picture: far less to fill on every frame.
  SceneObject* orbit = MakeObject({.name = "Orbit"});
  for (int i = 0; i < kOrbitDots; ++i) {
    const float a = (360.0f / kOrbitDots) * static_cast<float>(i) * engine::kDeg2Rad;
    MakeObject({.name = "OrbitDot", .parent = orbit,
                .position = {layout::kOrbitRadius * std::cos(a), layout::kOrbitRadius * std::sin(a), 6},
                .scale = {0.14f, 0.14f, 1}, .sprite = "Effects/white_circle", .order = kOrbitOrder,
                .color = {0.75f, 0.85f, 1, 0.35f}});
  }
  SceneObject* hint = MakeObject({.name = "TurnHint", .scale = {kHintScale, kHintScale, 1}});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {0, kHintAbove, 0},
                                   .sprite = "Levels/Level45/turn_hint", .order = kHintOrder});
  auto* h = hint->AddComponent<TurnHint44>();
  h->Arrow = arrow->GetComponent<engine::SpriteRenderer>();
  h->Platform = p;

  // On the edges' own objects, so that the screen fit (and a resized window) takes them along.
  const float out = layout::kLimitGap + layout::kLimitThickness / 2;
  Limit("LimitLeft", scene.frame.left, {-out, 0, 0}, {layout::kLimitThickness, kLimitLength});
  Limit("LimitRight", scene.frame.right, {out, 0, 0}, {layout::kLimitThickness, kLimitLength});
  Limit("LimitTop", scene.frame.top, {0, out, 0}, {kLimitLength, layout::kLimitThickness});
  Limit("LimitBottom", scene.frame.bottom, {0, -out, 0}, {kLimitLength, layout::kLimitThickness});

  scene.controller->Player = cat;
  scene.controller->EnemyTemplate = kLevel44AlienTemplate;
}

}  // namespace

void RegisterLevel44(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel44AlienTemplate, Alien);
  engine.RegisterScene("Level44", BuildScene);
}

}  // namespace game
