#pragma once
// A region of a picture with a pivot and a pixels-per-unit scale (100 px = 1 world unit).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Image> image;
  int x = 0, y = 0, w = 0, h = 0;  // region in pixels, y down from the top of the picture
  Vec2 pivot{0.5f, 0.5f};          // 0..1 of the region, from the bottom-left
  float pixelsPerUnit = 100.0f;

  Vec2 Size() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

class Sprites {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;
  // The whole picture "name" with the centre pivot, or the pivot given by SetPivot.
  static SpritePtr Get(std::string_view name);
  // A frame sequence: every picture in the folder, in name order ("Effects/explosion").
  static std::vector<SpritePtr> Frames(std::string_view folder);
  // A white square of `units` world units, for tinted backdrops, flashes and particles.
  static SpritePtr WhiteSquare(float units = 1.0f);
  // Pivots that differ from the centre, declared once by the game (feet of a character...).
  static void SetPivot(std::string_view name, Vec2 pivot);
  // Forgets cached sprites that nothing else holds (a scene has unloaded); their pictures can
  // then go too.
  static void ReleaseUnused();
  // Forgets every cached sprite (an app is stopping).
  static void Clear();
  static size_t CachedCount();
  static SpritePtr Make(std::shared_ptr<Image> image, Vec2 pivot = {0.5f, 0.5f},
                        float pixelsPerUnit = kPixelsPerUnit);
};

}  // namespace engine
