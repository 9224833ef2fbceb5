#pragma once
// "Avoid the shrinking rings": ten rings, each with a gap, close in on the centre, the inner
// ones first. The cat runs round a circle of radius 3 as the device turns and slips through the
// gaps. One ring carries the star in its gap: catching it wins; touching a ring, or letting the
// star's ring close with the star still on it, loses; surviving the clock wins.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/Levels/BaseLevelController.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Level12Controller : public BaseLevelController {
 public:
  // The ring templates' first angle, left out of the bag.
  static constexpr float kFirstAngle = 240;
  static constexpr float kBaseScale = 3.3f, kScaleStep = 1.8f;
  static constexpr float kBaseSeconds = 4, kSecondsStep = 1.6f;
  // Seconds left when a closing ring turns yellow, red and black, and how long each turn takes.
  static constexpr float kYellowAt = 4.2f, kRedAt = 2.6f, kBlackAt = 1, kColourSeconds = 1;
  static const engine::Color kYellow, kRed, kBlack;

  Level12Controller() : BaseLevelController("Level12") {}

  // Set in the scene: the ring template (its first child is the ring sprite, with the star as
  // the sprite's child).
  std::string Circle = "Level12/Circle";
  // Set in the scene: the ring's inner edge as a share of its sprite's half width. A ring
  // whose inner edge is beyond every corner of the screen is not drawn (a full-screen picture
  // of nothing but clear pixels).
  float RingInnerShare = 0.88f;
  int _count = 0;

  VariantTable Variants() override;
  void CustomAwake() override;

  void Random() { GenerateCircles(10, 6, false); }
  void Medium() { GenerateCircles(10, 7, false); }
  void Hard() { GenerateCircles(10, 7, true); }

  // Rings from the smallest out; only ring number `indexStar` (from 1) keeps its star.
  void GenerateCircles(int count, int indexStar, bool allowRotation);
  // One ring closing in `seconds`; returns its ring sprite (null when the template is missing).
  SceneObject* GenerateCircle(Vec3 scale, float seconds, bool enableRotation);

  // The colour a ring closing in `seconds` starts with (nothing: the template's own).
  static std::optional<engine::Color> InitialColour(float seconds);
  // The colour a ring turns to between two frames, from `before` to `left` seconds to go.
  static std::optional<engine::Color> ColourStep(float before, float left);

  // The ring sprites made so far, in order (null once closed), and the angle each was turned by.
  const std::vector<engine::Ref<SceneObject>>& Rings() const { return _rings; }
  const std::vector<float>& Angles() const { return _angles; }

 private:
  engine::Routine Close(engine::Ref<SceneObject> sprite, float seconds);
  bool OnScreen(const engine::SpriteRenderer& ring) const;
  std::vector<engine::Ref<SceneObject>> _rings;
  std::vector<float> _angles;
};

}  // namespace game
