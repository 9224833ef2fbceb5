// The scene of "Catch the cow": a day sky with drifting clouds, hills and a meadow, the saucer
// at the top with the beam hanging from its pivot, and the cow grazing off to the left, out of
// the beam's first reach.
#include "game/Levels/Level29/Level29Scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/CutScenes/DeepSoil.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level29/Cow29Controller.h"
#include "game/Levels/Level29/Level29Controller.h"
#include "game/Levels/Level29/Player29Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Sprites;
using engine::Vec2;
using engine::Vec3;

constexpr float kGroundTop = -3.1f;
constexpr Vec3 kSaucer{0, 3.0f, 0};
constexpr Vec3 kPivot{0, 2.35f, 0};
// The beam picture hangs from the pivot: 9 units long, narrow at the ship, wide at the far end.
constexpr float kBeamLength = 9, kBeamTop = 0.9f, kBeamBottom = 3.4f;
// Where the cow grazes: about 50 degrees to the side, well inside the beam's reach.
constexpr float kCowX = -5.6f;
constexpr float kCowScale = 1.2f;

void MakeScenery(Level29Controller* c) {
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .scale = {1.5f, 1.5f, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  struct Cloud {
    const char* sprite;
    Vec3 at;
    float scale;
  };
  for (const Cloud& cloud : {Cloud{"Menu/cloud_1", {-4.5f, 3.9f, 15}, 0.6f}, Cloud{"Menu/cloud_3", {5.8f, 4.3f, 15}, 0.5f},
                             Cloud{"Menu/cloud_2", {10.5f, 1.6f, 15}, 0.55f}, Cloud{"Menu/cloud_2", {-9.5f, 1.2f, 15}, 0.45f}}) {
    SceneObject* o = MakeObject({.name = "Cloud", .position = cloud.at, .scale = {cloud.scale, cloud.scale, 1},
                                 .sprite = cloud.sprite, .sortingLayer = "Background", .order = -95,
                                 .color = {1, 1, 1, 0.9f}});
    c->Clouds.emplace_back(o->GetComponent<engine::SpriteRenderer>());
  }
  for (float x : {-20.f, 0.f, 20.f}) {
    MakeObject({.name = "Hills", .position = {x, kGroundTop + 1.3f, 19}, .sprite = "Backgrounds/hills",
                .sortingLayer = "Background", .order = -90});
    // In front of the beam, whose far end sinks into the grass.
    MakeObject({.name = "Meadow", .position = {x, kGroundTop - 1.92f, 18}, .scale = {1, 1.6f, 1},
                .sprite = "Backgrounds/ground", .sortingLayer = "Background", .order = -80});
  }
  MakeDeepSoil(nullptr, {.top = kGroundTop - 3.84f + 0.2f, .z = 18, .order = -85});
  MakeObject({.name = "Flowers", .position = {4.6f, kGroundTop + 0.05f, 17}, .sprite = "Levels/Level29/flowers",
              .sortingLayer = "Background", .order = -78});
  MakeObject({.name = "Fence", .position = {6.9f, kGroundTop + 0.55f, 17}, .sprite = "Levels/Level29/fence",
              .sortingLayer = "Background", .order = -79});
  // The grass the cow stands and lands on, wider than any screen.
  MakeObject({.name = "Ground", .position = {0, kGroundTop - 2, 0}, .layer = "ObjectCanOverlap",
              .collider = Fit::Box, .colliderSize = {80, 4}});
}

Player29Controller* MakeSaucer() {
  SceneObject* saucer = MakeObject({.name = "Saucer", .position = kSaucer, .sprite = "Levels/Level29/saucer",
                                    .order = 20});
  // The hatch under the dome: a cow that reaches it is caught.
  MakeObject({.name = Cow29Controller::ShipName, .parent = saucer, .position = {0, -0.55f, 0},
              .layer = "CanPlayerOverlap", .collider = Fit::Box, .trigger = true, .colliderSize = {1.3f, 0.6f}});

  SceneObject* pivot = MakeObject({.name = "Pivot", .position = kPivot});
  SceneObject* beam = MakeObject({.name = "Beam", .parent = pivot, .position = {0, -kBeamLength / 2, 0},
                                  .sprite = "Levels/Level29/beam", .sortingLayer = "Background", .order = -84,
                                  .layer = "Player"});
  // The cone as drawn, a little inside its glow so the cow is seen in the light when it is taken.
  auto* cone = beam->AddComponent<engine::PolygonCollider2D>();
  const float h = kBeamLength / 2 - 0.1f;
  cone->SetPoints({{-kBeamTop / 2, h}, {kBeamTop / 2, h}, {kBeamBottom / 2 - 0.15f, -h}, {-kBeamBottom / 2 + 0.15f, -h}});
  cone->SetTrigger(true);

  auto* player = saucer->AddComponent<Player29Controller>();
  player->Pivot = pivot;
  player->Normal = Sprites::Get("Levels/Level29/saucer");
  player->Left = Sprites::Get("Levels/Level29/saucer_left");
  player->Right = Sprites::Get("Levels/Level29/saucer_right");
  player->Sprites = Sprites::Frames("Levels/Level29/saucer_cheer");
  player->FrameSeconds = 0.15f;
  player->Loop = false;
  return player;
}

void MakeCow() {
  engine::SpritePtr first = Sprites::Get("Levels/Level29/cow_graze/00");
  Vec2 size = first ? first->Size() : Vec2{2, 1.4f};
  // Its body: the trigger the beam and the hatch meet.
  SceneObject* cow = MakeObject({.name = "Cow", .position = {kCowX, kGroundTop + size.y * kCowScale / 2, 0},
                                 .scale = {kCowScale, kCowScale, 1}, .sprite = "Levels/Level29/cow_graze/00",
                                 .order = 10, .layer = "NPC",
                                 .collider = Fit::Box, .trigger = true, .colliderSize = {size.x * 0.8f, size.y * 0.78f},
                                 .colliderOffset = {0, -size.y * 0.06f}, .body = Body::Dynamic});
  cow->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  // Its feet: the solid box that stands on the grass (sized like the body when the cow starts).
  SceneObject* hitGround = MakeObject({.name = Cow29Controller::HitGroundName, .parent = cow, .layer = "NPC"});
  MakeObject({.name = "Feet", .parent = hitGround, .layer = "NPC", .collider = Fit::Box, .colliderSize = {1, 1}});

  auto* actor = cow->AddComponent<Cow29Controller>();
  actor->Sprites = Sprites::Frames("Levels/Level29/cow_graze");
  actor->FrameSeconds = Cow29Controller::kGrazingFrameSeconds;
  actor->Loop = true;
  actor->StartAnimation = true;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level29Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  Level29Controller* c = scene.controller;
  c->AdditionalClip = engine::AudioClips::Get("TractorBeam");
  MakeScenery(c);
  MakeSaucer();
  MakeCow();
}

}  // namespace

void RegisterLevel29(engine::Engine& engine) { engine.RegisterScene("Level29", BuildScene); }

}  // namespace game
