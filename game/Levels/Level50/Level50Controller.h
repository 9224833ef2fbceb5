#pragma once
// "Destroy the ennemies": the cat's jet climbs while the screen is held and sinks when it is
// let go, firing a fish ahead at a steady beat. UFOs fly in from the right, stop, then take
// turns shooting poisons and moving to new heights. A fish destroys a UFO, a poison that reaches
// the jet loses, and fish and poisons cancel out. Destroying every UFO wins.
#include <string>
#include <vector>

#include "game/Levels/Abstracts/LevelWithJetTouch.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class Level50Controller : public LevelWithJetTouch {
 public:
  static constexpr float kUfoStartBeyondRight = 3;
  // Where the jet flies, from the left edge, so every shape gives the same room to dodge.
  static constexpr float kJetFromLeft = 3.2f;
  // The UFOs' stopping line, inside the right edge; they glide on a little after crossing it.
  static constexpr float kStopLineFromRight = 0.6f;
  static constexpr float kLimitBeyondEdge = 1.5f;
  static constexpr float kBorderBeyondLeft = 0.3f;
  static constexpr float kHintHeight = 2.4f;

  Level50Controller() : LevelWithJetTouch("Level50") {}

  // Set in the scene.
  std::string UfoTemplate;
  std::vector<engine::Ref<SceneObject>> Tiles;  // the background strip, left to right
  engine::Ref<SceneObject> StopLine, LeftLimit, TopLimit, BottomLimit, BackgroundBorder, HoldHint;

  int _count = 2;
  game::ShuffleBag<float> _ufoInitialPosition;

  VariantTable Variants() override;
  void Easy() { _count = 2; }
  void Medium() { _count = 3; }
  void Hard() { _count = 4; }

  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void LateInitializationFromScreenFitInternal() override;

  void Initialization(int count);
  SceneObject* InstantiateUfo(float y);

  int UfosCreated() const { return _ufosCreated; }

 private:
  void PlaceScenery();
  void HideHint();
  int _ufosCreated = 0;
};

}  // namespace game
