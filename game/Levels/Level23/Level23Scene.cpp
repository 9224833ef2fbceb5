// The scene of "Eliminate the enemies": a night sky, the little planet in the middle with its
// green cannon, and room at both sides for the aliens coming in from twelve units out.
#include "game/Levels/Level23/Level23Scene.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level23/Alien23.h"
#include "game/Levels/Level23/Level23Controller.h"
#include "game/Levels/Level23/Pivot23Controller.h"
#include "game/Levels/Level23/TurnHint23.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr const char* kShotTemplate = "Level23/shot23";
// The little moon's outline is a circle of 3 units at scale 1; grey, so the green cannon shows.
constexpr float kPlanetScale = 0.45f;
constexpr float kPlanetRadius = 3 * kPlanetScale;
// The barrel stands on the planet's top, its foot sunk a little into the grass.
constexpr float kBarrelY = kPlanetRadius + 0.5f;
// Turning rate with a gyroscope: a held key (21 units of strength) turns about 105 degrees a
// second, a brisk turn of the phone (1 rad/s, 10 units) about 50.
constexpr float kMoveAngle = 5;
// Big enough to read at once in a view this wide; neighbours one unit apart just touch.
constexpr float kAlienScale = 1.2f;

void MakeScenery() {
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .scale = {1.45f, 1.45f, 1},
                                 .sprite = "Backgrounds/night_sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  MakeObject({.name = "FarEarth", .position = {-7.5f, 5.2f, 18}, .scale = {0.8f, 0.8f, 1},
              .sprite = "Levels/Level28/earth", .sortingLayer = "Background", .order = -90,
              .color = {1, 1, 1, 0.85f}});
}

void MakeCannon() {
  // The cannon's own object is the planet: the aliens hit its circle.
  SceneObject* cannon = MakeObject({.name = "earth", .position = {0, 0, 0}, .layer = "Bad", .collider = Fit::Circle,
                                    .colliderSize = {2 * kPlanetRadius, 2 * kPlanetRadius}});
  MakeObject({.name = "Block", .parent = cannon, .position = {0, kBarrelY, 0}, .sprite = "Levels/Level23/cannon",
              .order = 9});
  MakeObject({.name = "Planet", .parent = cannon, .position = {0, 0, 0}, .scale = {kPlanetScale, kPlanetScale, 1},
              .sprite = "Levels/Level28/moon", .order = 10});
  auto* pivot = cannon->AddComponent<Pivot23Controller>();
  pivot->moveAngle = kMoveAngle;
  pivot->Bullet = kShotTemplate;

  // Over the barrel's mouth, rocking about the planet's centre.
  SceneObject* hint = MakeObject({.name = "TurnHint"});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {0, kBarrelY + 1.35f, 0},
                                   .scale = {0.8f, 0.8f, 1}, .sprite = "Levels/Level45/turn_hint", .order = 40});
  auto* h = hint->AddComponent<TurnHint23>();
  h->Arrow = arrow->GetComponent<engine::SpriteRenderer>();
  h->Cannon = pivot;
}

SceneObject* BuildAlien() {
  SceneObject* alien = MakeObject({.name = "alien23", .scale = {kAlienScale, kAlienScale, 1},
                                   .sprite = "Levels/Level23/alien", .order = 30, .layer = "NPC",
                                   .collider = Fit::Box, .colliderSize = {0.95f, 0.78f},
                                   .colliderOffset = {0, -0.05f}, .body = Body::Kinematic});
  alien->AddComponent<Alien23>();
  return alien;
}

SceneObject* BuildShot() {
  SceneObject* shot = MakeObject({.name = "shot23", .scale = {1.4f, 1.4f, 1}, .sprite = "Levels/Level23/shot",
                                  .order = 20, .layer = "Goal",
                                  .collider = Fit::Circle, .body = Body::Dynamic, .gravityScale = 0});
  // Light: the cannon's one-step push sends it off at about 15 units a second.
  shot->GetComponent<engine::Rigidbody2D>()->SetMass(0.3f);
  return shot;
}

void BuildScene() {
  // Wide enough that the aliens' edges, twelve units out, are in sight on every shape, and tall
  // enough that on the widest the menu button stays clear of the top alien.
  MakeMiniGameScene<Level23Controller>({.background = engine::Color::Hex(0x141638), .design = {25.6f, 13.4f}});
  MakeScenery();
  MakeCannon();
}

}  // namespace

void RegisterLevel23(engine::Engine& engine) {
  engine.RegisterScene("Level23", BuildScene);
  engine.RegisterTemplate(Level23Controller::AlienTemplate, BuildAlien);
  engine.RegisterTemplate(kShotTemplate, BuildShot);
}

}  // namespace game
