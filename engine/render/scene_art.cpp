#include "engine/render/scene_art.h"

#include "engine/core/scene_unload_hooks.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine {

void ReleaseSceneArt() {
  // Sprites first: a cached sprite holds its picture.
  Sprites::ReleaseUnused();
  Images::ReleaseUnused();
  Fonts::ReleaseUnused();
}

void ReleaseSceneArtOnUnload() {
  static const bool registered = (AddSceneUnloadHook(ReleaseSceneArt), true);
  (void)registered;
}

}  // namespace engine
