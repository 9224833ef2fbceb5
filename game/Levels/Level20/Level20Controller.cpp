/*
 * Lays the road from bottom to top and then puts the ball on it. Each piece goes at a running x,
 * and once made it reports how far it shifts the next one and which piece may not follow it. The
 * next draw therefore depends on the piece really placed, not on the path that was asked for.
 * Pieces are recorded in the order they are made.
 */
#include "game/Levels/Level20/Level20Controller.h"

#include "engine/core/random.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level20/Level20Road.h"
#include "game/Levels/Level20/PartDirections.h"

namespace game {

VariantTable Level20Controller::Variants() {
  return Table(this, {{"Easy", &Level20Controller::Easy},
                      {"Medium", &Level20Controller::Medium},
                      {"Hard", &Level20Controller::Hard}});
}

std::string Level20Controller::PieceName(const std::string& path) {
  // "Level20/MoveLeft" gives "MoveLeft"; a path without a slash, such as "MoveForward", comes back
  // whole.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

SceneObject* Level20Controller::MakePiece(const std::string& path, Vec3 at) {
  // Made first and then placed, so the piece keeps its template's rotation.
  SceneObject* piece = engine::Engine::Get().Instantiate(path);
  if (!piece && path != kStraight) {
    LoggerHelper::Log("Level20Controller: no road piece '" + path + "'; a straight one instead");
    piece = engine::Engine::Get().Instantiate(kStraight);
  }
  if (!piece) {
    LoggerHelper::Log("Level20Controller: no straight road piece '" + std::string(kStraight) + "'");
    return nullptr;
  }
  piece->transform().SetPosition(at);
  // The made object's own name is recorded, so a straight piece standing in for a missing template
  // is listed as straight.
  _road.push_back({piece->Name(), at});
  return piece;
}

void Level20Controller::GenerateCircuit(int number) {
  if (number < 2) {
    // Shorter than the two straight pieces it starts with: the finish would lie on them.
    LoggerHelper::Log("Level20Controller: a road of " + std::to_string(number) + " pieces is made of 2");
    number = 2;
  }
  const float length = level20::kPieceLength;
  float x = 0;
  auto offsetOf = [](SceneObject* piece) {
    IPartDirection* d = piece ? piece->GetComponent<IPartDirection>() : nullptr;
    return d ? d->Offset() : 0;
  };
  x += static_cast<float>(offsetOf(MakePiece(kStraight, {0, 0, 0})));
  SceneObject* previous = MakePiece(kStraight, {x, length, 0});
  // The shift is added before the count is tested, so the finish also gets the last piece's shift.
  // With a MoveLeft placed at (0, 8) for i = 2, x becomes -6 and the next piece goes to (-6, 12).
  // A null piece shifts nothing and forbids nothing.
  for (int i = 2;; ++i) {
    std::optional<std::string> forbidden;
    if (IPartDirection* d = previous ? previous->GetComponent<IPartDirection>() : nullptr) {
      x += static_cast<float>(d->Offset());
      forbidden = d->ForbiddenNextPartDirection();
    }
    if (i >= number) break;
    previous = MakePiece(GetDirection(forbidden), {x, length * static_cast<float>(i), 0});
  }
  if (!MakePiece(Finish, {x, length * static_cast<float>(number), 0}))
    LoggerHelper::Log("Level20Controller: the road has no end");
}

std::string Level20Controller::GetDirection(const std::optional<std::string>& forbiddenDirection) const {
  // Drawing among the allowed ones is the same as drawing again until one is allowed, and
  // cannot go on for ever when none is.
  std::vector<const std::string*> allowed;
  // After a MoveLeft, "MoveRight" is dropped and four of the scene's five templates stay in the
  // draw.
  for (const std::string& path : Directions)
    if (!forbiddenDirection || PieceName(path) != *forbiddenDirection) allowed.push_back(&path);
  if (allowed.empty()) {
    LoggerHelper::Log("Level20Controller: no road piece may follow " + forbiddenDirection.value_or("the last one") +
                      "; a straight one does");
    return kStraight;
  }
  // The size is passed as the upper bound, so the index is valid only because RangeInt leaves that
  // bound out.
  return *allowed[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(allowed.size())))];
}

void Level20Controller::GenerateCar() {
  if (!InstantiateResource(kCar, {1, 0, 0})) LoggerHelper::Log("Level20Controller: no ball '" + std::string(kCar) + "'");
}

}  // namespace game
