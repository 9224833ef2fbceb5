#include "engine/render/scene_art.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#if defined(__GLIBC__)
  // Freed pictures are large blocks in the middle of the heap; without this the process keeps
  // their pages and the freeing shows nowhere in its resident size.
  malloc_trim(0);
#endif
}

void ReleaseSceneArtOnUnload() {
  static const bool registered = (AddSceneUnloadHook(ReleaseSceneArt), true);
  (void)registered;
}

}  // namespace engine
