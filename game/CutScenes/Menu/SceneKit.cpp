/*
 * Creates the sprites, text labels and outdoor backdrop that several scenes share, and turns
 * objects left or right by the sign of their x scale. The scenery builders go through MakeSprite,
 * then adjust the renderer or transform it hands back. Nothing is remembered between calls, so
 * calling a scenery builder twice adds a second set of objects.
 */
#include "game/CutScenes/Menu/SceneKit.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/CoverView.h"
#include "game/CutScenes/DeepSoil.h"
#include "game/CutScenes/Menu/CloudDrift.h"

namespace game::scenekit {

engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& sprite, Vec3 position, int order,
                                   SceneObject* parent) {
  SceneObject* o = engine::CreateObject(name, parent);
  // With a parent the position is an offset in the parent's space; without one it is a world
  // position.
  if (parent) o->transform().SetLocalPosition(position);
  else o->transform().SetPosition(position);
  auto* s = o->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get(sprite));
  s->SetSortingOrder(order);
  return s;
}

// Turns a screen height into a font size: 36 px is half a world unit, so 50 art pixels.
float ArtPixels(float referencePx) {
  // One world unit is 72 px of the reference screen and 100 art pixels.
  return referencePx * 100.0f / 72.0f;
}

engine::TextLabel* MakeLabel(const std::string& name, const std::string& text, Vec3 position, float referencePx,
                             Color color, SceneObject* parent) {
  SceneObject* o = engine::CreateObject(name, parent);
  if (parent) o->transform().SetLocalPosition(position);
  else o->transform().SetPosition(position);
  auto* label = o->AddComponent<engine::TextLabel>(text, ArtPixels(referencePx));
  label->SetColor(color);
  return label;
}

void SetMirrored(SceneObject* o, bool mirrored) {
  if (!o) return;
  Vec3 s = o->transform().LocalScale();
  // Dropping the old sign first makes repeated calls harmless: mirroring an x scale of -0.8 again
  // leaves -0.8.
  float x = std::abs(s.x);
  o->transform().SetLocalScale({mirrored ? -x : x, s.y, s.z});
}

bool IsMirrored(const SceneObject* o) { return o && o->transform().LocalScale().x < 0; }

void FlipMirror(SceneObject* o) { SetMirrored(o, !IsMirrored(o)); }

void MakeDayScenery(float groundTop, bool withGround) {
  // Backdrops are drawn far behind (z) and first (order), so every actor sits in front.
  auto* sky = MakeSprite("Sky", "Backgrounds/sky", {0, 0, 20}, -100);
  sky->SetSortingLayer("Background");
  sky->transform().SetLocalScale({1.5f, 1.5f, 1});
  sky->sceneObject().AddComponent<CoverView>();
  for (float x : {-20.f, 0.f, 20.f}) {
    auto* hills = MakeSprite("Hills", "Backgrounds/hills", {x, groundTop + 1.3f, 19}, -90);
    hills->SetSortingLayer("Background");
    if (withGround) {
      auto* ground = MakeSprite("Ground", "Backgrounds/ground", {x, groundTop - 1.2f, 18}, -80);
      ground->SetSortingLayer("Background");
      // The strip is 2.4 units tall; on tall screens more ground shows below it.
      ground->transform().SetLocalScale({1, 1.6f, 1});
      // Scaled by 1.6 the strip is 3.84 tall, so its centre moves to 1.92 below groundTop to keep
      // the grass edge at that height.
      ground->transform().SetPosition({x, groundTop - 1.92f, 18});
    }
  }
  if (withGround) {
    // Upright phones see deep below the strip.
    DeepSoilLayout soil;
    // The strip ends at groundTop - 3.84, or -7.44 for a top of -3.6; the soil starts 0.2 higher,
    // at -7.24, so no gap shows.
    soil.top = groundTop - 3.84f + 0.2f;
    soil.z = 18;
    // Between the hills (-90) and the ground (-80), so the strip covers the overlap.
    soil.order = -85;
    MakeDeepSoil(nullptr, soil);
  }
}

void MakeSceneryClouds() {
  struct C {
    const char* sprite;
    Vec3 p;
    float scale, speed, alpha;
  } clouds[] = {
      {"Menu/cloud_1", {-6.2f, 3.6f, 15}, 0.55f, 0.18f, 0.85f},
      {"Menu/cloud_2", {-1.0f, 0.9f, 15}, 0.45f, 0.12f, 0.7f},
      {"Menu/cloud_3", {3.2f, 4.2f, 15}, 0.5f, 0.22f, 0.8f},
      {"Menu/cloud_2", {9.0f, 1.8f, 15}, 0.6f, 0.15f, 0.75f},
  };
  for (const C& c : clouds) {
    engine::SpriteRenderer* s = MakeSprite("SceneryCloud", c.sprite, c.p, 2);
    s->transform().SetLocalScale({c.scale, c.scale, 1});
    s->SetAlpha(c.alpha);
    auto* drift = s->sceneObject().AddComponent<CloudDrift>();
    drift->speed = c.speed;
    drift->wrapLeft = -14;
    drift->wrapRight = 14;
  }
}

}  // namespace game::scenekit
