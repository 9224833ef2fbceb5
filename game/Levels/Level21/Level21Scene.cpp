// The scene of "Mental Calculation": a night sky over a small town, the answer console along
// the bottom, the danger zone against the right edge, and the UFO template.
#include "game/Levels/Level21/Level21Scene.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level21/Level21Controller.h"
#include "game/Levels/Level21/Monster21Controller.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr Color32 kInk{0x3A, 0x2E, 0x45, 255};
constexpr Color32 kLabel{0xEA, 0xF7, 0xFE, 255};
constexpr int kButtons = 8;
constexpr float kButtonPitch = 2.06f;
constexpr float kRowY = -4.2f;

SceneObject* BuildUfo() {
  // The saucer: its tip meets the danger zone first.
  SceneObject* ufo = MakeObject({.name = "Ufo", .sprite = "Levels/Level21/ufo", .order = 10, .collider = Fit::Box,
                                 .trigger = true, .colliderSize = {2.8f, 1.0f}, .colliderOffset = {0, -0.29f}});
  // Problems show above every saucer, so the one being asked is never hidden.
  MakeObject({.name = "header", .parent = ufo, .position = {0, -0.31f, 0}, .order = 20,
              .text = TextDef{.text = "?", .color = kInk, .characterSize = 0.066f}});
  MakeObject({.name = "bottom", .parent = ufo, .position = {0, -0.98f, 0}, .order = 20,
              .text = TextDef{.color = kLabel, .characterSize = 0.07f, .anchor = engine::TextAnchor::Top}});
  ufo->AddComponent<Monster21Controller>();
  return ufo;
}

void BuildScene() {
  // From the left edge of a UFO at the end of its swoop (x = -9, 1.4 wide each side) to the
  // barrier on the right: every problem is on screen as soon as it is asked.
  auto scene = MakeMiniGameScene<Level21Controller>({.position = {Level21Controller::kViewCentreX, 0, -10},
                                                     .background = engine::Color::Hex(0x141638),
                                                     .design = {Level21Controller::kViewWidth, 10}});
  Level21Controller* c = scene.controller;

  c->Backdrop = MakeObject({.name = "Background", .sprite = "Levels/Level21/background", .sortingLayer = "Background"});
  // Its top edge just above the buttons; the rest runs off the bottom of even a 4:3 screen.
  c->Console = MakeObject({.name = "Console", .position = {0, -5.92f, 0}, .sprite = "Levels/Level21/console",
                           .sortingLayer = "Background", .order = 10});

  // Bottom on the console, top above the highest flight path. A body of its own lets the
  // bodyless UFO triggers report reaching it (UFOs never touch each other).
  SceneObject* zone = MakeObject({.name = "DangerZone", .sprite = "Levels/Level21/danger_zone",
                                  .sortingLayer = "Foreground", .layer = "Bad", .body = Body::Static});
  engine::Vec2 zoneSize = zone->GetComponent<engine::SpriteRenderer>()->LocalSize();
  zone->transform().SetPosition({8.89f - zoneSize.x / 2, -3.45f + zoneSize.y / 2, 0});
  auto* area = zone->AddComponent<engine::BoxCollider2D>();
  area->SetSize({zoneSize.x - 0.16f, zoneSize.y});
  area->SetOffset({0.08f, 0});
  area->SetTrigger(true);
  c->DangerZone = zone;

  SceneObject* ui = MakeObject({.name = "UI", .position = {0, kRowY, 0}});
  c->UI = ui;
  for (int i = 0; i < kButtons; ++i) {
    // In front of the UFOs, so a tap on a button is never taken by a saucer flying behind it.
    c->Buttons.emplace_back(MakeObject(
        {.name = "Answer" + std::to_string(i), .parent = ui,
         .position = {(i - (kButtons - 1) / 2.0f) * kButtonPitch, 0, -1}, .sprite = "Levels/Level21/answer_button",
         .sortingLayer = "Foreground", .order = 10, .collider = Fit::Box,
         .text = TextDef{.color = kInk, .characterSize = 0.1f, .offset = {0, 0.06f}}}));
  }
  c->Ufo = kLevel21UfoTemplate;
}

}  // namespace

void RegisterLevel21(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel21UfoTemplate, [] { return BuildUfo(); });
  engine.RegisterScene("Level21", [] { BuildScene(); });
}

}  // namespace game
