#pragma once
// When a scene unloads, the art only it used goes: sprites and pictures that nothing holds any
// more (a few small recent ones stay, see Images::kUnusedBudgetBytes) and its rendered texts.
namespace engine {

// Frees that art now.
void ReleaseSceneArt();
// Makes ReleaseSceneArt run after every scene unload; the art caches call it on first use.
void ReleaseSceneArtOnUnload();

}  // namespace engine
