/*
 * PooledLevel gives the harness a setup step that registers both box templates and then one scene
 * under the level's key, so the same key builds either the HUD probe or the actor probe. Each
 * probe takes its variant names from the level's declaration but pairs them with empty bodies,
 * which leaves the base controller's own behaviour as the thing being exercised. The controller's
 * Obstacle is a template name, so it has to match a name registered in that setup step.
 */
#pragma once
// Pooled stand-in mini-games for the pool tests: they borrow the declared variants of a level
// without time limit, and pool plain boxes ("Test/Box") or box actors ("Test/BoxActor").
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Attributes/LevelDeclarations.h"
#include "game/Controllers/BaseLevelControllerWithGenericPooling.h"
#include "game/Controllers/BaseLevelControllerWithPoolingAndHud.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Testing/MiniGameHarness.h"

namespace pooling {

using namespace game;

inline constexpr const char* kLevel = "Level49";  // one variant, no time limit
inline constexpr const char* kBox = "Test/Box";
inline constexpr const char* kBoxActor = "Test/BoxActor";

class BoxActor : public BasePlayerController {};

template <class Base>
VariantTable BorrowedVariants(Base& self) {
  // The controller's key must belong to a declared level, since the lookup result is used
  // directly. Only the method name is kept from each declaration; the callback does nothing.
  VariantTable out;
  for (const VariantDeclaration& v : FindLevelDeclaration(self.LevelKey())->variants) out.push_back({v.method, [] {}});
  return out;
}

class PooledProbe : public BaseLevelControllerWithPoolingAndHud {
 public:
  using BaseLevelControllerWithPoolingAndHud::BaseLevelControllerWithPoolingAndHud;
  VariantTable Variants() override { return BorrowedVariants(*this); }
};

class ActorPoolProbe : public BaseLevelControllerWithGenericPooling {
 public:
  using BaseLevelControllerWithGenericPooling::BaseLevelControllerWithGenericPooling;
  VariantTable Variants() override { return BorrowedVariants(*this); }
};

// Three progress icons, grey, in a row.
inline void BuildPooledScene() {
  MakeSceneFrame();
  auto* c = engine::CreateObject("Controller")->AddComponent<PooledProbe>(kLevel);
  c->Obstacle = kBox;
  for (int i = 0; i < 3; ++i) {
    auto* icon = engine::CreateObject("Icon" + std::to_string(i))->AddComponent<engine::SpriteRenderer>();
    icon->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
    // Spaced 2 units apart around the middle: i = 0, 1, 2 gives x = -2, 0, 2.
    icon->sceneObject().transform().SetPosition({-2.0f + 2.0f * static_cast<float>(i), 4, 0});
    c->HudItems.emplace_back(icon);
  }
}

inline void BuildActorPoolScene() {
  MakeSceneFrame();
  engine::CreateObject("Controller")->AddComponent<ActorPoolProbe>(kLevel)->Obstacle = kBoxActor;
}

inline HarnessOptions PooledLevel(bool actors = false) {
  // The flag is captured by value because the setup lambda is kept in the options and runs after
  // this call has returned.
  return HarnessOptions::For(kLevel).InWorldRun().WithSetup([actors](engine::Engine& e) {
    e.RegisterTemplate(kBox, [] {
      auto* box = engine::CreateObject("Box");
      box->transform().SetPosition({0, -3, 0});
      return box;
    });
    e.RegisterTemplate(kBoxActor, [] {
      auto* box = engine::CreateObject("BoxActor");
      box->AddComponent<BoxActor>();
      return box;
    });
    if (actors)
      e.RegisterScene(kLevel, [] { BuildActorPoolScene(); });
    else
      e.RegisterScene(kLevel, [] { BuildPooledScene(); });
  });
}

}  // namespace pooling
