// The panel of the scene transitions: a full-screen backdrop that fades to black and back,
// and the objective text on it.
#include "game/Prefabs/FlowPrefabs.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

namespace game {
namespace {

using engine::SceneObject;

// Above the end-of-level wipe (1000): the panel is the last thing between two scenes.
constexpr int kDescriptionOrder = 1100;

SceneObject* Description() {
  SceneObject* root = engine::CreateObject("description");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kDescriptionOrder);

  SceneObject* backdrop = engine::CreateObject("Backdrop", root);
  auto* image = backdrop->AddComponent<engine::UIImage>();
  // Wide and tall enough for any aspect ratio the canvas adapts to.
  image->SetSize({4000, 2000});
  image->SetColor(engine::Color::Clear());
  // Swallows UI presses while the scene changes under it.
  image->SetRaycastTarget(true);

  SceneObject* text = engine::CreateObject("Text", root);
  text->transform().SetLocalPosition({0, 70, 0});
  auto* label = text->AddComponent<engine::UIText>("", 48);
  label->SetSize({1100, 140});
  label->SetColor(engine::Color::White());
  // Ink shadow: the text shows before the backdrop has darkened behind it.
  label->SetShadow(engine::Color::Hex(0x3A2E45, 0.9f), {3, -4});
  label->SetRaycastTarget(false);
  return root;
}

}  // namespace

void RegisterFlowPrefabs(engine::Engine& engine) { engine.RegisterTemplate("Prefabs/description", Description); }

}  // namespace game
