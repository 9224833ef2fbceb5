// The scene of "Mental Calculation": a night sky over a small town, the answer console along
// the bottom, the danger zone against the right edge, and the UFO template.
#include "game/Levels/Level21/Level21Scene.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/LayerHelper.h"
#include "game/Levels/Level21/Level21Controller.h"
#include "game/Levels/Level21/Monster21Controller.h"
#include "game/TextMesh/SimpleTextMesh.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color32 kInk{0x3A, 0x2E, 0x45, 255};
constexpr Color32 kLabel{0xEA, 0xF7, 0xFE, 255};
constexpr int kButtons = 8;
constexpr float kButtonPitch = 2.06f;
constexpr float kRowY = -4.2f;

engine::SpriteRenderer* AddSprite(SceneObject* o, const char* sprite, const char* layer, int order) {
  auto* s = o->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get(sprite));
  s->SetSortingLayer(layer);
  s->SetSortingOrder(order);
  return s;
}

SimpleTextMesh* AddText(SceneObject* o, const char* layer, int order, Color32 color, float size) {
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  mesh->SetSortingLayer(layer);
  mesh->SetSortingOrder(order);
  auto* text = o->AddComponent<SimpleTextMesh>();
  text->color = color;
  text->characterSize = size;
  text->weight = 0.5f;
  return text;
}

SceneObject* BuildUfo() {
  SceneObject* ufo = engine::CreateObject("Ufo");
  AddSprite(ufo, "Levels/Level21/ufo", "Default", 10);
  // The saucer: its tip meets the danger zone first.
  auto* box = ufo->AddComponent<engine::BoxCollider2D>();
  box->SetSize({2.8f, 1.0f});
  box->SetOffset({0, -0.29f});
  box->SetTrigger(true);

  SceneObject* header = engine::CreateObject("header", ufo);
  header->transform().SetLocalPosition({0, -0.31f, 0});
  // Problems show above every saucer, so the one being asked is never hidden.
  AddText(header, "Default", 20, kInk, 0.066f)->text = "?";

  SceneObject* bottom = engine::CreateObject("bottom", ufo);
  bottom->transform().SetLocalPosition({0, -0.98f, 0});
  SimpleTextMesh* answer = AddText(bottom, "Default", 20, kLabel, 0.07f);
  answer->anchor = engine::TextAnchor::Top;

  ufo->AddComponent<Monster21Controller>();
  return ufo;
}

void BuildScene() {
  SceneObject* cam = engine::CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::Hex(0x141638));
  cam->AddComponent<engine::ScreenFit>();
  SceneObject* hard = engine::CreateObject("HardBorder");
  for (const char* n : {"LeftBorder", "TopBorder", "BottomBorder", "RightBorder"}) engine::CreateObject(n, hard);

  SceneObject* backdrop = engine::CreateObject("Background");
  AddSprite(backdrop, "Levels/Level21/background", "Background", 0);

  SceneObject* console = engine::CreateObject("Console");
  AddSprite(console, "Levels/Level21/console", "Background", 10);
  // Its top edge just above the buttons; the rest runs off the bottom of even a 4:3 screen.
  console->transform().SetPosition({0, -5.92f, 0});

  // Bottom on the console, top above the highest flight path.
  SceneObject* zone = engine::CreateObject("DangerZone");
  engine::SpriteRenderer* zoneSprite = AddSprite(zone, "Levels/Level21/danger_zone", "Foreground", 0);
  zone->transform().SetPosition({8.89f - zoneSprite->LocalSize().x / 2, -3.45f + zoneSprite->LocalSize().y / 2, 0});
  LayerHelper::SetBadLayer(zone);
  // A body of its own lets the bodyless UFO triggers report reaching it (UFOs never touch each other).
  zone->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  auto* zoneBox = zone->AddComponent<engine::BoxCollider2D>();
  zoneBox->SetSize({zoneSprite->LocalSize().x - 0.16f, zoneSprite->LocalSize().y});
  zoneBox->SetOffset({0.08f, 0});
  zoneBox->SetTrigger(true);

  SceneObject* ui = engine::CreateObject("UI");
  ui->transform().SetPosition({0, kRowY, 0});
  std::vector<engine::Ref<SceneObject>> buttons;
  for (int i = 0; i < kButtons; ++i) {
    SceneObject* b = engine::CreateObject("Answer" + std::to_string(i), ui);
    // In front of the UFOs, so a tap on a button is never taken by a saucer flying behind it.
    b->transform().SetLocalPosition({(i - (kButtons - 1) / 2.0f) * kButtonPitch, 0, -1});
    engine::SpriteRenderer* s = AddSprite(b, "Levels/Level21/answer_button", "Foreground", 10);
    b->AddComponent<engine::BoxCollider2D>()->SetSize(s->LocalSize());
    AddText(b, "Foreground", 11, kInk, 0.1f)->offset = {0, 0.06f};
    buttons.emplace_back(b);
  }

  SceneObject* holder = engine::CreateObject("Level21Controller");
  auto* c = holder->AddComponent<Level21Controller>();
  c->Buttons = std::move(buttons);
  c->Ufo = kLevel21UfoTemplate;
  c->UI = ui;
  c->DangerZone = zone;
  c->Backdrop = backdrop;
  c->Console = console;
}

}  // namespace

void RegisterLevel21(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel21UfoTemplate, [] { return BuildUfo(); });
  engine.RegisterScene("Level21", [] { BuildScene(); });
}

}  // namespace game
