#include "game/Levels/Level16/Level16Scene.h"

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level16/Level16Controller.h"

namespace game {
namespace {

using engine::SceneObject;

// The star under the cups. Other mini-games create "goal" too, so it is only added when the
// game has none yet.
SceneObject* MakeGoal() {
  SceneObject* goal = engine::CreateObject("goal");
  goal->SetLayer(engine::Layers::NameToLayer("Goal"));
  auto* sprite = goal->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Objects/goal"));
  sprite->SetSortingOrder(Level16Controller::GoalOrder);
  auto* collider = goal->AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(0.36f);
  collider->SetTrigger(true);
  return goal;
}

SceneObject* MakeCupTemplate() {
  SceneObject* cup = engine::CreateObject("Cup");
  cup->SetTag(Level16Controller::CupTag);
  cup->SetLayer(engine::Layers::NameToLayer("Object"));
  auto* sprite = cup->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Levels/Level16/cup"));
  sprite->SetSortingOrder(Level16Controller::CupOrder);
  // The whole cup is the button, rim included.
  cup->AddComponent<engine::BoxCollider2D>()->SetSize(sprite->LocalSize());
  cup->SetActive(false);
  return cup;
}

void BuildScene() {
  SceneObject* camObj = engine::CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetBackgroundColor(engine::Color::Hex(0x8FD3F4));
  camObj->AddComponent<engine::ScreenFit>();

  SceneObject* hard = engine::CreateObject("HardBorder");
  for (const char* n : {"LeftBorder", "TopBorder", "BottomBorder", "RightBorder"}) engine::CreateObject(n, hard);

  // Booth, awning and counter in one picture, wide and tall enough for any phone shape.
  SceneObject* backdrop = engine::CreateObject("Backdrop");
  backdrop->transform().SetPosition({0, 0, 10});
  auto* back = backdrop->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Levels/Level16/backdrop"));
  back->SetSortingLayer("Background");

  auto* controller = engine::CreateObject("Level16Controller")->AddComponent<Level16Controller>();
  controller->Cup = MakeCupTemplate();
}

}  // namespace

void RegisterLevel16(engine::Engine& engine) {
  if (!engine.HasTemplate(Level16Controller::GoalResource)) engine.RegisterTemplate(Level16Controller::GoalResource, MakeGoal);
  engine.RegisterScene("Level16", BuildScene);
}

}  // namespace game
