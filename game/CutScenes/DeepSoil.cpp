/*
 * Lays soil as a grid of identical sprites over one flat rectangle of the same extent, which sits
 * one sorting order behind. The grid is centred on x = 0, grows downward from the layout's top
 * edge and is counted in whole tiles, so it may reach past the requested width and depth but does
 * not fall short of them.
 */
#include "game/CutScenes/DeepSoil.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
// The soil tile's ground colour (soil of the palette).
constexpr engine::Color kSoil = engine::Color::Hex(0xC98B55);
}  // namespace

void MakeDeepSoil(engine::SceneObject* parent, const DeepSoilLayout& layout) {
  engine::SpritePtr tile = engine::Sprites::Get("Backgrounds/soil");
  if (!tile) return;
  engine::Vec2 size = tile->Size();
  // An empty size would divide by zero below, so no soil is laid then.
  if (size.x <= 0 || size.y <= 0) return;
  // The middle column already covers half a tile on each side, hence the 0.5. With a tile 10 units
  // wide, a half width of 30 gives ceil(2.5) = 3, so seven columns reach 35.
  int across = static_cast<int>(std::ceil(layout.halfWidth / size.x - 0.5f));
  int down = static_cast<int>(std::ceil(layout.depth / size.y));
  // The tile's own colour behind the tiles: where rounding opens a hairline between two of
  // them, it shows soil.
  engine::SceneObject* fill = engine::CreateObject("SoilFill", parent);
  float width = size.x * static_cast<float>(2 * across + 1), height = size.y * static_cast<float>(down);
  fill->transform().SetLocalPosition({0, layout.top - height / 2, layout.z});
  fill->transform().SetLocalScale({width, height, 1});
  auto* flat = fill->AddComponent<engine::SpriteRenderer>(engine::Sprites::WhiteSquare(1));
  flat->SetColor(kSoil * layout.tint);
  flat->SetSortingLayer(layout.layer);
  flat->SetSortingOrder(layout.order - 1);
  for (int row = 0; row < down; ++row) {
    for (int col = -across; col <= across; ++col) {
      engine::SceneObject* o = engine::CreateObject("Soil", parent);
      o->transform().SetLocalPosition(
          {static_cast<float>(col) * size.x, layout.top - size.y * (static_cast<float>(row) + 0.5f), layout.z});
      auto* s = o->AddComponent<engine::SpriteRenderer>(tile);
      s->SetColor(layout.tint);
      s->SetSortingLayer(layout.layer);
      s->SetSortingOrder(layout.order);
    }
  }
}

}  // namespace game
