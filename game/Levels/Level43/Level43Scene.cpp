// The scene of "Get the stars": a mown lawn filling the screen, a hedge along each edge with the
// wall the cat runs into just inside its leaves; the cat and its dogs come as one template.
#include "game/Levels/Level43/Level43Scene.h"

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level43/Cat43Controller.h"
#include "game/Levels/Level43/Level43Controller.h"
#include "game/Levels/Level43/Zombie43Controller.h"
#include "game/Levels/Level43/ZombieAnim43Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kHedgeInward = 0.2f;  // the hedge strip's centre, from the screen's edge
constexpr float kWallInward = 0.3f;   // where its leaves stop the cat, from the screen's edge
constexpr float kWallThickness = 2, kWallLength = 40;
constexpr int kDogs = 5;
// Centre to centre along the line, and the dogs' size: they trot nose to tail.
constexpr float kDogSpacing = 0.82f;
constexpr float kCatScale = 1.2f, kDogScale = 1;
// A little inside the drawings: a graze of a whisker or an ear does not count.
constexpr float kCatRadius = 0.26f, kDogRadius = 0.22f;
constexpr int kCatOrder = 60, kFirstDogOrder = 50;

SceneObject* BuildSnake() {
  SceneObject* catObject = MakeObject({.name = "Cat", .scale = {kCatScale, kCatScale, 1}, .sprite = "Levels/Level43/cat",
                                       .order = kCatOrder, .layer = "Player", .collider = Fit::Circle, .trigger = true,
                                       .colliderSize = {kCatRadius * 2 / kCatScale, kCatRadius * 2 / kCatScale},
                                       .colliderOffset = {0, 0.08f / kCatScale}, .body = Body::Kinematic});
  auto* cat = catObject->AddComponent<Cat43Controller>();
  SceneObject* dogs = MakeObject({.name = "dogs", .parent = catObject});
  const std::vector<engine::SpritePtr> trot = engine::Sprites::Frames("Levels/Level43/dog_trot");
  SceneObject* ahead = catObject;
  for (int i = 0; i < kDogs; ++i) {
    SceneObject* dogObject = MakeObject(
        {.name = "Dog" + std::to_string(i + 1), .parent = dogs, .position = {0, -kDogSpacing / kCatScale * float(i + 1), 0},
         .scale = {kDogScale / kCatScale, kDogScale / kCatScale, 1}, .sprite = "Levels/Level43/dog_trot/00", .order = kFirstDogOrder - i,
         .layer = "Bad", .collider = Fit::Circle, .colliderSize = {kDogRadius * 2 / kDogScale, kDogRadius * 2 / kDogScale}});
    auto* dog = dogObject->AddComponent<Zombie43Controller>();
    dog->WayPoint = ahead;
    auto* anim = dogObject->AddComponent<ZombieAnim43Controller>();
    anim->Sprites = trot;
    anim->FrameSeconds = 0.12f;
    anim->Loop = true;
    anim->RandomStartSprite = true;
    anim->_zombie = dog;
    cat->Minions.emplace_back(dog);
    ahead = dogObject;
  }
  return catObject;
}

// `inward` points from the edge into the lawn.
void Hedge(const char* name, SceneObject* border, Vec2 inward) {
  const float turn = inward.y > 0 ? 0 : inward.y < 0 ? 180 : inward.x > 0 ? -90 : 90;
  MakeObject({.name = std::string(name) + "Hedge", .parent = border,
              .position = {inward.x * kHedgeInward, inward.y * kHedgeInward, 0}, .rotation = turn,
              .sprite = "Levels/Level08/hedge", .sortingLayer = "Foreground", .order = 10});
  const float centre = kWallInward - kWallThickness / 2;
  const Vec2 size = inward.x != 0 ? Vec2{kWallThickness, kWallLength} : Vec2{kWallLength, kWallThickness};
  MakeObject({.name = std::string(name) + "Limit", .parent = border, .position = {inward.x * centre, inward.y * centre, 0},
              .layer = "Limitation", .collider = Fit::Box, .colliderSize = size});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level43Controller>({.background = engine::Color::Hex(0xA8E36F)});
  SceneObject* lawn = MakeObject({.name = "Lawn", .position = {0, 0, 10}, .sprite = "Levels/Level08/lawn",
                                  .sortingLayer = "Background"});
  lawn->AddComponent<CoverView>()->size = {18, 10};
  Hedge("Left", scene.frame.left, {1, 0});
  Hedge("Right", scene.frame.right, {-1, 0});
  Hedge("Top", scene.frame.top, {0, -1});
  Hedge("Bottom", scene.frame.bottom, {0, 1});
  scene.controller->Snake = kLevel43SnakeTemplate;
}

}  // namespace

void RegisterLevel43(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel43SnakeTemplate, BuildSnake);
  engine.RegisterScene("Level43", BuildScene);
}

}  // namespace game
