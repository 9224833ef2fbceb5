// The scene of "Avoid enemy jets": a day sky that travels with the camera, clouds and hills
// along the route that show the flight, the finish line with the star beyond it, the spawn
// point ahead of the camera and the limit behind it, and the templates of the cat's plane and
// of the enemy planes.
#include "game/Levels/Level02/Level02Scene.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level02/Enemy02Controller.h"
#include "game/Levels/Level02/Level02Controller.h"
#include "game/Levels/Level02/Level02Layout.h"
#include "game/Levels/Level02/Level02Limits.h"
#include "game/Levels/Level02/Player02Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
namespace layout = level02;

// Above the enemies' orders 3 to 5, so the cat's plane is drawn over them.
constexpr int kPlaneOrder = 50;
// Time each propeller picture stays up: 0.05 s gives 20 pictures a second, for both kinds of
// plane.
constexpr float kPropellerSeconds = 0.05f;
// The arrow rocks between -16 and 16 degrees and starts to fade after 2.4 seconds.
constexpr float kHintRock = 16, kHintSeconds = 2.4f;
// The hills' pictures are placed by their middle, so a top at -2.9 and a height of 3.8 put it at y
// = -4.8.
constexpr float kHillsTop = -2.9f, kHillsHeight = 3.8f, kHillsWidth = 20;

// Builds the template at 0.7 scale. The collider's size is in unscaled units, so in the world it
// measures 1.9 * 0.7 = 1.33 by 0.8 * 0.7 = 0.56.
SceneObject* BuildPlayer() {
  const float s = layout::kPlaneScale;
  SceneObject* o = MakeObject({.name = "player", .scale = {s, s, 1}, .sprite = "Levels/Level02/plane/00",
                               .order = kPlaneOrder, .layer = "Player", .collider = Fit::Box,
                               .colliderSize = {layout::kPlaneColliderW, layout::kPlaneColliderH},
                               .colliderOffset = {0.05f, -0.05f}, .body = Body::Kinematic});
  auto* plane = o->AddComponent<Player02Controller>();
  plane->Sprites = engine::Sprites::Frames("Levels/Level02/plane");
  plane->Loop = true;
  plane->FrameSeconds = kPropellerSeconds;
  plane->moveSpeed = layout::kPlaneSpeed;
  // KeepOnScreen compares this with world positions, so the scale must be included: 0.75 * 0.7 =
  // 0.525. If kPlaneScale changes, this follows.
  plane->HalfHeight = 0.75f * s;
  // At the nose for the first seconds: a rocking arrow, up and down, that says "tilt".
  SceneObject* hint = MakeObject({.name = "TiltHint", .parent = o, .position = {2.3f, 0, 0}, .rotation = -kHintRock,
                                  .scale = {1 / s, 1 / s, 1},
                                  .sprite = "Levels/Level02/tilt_hint", .sortingLayer = "Foreground"});
  // The hint's own scale of 1 / s cancels the plane's, so the arrow shows at full size. It starts
  // at -16 degrees and reaches 16 in 0.45 s, then swings back: 0.9 s for a whole rock, repeated
  // without end.
  engine::Tween::LocalRotate(hint, {0, 0, kHintRock}, 0.45f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad);
  // The callback runs seconds later, when the arrow may already have gone with its parent, so it
  // holds a reference it can test.
  engine::Ref<SceneObject> self = hint;
  // The arrow waits 2.4 s, fades for 0.4 s and is destroyed at 2.8 s.
  engine::Tween::Sequence(hint)
      .AppendInterval(kHintSeconds)
      .Append(engine::Tween::Fade(hint->GetComponent<engine::SpriteRenderer>(), 0, 0.4f))
      .AppendCallback([self] {
        if (self) engine::Destroy(self.Get());
      });
  return o;
}

// Order 4 here is only a starting value: Level02Controller::TakePlane sets the order for the
// plane's place in the formation, and also gives the propeller below its random starting point.
SceneObject* BuildEnemy() {
  const float s = layout::kPlaneScale;
  SceneObject* o = MakeObject({.name = "EnemyPlane", .scale = {s, s, 1}, .sprite = "Levels/Level02/enemy/00",
                               .order = 4, .layer = "Bad", .collider = Fit::Box,
                               .colliderSize = {layout::kEnemyColliderW, layout::kEnemyColliderH},
                               .colliderOffset = {0.05f, -0.05f}, .body = Body::Kinematic});
  auto* propeller = o->AddComponent<engine::FlipbookAnimation>();
  propeller->frames = engine::Sprites::Frames("Levels/Level02/enemy");
  propeller->frameSeconds = kPropellerSeconds;
  propeller->loop = true;
  o->AddComponent<Enemy02Controller>()->moveSpeed = layout::kEnemySpeed;
  return o;
}

// Clouds and hills are not children of the camera, so they slide past as it follows the plane.
// They must therefore cover the whole flight, from behind the start to well beyond the finish at x
// = 34.
void BuildRoute() {
  // Clouds at three depths of the sky, spread along the whole flight.
  struct Cloud {
    const char* sprite;
    float x, y, scale;
  };
  const Cloud clouds[] = {{"Menu/cloud_1", -12, 3.6f, 0.6f},  {"Menu/cloud_3", -3, 1.2f, 0.45f},
                          {"Menu/cloud_2", 5, 3.9f, 0.5f},    {"Menu/cloud_1", 13, -0.6f, 0.4f},
                          {"Menu/cloud_3", 20, 3.2f, 0.55f},  {"Menu/cloud_2", 28, 1.4f, 0.45f},
                          {"Menu/cloud_1", 36, 3.8f, 0.6f},   {"Menu/cloud_3", 44, -0.2f, 0.45f},
                          {"Menu/cloud_2", 52, 3.0f, 0.5f},   {"Menu/cloud_1", 60, 1.5f, 0.55f}};
  // Order -95 puts the clouds between the sky at -100 and the hills at -90.
  for (const Cloud& c : clouds)
    MakeObject({.name = "Cloud", .position = {c.x, c.y, 15}, .scale = {c.scale, c.scale, 1}, .sprite = c.sprite,
                .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.85f}});
  // Six pictures side by side, with middles from x = -20 to x = 80 in steps of 20, cover x from
  // -30 to 90.
  for (int i = -1; i <= 4; ++i)
    MakeObject({.name = "Hills", .position = {kHillsWidth * static_cast<float>(i), kHillsTop - kHillsHeight / 2, 14},
                .sprite = "Backgrounds/hills", .sortingLayer = "Background", .order = -90});
  // The near hills' green carries on under them on screens taller than 16:9.
  constexpr float kDeep = 16;  // 100 times the white square
  // The square is stretched to 16 units high and 160 wide. Its top lies at -2.9 - 3.8 + 0.05 =
  // -6.65, while the hills end at -6.7; the overlap of 0.05 hides the seam.
  MakeObject({.name = "HillsDeep", .position = {30, kHillsTop - kHillsHeight - kDeep / 2 + 0.05f, 14},
              .scale = {1000, 100, 1}, .sprite = "Effects/white_square", .sortingLayer = "Background", .order = -90,
              .color = engine::Color::Hex(0x7BCB4C)});
}

// Puts the level together. What must keep its place on the screen (borders, sky, spawn point,
// enemy limit) becomes a child of the camera; the finish, the star and the route stay fixed in the
// world.
void BuildScene() {
  auto scene = MakeMiniGameScene<Level02Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level02Controller* c = scene.controller;
  SceneObject* camera = scene.frame.cameraObject;
  // The screen's edges, and the menu button on them, travel with the view.
  scene.frame.hardBorder->transform().SetParent(&camera->transform());

  auto* follow = camera->AddComponent<CameraXController>();
  follow->LerpValue = layout::kCameraLerp;
  follow->Margin = layout::kCameraMargin;
  follow->LeaveYPosition = true;

  SceneObject* sky = MakeObject({.name = "Sky", .parent = camera, .position = {0, 0, 30}, .sprite = "Backgrounds/sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  BuildRoute();

  // A strip 40 units high, far taller than the range of heights the plane is held to, so it cannot
  // be flown over or under. It is a trigger, so the plane passes through it rather than being
  // stopped.
  SceneObject* finish = MakeObject({.name = "Finish", .position = {layout::kFinishX, 0, 0}, .layer = "NPC",
                                    .collider = Fit::Box, .trigger = true, .colliderSize = {0.4f, 40}});
  finish->AddComponent<LimitGoalController>();
  SceneObject* star = engine::Instantiate("goal", {layout::kStarX, 0, 0});
  star->transform().SetLocalScale({layout::kStarScale, layout::kStarScale, 1});
  // The star pulses between 1.4 and 1.4 * 1.12 = 1.568, taking 0.45 s each way.
  engine::Tween::Scale(star, layout::kStarScale * 1.12f, 0.45f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad);

  // Level02Controller compares only x with this point. With the camera at x = 30 it stands at 42,
  // and a new formation is due once the latest one is left of that.
  c->PointCreateEnemyPoint = MakeObject({.name = "PointCreateEnemyPoint", .parent = camera,
                                         .position = {layout::kSpawnAhead, 0, 10}});
  // As high as the finish strip, so that enemy planes meet it at whatever height they fly.
  SceneObject* limit = MakeObject({.name = "LimitEnemy", .parent = camera, .position = {-layout::kReleaseBehind, 0, 10},
                                   .layer = "Limitation", .collider = Fit::Box, .colliderSize = {1, 40}});
  limit->AddComponent<LimitEnemyController>();

  // The controller gets template paths, not objects. Player has to be set before TriplePlatforms
  // instantiates it, and AdditionalClip before Player02Controller::CustomStart plays it.
  c->Obstacle = kLevel02EnemyTemplate;
  c->Player = kLevel02PlayerTemplate;
  c->AdditionalClip = engine::AudioClips::Get("PlaneEngine");
}

}  // namespace

// Only stores the builders under their names. The templates use the same path constants that
// BuildScene hands to the controller, so a path is changed in one place.
void RegisterLevel02(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel02PlayerTemplate, [] { return BuildPlayer(); });
  engine.RegisterTemplate(kLevel02EnemyTemplate, [] { return BuildEnemy(); });
  engine.RegisterScene("Level02", [] { BuildScene(); });
}

}  // namespace game
