// The scene of "Avoid dogs, get the stars": a night sky, the moon in the middle of the screen,
// the cat standing on top of it, and the dogs: one at the bottom for the easy variants, two
// lower down either side for the others, each three eighths of the way round from the cat.
#include "game/Levels/Level28/Level28Scene.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level28/Anim28Controller.h"
#include "game/Levels/Level28/AnimEnemy28Controller.h"
#include "game/Levels/Level28/Enemy28Controller.h"
#include "game/Levels/Level28/Level28Controller.h"
#include "game/Levels/Level28/Player28Controller.h"
#include "game/Levels/Level28/StarGrowingController.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Sprites;
using engine::Vec3;

// The cat and the dogs stand on the moon's edge (radius 3): their centres this far out.
constexpr float kWalkRadius = 3.42f;
constexpr float kActorScale = 0.6f;

Vec3 OnTheMoon(float degreesClockwiseFromUp) {
  const float r = degreesClockwiseFromUp * engine::kDeg2Rad;
  return {std::sin(r) * kWalkRadius, std::cos(r) * kWalkRadius, 0};
}

SceneObject* BuildStar() {
  SceneObject* star = MakeObject({.name = "Star", .sprite = "Levels/Level28/star", .order = 15, .layer = "Goal",
                                  .collider = Fit::Circle, .trigger = true, .colliderSize = {3.0f, 3.0f}});
  star->AddComponent<StarGrowingController>();
  return star;
}

Player28Controller* MakeHero() {
  // Drawn facing right, the cat is turned to face left: tilting left walks it that way.
  SceneObject* hero = MakeObject({.name = "Hero", .position = OnTheMoon(0), .scale = {-1, 1, 1}, .layer = "Player",
                                  .collider = Fit::Circle, .colliderSize = {0.78f, 0.78f}, .body = Body::Kinematic});
  MakeObject({.name = "HeroPicture", .parent = hero, .scale = {kActorScale, kActorScale, 1},
              .sprite = "Characters/cat", .order = 20});
  auto* player = hero->AddComponent<Player28Controller>();
  auto* walk = hero->AddComponent<Anim28Controller>();
  walk->Sprites = Sprites::Frames("Characters/cat_walk");
  walk->FrameSeconds = 0.1f;
  walk->Loop = true;
  walk->_player28Controller = player;
  return player;
}

Enemy28Controller* MakeDog(const std::string& name, float degrees) {
  // Drawn facing right; the scene turns it to face left, the way it walks when its direction
  // is true (counter-clockwise).
  SceneObject* dog = MakeObject({.name = name, .position = OnTheMoon(degrees),
                                 .scale = {-kActorScale, kActorScale, 1}, .sprite = "Levels/Level28/dog_walk/00",
                                 .order = 18, .layer = "Bad", .collider = Fit::Box, .colliderSize = {1.55f, 1.05f},
                                 .colliderOffset = {0, -0.1f}, .body = Body::Kinematic});
  auto* enemy = dog->AddComponent<Enemy28Controller>();
  auto* walk = dog->AddComponent<AnimEnemy28Controller>();
  walk->Sprites = Sprites::Frames("Levels/Level28/dog_walk");
  walk->Loop = true;
  walk->_enemy28Controller = enemy;
  return enemy;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level28Controller>({.background = engine::Color::Hex(0x141638)});
  Level28Controller* c = scene.controller;
  c->Obstacle = kLevel28StarTemplate;

  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .sprite = "Backgrounds/night_sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  MakeObject({.name = "Earth", .position = {-6.6f, 3.2f, 15}, .sprite = "Levels/Level28/earth",
              .sortingLayer = "Background", .order = -90});
  c->Moon = MakeObject({.name = "Moon", .sprite = "Levels/Level28/moon", .order = 0});

  c->Hero = &MakeHero()->sceneObject();
  c->SingleEnemy = MakeDog("SingleEnemy", 180);
  c->MultipleEnemies.emplace_back(MakeDog("Dog1", 135));
  c->MultipleEnemies.emplace_back(MakeDog("Dog2", 225));
}

}  // namespace

void RegisterLevel28(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel28StarTemplate, [] { return BuildStar(); });
  engine.RegisterScene("Level28", BuildScene);
}

}  // namespace game
