/*
 * Runs the climb: lays out the first two barrels, passes taps to the current one, counts catches
 * and builds what comes next. Once the screen is fitted, the layout step measures the spacing that
 * later barrels reuse. From then on a tap goes to Shoot, the cannon reports its catch to
 * FinishTask, and an unfinished level goes on to CreateNextBarrel, which moves CurrentBarrel and
 * NextBarrel up by one and centres the camera between them. The cannon reads NextBarrel and
 * _distanceY to judge a miss.
 */
#include "game/Levels/Level41/Level41Controller.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Level41/Barrel41Controller.h"
#include "game/Levels/Level41/Cannon41Controller.h"
#include "game/Levels/Level41/Obstacle41Controller.h"

namespace game {

namespace {

// Ignores case; names of different length never match. The cast is needed because tolower is
// undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

VariantTable Level41Controller::Variants() {
  return Table(this, {{"Hard", &Level41Controller::Hard},
                      {"Medium", &Level41Controller::Medium},
                      {"Easy", &Level41Controller::Easy}});
}

// `deduction` is taken off the largest sideways step, so a bigger one keeps barrels closer to a
// straight column. `obstacleFrom` is compared with TasksToComplete: at 1 the bird comes with the
// last, green barrel, while Easy's 0 is still below that count and brings none.
void Level41Controller::SetUpVariant(int deduction, int obstacleFrom) {
  TasksToComplete = 4;
  xDistanceDeduction = deduction;
  _containsObstacleStartingTasksToComplete = obstacleFrom;
}

void Level41Controller::Hard() { SetUpVariant(1, 1); }
void Level41Controller::Medium() { SetUpVariant(3, 1); }
void Level41Controller::Easy() { SetUpVariant(6, 0); }

void Level41Controller::CustomAwake() {
  if (!CurrentBarrel || !NextBarrel || !Cannon)
    engine::LogError("Level41: the scene needs CurrentBarrel, NextBarrel and Cannon");
  // The first barrel already holds the cannon: falling back into it must score nothing.
  if (CurrentBarrel) _barrelsIdentifier.push_back(CurrentBarrel->sceneObject().Name());
}

engine::Vec2 Level41Controller::BarrelColliderSize() const {
  if (BarrelCollider.x <= 0 || BarrelCollider.y <= 0) {
    engine::LogWarning("Level41: the barrel template's collider size is not set; using 2 x 1.6");
    return {2, 1.6f};
  }
  return BarrelCollider;
}

void Level41Controller::LateInitializationFromScreenFitInternal() {
  if (engine::Camera* cam = engine::Camera::Main()) _camera = cam->GetComponent<CameraXYController2>();
  SceneObject* top = GetBorderTop();
  SceneObject* bottom = GetBorderBottom();
  if (!top || !bottom || !CurrentBarrel || !NextBarrel || !Cannon) {
    engine::LogWarning("Level41: borders or barrels missing; layout left as built");
    return;
  }
  _swift = BarrelColliderSize().y;
  const float t = top->transform().Position().y, b = bottom->transform().Position().y;
  // One barrel height is kept free at each end of the view. With edges at 5 and -5 and a height of
  // 1.6, the spacing is 10 - 3.2 = 6.8, and the barrels stand at -3.4 and 3.4.
  _distanceY = (t - b) - 2 * _swift;
  Vec3 p = CurrentBarrel->transform().Position();
  CurrentBarrel->transform().SetPosition({p.x, b + _swift, p.z});
  // Taller screens have the barrels further apart; the second one keeps the spacing of the rest.
  Vec3 n = NextBarrel->transform().Position();
  NextBarrel->transform().SetPosition({n.x, b + _swift + _distanceY, n.z});
  // Both barrels must be in place by now: the aim is worked out from their positions, and the
  // cannon is then put where the first one stands.
  NextBarrel->SetReceiver(CurrentBarrel->transform().Position());
  Cannon->AttachCannonToBarrel(CurrentBarrel.Get());
  if (Cannon->Collider) Cannon->Collider->SetEnabled(true);
  CurrentBarrel->SetActive();

  // The walls' inner faces and the thorns' points just inside the edges, on every shape.
  engine::Camera* cam = engine::Camera::Main();
  SceneObject* left = GetBorderLeft();
  SceneObject* right = GetBorderRight();
  if (!cam || !left || !right) return;
  // The borders are in world units but the walls and thorns are children of the camera, so its
  // position is taken off. With the bottom edge at -5 and the camera at 0, the thorns go to -4.75.
  Vec3 at = cam->transform().Position();
  auto place = [](SceneObject* object, float x, float y) {
    if (!object) return;
    Vec3 local = object->transform().LocalPosition();
    object->transform().SetLocalPosition({x, y, local.z});
  };
  place(LeftWall.Get(), left->transform().Position().x - at.x, 0);
  place(RightWall.Get(), right->transform().Position().x - at.x, 0);
  place(Thorns.Get(), 0, b - at.y + 0.25f);
}

void Level41Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 /*touchPosition*/) {
  if (IsFinish() || IsPause()) return;
  // Shoot comes before the hint in the chain, so a tap that fires nothing leaves the hint showing.
  if (CurrentBarrel && Cannon && CurrentBarrel->Shoot(Cannon.Get()) && TapHint) TapHint->SetActive(false);
}

// Names already counted return false at once, so falling back into the same barrel neither scores
// nor builds another. A win returns before CreateNextBarrel, as no further target is needed.
bool Level41Controller::FinishTask(const std::string& identifierName) {
  for (const std::string& name : _barrelsIdentifier)
    if (SameName(name, identifierName)) return false;
  _barrelsIdentifier.push_back(identifierName);
  if (BaseLevelController::FinishTask(0)) return true;
  if (IsFinish()) return false;
  CreateNextBarrel();
  return false;
}

void Level41Controller::CreateNextBarrel() {
  // Created before the references move, because the position is measured from NextBarrel, still
  // the barrel just reached. If the template fails, both references stay as they were.
  Barrel41Controller* created = CreateBarrel(TasksToComplete == 1);
  if (!created) return;
  if (CurrentBarrel) CurrentBarrel->SetPassive();
  CurrentBarrel = NextBarrel;
  if (CurrentBarrel) CurrentBarrel->SetActive();
  NextBarrel = created;
  if (CurrentBarrel) created->SetReceiver(CurrentBarrel->transform().Position());
  if (CurrentBarrel && _camera) {
    Vec3 a = CurrentBarrel->transform().Position(), c = created->transform().Position();
    _camera->UpdatePositionY((a.y + c.y) / 2);
    _camera->UpdatePositionX((a.x + c.x) / 2);
  }
  // Only after both references have moved, since the bird is placed midway between them.
  if (_containsObstacleStartingTasksToComplete >= TasksToComplete) CreateObstacle();
}

Barrel41Controller* Level41Controller::CreateBarrel(bool displayStar) {
  // The template stands upright, so its own rotation is the identity.
  SceneObject* object = engine::Instantiate(Barrel, GetNextBarrelPosition());
  if (!object) return nullptr;  // the engine has logged the missing template
  auto* barrel = object->GetComponent<Barrel41Controller>();
  if (!barrel) {
    engine::LogError("Level41: the barrel template '" + Barrel + "' has no Barrel41Controller");
    engine::Destroy(object);
    return nullptr;
  }
  // Instances of one template need names of their own, or FinishTask would take a new barrel for
  // one already counted.
  object->SetName(engine::NewGuid());
  if (displayStar)
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->SetColor({0, 1, 0, 1});
  return barrel;
}

// The camera aims midway between two barrels, so each stands half a step from the centre and this
// limit keeps both in view. With a width of 16, barrels 1.8 wide and a deduction of 1, the step is
// at most 16 - 3.6 - 1 = 11.4; a view too narrow gives 0, one barrel straight above the other.
float Level41Controller::MaxXOffset() const {
  SceneObject* left = GetBorderLeft();
  SceneObject* right = GetBorderRight();
  if (!left || !right) return 0;
  const float width = right->transform().Position().x - left->transform().Position().x;
  return std::max(0.0f, width - 2 * BarrelColliderSize().x - static_cast<float>(xDistanceDeduction));
}

// Steps left or right by chance from the highest barrel, and up by the fixed spacing.
Vec3 Level41Controller::GetNextBarrelPosition() const {
  Vec3 from = NextBarrel ? NextBarrel->transform().Position() : Vec3{};
  const float r = engine::Random().Range(0, MaxXOffset());
  const float sign = RandomHelper::GetRandomBool() ? 1.0f : -1.0f;
  return {from.x + sign * r, from.y + _distanceY, from.z};
}

void Level41Controller::CreateObstacle() {
  if (!CurrentBarrel || !NextBarrel) return;
  SceneObject* object = engine::Instantiate(Obstacle, {0, 0, 0});
  if (!object) return;
  auto* obstacle = object->GetComponent<Obstacle41Controller>();
  if (!obstacle) {
    engine::LogError("Level41: the obstacle template '" + Obstacle + "' has no Obstacle41Controller");
    engine::Destroy(object);
    return;
  }
  Vec3 a = CurrentBarrel->transform().Position(), c = NextBarrel->transform().Position();
  // The origin used above is only a placeholder; the bird gets its real place here, halfway
  // between the barrels in both x and y.
  obstacle->Initialization((a.x + c.x) / 2, (a.y + c.y) / 2);
  ++_obstaclesCreated;
}

}  // namespace game
