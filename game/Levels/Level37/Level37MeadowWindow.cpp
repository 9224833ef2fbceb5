#include "game/Levels/Level37/Level37MeadowWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level37/Level37ViewFit.h"

namespace game {

void Level37MeadowWindow::Refresh() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite || !picture || !view) return;
  // The view's fit first, so a resize shows the right window from its first frame.
  if (auto* fit = view->GetComponent<Level37ViewFit>()) fit->Fit();
  const float ppu = picture->pixelsPerUnit;
  const engine::Vec3 at = view->transform().Position();
  // One pixel more on each side: no seam of the frame colour at the view's edge.
  const float halfW = view->HalfWidth() * ppu + 1, halfH = view->OrthographicSize() * ppu + 1;
  // The view's rectangle in the picture's pixels (y down), kept inside the picture.
  const float cx = picture->x + picture->w / 2.0f + (at.x - centre.x) * ppu;
  const float cy = picture->y + picture->h / 2.0f - (at.y - centre.y) * ppu;
  const float x0 = std::max<float>(picture->x, std::floor(cx - halfW));
  const float y0 = std::max<float>(picture->y, std::floor(cy - halfH));
  const float x1 = std::min<float>(picture->x + picture->w, std::ceil(cx + halfW));
  const float y1 = std::min<float>(picture->y + picture->h, std::ceil(cy + halfH));
  const engine::Rect shown{x0, y0, x1 - x0, y1 - y0};
  if (shown == shown_ || shown.w <= 0 || shown.h <= 0) return;
  shown_ = shown;
  auto window = std::make_shared<engine::Sprite>(*picture);
  window->x = static_cast<int>(x0);
  window->y = static_cast<int>(y0);
  window->w = static_cast<int>(x1 - x0);
  window->h = static_cast<int>(y1 - y0);
  sprite->SetSprite(window);
  // Where the window's centre lies in the world, so the picture itself does not move.
  const float wx = centre.x + ((x0 + x1) / 2 - picture->x - picture->w / 2.0f) / ppu;
  const float wy = centre.y - ((y0 + y1) / 2 - picture->y - picture->h / 2.0f) / ppu;
  engine::Vec3 p = transform().Position();
  transform().SetPosition({wx, wy, p.z});
}

}  // namespace game
