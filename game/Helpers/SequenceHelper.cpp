/*
 * Plays the entrance of a new object and then hands over to the caller's follow-up. Both public
 * paths check for a null object first, let Appear() shrink it and build the tweens, and append the
 * follow-up as the last step.
 */
#include "game/Helpers/SequenceHelper.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// Alpha 0 and a tenth of the size, then fade in while growing to `scale` with an overshoot.
engine::Sequence Appear(engine::SceneObject* object, float scale, float time) {
  auto* sprite = object->GetComponent<engine::SpriteRenderer>();
  if (sprite) sprite->SetAlpha(0);
  object->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  engine::Sequence seq = engine::Tween::Sequence();
  // Join runs the growth alongside the fade, so together they take `time` seconds, 0.7 by default,
  // not twice that.
  seq.Append(engine::Tween::Fade(sprite, 1, time))
      .Join(engine::Tween::Scale(object, scale, time).SetEase(engine::Ease::OutBack));
  return seq;
}

}  // namespace

void SequenceHelper::InstantiateWithStyle(engine::SceneObject* sceneObject, std::function<void()> callback) {
  InstantiateWithStyle(sceneObject, 1.2f, 0.7f, std::move(callback));
}

void SequenceHelper::InstantiateWithStyle(engine::SceneObject* sceneObject, float scale, float time,
                                          std::function<void()> callback) {
  if (!sceneObject) {
    engine::LogWarning("InstantiateWithStyle: no object to show");
    return;
  }
  engine::Sequence seq = Appear(sceneObject, scale, time);
  // An empty function adds no step; the sequence then ends with the tweens.
  if (callback) seq.AppendCallback(std::move(callback));
}

void SequenceHelper::InstantiateWithStyleAndAction(engine::SceneObject* sceneObject, float scale, float time,
                                                   std::function<void(engine::Sequence, engine::SceneObject*)> seq) {
  if (!sceneObject) {
    engine::LogWarning("InstantiateWithStyleAndAction: no object to show");
    return;
  }
  engine::Sequence s = Appear(sceneObject, scale, time);
  if (seq) {
    // The callback runs only after the tweens, so it holds a Ref and asks it for the object at
    // that moment.
    engine::Ref<engine::SceneObject> object = sceneObject;
    s.AppendCallback([seq = std::move(seq), s, object] { seq(s, object.Get()); });
  }
}

}  // namespace game
