// The scene of "Elephant Hunt": a savanna under a day sky, a hedge of bushes along the bottom
// that hides where the elephants come from and where the dog waits, the row of counters in the
// top-left corner, the screen limits, and the elephant template.
#include "game/Levels/Level48/Level48Scene.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level48/Dog48Controller.h"
#include "game/Levels/Level48/Elephant48Controller.h"
#include "game/Levels/Level48/Level48Controller.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr int kCounters = 4;
constexpr float kCounterPitch = 1.0f;
// An empty counter: the badge dimmed but solid, so a cloud behind it never shows through;
// filling it tweens it to white (its own colours).
const engine::Color kEmptyCounter{0.45f, 0.45f, 0.55f, 1};
// The top of the bushes' strip; its lumps rise a little above the valleys at about -4.5.
constexpr float kBushTop = -3.8f;
constexpr float kBushHeight = 3.8f;
constexpr float kBushWidth = 20;
// The dog waits with his head below the bushes; his picture stands on his feet above the object.
constexpr float kDogStartY = -9;
constexpr float kDogPictureLift = 1.9f;
constexpr float kDogScale = 1.5f;
// Screen limits: thick triggers just outside the visible edges.
constexpr float kLimitThickness = 3;
constexpr float kLimitLength = 80;

SceneObject* BuildElephant() {
  // The whole body, head and trunk take the tap, ears and legs not: a box as wide as the
  // elephant either way it faces.
  SceneObject* o = MakeObject({.name = "Elephant", .sprite = "Levels/Level48/elephant_fly/00", .order = 10,
                               .tag = "elephant", .layer = "Object", .collider = Fit::Box, .trigger = true,
                               .colliderSize = {2.6f, 1.5f}, .colliderOffset = {0, -0.15f}, .body = Body::Kinematic});
  // Drawn facing right; the template flies to the left, as the right-hand elephants do.
  o->GetComponent<engine::SpriteRenderer>()->SetFlipX(true);
  auto* elephant = o->AddComponent<Elephant48Controller>();
  elephant->Sprites = engine::Sprites::Frames("Levels/Level48/elephant_fly");
  elephant->Loop = true;
  elephant->FrameSeconds = 0.09f;
  elephant->StartAnimation = true;
  elephant->RandomStartSprite = true;
  elephant->moveSpeed = 2.5f;
  elephant->HitSprite = engine::Sprites::Get("Levels/Level48/elephant_hit");
  return o;
}

void BuildLimits(const SceneFrame& frame) {
  const float half = kLimitThickness / 2;
  auto limit = [](const char* name, SceneObject* border, engine::Vec3 at, engine::Vec2 size) {
    MakeObject({.name = name, .parent = border, .position = at, .layer = "Limitation", .collider = Fit::Box,
                .trigger = true, .colliderSize = size});
  };
  limit("LeftLimit", frame.left, {-half, 0, 0}, {kLimitThickness, kLimitLength});
  limit("RightLimit", frame.right, {half, 0, 0}, {kLimitThickness, kLimitLength});
  limit("TopLimit", frame.top, {0, half, 0}, {kLimitLength, kLimitThickness});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level48Controller>({.background = engine::Color::Hex(0x5BB8F0)});
  Level48Controller* c = scene.controller;

  SceneObject* backdrop = MakeObject({.name = "Backdrop", .position = {0, 0, 10}, .sprite = "Levels/Level48/backdrop",
                                      .sortingLayer = "Background"});
  backdrop->AddComponent<CoverView>()->size = {18, 10};

  // Three strips side by side reach past the widest screen; a fill of their shadow green runs
  // on below them for tall screens.
  for (int i = -1; i <= 1; ++i)
    MakeObject({.name = "Bushes", .position = {kBushWidth * static_cast<float>(i), kBushTop - kBushHeight / 2, 0},
                .sprite = "Levels/Level48/bushes", .sortingLayer = "Foreground"});
  MakeObject({.name = "BushesDeep", .position = {0, kBushTop - kBushHeight - 11.95f, 0}, .scale = {400, 150, 1},
              .sprite = "Effects/white_square", .sortingLayer = "Foreground", .color = engine::Color::Hex(0x5DAA38)});

  SceneObject* dog = MakeObject({.name = "Dog", .position = {0, kDogStartY, 0}});
  SceneObject* dogPicture = MakeObject({.name = "DogPicture", .parent = dog, .position = {0, kDogPictureLift, 0},
                                        .scale = {kDogScale, kDogScale, 1}, .sprite = "Characters/dog", .order = 5});
  auto* dogController = dog->AddComponent<Dog48Controller>();
  dogController->PlayerRenderer = dogPicture->GetComponent<engine::SpriteRenderer>();
  dogController->Sprites = {engine::Sprites::Get("Characters/dog_happy")};
  dogController->FrameSeconds = 0.12f;
  dogController->_newSprites = engine::Sprites::Frames("Levels/Level48/dog_cheer");
  c->Dog = dogController;

  SceneObject* row = MakeObject({.name = "Counters", .position = {-8, 4.1f, 0}});
  for (int i = 0; i < kCounters; ++i) {
    SceneObject* icon = MakeObject({.name = "Counter" + std::to_string(i), .parent = row,
                                    .position = {kCounterPitch * static_cast<float>(i), 0, 0},
                                    .sprite = "Levels/Level48/counter", .sortingLayer = "UI", .color = kEmptyCounter});
    c->HudItems.emplace_back(icon->GetComponent<engine::SpriteRenderer>());
  }
  c->HudRow = row;

  BuildLimits(scene.frame);
  c->Elephant = kLevel48ElephantTemplate;
}

}  // namespace

void RegisterLevel48(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel48ElephantTemplate, [] { return BuildElephant(); });
  engine.RegisterScene("Level48", [] { BuildScene(); });
}

}  // namespace game
