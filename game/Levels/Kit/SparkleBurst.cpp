/*
 * Spawns a ring of short-lived sprites, each with its own tween sequence that ends by destroying
 * it, so the caller has nothing to keep or clean up.
 */
#include "game/Levels/Kit/SparkleBurst.h"

#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

void SparkleBurst(engine::Vec3 at, int sortingOrder, int count, float reach, engine::Color color) {
  using engine::Tween;
  for (int i = 0; i < count; ++i) {
    // Equal steps round the circle: with 8 sparkles they are 45 degrees apart, and i = 2 goes
    // straight up. A count of 0 skips the loop, so the division never sees it.
    float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    engine::SceneObject* spark = engine::CreateObject("sparkle");
    spark->transform().SetPosition(at);
    spark->transform().SetLocalScale({0.3f, 0.3f, 1});
    auto* sprite = spark->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Effects/sparkle"));
    sprite->SetColor(color);
    sprite->SetSortingOrder(sortingOrder);
    // Flight and growth share the first 0.5 s and the fade takes another 0.25 s, so a sparkle
    // lives 0.75 s.
    Tween::Sequence(spark)
        .Append(Tween::Move(spark, at + engine::Vec3{std::cos(a), std::sin(a), 0} * reach, 0.5f)
                    .SetEase(engine::Ease::OutQuad))
        .Join(Tween::Scale(spark, 1.0f, 0.5f))
        .Append(Tween::Fade(sprite, 0, 0.25f))
        .AppendCallback([spark = engine::Ref<engine::SceneObject>(spark)] {
          if (spark) engine::Destroy(spark.Get());
        });
  }
}

}  // namespace game
