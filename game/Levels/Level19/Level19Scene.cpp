// The scene of "Avoid cars, get the star": a five-lane road across a meadow seen from above, the
// banana templates, the cars and the driving star, the star that holds the traffic back, and the
// little stars on the verges that light up while a banana is held.
#include "game/Levels/Level19/Level19Scene.h"

#include <string>

#include "engine/render/sprite.h"
#include "game/Levels/GoalStar.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level19/Animation19Controller.h"
#include "game/Levels/Level19/Banana19Controller.h"
#include "game/Levels/Level19/Car19Controller.h"
#include "game/Levels/Level19/Level19Controller.h"
#include "game/Levels/Level19/Star19Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kSquare = 0.16f;  // Effects/white_square, in units
constexpr float kLanePitch = 1.6f;
constexpr float kRoadHalfHeight = 2.5f * kLanePitch;
constexpr float kRoadLength = 60;  // past the spawn points on both sides
constexpr float kLimitX = 27.5f;
constexpr float kLimitY = 9;  // past the verges a 4:3 screen shows
const engine::Color kAsphalt = engine::Color::Hex(0x8C8A9B);
const engine::Color kAsphaltEdge = engine::Color::Hex(0x77748A);
const engine::Color kGrass = engine::Color::Hex(0x7BCB4C);
const engine::Color kPaint = engine::Color::Hex(0xFFF8EC);

const char* const kBananaTemplate = "Levels/Level19/Banana";
const char* const kStarTemplate = "Levels/Level19/Star";
const char* const kCarTemplates[] = {"Levels/Level19/CarBlue", "Levels/Level19/CarRed", "Levels/Level19/CarOrange",
                                     "Levels/Level19/CarGreen"};
const char* const kCarSprites[] = {"Levels/Level30/car", "Levels/Level19/car_red", "Levels/Level19/car_orange",
                                   "Levels/Level19/car_green"};

void Patch(SceneObject* parent, const char* name, Vec3 at, float w, float h, engine::Color color, int order) {
  MakeObject({.name = name, .parent = parent, .position = at, .scale = {w / kSquare, h / kSquare, 1},
              .sprite = "Effects/white_square", .sortingLayer = "Background", .order = order, .color = color});
}

float LaneY(int lane) { return kRoadHalfHeight - kLanePitch * (static_cast<float>(lane) + 0.5f); }

SceneObject* BuildBanana() {
  SceneObject* banana = MakeObject({.name = "Banana", .layer = "Bad", .collider = Fit::Box,
                                    .colliderSize = {0.78f, 0.46f}});
  SceneObject* sprite =
      MakeObject({.name = "Sprite", .parent = banana, .sprite = "Levels/Level19/banana/00", .order = 40});
  banana->AddComponent<Banana19Controller>();
  auto* wiggle = banana->AddComponent<Animation19Controller>();
  wiggle->PlayerRenderer = sprite->GetComponent<engine::SpriteRenderer>();
  wiggle->Sprites = engine::Sprites::Frames("Levels/Level19/banana");
  wiggle->Loop = true;
  wiggle->FrameSeconds = 0.12f;
  return banana;
}

// A car seen from above, nose up in the file; the template turns it to drive left.
SceneObject* BuildCar(int kind) {
  SceneObject* car = MakeObject({.name = "Car", .rotation = 90, .sprite = kCarSprites[kind], .order = 20,
                                 .layer = "NPC", .collider = Fit::Box, .colliderSize = {1.1f, 1.85f},
                                 .body = Body::Kinematic});
  SceneObject* beam = MakeObject({.name = "Beam", .parent = car, .position = {0, 1.25f, 0},
                                  .sprite = "Levels/Level19/beam/00", .order = 19});
  auto* lights = beam->AddComponent<AnimEnemy19Controller>();
  lights->PlayerRenderer = beam->GetComponent<engine::SpriteRenderer>();
  lights->Sprites = engine::Sprites::Frames("Levels/Level19/beam");
  lights->Loop = true;
  lights->FrameSeconds = 0.15f;
  lights->RandomStartSprite = true;
  car->AddComponent<Car19Controller>();
  return car;
}

// The star that drives like a car; the level adds its driver when it sends it.
SceneObject* BuildDrivingStar() {
  SceneObject* star = MakeObject({.name = "Star", .layer = "NPC", .collider = Fit::Circle,
                                  .colliderSize = {1.1f, 1.1f}, .body = Body::Kinematic});
  SceneObject* face = MakeObject({.name = "Face", .parent = star, .scale = {1.3f, 1.3f, 1}, .sprite = "Objects/goal",
                                  .order = 25});
  face->AddComponent<GoalStar>();
  return star;
}

void BuildRoad(Level19Controller* c) {
  for (float side : {-1.f, 1.f}) {
    Patch(nullptr, "Meadow", {0, side * (kRoadHalfHeight + 4), 0}, kRoadLength, 8, kGrass, -60);
    // Over the asphalt's edge a little, so no grass shows between them on any screen.
    Patch(nullptr, "Kerb", {0, side * (kRoadHalfHeight + 0.1f), 0}, kRoadLength, 0.32f, kAsphaltEdge, -58);
  }
  Patch(nullptr, "Asphalt", {0, 0, 0}, kRoadLength, 2 * kRoadHalfHeight, kAsphalt, -59);
  for (int lane = 0; lane < Level19Controller::kLanes; ++lane) {
    MakeObject({.name = "road" + std::to_string(lane + 1), .position = {0, LaneY(lane), 0}});
    if (lane == 0) continue;
    const float y = LaneY(lane) + kLanePitch / 2;
    for (float x = -14; x <= 14; x += 2) Patch(nullptr, "Dash", {x, y, 0}, 1.0f, 0.12f, kPaint, -57);
  }
  // A little life on the verges.
  struct Plant {
    const char* sprite;
    Vec3 at;
  };
  for (const Plant& p : {Plant{"Levels/Level20/tuft", {-7.5f, 4.6f, 0}}, Plant{"Levels/Level20/flower", {-2.2f, 4.7f, 0}},
                         Plant{"Levels/Level20/tuft", {6.1f, 4.55f, 0}}, Plant{"Levels/Level20/flower", {9.9f, -4.6f, 0}},
                         Plant{"Levels/Level20/tuft", {-9.8f, -4.6f, 0}}, Plant{"Levels/Level20/tuft", {3.3f, -4.7f, 0}},
                         Plant{"Levels/Level20/flower", {11.2f, 4.6f, 0}}}) {
    MakeObject({.name = "Plant", .position = p.at, .sprite = p.sprite, .sortingLayer = "Background", .order = -56});
  }
  // Where the traffic leaves the road; above and below it too, for a car that spun off it.
  for (float x : {-kLimitX, kLimitX})
    MakeObject({.name = "Limit", .position = {x, 0, 0}, .layer = "Limitation", .collider = Fit::Box,
                .colliderSize = {1, 2 * kLimitY}});
  for (float y : {-kLimitY, kLimitY})
    MakeObject({.name = "Limit", .position = {0, y, 0}, .layer = "Limitation", .collider = Fit::Box,
                .colliderSize = {2 * kLimitX, 1}});
  // The stars along the verges that light up while a banana is held.
  for (float side : {-1.f, 1.f})
    for (float x = -10.5f; x <= 10.6f; x += 3.5f) {
      SceneObject* s = MakeObject({.name = "StarInScope", .position = {x, side * (kRoadHalfHeight + 0.55f), 0},
                                   .sprite = "UI/star", .sortingLayer = "Foreground", .order = 5,
                                   .color = {1, 1, 1, 0}});
      c->RendererStarsInScope.emplace_back(s->GetComponent<engine::SpriteRenderer>());
    }
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level19Controller>({.background = kGrass});
  Level19Controller* c = scene.controller;
  BuildRoad(c);
  // The traffic waits until a banana has touched this star.
  SceneObject* stop = MakeObject({.name = "TrafficStop", .position = {-4.5f, LaneY(1), 0}});
  MakeObject({.name = "Halo", .parent = stop, .scale = {1.6f, 1.6f, 1}, .sprite = "Effects/white_circle",
              .order = 9, .color = {1.0f, 0.94f, 0.65f, 0.45f}});
  SceneObject* star = MakeObject({.name = "StopStar", .parent = stop, .sprite = "Objects/goal", .order = 10,
                                  .layer = "Goal", .collider = Fit::Circle, .body = Body::Kinematic});
  star->AddComponent<GoalStar>();
  star->AddComponent<Star19Controller>();

  c->Bananas = {kBananaTemplate, kBananaTemplate};
  c->Star = kStarTemplate;
  for (const char* path : kCarTemplates) c->Cars.emplace_back(path);
}

}  // namespace

void RegisterLevel19(engine::Engine& engine) {
  engine.RegisterTemplate(kBananaTemplate, [] { return BuildBanana(); });
  engine.RegisterTemplate(kStarTemplate, [] { return BuildDrivingStar(); });
  for (int i = 0; i < 4; ++i) engine.RegisterTemplate(kCarTemplates[i], [i] { return BuildCar(i); });
  engine.RegisterScene("Level19", [] { BuildScene(); });
}

}  // namespace game
