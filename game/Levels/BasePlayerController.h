#pragma once
// The base of every actor of a mini-game: links it to the scene's level controller, caches its
// body, collider and sprite, turns contact reports into one hook per layer of the other
// object, and offers the hit, appear and flash effects.
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/BaseController.h"
#include "game/Helpers/LayerHelper.h"

namespace game {

class BaseLevelController;

class BasePlayerController : public BaseController {
 public:
  engine::Ref<BaseLevelController> LevelController;
  float moveSpeed = 0;
  // Shared by every actor; created by the first that needs it.
  static std::shared_ptr<game::LayerHelper> LayerHelper;
  engine::Ref<engine::Rigidbody2D> RigidBody;
  engine::Ref<engine::Collider2D> Collider;
  engine::Ref<engine::SpriteRenderer> Renderer;
  bool HasCollided = false;

  void SetupAwake() override;

  virtual void CollisionGoalLayer(const engine::Collision2D&) {}
  virtual void ColliderGoalLayer(engine::Collider2D&) {}
  virtual void ColliderPlayerLayer(engine::Collider2D&) {}
  virtual void ColliderBadLayer(engine::Collider2D&) {}
  virtual void ColliderLimitationLayer(engine::Collider2D&) {}
  virtual void ColliderObjectLayer(engine::Collider2D&) {}
  virtual void ColliderNPCLayer(engine::Collider2D&) {}
  virtual void CollisionGroundLayer(const engine::Collision2D&) {}
  virtual void CollisionBadLayer(const engine::Collision2D&) {}
  virtual void CollisionObjectLayer(const engine::Collision2D&) {}
  virtual void CollisionNPCLayer(const engine::Collision2D&) {}
  virtual void CollisionLimitationLayer(const engine::Collision2D&) {}
  virtual void CollisionExitObjectLayer(const engine::Collision2D&) {}
  virtual void CollisionBadCannotHitNPC(const engine::Collision2D&) {}
  virtual void CollisionPlayer(const engine::Collision2D&) {}
  virtual void CollisionObjectCanOverlap(const engine::Collision2D&) {}
  virtual void AdditionalActionAfterAnimationFromOtherAnimationIsFinished(SceneObject* /*sceneObject*/) {}

  // Engine contact reports, dispatched by the other object's layer.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

  void Finish(bool success, int result);
  bool FinishTask(int identifier);
  bool IsPlayerLayer(const SceneObject* go) const;
  engine::Collider2D* GetCollider2D() const { return Collider.Get(); }
  void Rotate180Degree();
  void UpdateOrientation(Vec3 positionToFace, float angleOffset);
  Vec3 GetOrientation(Vec3 positionToFace, float angleOffset) const;

  void HitWithAction(std::function<void()> directAction, std::function<void(SceneObject*)> additionalAction);
  void IntroductionFlash(const std::vector<engine::SpriteRenderer*>* spriteRendererList, bool shouldIncludeScaling,
                         int divideSize);
  void IntroductionFlashMesh(engine::MeshRenderer* mesh);
  // Timed effects; each returns its total duration in seconds.
  float FlashSprites(std::vector<engine::SpriteRenderer*> sprites, int numTimes, float delay, bool disable);
  float FlashMesh(engine::MeshRenderer* mesh, int numTimes, float delay, bool disable);

  static game::LayerHelper& Layers();
};

}  // namespace game
