// The scene of the hurdle race: a stadium on a sunny day, the track seen from the side with the
// cat in the near lane and the elephant jogging in the far one, and the hurdle and finish
// templates the controller places ahead of the view.
#include "game/Levels/Level15/Level15Scene.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/TiltSensors.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level15/Background15Controller.h"
#include "game/Levels/Level15/Camera15Controller.h"
#include "game/Levels/Level15/Enemy15Controller.h"
#include "game/Levels/Level15/Hint15Controller.h"
#include "game/Levels/Level15/Level15Controller.h"
#include "game/Levels/Level15/Limit15Controller.h"
#include "game/Levels/Level15/Player15Controller.h"

namespace game {
namespace {

using engine::SceneObject;

// The line the cat's feet run on, and where the track tile's top edge stands above it.
constexpr float kSurfaceY = -2.5f;
constexpr float kTileTopAboveSurface = 1.0f;
// The track tile is 5.6 tall; its feet line is 1 below its top edge.
constexpr float kTileCentreBelowSurface = 1.8f;
constexpr float kTileOverlap = 1.03f;
// Ground blocks from the recycler, behind the left edge of the widest screen, to well past the
// right edge of it.
constexpr float kRecyclerX = -15.5f;
constexpr int kBlocks = 34;
// The controller rides this far ahead of the camera: hurdles appear out of sight on every shape.
constexpr float kPlaceAheadX = 13;
constexpr float kFirstHurdleX = 8;
constexpr float kRunnerStartX = -2;
// The stands strip and how many copies of it keep the view covered as they drift.
constexpr float kStandsWidth = 18;
constexpr int kStandsCopies = 3;
// Wider than the widest phone's view.
constexpr float kSkyWidth = 40;
constexpr float kFarReach = 20;

constexpr int kTrackOrder = 0, kBandOrder = 5, kFlagOrder = 8, kRivalOrder = 10, kHurdleOrder = 20,
              kRunnerOrder = 50, kHintOrder = 70;

SceneObject* BuildHurdle() {
  // Centred half a unit above the feet line, where the controller puts it; the trigger is the
  // board and the posts, a little narrower than the picture.
  return MakeObject({.name = "Hurdle", .sprite = "Levels/Level15/hurdle", .order = kHurdleOrder, .layer = "Bad",
                     .collider = Fit::Box, .trigger = true, .colliderSize = {0.34f, 0.7f},
                     .colliderOffset = {0, -0.1f}});
}

SceneObject* BuildFinish() {
  // A chequered band on the near lane (centred on the feet line), a flag behind it, and a
  // trigger as high as the cat can jump.
  SceneObject* finish = MakeObject({.name = "Finish", .sprite = "Levels/Level15/finish_band", .order = kBandOrder,
                                    .layer = "Goal", .collider = Fit::Box, .trigger = true,
                                    .colliderSize = {0.4f, 3.2f}, .colliderOffset = {0, 1.6f}});
  MakeObject({.name = "Flag", .parent = finish, .position = {0.4f, 1.94f, 0}, .sprite = "Levels/Level15/finish_flag",
              .order = kFlagOrder});
  return finish;
}

SceneObject* BuildGround(Level15Controller* c, float cameraX) {
  SceneObject* row = MakeObject({.name = "BorderHorizontal", .position = {0, kSurfaceY, 0}});
  SceneObject* last = nullptr;
  const float firstX = cameraX + kRecyclerX - 0.5f;
  for (int i = 0; i < kBlocks; ++i) {
    // The block itself is what the recycler moves ("NPC", a trigger deep in the soil where the
    // cat never reaches); its top is what the cat runs on ("Object").
    SceneObject* block = MakeObject({.name = "Block" + std::to_string(i), .parent = row,
                                     .position = {firstX + static_cast<float>(i), -kTileCentreBelowSurface, 0},
                                     .layer = "NPC", .collider = Fit::Box, .trigger = true,
                                     .colliderSize = {0.9f, 1.0f}});
    // The picture overlaps its neighbours a little: where a unit is not a whole number of
    // pixels (4:3), tiles laid edge to edge leave hairlines of sky between them.
    MakeObject({.name = "Tile", .parent = block, .scale = {kTileOverlap, 1, 1}, .sprite = "Levels/Level15/track",
                .order = kTrackOrder});
    MakeObject({.name = "Surface", .parent = block, .position = {0, kTileCentreBelowSurface - 0.25f, 0},
                .layer = "Object", .collider = Fit::Box, .colliderSize = {1.0f, 0.5f}});
    last = block;
  }
  c->BorderHorizontal = row;
  c->LastBlock = last;
  return row;
}

void BuildBackdrop(SceneObject* camera) {
  // The stands' foot meets the track tile's top edge.
  const float standsY = kSurfaceY + kTileTopAboveSurface + 2.8f;
  // Only a band of sky shows above the stands on a landscape screen: a flat strip of the sky's
  // top colour, not a whole sky drawn behind everything. It and the infield under the track
  // reach far up and down for a phone held upright.
  const float standsTop = standsY + 2.8f;
  MakeObject({.name = "Sky", .parent = camera, .position = {0, standsTop - 0.2f + kFarReach / 2, 20},
              .scale = {kSkyWidth / 0.16f, kFarReach / 0.16f, 1}, .sprite = "Effects/white_square",
              .sortingLayer = "Background", .color = engine::Color::Hex(0x5BB8F0)});
  const float tileBottom = kSurfaceY - kTileCentreBelowSurface - 2.8f;
  MakeObject({.name = "Infield", .parent = camera, .position = {0, tileBottom + 0.1f - kFarReach / 2, 20},
              .scale = {kSkyWidth / 0.16f, kFarReach / 0.16f, 1}, .sprite = "Effects/white_square",
              .sortingLayer = "Background", .color = engine::Color::Hex(0x6FBE43)});
  for (int i = 0; i < kStandsCopies; ++i) {
    SceneObject* stands = MakeObject({.name = "Stands" + std::to_string(i), .parent = camera,
                                      .position = {(static_cast<float>(i) - 1) * kStandsWidth, standsY, 15},
                                      .sprite = "Levels/Level15/stands", .sortingLayer = "Background", .order = 10});
    auto* drift = stands->AddComponent<Background15Controller>();
    drift->WrapWidth = kStandsWidth * kStandsCopies;
    drift->WrapBelowX = -1.5f * kStandsWidth;
  }
}

SceneObject* BuildRunner() {
  // The body is a circle round the legs, so it rolls over the joins of the ground blocks; the
  // picture is a child (feet on the circle's bottom), which the appear and blink effects use.
  SceneObject* player = MakeObject({.name = "player", .position = {kRunnerStartX, kSurfaceY + 0.5f, 0},
                                    .layer = "Player", .collider = Fit::Circle, .colliderSize = {1.0f, 1.0f},
                                    .body = Body::Dynamic, .gravityScale = 1.4f});
  auto* body = player->GetComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  body->SetSharedMaterial(engine::PhysicsMaterial2D{0, 0});
  MakeObject({.name = "picture", .parent = player, .position = {-0.12f, 0.22f, 0},
              .sprite = "Characters/cat_run/00", .order = kRunnerOrder});
  auto* runner = player->AddComponent<Player15Controller>();
  runner->Location = "Characters/cat_run";
  runner->Loop = true;
  runner->FrameSeconds = 0.09f;
  return player;
}

void BuildRival() {
  // Feet on the far lane, 0.65 above the cat's.
  SceneObject* rival = MakeObject({.name = "Rival", .position = {kRunnerStartX - 1.6f, kSurfaceY + 0.65f + 0.565f, 0},
                                   .scale = {0.62f, 0.62f, 1}, .sprite = "Characters/elephant_walk/00",
                                   .order = kRivalOrder});
  auto* walk = rival->AddComponent<engine::FlipbookAnimation>();
  walk->frames = engine::Sprites::Frames("Characters/elephant_walk");
  walk->frameSeconds = 0.12f;
  walk->loop = true;
  rival->AddComponent<Enemy15Controller>();
}

void BuildHint(Level15Controller* c, Player15Controller* runner) {
  // The finger of the touch help, or the mouse on a desktop, pressing in a loop.
  const char* frames = tilt::SimulatedDevice() ? "Icons/mouse" : "Icons/tap";
  SceneObject* hint = MakeObject({.name = "JumpHint"});
  // On a plate of its own, so that it stands out against the crowd.
  SceneObject* icon = MakeObject({.name = "JumpHintIcon", .parent = hint, .scale = {1.15f, 1.15f, 1},
                                  .sprite = "UI/button_round", .order = kHintOrder, .active = false});
  SceneObject* finger = MakeObject({.name = "Press", .parent = icon, .position = {0, 0.02f, 0},
                                    .scale = {0.62f, 0.62f, 1}, .sprite = std::string(frames) + "/00",
                                    .order = kHintOrder + 1});
  auto* press = finger->AddComponent<engine::FlipbookAnimation>();
  press->frames = engine::Sprites::Frames(frames);
  press->frameSeconds = 0.14f;
  press->loop = true;
  auto* teach = hint->AddComponent<Hint15Controller>();
  teach->Level = c;
  teach->Runner = runner;
  teach->Icon = icon;
}

void BuildScene() {
  const float cameraX = kRunnerStartX + 2;
  auto scene = MakeMiniGameScene<Level15Controller>({.position = {cameraX, 0, -10},
                                                     .background = engine::Color::Hex(0x5BB8F0)});
  Level15Controller* c = scene.controller;
  SceneObject* camera = scene.frame.cameraObject;
  camera->AddComponent<Camera15Controller>();
  // The menu button sits on the borders, and the controller decides what is ahead: both go
  // with the view.
  scene.frame.hardBorder->transform().SetParent(&camera->transform(), true);
  c->transform().SetParent(&camera->transform(), false);
  c->transform().SetLocalPosition({kPlaceAheadX, 0, 10});

  BuildBackdrop(camera);
  BuildGround(c, cameraX);
  c->GenerateObstacle = MakeObject({.name = "GenerateObstacle", .position = {kFirstHurdleX, kSurfaceY, 0}});
  c->Hurdle = kLevel15HurdleTemplate;
  c->Finish = kLevel15FinishTemplate;

  // Rides behind the left edge of the view; a body of its own lets the bodyless blocks report.
  SceneObject* recycler = MakeObject({.name = "Limit", .parent = camera, .position = {kRecyclerX, kSurfaceY - 1, 10},
                                      .layer = "Limitation", .collider = Fit::Box, .trigger = true,
                                      .colliderSize = {0.2f, 6}, .body = Body::Kinematic});
  recycler->AddComponent<Limit15Controller>();

  BuildRival();
  c->Runner = BuildRunner()->GetComponent<Player15Controller>();
  BuildHint(c, c->Runner.Get());
}

}  // namespace

void RegisterLevel15(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel15HurdleTemplate, [] { return BuildHurdle(); });
  engine.RegisterTemplate(kLevel15FinishTemplate, [] { return BuildFinish(); });
  engine.RegisterScene("Level15", [] { BuildScene(); });
}

}  // namespace game
