#pragma once
// The runner of "Tilt the platform". It drops onto the first platform, walks right along the
// platform it stands on until just past the platform's rightmost child (its extent markers, the
// goal on the last one), and waits there. Touching a platform's numbered entry trigger puts it
// on that platform: a child of it, on its surface, walking again. Reaching the goal star wins.
// A runner that slips off the platforms tumbles down and, once out of sight, loses: without
// that nothing would ever end the mini-game.
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Runner32Controller : public AnimationPlayerController {
 public:
  // Set in the scene.
  engine::Ref<SceneObject> P1, P2, P3;
  float _runUntilPosX = -50;  // local x where it stops
  float offset = 0.4f;        // how far past the rightmost child
  engine::Ref<SceneObject> _platform;
  float offsetY = -1;         // its height above a platform, measured on the first one

  // Scene data: the picture while it waits (the run frames are `Sprites`) and on reaching the
  // goal. Either may be empty.
  engine::SpritePtr StandSprite, HappySprite;
  // How far below the screen's bottom edge it must fall to be out of sight.
  static constexpr float FallMargin = 1.5f;
  // Its half width along the platform: past a platform's end by this much it no longer stands on it.
  static constexpr float HalfFoot = 0.3f;

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // The largest local x among the children of `platform`, leaving out `except` (the runner):
  // none when it has no other child.
  static std::optional<float> RightmostChildX(const SceneObject& platform, const SceneObject* except);
  // The number an entry trigger's name reads as ("2"), or none ("goal", "2b", "").
  static std::optional<int> PlatformNumber(const std::string& name);

  bool IsWalking() const { return _walking; }
  bool HasSlipped() const { return _slipped; }
  // The platform it stood on last (the current one while it stands).
  SceneObject* LastPlatform() const { return _platform ? _platform.Get() : _lastPlatform.Get(); }

 private:
  void JoinPlatform(SceneObject* platform);
  void ReachGoal(SceneObject* goal);
  bool OffItsPlatform() const;
  void SlipOff();
  void ShowFrame(bool walking);
  // Lets the picture catch up with the body after a jump onto a platform.
  void EaseBodyFrom(engine::Vec3 worldBefore);

  engine::Ref<SceneObject> _lastPlatform;
  engine::Ref<SceneObject> _body;  // the child that carries the picture
  bool _measured = false;
  bool _walking = false;
  bool _slipped = false;
  bool _fellOut = false;
  bool _warnedNoExtent = false;
};

}  // namespace game
