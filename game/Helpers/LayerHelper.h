#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

// The game's physics layer numbers, looked up by name in the project's layer table
// (-1 for a name that is missing, which matches no object).
class LayerHelper {
 public:
  LayerHelper();

  int GroundLayer, PlayerLayer, GoalLayer, LimitLayer, BadLayer, ObjectLayer, NPCLayer, ObjectCanOverlap,
      BadCannotHitNPC, BadCannotHitNPCTemp, CanHitOverlapLayer, CanPlayerOverlapLayer;

  int GetGroundLayer() const { return GroundLayer; }
  int GetGoalLayer() const { return GoalLayer; }
  int GetBadLayer() const { return BadLayer; }
  int GetPlayerLayer() const { return PlayerLayer; }
  int GetObjectLayer() const { return ObjectLayer; }
  int GetNPCLayer() const { return NPCLayer; }
  int GetObjectCanOverlap() const { return ObjectCanOverlap; }
  int GetBadCannotHitNPC() const { return BadCannotHitNPC; }
  int GetBadCannotHitNPCTemp() const { return BadCannotHitNPCTemp; }
  int GetLimitationLayer() const { return LimitLayer; }
  int GetCanHitOverlapLayer() const { return CanHitOverlapLayer; }
  int GetCanPlayerOverlapLayer() const { return CanPlayerOverlapLayer; }

  static void SetGoalLayer(engine::SceneObject* sceneObject);
  static void SetBadLayer(engine::SceneObject* sceneObject);
};

// Numbered tags for interchangeable objects: object1, object2, ...
class TagHelper {
 public:
  static constexpr const char* ObjectTag = "object";
  static std::string GetTag(int number) { return ObjectTag + std::to_string(number); }
};

}  // namespace game
