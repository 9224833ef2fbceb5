// The scene of "Tilt the platform": three floating platforms going down like stairs from the
// top left, each one's far end over the next one's near end, the goal star at the far end of
// the last, the cat dropping in over the first, and a sea of clouds below.
#include "game/Levels/Level32/Level32Scene.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level32/Level32Controller.h"
#include "game/Levels/Level32/Level32Layout.h"
#include "game/Levels/Level32/Level32TiltHint.h"
#include "game/Levels/Level32/Platform32Controller.h"
#include "game/Levels/Level32/Runner32Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
namespace layout = level32;

// The runner's footing: it stands still up to a slope of about 24 degrees and slides beyond.
constexpr engine::PhysicsMaterial2D kFooting{0.45f, 0};

SceneObject* MakePlatform(const std::string& name, Vec3 at) {
  SceneObject* p = MakeObject({.name = name, .position = at, .sprite = "Levels/Level32/platform", .order = 10,
                               .layer = "Ground", .collider = Fit::Box});
  p->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial(kFooting);
  p->AddComponent<Platform32Controller>();
  return p;
}

// The zone over a platform where the runner, lowered from the platform above, is caught and
// put on this one. Until then the runner passes through the platform itself: it stands only on
// the platform it is on, never on the side of the next.
void MakeEntryTrigger(SceneObject* platform, const std::string& number) {
  platform->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  MakeObject({.name = number, .parent = platform, .position = layout::kEntryCentre, .collider = Fit::Box,
              .trigger = true, .colliderSize = layout::kEntrySize});
}

// How far the runner walks: it stops just past this.
void MakeEndMarker(SceneObject* platform) {
  MakeObject({.name = "End", .parent = platform, .position = {layout::kEndMarkerX, 0.5f, 0}});
}

void BuildScene() {
  MakeMiniGameScene<Level32Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  SceneObject* sky = MakeObject({.name = "Backdrop", .position = {0, 0, 10}, .sprite = "Levels/Level32/backdrop",
                                 .sortingLayer = "Background"});
  sky->AddComponent<CoverView>()->size = {18, 10};

  // The first platform is its own entry trigger: a thin zone on its surface that catches the
  // runner dropping in.
  SceneObject* p1 = MakePlatform("1", layout::kPlatforms[0]);
  auto* landing = p1->AddComponent<engine::BoxCollider2D>();
  landing->SetSize(layout::kLandingSize);
  landing->SetOffset(layout::kLandingOffset);
  landing->SetTrigger(true);
  MakeEndMarker(p1);

  SceneObject* p2 = MakePlatform("Platform2", layout::kPlatforms[1]);
  MakeEntryTrigger(p2, "2");
  MakeEndMarker(p2);

  SceneObject* p3 = MakePlatform("Platform3", layout::kPlatforms[2]);
  MakeEntryTrigger(p3, "3");
  // The goal is the last platform's rightmost child: the runner walks through it.
  SceneObject* goal = engine::Instantiate("goal", {});
  goal->transform().SetParent(&p3->transform(), false);
  goal->transform().SetLocalPosition(layout::kGoal);

  SceneObject* runner = MakeObject({.name = "Runner", .position = layout::kRunnerStart, .layer = "Player",
                                    .collider = Fit::Box, .colliderSize = layout::kFootSize,
                                    .colliderOffset = layout::kFootOffset, .body = Body::Dynamic});
  runner->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial(kFooting);
  MakeObject({.name = "Cat", .parent = runner, .scale = {layout::kCatScale, layout::kCatScale, 1},
              .sprite = "Characters/cat_run/00", .order = 100});
  auto* r = runner->AddComponent<Runner32Controller>();
  r->P1 = p1;
  r->P2 = p2;
  r->P3 = p3;
  r->Sprites = engine::Sprites::Frames("Characters/cat_run");
  r->Loop = true;
  r->FrameSeconds = 0.08f;
  r->StandSprite = engine::Sprites::Get("Characters/cat_side");
  r->HappySprite = engine::Sprites::Get("Characters/cat_side_happy");

  SceneObject* hint = MakeObject({.name = "TiltHint", .sprite = "Levels/Level32/tilt_hint", .order = 120});
  hint->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
  auto* h = hint->AddComponent<Level32TiltHint>();
  h->Runner = r;
  h->LastPlatform = p3;
}

}  // namespace

void RegisterLevel32(engine::Engine& engine) { engine.RegisterScene("Level32", BuildScene); }

}  // namespace game
