// The scene of "Avoid poisons": a four-lane road with barriers up the middle of a meadow, laid
// piece by piece ahead of the car, the car near the bottom of the screen, and riding with the
// camera under the screen the strips that take back poisons and road pieces left behind.
#include "game/Levels/Level30/Level30Scene.h"

#include "engine/audio/audio_clip.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level30/Car30Controller.h"
#include "game/Levels/Level30/Level30Layout.h"
#include "game/Levels/Level30/Level30Controller.h"
#include "game/Levels/Level30/LimitBanana30Controller.h"
#include "game/Levels/Level30/LimitRoad30Controller.h"
#include "game/Levels/Level30/TurnHint30.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
using namespace level30;

constexpr float kSquare = 0.16f;  // Effects/white_square, in units
const engine::Color kAsphalt = engine::Color::Hex(0x8C8A9B);
const engine::Color kAsphaltEdge = engine::Color::Hex(0x77748A);
const engine::Color kGrass = engine::Color::Hex(0x7BCB4C);
const engine::Color kPaint = engine::Color::Hex(0xFFF8EC);
constexpr float kMeadowWidth = 7;  // 24:9 shows 13.3 units either side of the middle

void Patch(SceneObject* parent, const char* name, Vec3 at, float w, float h, engine::Color color, int order) {
  MakeObject({.name = name, .parent = parent, .position = at, .scale = {w / kSquare, h / kSquare, 1},
              .sprite = "Effects/white_square", .sortingLayer = "Background", .order = order, .color = color});
}

// One piece's worth of road under `road`, centred `y` above it: asphalt, lane dashes, the two
// barriers and a few plants on the verges.
void LaySection(SceneObject* road, float y) {
  // A hair longer than the piece, so that no line of grass shows where two pieces meet.
  constexpr float kOverlap = 0.06f;
  // The camera clears to the asphalt's colour (far cheaper than covering the screen with it);
  // the meadow lies either side, out past the edge of the widest screen.
  for (float side : {-1.f, 1.f})
    Patch(road, "Meadow", {side * (kBarrierX + kMeadowWidth / 2), y, 0}, kMeadowWidth, kPieceLength + kOverlap, kGrass,
          -60);
  for (float x : {-kRoadHalfWidth + 0.25f, kRoadHalfWidth - 0.25f})
    Patch(road, "Edge", {x, y, 0}, 0.5f, kPieceLength + kOverlap, kAsphaltEdge, -59);
  // Dashes between the lanes, one per piece so that pieces join into an even rhythm.
  for (float x : {-4.f, 0.f, 4.f}) Patch(road, "Dash", {x, y, 0}, 0.18f, 1.8f, kPaint, -58);
  for (float x : {-kBarrierX, kBarrierX}) {
    MakeObject({.name = "Barrier", .parent = road, .position = {x, y, 0}, .sprite = "Levels/Level30/barrier",
                .order = 5, .layer = "Bad", .collider = Fit::Box, .colliderSize = {kBarrierWidth, kPieceLength}});
  }
  // A little life on the verges (seen on the wider screens).
  struct Plant {
    const char* sprite;
    Vec3 at;
  };
  for (const Plant& p : {Plant{"Levels/Level20/tuft", {-9.6f, 1.1f, 0}}, Plant{"Levels/Level20/flower", {-11.1f, -0.9f, 0}},
                         Plant{"Levels/Level20/tuft", {10.9f, -1.4f, 0}}, Plant{"Levels/Level20/tuft", {9.7f, 0.6f, 0}},
                         Plant{"Levels/Level20/flower", {11.6f, 1.5f, 0}}}) {
    MakeObject({.name = "Plant", .parent = road, .position = p.at + Vec3{0, y, 0}, .sprite = p.sprite,
                .sortingLayer = "Background", .order = -57});
  }
}

SceneObject* BuildRoad(const char* name, const char* tag) {
  // The piece's own outline is what the recycler sees; the car passes over it unseen.
  SceneObject* road = MakeObject({.name = name, .tag = tag, .layer = "ObjectCanOverlap", .collider = Fit::Box,
                                  .trigger = true, .colliderSize = {2 * kRoadHalfWidth, kPieceLength}});
  LaySection(road, 0);
  return road;
}

SceneObject* BuildFinishRoad() {
  SceneObject* road = BuildRoad("FinishRoad", Level30Controller::kFinishRoadTag);
  // The road goes on past the line, so the car rolls out on it instead of onto the grass.
  for (int i = 1; i <= kFinishRunOut; ++i) LaySection(road, static_cast<float>(i) * kPieceLength);
  MakeObject({.name = "FinishLine", .parent = road, .position = {0, kFinishLineY, 0},
              .scale = {2 * kRoadHalfWidth / 16.0f, 1, 1}, .sprite = "Levels/Level30/finish_line", .order = 4,
              .layer = "Goal", .collider = Fit::Box, .trigger = true,
              .colliderSize = {2 * kRoadHalfWidth, kFinishLineDepth}});
  // The flags stand at the ends of the line, in front of the barriers (inside every screen).
  for (float x : {-kRoadHalfWidth + 0.55f, kRoadHalfWidth - 0.55f}) {
    MakeObject({.name = "Flag", .parent = road, .position = {x, kFinishLineY + 0.85f, 0},
                .scale = {x < 0 ? kFlagScale : -kFlagScale, kFlagScale, 1}, .sprite = "Levels/Level15/finish_flag",
                .order = 6});
  }
  return road;
}

SceneObject* BuildPoison() {
  SceneObject* spill = MakeObject({.name = "Poison", .sprite = "Levels/Level30/puddle", .order = 20,
                                   .tag = Level30Controller::kObstacleTag, .layer = "Object", .collider = Fit::Box,
                                   .colliderSize = kPoisonCollider});
  MakeObject({.name = "Bottle", .parent = spill, .position = {0, kPoisonBottleY, 0}, .sprite = "Objects/poison",
              .order = 21});
  return spill;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level30Controller>(
      {.position = {0, kCarStart.y + kCameraAhead, -10}, .background = kAsphalt});
  scene.controller->AdditionalClip = engine::AudioClips::Get("CarEngine");
  SceneObject* cam = scene.frame.cameraObject;
  // The screen edges ride with the camera as it follows the car.
  scene.frame.hardBorder->transform().SetParent(&cam->transform());
  auto* follow = cam->AddComponent<CameraYController>();
  follow->LerpValue = kCameraLerp;
  follow->Margin = kCameraAhead;
  follow->LeaveXPosition = true;

  SceneObject* car = MakeObject({.name = "Car", .position = kCarStart, .sprite = "Levels/Level30/car", .order = 50,
                                 .layer = "Player", .collider = Fit::Box, .colliderSize = kCarCollider,
                                 .body = Body::Kinematic});
  auto* driver = car->AddComponent<Car30Controller>();
  // Over the car's nose until the player first turns: the arrow that says "turn".
  SceneObject* hint = MakeObject({.name = "TurnHint", .parent = car});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {0, kHintAhead, 0},
                                   .scale = {kHintScale, kHintScale, 1}, .sprite = "Levels/Level45/turn_hint",
                                   .order = 60});
  auto* turn = hint->AddComponent<TurnHint30>();
  turn->Arrow = arrow->GetComponent<engine::SpriteRenderer>();
  turn->Car = driver;

  SceneObject* poisons = MakeObject({.name = "LimitBanana", .parent = cam, .position = {0, kPoisonLimitY, 10},
                                     .layer = "Limitation", .collider = Fit::Box,
                                     .colliderSize = {2 * kLimitHalfWidth, 0.4f}, .body = Body::Kinematic});
  poisons->AddComponent<LimitBanana30Controller>();
  SceneObject* roads = MakeObject({.name = "LimitRoad", .parent = cam, .position = {0, kRoadLimitY, 10},
                                   .layer = "Limitation", .collider = Fit::Box, .trigger = true,
                                   .colliderSize = {2 * kLimitHalfWidth, 0.2f}, .body = Body::Kinematic});
  roads->AddComponent<LimitRoad30Controller>();
}

}  // namespace

void RegisterLevel30(engine::Engine& engine) {
  engine.RegisterTemplate(Level30Controller::kNormalRoadTemplate,
                          [] { return BuildRoad("NormalRoad", Level30Controller::kRoadTag); });
  engine.RegisterTemplate(Level30Controller::kFinishRoadTemplate, [] { return BuildFinishRoad(); });
  engine.RegisterTemplate(Level30Controller::kObstacleTemplate, [] { return BuildPoison(); });
  engine.RegisterScene("Level30", [] { BuildScene(); });
}

}  // namespace game
