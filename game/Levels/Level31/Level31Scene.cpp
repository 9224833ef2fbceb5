#include "game/Levels/Level31/Level31Scene.h"

#include "engine/render/sprite.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level31/Level31Controller.h"
#include "game/Levels/Level31/Player31Controller.h"
#include "game/Levels/Level31/SwingHint31.h"
#include "game/Levels/Level31/Zombie31Controller.h"

namespace game {
namespace {

constexpr float kGroundTop = -3.2f;
// Everything of the game is drawn a third larger than its art, to fill a phone's screen.
constexpr float kScale = 1.3f;
constexpr engine::Vec3 kPivot{0, kGroundTop + 0.5f * kScale, 0};
// From the pivot to the middle of the hammer's head, and the head's size (art units).
constexpr float kReach = 2.9f;
constexpr engine::Vec2 kHead{1.5f, 0.95f};
constexpr float kDogX = 4.2f;
constexpr float kDogHeight = 2.1f * kScale;
constexpr float kHitFrameSeconds = 0.12f;

void MakeDog(const char* name, float x, bool mirrored) {
  // Feet on the grass; the hammer lands on the head or the raised paws.
  engine::SceneObject* dog = MakeObject({.name = name, .position = {x, kGroundTop + kDogHeight / 2 - 0.05f, 0},
                                         .scale = {mirrored ? -kScale : kScale, kScale, 1},
                                         .sprite = "Levels/Level31/dog_idle/00", .order = 20, .layer = "NPC",
                                         .collider = Fit::Box, .colliderSize = {1.65f, 1.8f},
                                         .colliderOffset = {0, -0.05f}, .body = Body::Static});
  auto* zombie = dog->AddComponent<Zombie31Controller>();
  zombie->SpritesIdle = engine::Sprites::Frames("Levels/Level31/dog_idle");
  zombie->Sprites = engine::Sprites::Frames("Levels/Level31/dog_hit");
  zombie->FrameSeconds = kHitFrameSeconds;
  zombie->Loop = false;
}

void BuildScene() {
  MakeMiniGameScene<Level31Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  scenekit::MakeDayScenery(kGroundTop, true);
  scenekit::MakeSceneryClouds();

  // The stand is drawn behind the hammer's hub, which sits on its top.
  MakeObject({.name = "Stand", .position = {kPivot.x, kGroundTop + 0.4f * kScale, 1}, .scale = {kScale, kScale, 1},
              .sprite = "Levels/Level31/stand", .order = 25});
  // The hammer's picture is centred on its pivot (the lower half of the canvas is empty), so it
  // turns about the hub; only its head strikes.
  engine::SceneObject* arm = MakeObject({.name = "Arm", .position = kPivot, .scale = {kScale, kScale, 1},
                                         .sprite = "Levels/Level31/hammer",
                                         .order = 30, .layer = "Player", .collider = Fit::Box, .trigger = true,
                                         .colliderSize = kHead, .colliderOffset = {0, kReach}});
  auto* player = arm->AddComponent<Player31Controller>();

  // Over the hammer's head at the start: it swings both ways, towards either dog.
  constexpr float kHintRadius = 4.8f;  // the arrow's arc about the pivot, clear of the head
  constexpr float kHintApex = 0.2f;    // from the picture's centre up to the arc's top
  MakeObject({.name = "SwingHint", .position = {kPivot.x, kPivot.y + kHintRadius - kHintApex, 0},
              .sprite = "Levels/Level31/swing_hint", .order = 35})
      ->AddComponent<SwingHint31>()
      ->Arm = player;

  MakeDog(Player31Controller::LeftDog, -kDogX, false);
  MakeDog(Player31Controller::RightDog, kDogX, true);
}

}  // namespace

void RegisterLevel31(engine::Engine& engine) { engine.RegisterScene("Level31", BuildScene); }

}  // namespace game
