#pragma once
// "The correct glass": a shell game. The cups are lifted to show the star under one of them,
// lowered over it, shuffled in arcing swaps, and the player taps the cup that hides the star.
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/physics2d.h"
#include "engine/routine/routine.h"
#include "game/Levels/BaseLevelController.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Level16Controller : public BaseLevelController {
 public:
  using CupRef = engine::Ref<engine::SpriteRenderer>;
  using Cups = std::vector<CupRef>;

  static constexpr const char* CupTag = "cup";
  static constexpr const char* GoalResource = "goal";
  // The cups move between 100 and 102; the star stays under them.
  static constexpr int CupOrder = 101;
  static constexpr int GoalOrder = 90;

  Level16Controller() : BaseLevelController("Level16") {}

  // The cup template (inactive in the scene): a sprite, a collider, the tag "cup", no children.
  engine::Ref<SceneObject> Cup;
  float _timeSwap = 0.5f;
  Cups _cups;
  bool _canClick = false;
  bool _alreadyClick = false;

  VariantTable Variants() override;
  void Easy();
  void Easy2();
  void Medium();
  void Hard();
  void Special();

  using BaseLevelController::HandleTouch;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  engine::Routine InitializationCups(Cups cups);
  engine::Routine Process(int loop, int startDouble, Cups cups);
  engine::Routine Swap(CupRef cup1, CupRef cup2);
  engine::Routine Swap(CupRef cup1, CupRef cup2, CupRef cup3);
  engine::Routine Swap(CupRef cup1, CupRef cup2, CupRef cup3, CupRef cup4);
  engine::Routine MoveToPosition(CupRef cup, Vec3 newPosition, float time);
  // The player's choice, once the cups have stopped.
  void OnCupTapped(SceneObject* cup);
  engine::Routine HandleTouch(SceneObject* chosen);
  SceneObject* InitializeGoal(SceneObject* cup);

  // What the scene and the tests look at.
  SceneObject* Goal() const { return _goal.Get(); }
  // Shuffle steps finished so far.
  int StepsDone() const { return _stepsDone; }

 private:
  // One cup travelling from its position to `end` around `centre`.
  struct Arc {
    CupRef cup;
    Vec3 centre, from, to;  // offsets from the centre
  };
  static Arc MakeArc(const CupRef& cup, Vec3 end, Vec3 centre);
  engine::Routine Travel(std::vector<Arc> arcs);
  void Setup(float timeSwap, std::initializer_list<float> xs, int loop, int startDouble);
  void InviteChoice();
  void CelebrateReveal(SceneObject* chosen, bool right);
  static void Sparkles(Vec3 at);

  engine::Ref<SceneObject> _goal;
  int _stepsDone = 0;
};

}  // namespace game
