// The scene of "Control the bamboo sticks": a bird over a bamboo grove at the foot of the
// mountains, flying right; the view goes with it, and the controller sets out the pairs of
// bamboo sticks ahead of the view.
#include "game/Levels/Level05/Level05Scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level05/Bird05.h"
#include "game/Levels/Level05/Level05Controller.h"
#include "game/Levels/Level05/Level05Layout.h"
#include "game/Levels/Level05/Level05TiltHint.h"
#include "game/Levels/Level05/Pipe05Controller.h"
#include "game/Controllers/TiltSensors.h"

namespace game {
namespace {

using engine::SceneObject;
namespace layout = level05;

constexpr const char* kPipeEasy = "Levels/Level05/PipeEasy";
constexpr const char* kPipeHard = "Levels/Level05/PipeHard";
constexpr const char* kPipeEasyNoGyro = "Levels/Level05/PipeEasyNoGyro";
constexpr const char* kPipeHardNoGyro = "Levels/Level05/PipeHardNoGyro";
constexpr const char* kStar = "Levels/Level05/Star";

// The bamboo is drawn white and tinted, so that a red pair is as red as a green one is green.
const engine::Color kBamboo = engine::Color::Hex(0x7BCB4C);
constexpr int kStickOrder = 20, kBirdOrder = 60, kHintOrder = 120;

SceneObject* MakeStick(SceneObject* pair, const char* name, float y, bool up) {
  SceneObject* stick = MakeObject({.name = name, .parent = pair, .position = {0, y, 0}, .layer = "Bad",
                                   .collider = Fit::Box, .colliderSize = {layout::kStickWidth, layout::kStickLength}});
  // The picture is a child: the first pair's appear effect scales it, never the stick's box.
  // Its cut end is at the top of the file; the upper stick hangs it downwards.
  MakeObject({.name = "Picture", .parent = stick, .rotation = up ? 180.0f : 0.0f, .sprite = "Levels/Level05/stick",
              .order = kStickOrder, .color = kBamboo});
  return stick;
}

SceneObject* BuildPair(float gap) {
  SceneObject* pair = MakeObject({.name = "Pipe"});
  const float offset = gap / 2 + layout::kStickLength / 2;
  auto* pipe = pair->AddComponent<Pipe05Controller>();
  pipe->PipeUp = MakeStick(pair, "PipeUp", offset, true);
  pipe->PipeBottom = MakeStick(pair, "PipeBottom", -offset, false);
  return pair;
}

// The goal star, whose trigger reaches up and down the gap: flying through the star's gap
// takes it, wherever in its bounce the bird is.
SceneObject* BuildStar() {
  return MakeObject({.name = "goal", .sprite = "Objects/goal", .order = kStickOrder + 5, .layer = "Goal",
                     .collider = Fit::Box, .trigger = true, .colliderSize = layout::kStarTrigger});
}

// Above the bird, riding with the view.
void BuildHint(Level05Controller* c, SceneObject* camera) {
  const bool desktop = tilt::SimulatedDevice();
  const char* frames = desktop ? "Icons/keys" : "Icons/tilt";
  SceneObject* hint = MakeObject({.name = "TiltHint", .parent = camera,
                                  .position = {layout::kBirdStart.x + 0.4f, layout::kHintY, 10}});
  const float scale = desktop ? 0.6f : 0.8f;
  SceneObject* icon = MakeObject({.name = "TiltIcon", .parent = hint, .scale = {scale, scale, 1},
                                  .sprite = std::string(frames) + "/00", .order = kHintOrder});
  SceneObject* arrow = MakeObject({.name = "TiltArrow", .parent = hint, .position = {desktop ? 2.05f : 1.05f, 0, 0},
                                   .scale = {0.85f, 0.85f, 1}, .sprite = "Levels/Level05/arrow",
                                   .order = kHintOrder});
  auto* h = hint->AddComponent<Level05TiltHint>();
  h->Level = c;
  h->Icon = icon;
  h->Arrow = arrow;
  h->IconLeft = engine::Sprites::Get(std::string(frames) + "/00");
  h->IconRight = engine::Sprites::Get(std::string(frames) + "/02");
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level05Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  Level05Controller* c = scene.controller;
  SceneObject* camera = scene.frame.cameraObject;
  // The borders (the menu button sits on them) and the point the pairs are set out from go
  // with the view.
  scene.frame.hardBorder->transform().SetParent(&camera->transform(), true);
  MakeObject({.name = "GenerationPoint", .parent = scene.frame.right, .position = {layout::kGenerationAhead, 0, 0}});

  SceneObject* sky = MakeObject({.name = "Backdrop", .parent = camera, .position = {0, 0, 20},
                                 .sprite = "Levels/Level05/backdrop", .sortingLayer = "Background"});
  sky->AddComponent<CoverView>()->size = {18, 10};

  c->transform().SetPosition({layout::kCursorStartX, 0, 0});
  c->PipeEasy = kPipeEasy;
  c->PipeHard = kPipeHard;
  c->PipeEasyNoGyro = kPipeEasyNoGyro;
  c->PipeHardNoGyro = kPipeHardNoGyro;
  c->Star = kStar;

  // Turned around when it wakes: the picture is flipped so that it still faces right.
  SceneObject* bird = MakeObject({.name = "Bird", .position = layout::kBirdStart, .sprite = "Levels/Level05/bird_fly/00",
                                  .order = kBirdOrder, .layer = "Player", .collider = Fit::Circle,
                                  .colliderSize = {2 * layout::kBirdRadius, 2 * layout::kBirdRadius},
                                  .body = Body::Dynamic, .gravityScale = layout::kBirdGravityScale});
  bird->GetComponent<engine::Rigidbody2D>()->SetMass(layout::kBirdMass);
  auto* wings = bird->AddComponent<engine::FlipbookAnimation>();
  wings->frames = engine::Sprites::Frames("Levels/Level05/bird_fly");
  wings->frameSeconds = 0.09f;
  wings->loop = true;
  BuildHint(c, camera);

  auto* b = bird->AddComponent<Bird05>();
  b->moveSpeed = layout::kBirdSpeed;
  b->HitSprite = engine::Sprites::Get("Levels/Level05/bird_hit");
  b->FlapClip = engine::AudioClips::Get("Flap");
}

}  // namespace

void RegisterLevel05(engine::Engine& engine) {
  engine.RegisterTemplate(kPipeEasy, [] { return BuildPair(layout::kGapEasy); });
  engine.RegisterTemplate(kPipeHard, [] { return BuildPair(layout::kGapHard); });
  engine.RegisterTemplate(kPipeEasyNoGyro, [] { return BuildPair(layout::kGapEasy + layout::kNoGyroExtraGap); });
  engine.RegisterTemplate(kPipeHardNoGyro, [] { return BuildPair(layout::kGapHard + layout::kNoGyroExtraGap); });
  engine.RegisterTemplate(kStar, BuildStar);
  engine.RegisterScene("Level05", BuildScene);
}

}  // namespace game
