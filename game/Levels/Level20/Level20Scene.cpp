// The scene of "Roll on the road": a meadow seen from above, the road's closed start under the
// first piece, and the camera that follows the ball. The pieces, the finish and the ball are
// templates the controller makes as it draws the road.
#include "game/Levels/Level20/Level20Scene.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level20/Ball20Controller.h"
#include "game/Levels/Level20/Level20Controller.h"
#include "game/Levels/Level20/Level20Road.h"
#include "game/Levels/Level20/Meadow20.h"
#include "game/Levels/Level20/PartDirections.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
namespace road = level20;

const engine::Color kGrass = engine::Color::Hex(0x7BCB4C);
constexpr int kRoadOrder = 0, kDecorOrder = -10, kBallOrder = 100;
constexpr float kDecorScale = 1.6f;
// Wider than most scenes, so a bend shows a good second and a half before the ball is there;
// the camera keeps the ball low for the same reason.
constexpr float kViewHeight = 16;
constexpr int kCameraLead = 5, kCameraLerp = 5;

void Edge(SceneObject* parent, const char* name, std::vector<Vec2> points) {
  SceneObject* edge = MakeObject({.name = name, .parent = parent, .layer = "Bad"});
  edge->AddComponent<engine::EdgeCollider2D>()->SetPoints(std::move(points));
}

void Plant(SceneObject* parent, const char* what, engine::Vec3 at) {
  SceneObject* o = MakeObject({.name = what, .parent = parent, .position = at, .scale = {kDecorScale, kDecorScale, 1},
                               .sprite = std::string("Levels/Level20/") + what, .order = kDecorOrder});
  o->AddComponent<Meadow20>();
}

// A piece's art and edges, and a tuft and a flower on the grass either side of it.
SceneObject* Piece(const std::string& name, const char* art) {
  const road::Outline o = road::OutlineOf(name);
  const float minX = road::OutlineMinX(o), maxX = road::OutlineMaxX(o);
  SceneObject* piece = MakeObject({.name = name});
  float artMinX = minX - road::kArtMargin, artMaxX = maxX + road::kArtMargin;
  if (name == "Finish") artMinX -= road::kFlagsMargin, artMaxX += road::kFlagsMargin;
  MakeObject({.name = "Road", .parent = piece, .position = {(artMinX + artMaxX) / 2, road::kPieceLength / 2, 0},
              .sprite = std::string("Levels/Level20/") + art, .order = kRoadOrder});
  Edge(piece, "LeftEdge", o.left);
  Edge(piece, "RightEdge", o.right);
  // Kept off the road by its own reach, whatever the nudge.
  const float clear = 1.2f + Meadow20::kReach;
  Plant(piece, "tuft", {minX - clear, 0.9f, 0});
  Plant(piece, "flower", {minX - clear - 0.9f, 2.9f, 0});
  Plant(piece, "flower", {maxX + clear, 1.6f, 0});
  Plant(piece, "tuft", {maxX + clear + 1.1f, 3.2f, 0});
  return piece;
}

template <class Behaviour>
SceneObject* PieceWith(const std::string& name, const char* art) {
  SceneObject* piece = Piece(name, art);
  piece->AddComponent<Behaviour>();
  return piece;
}

SceneObject* FinishPiece() {
  SceneObject* piece = PieceWith<MoveForward>("Finish", "finish");
  // From the line to the piece's top, so nothing gets past it.
  const float height = road::kPieceLength - road::kFinishLine;
  MakeObject({.name = "FinishLine", .parent = piece,
              .position = {road::kMiddle, road::kFinishLine + height / 2, 0}, .layer = "Goal",
              .collider = Fit::Box, .colliderSize = {2 * road::kHalfWidth, height}});
  return piece;
}

SceneObject* Ball() {
  const float size = 2 * road::kBallRadius;
  SceneObject* ball = MakeObject({.name = "car20", .layer = "Player", .collider = Fit::Circle,
                                  .colliderSize = {size, size}, .body = Body::Kinematic});
  SceneObject* drawn = MakeObject({.name = "Ball", .parent = ball, .sprite = "Levels/Level20/ball",
                                   .order = kBallOrder});
  auto* actor = ball->AddComponent<Ball20Controller>();
  actor->Sprite = drawn->GetComponent<engine::SpriteRenderer>();
  return ball;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level20Controller>(
      {.background = kGrass, .design = {16.0f / 9.0f * kViewHeight, kViewHeight}});
  auto* camera = scene.frame.cameraObject->AddComponent<CameraXYController>();
  camera->LerpValue = kCameraLerp;
  camera->Margin = kCameraLead;
  // The menu button stays in its corner as the view follows the ball.
  scene.frame.hardBorder->transform().SetParent(&scene.frame.cameraObject->transform());
  SceneObject* start = MakeObject({.name = "Start"});
  MakeObject({.name = "Road", .parent = start, .position = {road::kMiddle, -1, 0}, .sprite = "Levels/Level20/start",
              .order = kRoadOrder});
  Edge(start, "Edge", road::StartEdge());
  Plant(start, "tuft", {-1.9f, -1.2f, 0});
  Plant(start, "flower", {3.9f, -0.6f, 0});
  scene.controller->Directions = {Level20Controller::kStraight, "Level20/MoveLeft", "Level20/MoveRight",
                                  "Level20/MoveLeftDiagonal", "Level20/MoveRightDiagonal"};
  scene.controller->Finish = "Level20/Finish";
}

}  // namespace

void RegisterLevel20(engine::Engine& engine) {
  engine.RegisterScene("Level20", BuildScene);
  engine.RegisterTemplate(Level20Controller::kStraight, [] { return PieceWith<MoveForward>("MoveForward", "move_forward"); });
  engine.RegisterTemplate("Level20/MoveLeft", [] { return PieceWith<MoveLeft>("MoveLeft", "move_left"); });
  engine.RegisterTemplate("Level20/MoveRight", [] { return PieceWith<MoveRight>("MoveRight", "move_right"); });
  engine.RegisterTemplate("Level20/MoveLeftDiagonal",
                          [] { return PieceWith<MoveLeftDiagonal>("MoveLeftDiagonal", "move_left_diagonal"); });
  engine.RegisterTemplate("Level20/MoveRightDiagonal",
                          [] { return PieceWith<MoveRightDiagonal>("MoveRightDiagonal", "move_right_diagonal"); });
  engine.RegisterTemplate("Level20/Finish", FinishPiece);
  engine.RegisterTemplate(Level20Controller::kCar, Ball);
}

}  // namespace game
