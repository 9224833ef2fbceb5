// Templates mini-games share: the menu button, the pause overlay and its two buttons, the
// end-of-level wipe, the explosion, the goal star and the plain white square. A template that
// a second mini-game needs moves here.
#include "game/Prefabs/CommonPrefabs.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/SceneObjectToIncreaseCollider.h"

namespace game {
namespace {

using engine::SceneObject;

// Pause and menu art sits in front of every mini-game's own sprites.
constexpr int kMenuOrder = 900;

SceneObject* SpriteButton(const std::string& name, const std::string& sprite, int order) {
  SceneObject* o = engine::CreateObject(name);
  auto* s = o->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get(sprite));
  s->SetSortingLayer("UI");
  s->SetSortingOrder(order);
  o->AddComponent<engine::BoxCollider2D>()->SetSize(s->LocalSize());
  o->transform().SetPosition({0, 0, -5});
  return o;
}

SceneObject* PauseOverlay() {
  SceneObject* root = engine::CreateObject("Pause");
  SceneObject* menu = engine::CreateObject("Pause Menu", root);
  auto* s = menu->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("UI/pause_backdrop"));
  // A tiny square: the overlay scales it to 130 times the screen in world units.
  s->SetColor(engine::Color::Hex(0x3A2E45, 0.72f));
  s->SetSortingLayer("UI");
  s->SetSortingOrder(kMenuOrder + 10);
  menu->transform().SetLocalScale({0.01f, 0.01f, 1});
  menu->transform().SetLocalPosition({0, 0, -4});
  return root;
}

SceneObject* CanvasTransition() {
  SceneObject* root = engine::CreateObject("CanvasTransition");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(1000);
  SceneObject* wipe = engine::CreateObject("Wipe", root);
  auto* image = wipe->AddComponent<engine::UIImage>();
  // Wide and tall enough for any aspect ratio the canvas adapts to.
  image->SetSize({4000, 1500});
  image->SetRaycastTarget(false);
  return root;
}

SceneObject* ExplosionTemplate() {
  SceneObject* o = engine::CreateObject("explosion");
  o->SetActive(false);
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->SetSortingOrder(500);
  auto* anim = o->AddComponent<engine::FlipbookAnimation>();
  anim->frames = engine::Sprites::Frames("Effects/explosion");
  anim->frameSeconds = 0.06f;
  anim->destroyOnEnd = true;
  if (!anim->frames.empty()) s->SetSprite(anim->frames[0]);
  return o;
}

// The star a player reaches or finds: a trigger on the "Goal" layer.
SceneObject* Goal() {
  return MakeObject({.name = "goal", .sprite = "Objects/goal", .order = 90, .layer = "Goal",
                     .collider = Fit::Circle, .trigger = true, .colliderSize = {0.72f, 0.72f}});
}

SceneObject* White() {
  SceneObject* o = engine::CreateObject("white");
  o->AddComponent<engine::SpriteRenderer>(engine::Sprites::WhiteSquare(0.01f));
  return o;
}

}  // namespace

void RegisterCommonPrefabs(engine::Engine& engine) {
  engine.RegisterTemplate("Options/menuButton", [] { return SpriteButton("menuButton", "UI/menu_button", kMenuOrder); });
  engine.RegisterTemplate("Options/houseButton",
                          [] { return SpriteButton("houseButton", "UI/house_button", kMenuOrder + 20); });
  engine.RegisterTemplate("Options/playButton",
                          [] { return SpriteButton("playButton", "UI/play_button", kMenuOrder + 20); });
  engine.RegisterTemplate("Options/Pause", PauseOverlay);
  engine.RegisterTemplate("Prefabs/CanvasTransition", CanvasTransition);
  engine.RegisterTemplate("Prefabs/explosion", ExplosionTemplate);
  engine.RegisterTemplate("goal", Goal);
  engine.RegisterTemplate("white", White);
  engine.RegisterTemplate(SceneObjectToIncreaseCollider::TemplatePath, SceneObjectToIncreaseCollider::BuildTemplate);
}

}  // namespace game
