#include "game/Levels/Level49/SkyStrip.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level49/Sky49Scroller.h"

namespace game {
namespace {
constexpr int kTiles = 4;  // 12 units each: the widest screen still sees three after one leaves
constexpr float kTileHeight = 14;
}  // namespace

std::vector<engine::Ref<engine::SceneObject>> MakeSkyStrip() {
  std::vector<engine::Ref<engine::SceneObject>> tiles;
  engine::SceneObject* scenery = MakeObject({.name = "Scenery"});
  scenery->AddComponent<Sky49Scroller>();
  for (int i = 0; i < kTiles; ++i) {
    engine::SceneObject* tile = MakeObject({.name = "Sky" + std::to_string(i), .parent = scenery,
                                            .position = {12.0f * static_cast<float>(i), 0, 10},
                                            .sprite = "Levels/Level49/sky", .sortingLayer = "Background", .order = 1,
                                            .layer = "NPC", .collider = Fit::Box, .trigger = true,
                                            .colliderSize = {0.2f, kTileHeight}, .colliderOffset = {5.9f, 0}});
    // Some renderers leave a hairline between neighbours; a sliver of the strip's own left edge
    // behind each join fills it, for a fraction of the cost of a second tile.
    MakeObject({.name = "Seam", .parent = tile, .position = {6, 0, 0}, .sprite = "Levels/Level49/sky_seam",
                .sortingLayer = "Background"});
    tiles.emplace_back(tile);
  }
  return tiles;
}

engine::SceneObject* LaySkyStrip(const std::vector<engine::Ref<engine::SceneObject>>& tiles, float leftEdge) {
  engine::SceneObject* ahead = nullptr;
  float x = leftEdge - 0.5f;
  for (const auto& tile : tiles) {
    auto* sprite = tile ? tile->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    const float w = sprite->WorldBounds().Size().x;
    const engine::Vec3 p = tile->transform().Position();
    tile->transform().SetPosition({x + w / 2, p.y, p.z});
    x += w;
    ahead = tile.Get();
  }
  return ahead;
}

}  // namespace game
