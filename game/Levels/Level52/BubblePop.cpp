/*
 * Spawns a ring of separate droplet objects, each with its own sequence that moves it outward,
 * fades it and destroys it, so the caller has nothing to keep or tidy up.
 */
#include "game/Levels/Level52/BubblePop.h"

#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr int kDroplets = 8;
constexpr float kDropletScale = 0.26f;  // of the 0.64-unit white circle
constexpr float kFlySeconds = 0.25f, kFadeSeconds = 0.15f;
}  // namespace

void BubblePop(engine::Vec3 at, float radius, engine::Color color, int sortingOrder) {
  using engine::Tween;
  // Droplets start opaque whatever alpha the bubble had, so the fade always runs from 1 to 0.
  color.a = 1;
  for (int i = 0; i < kDroplets; ++i) {
    // Steps of 45 degrees: droplet 0 goes right, droplet 2 straight up.
    const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kDroplets;
    const engine::Vec3 dir{std::cos(a), std::sin(a), 0};
    engine::SceneObject* drop = engine::CreateObject("droplet");
    // Starts slightly inside the edge: with radius 0.5 a droplet travels from 0.4 to 0.95 units
    // off the centre.
    drop->transform().SetPosition(at + dir * (radius * 0.8f));
    drop->transform().SetLocalScale({kDropletScale, kDropletScale, 1});
    auto* sprite = drop->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Effects/white_circle"));
    sprite->SetColor(color);
    sprite->SetSortingOrder(sortingOrder);
    Tween::Sequence(drop)
        .Append(Tween::Move(drop, at + dir * (radius + 0.45f), kFlySeconds).SetEase(engine::Ease::OutQuad))
        .Append(Tween::Fade(sprite, 0, kFadeSeconds))
        .AppendCallback([drop = engine::Ref<engine::SceneObject>(drop)] {
          if (drop) engine::Destroy(drop.Get());
        });
  }
}

}  // namespace game
