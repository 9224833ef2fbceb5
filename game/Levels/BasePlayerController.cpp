/*
 * Sorts an actor's contacts by the layer of the other object and calls the matching overridable
 * hook, with one chain of tests for triggers and another for solid collisions. SetupAwake fills
 * the cached references that the rest uses; where one is empty, the step that needs it is skipped
 * or reports false. Results travel the other way, from the actor to the level controller found
 * there. The visual effects are tweens that run on after the call returns, and the flashing ones
 * give back their length so that a caller can wait for them.
 */
#include "game/Levels/BasePlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

using engine::Tween;

// Inside the class the name LayerHelper means this pointer and hides the type, which is why the
// type is written game::LayerHelper there.
std::shared_ptr<LayerHelper> BasePlayerController::LayerHelper;

// Creates the table on the first call and returns the same one from then on. The contact handlers
// go through it, so they work even if a contact comes before SetupAwake.
game::LayerHelper& BasePlayerController::Layers() {
  if (!LayerHelper) LayerHelper = std::make_shared<game::LayerHelper>();
  return *LayerHelper;
}

void BasePlayerController::SetupAwake() {
  RigidBody = GetComponent<engine::Rigidbody2D>();
  Collider = GetComponent<engine::Collider2D>();
  Renderer = GetComponent<engine::SpriteRenderer>();
  LevelController = engine::FindObjectOfType<BaseLevelController>();
  Layers();
}

// HasCollided is set for any trigger, including one whose layer has no branch, and nothing here
// clears it. Ground, BadCannotHitNPC and ObjectCanOverlap are tested only for solid collisions; as
// triggers they just reach the log.
void BasePlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
  game::LayerHelper& l = Layers();
  HasCollided = true;
  int layer = other.sceneObject().Layer();
  if (layer == l.GoalLayer) {
    LoggerHelper::Log("Goal layer hit trigger Collider2D");
    ColliderGoalLayer(other);
  } else if (layer == l.PlayerLayer) {
    LoggerHelper::Log("Player layer hit trigger Collider2D");
    ColliderPlayerLayer(other);
  } else if (layer == l.BadLayer) {
    LoggerHelper::Log("Bad layer hit trigger Collider2D");
    ColliderBadLayer(other);
  } else if (layer == l.LimitLayer) {
    LoggerHelper::Log(other.sceneObject().Name() + "Limit layer hit trigger Collider2D" + sceneObject().Name());
    ColliderLimitationLayer(other);
  } else if (layer == l.ObjectLayer) {
    LoggerHelper::Log("Object layer hit trigger Collider2D");
    ColliderObjectLayer(other);
  } else if (layer == l.NPCLayer) {
    LoggerHelper::Log("NPC layer hit trigger Collider2D");
    ColliderNPCLayer(other);
  } else {
    LoggerHelper::Log("layer hit collider2d..." + std::to_string(layer) + "from " + sceneObject().Name());
  }
}

void BasePlayerController::OnCollisionEnter2D(const engine::Collision2D& c) {
  game::LayerHelper& l = Layers();
  HasCollided = true;
  // A collision may come without an object; -1 then stands in for the layer, and the final log
  // prints an empty name.
  int layer = c.otherObject ? c.otherObject->Layer() : -1;
  if (layer == l.GoalLayer) {
    LoggerHelper::Log("Goal layer hit");
    CollisionGoalLayer(c);
  } else if (layer == l.BadLayer) {
    LoggerHelper::Log("Bad layer hit");
    CollisionBadLayer(c);
  } else if (layer == l.ObjectLayer) {
    LoggerHelper::Log("Object layer hit");
    CollisionObjectLayer(c);
  } else if (layer == l.NPCLayer) {
    LoggerHelper::Log("NPC layer hit");
    CollisionNPCLayer(c);
  } else if (layer == l.LimitLayer) {
    LoggerHelper::Log("Limit layer hit");
    CollisionLimitationLayer(c);
  } else if (layer == l.GroundLayer) {
    LoggerHelper::Log("Ground layer hit");
    CollisionGroundLayer(c);
  } else if (layer == l.BadCannotHitNPC) {
    LoggerHelper::Log("Bad Cannot Hit npc layer...");
    CollisionBadCannotHitNPC(c);
  } else if (layer == l.PlayerLayer) {
    LoggerHelper::Log("player hit");
    CollisionPlayer(c);
  } else if (layer == l.ObjectCanOverlap) {
    LoggerHelper::Log("ObjectCanOverlap hit");
    CollisionObjectCanOverlap(c);
  } else {
    LoggerHelper::Log("layer hit..." + std::to_string(layer) + " --  from " +
                      (c.otherObject ? c.otherObject->Name() : std::string()));
  }
}

// Leaving is reported for the object layer alone, and HasCollided stays set.
void BasePlayerController::OnCollisionExit2D(const engine::Collision2D& c) {
  if (c.otherObject && c.otherObject->Layer() == Layers().ObjectLayer) CollisionExitObjectLayer(c);
}

void BasePlayerController::Finish(bool success, int result) {
  if (LevelController) LevelController->Finish(success, result);
}

bool BasePlayerController::FinishTask(int identifier) {
  return LevelController ? LevelController->FinishTask(identifier) : false;
}

bool BasePlayerController::IsPlayerLayer(const SceneObject* go) const {
  return go && go->Layer() == Layers().PlayerLayer;
}

// Sets the angles outright instead of adding to them, so a second call does not turn the actor
// back, and any tilt in x or z is lost.
void BasePlayerController::Rotate180Degree() { transform().SetLocalEulerAngles({0, 180, 0}); }

// Returns the turn about z still needed, not the final angle. angleOffset is the direction the
// picture points at rotation 0, for example 90 for one drawn pointing up. An actor at the origin
// with z 30, facing (0, 5) with offset 90, gets 90 - 90 - 30 = -30. The result is not wrapped:
// target -170 from 170 gives -340, which ends at the same angle as +20.
Vec3 BasePlayerController::GetOrientation(Vec3 positionToFace, float angleOffset) const {
  Vec3 d = positionToFace - transform().Position();
  float target = std::atan2(d.y, d.x) * engine::kRad2Deg - angleOffset;
  Vec3 current = transform().EulerAngles();
  return Vec3{0, 0, target} - Vec3{0, 0, current.z};
}

void BasePlayerController::UpdateOrientation(Vec3 positionToFace, float angleOffset) {
  transform().Rotate(GetOrientation(positionToFace, angleOffset));
}

void BasePlayerController::HitWithAction(std::function<void()> /*directAction*/,
                                         std::function<void(SceneObject*)> additionalAction) {
  // Switched off first so that the dying actor causes no further contacts.
  if (Collider) Collider->SetEnabled(false);
  if (Renderer) Tween::Fade(Renderer.Get(), 0, 1);
  engine::Ref<SceneObject> self = &sceneObject();
  // The shake lasts half a second and the fade a full one, so additionalAction runs while the
  // sprite is still fading. It is skipped if the object has gone by then.
  Tween::ShakePosition(&sceneObject(), 0.5f, 0.5f, 6, 90, true).OnComplete([self, additionalAction] {
    if (self && additionalAction) additionalAction(self.Get());
  });
}

// Starts each sprite in its inverted colour and returns it to its own within a second. An opaque
// (1, 0.8, 0, 1) starts as (0, 0.2, 1, 0), fully transparent. A null list means the actor's own
// sprite; an empty list means none. The current colour and scale are taken as the end values, so
// call it only while neither is being animated.
void BasePlayerController::IntroductionFlash(const std::vector<engine::SpriteRenderer*>* spriteRendererList,
                                             bool shouldIncludeScaling, int /*divideSize*/) {
  std::vector<engine::SpriteRenderer*> sprites;
  if (spriteRendererList) sprites = *spriteRendererList;
  else if (Renderer) sprites.push_back(Renderer.Get());
  for (engine::SpriteRenderer* s : sprites) {
    if (!s) continue;
    engine::Color c = s->GetColor();
    s->SetColor({1 - c.r, 1 - c.g, 1 - c.b, std::clamp(1 - c.a, 0.0f, 1.0f)});
    auto seq = Tween::Sequence().Append(Tween::Color(s, c, 1));
    if (shouldIncludeScaling) {
      SceneObject* o = &s->sceneObject();
      Vec3 scale = o->transform().LocalScale();
      o->transform().SetLocalScale({scale.x / 5, scale.y / 5, scale.z});
      seq.Join(Tween::Scale(o, scale, 1).SetEase(engine::Ease::OutBack));
    }
  }
}

void BasePlayerController::IntroductionFlashMesh(engine::MeshRenderer* mesh) {
  if (!mesh) return;
  SceneObject* o = &mesh->sceneObject();
  Vec3 scale = o->transform().LocalScale();
  // The start size is fixed, not a share of the mesh's own, so a mesh smaller than 0.6 shrinks
  // into place.
  o->transform().SetLocalScale({0.6f, 0.6f, scale.z});
  Tween::Scale(o, scale, 1).SetEase(engine::Ease::OutBack);
}

// Switches the sprites off and on numTimes times, or between alpha 0.5 and 1 when disable is
// false. It ends on the "on" step, so the sprites finish enabled or at full alpha whatever they
// had before. Three flashes with delay 0.1 last 2 * 0.1 * 3 = 0.6 seconds; zero or fewer last 0.
float BasePlayerController::FlashSprites(std::vector<engine::SpriteRenderer*> sprites, int numTimes, float delay,
                                         bool disable) {
  // The steps run long after the call, so the raw pointers become references that can be tested
  // each time.
  std::vector<engine::Ref<engine::SpriteRenderer>> refs(sprites.begin(), sprites.end());
  auto set = [refs, disable](bool on) {
    for (auto& r : refs) {
      if (!r) continue;
      if (disable) r->SetEnabled(on);
      else r->SetAlpha(on ? 1.0f : 0.5f);
    }
  };
  auto seq = Tween::Sequence();
  for (int i = 0; i < numTimes; ++i) {
    seq.AppendCallback([set] { set(false); }).AppendInterval(delay);
    seq.AppendCallback([set] { set(true); }).AppendInterval(delay);
  }
  seq.SetTarget(this);
  return 2 * delay * static_cast<float>(std::max(numTimes, 0));
}

// Flashes by switching the mesh off and on, and leaves it enabled at the end. A null mesh returns
// 0, so a waiting caller goes straight on.
float BasePlayerController::FlashMesh(engine::MeshRenderer* mesh, int numTimes, float delay, bool /*disable*/) {
  if (!mesh) return 0;
  engine::Ref<engine::MeshRenderer> ref = mesh;
  auto seq = Tween::Sequence();
  for (int i = 0; i < numTimes; ++i) {
    seq.AppendCallback([ref] { if (ref) ref->SetEnabled(false); }).AppendInterval(delay);
    seq.AppendCallback([ref] { if (ref) ref->SetEnabled(true); }).AppendInterval(delay);
  }
  seq.SetTarget(this);
  return 2 * delay * static_cast<float>(std::max(numTimes, 0));
}

}  // namespace game
