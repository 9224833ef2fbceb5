#pragma once
// "Roll on the road": a ball rolls forward on its own along a winding road of straight,
// sideways and diagonal pieces, and tilting the device turns it. Rolling off the road loses;
// reaching the finish line at the end wins. The road is drawn anew every game.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class IPartDirection;

class Level20Controller : public BaseLevelController {
 public:
  // The straight piece and the ball, by resource path.
  static constexpr const char* kStraight = "MoveForward";
  static constexpr const char* kCar = "car20";

  struct Piece {
    std::string name;  // the piece's behaviour: "MoveForward", ..., "Finish"
    Vec3 at;
  };

  Level20Controller() : BaseLevelController("Level20") {}

  // Set in the scene: the templates of the pieces to draw from, by resource path; each makes an
  // object named after the last part of its path ("Level20/MoveLeft" makes "MoveLeft").
  std::vector<std::string> Directions;
  // Set in the scene: the template of the finish piece.
  std::string Finish;

  VariantTable Variants() override;
  void Easy() { Generate(10); }
  void Medium() { Generate(12); }
  void Hard() { Generate(14); }

  void Generate(int number) {
    GenerateCircuit(number);
    GenerateCar();
  }
  // Two straight pieces, number - 2 drawn ones and the finish, stacked upwards.
  void GenerateCircuit(int number);
  // A template of Directions whose name is not `forbiddenDirection`, drawn uniformly; the
  // straight piece when every one of them is forbidden (or there are none).
  std::string GetDirection(const std::optional<std::string>& forbiddenDirection) const;
  void GenerateCar();

  // The name a template's object gets: the last part of its path.
  static std::string PieceName(const std::string& path);

  // The road as made, the start first and the finish last.
  const std::vector<Piece>& Road() const { return _road; }

 private:
  // Makes a piece at `at`, the straight one when the template is missing; null only when
  // that is missing too.
  SceneObject* MakePiece(const std::string& path, Vec3 at);
  std::vector<Piece> _road;
};

}  // namespace game
