#pragma once
// The screen between two mini-games of a world run: it counts the result the last mini-game
// left in the run (a star won or a life lost), shows hearts, the star fan and the number of
// the next mini-game, saves a completed world or a new record, and starts the next mini-game
// or leaves the run.
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

class LevelManagement2;

class CutSceneTutorialTransition : public LoaderScene {
 public:
  engine::Ref<SceneObject> RecordTemplate;
  engine::Ref<SceneObject> CurrentRecordTemplate;
  engine::Ref<LevelManagement2> _levelManagement;
  engine::Ref<SceneObject> Runner;
  engine::Sequence _sequence;
  engine::Ref<SceneObject> Star;
  engine::Ref<engine::SpriteRenderer> Heart0, Heart1, Heart2;
  engine::Ref<engine::SpriteRenderer> _activeHeart;
  std::vector<engine::Ref<engine::SpriteRenderer>> _stars;
  static constexpr engine::Color _disabledColor{0.35f, 1, 1, 1};
  static constexpr float _timeDurationAnimation = 1;

  void CustomStart() override;

  // Angle of star `i` of a row of `numberStars`, in radians: 10 degree steps about the middle.
  static float StarAngle(int i, int numberStars);
  void BeginAnimationStars(bool withDelay);
  void DisplayCurrentRecord();
  // Saves a completed world at once and returns the runner's exit.
  engine::Sequence Finish();

  // The label showing this run's score once it is over (none before).
  engine::TextLabel* ScoreLabel() const { return _scoreLabel.Get(); }

 private:
  void MakeStar(engine::Vec3 place, bool popIn);
  engine::Ref<engine::TextLabel> _scoreLabel;
};

// Builds the scene "CutSceneTutorialTransition".
void BuildCutSceneTutorialTransition();

}  // namespace game
