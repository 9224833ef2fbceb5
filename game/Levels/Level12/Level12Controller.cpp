/*
 * Builds the set of shrinking rings for a round and runs each one until it closes. The chosen
 * variant calls GenerateCircles, which makes the rings one by one through GenerateCircle; that
 * sizes and turns a copy of the template, then starts a Close routine of its own for it. Close
 * shrinks, recolours and hides its ring frame by frame, and ends the game as lost if a star is
 * still on it at the end. CustomAwake has to fill the bag of angles before the first variant runs,
 * or every ring gets the same angle.
 */
#include "game/Levels/Level12/Level12Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level12/Circle12Controller.h"

namespace game {

using engine::Color;
using engine::Tween;

const Color Level12Controller::kYellow = Color::Hex(0xFFC83D);
const Color Level12Controller::kRed = Color::Hex(0xFF5C64);
const Color Level12Controller::kBlack = Color::Hex(0x3A2E45);

VariantTable Level12Controller::Variants() {
  return Table(this, {{"Random", &Level12Controller::Random},
                      {"Medium", &Level12Controller::Medium},
                      {"Hard", &Level12Controller::Hard}});
}

void Level12Controller::CustomAwake() {
  // The type needs its namespace here because the member of the same name hides it.
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  // 240 is the first ring's own angle.
  for (float a : {0.f, 30.f, 60.f, 90.f, 120.f, 150.f, 180.f, 210.f, 270.f, 300.f, 330.f}) ShuffleBag->Add(a);
}

// Both scale and time grow with the index, so inner rings close first: ring 1 starts at 3.3 and
// takes 4 s, ring 6 at 12.3 and takes 12 s.
void Level12Controller::GenerateCircles(int count, int indexStar, bool allowRotation) {
  for (int i = 0; i < count; ++i) {
    const float s = kBaseScale + kScaleStep * static_cast<float>(i);
    SceneObject* sprite = GenerateCircle({s, s, 1}, kBaseSeconds + kSecondsStep * static_cast<float>(i), allowRotation);
    if (!sprite || i + 1 == indexStar) continue;
    for (engine::Transform* star : sprite->transform().Children()) engine::Destroy(&star->sceneObject());
  }
}

SceneObject* Level12Controller::GenerateCircle(Vec3 scale, float seconds, bool enableRotation) {
  SceneObject* ring = engine::Instantiate(Circle, {});
  engine::Transform* first = ring && ring->transform().ChildCount() > 0 ? ring->transform().GetChild(0) : nullptr;
  if (!first) {
    LoggerHelper::Log("Level12Controller: the ring template '" + Circle + "' has no ring sprite");
    if (ring) engine::Destroy(ring);
    return nullptr;
  }
  SceneObject* sprite = &first->sceneObject();
  // Must come before Close is started, which takes the scale it finds as the full size.
  sprite->transform().SetLocalScale(scale);
  const float angle = _count == 0 || !ShuffleBag ? kFirstAngle : ShuffleBag->Next();
  ++_count;
  sprite->transform().SetLocalEulerAngles({0, 0, angle});
  // The star's face stays upright whatever way its ring is turned.
  for (engine::Transform* star : sprite->transform().Children()) star->SetLocalEulerAngles({0, 0, -angle});
  _rings.emplace_back(sprite);
  _angles.push_back(angle);
  engine::StartRoutine(this, Close(sprite, seconds));
  // The spin goes on the parent, so the sprite's local angle stays the one kept in _angles.
  if (enableRotation) ring->AddComponent<Circle12Controller>()->SetRotate(RandomHelper::GetRandomBool());
  return sprite;
}

// Tested from the shortest time up, since 0.5 s is below all three limits. A 4 s ring starts
// yellow, a 5.6 s one keeps its own colour.
std::optional<Color> Level12Controller::InitialColour(float seconds) {
  if (seconds < kBlackAt) return kBlack;
  if (seconds < kRedAt) return kRed;
  if (seconds < kYellowAt) return kYellow;
  return std::nullopt;
}

// Answers only on the frame that crosses a limit, so each tween starts once: 2.61 to 2.59 gives
// red, 2.59 to 2.57 nothing.
std::optional<Color> Level12Controller::ColourStep(float before, float left) {
  if (before > kYellowAt && left < kYellowAt) return kYellow;
  if (before > kRedAt && left < kRedAt) return kRed;
  if (before > kBlackAt && left < kBlackAt) return kBlack;
  return std::nullopt;
}

bool Level12Controller::OnScreen(const engine::SpriteRenderer& ring) const {
  SceneObject* right = GetBorderRight();
  SceneObject* top = GetBorderTop();
  const Vec3 centre = ring.transform().Position();
  const float reachX = right ? std::abs(right->transform().Position().x - centre.x) + std::abs(centre.x) : 9;
  const float reachY = top ? std::abs(top->transform().Position().y - centre.y) + std::abs(centre.y) : 5;
  const float halfWidth = ring.LocalSize().x / 2 * std::abs(ring.transform().LossyScale().x);
  // With the fallback reach of 9 by 5 the far corner is about 10.3 units away: an inner radius of
  // 11 is hidden, one of 10 drawn.
  return halfWidth * RingInnerShare <= std::hypot(reachX, reachY);
}

engine::Routine Level12Controller::Close(engine::Ref<SceneObject> sprite, float seconds) {
  engine::Ref<engine::SpriteRenderer> renderer = sprite->GetComponent<engine::SpriteRenderer>();
  const Vec3 scale = sprite->transform().LocalScale();
  if (renderer)
    if (std::optional<Color> c = InitialColour(seconds)) renderer->SetColor(*c);
  float elapsed = 0;
  while (elapsed < seconds) {
    // The ring may have been destroyed while the routine waited for this frame.
    if (!sprite) co_return;
    const float k = elapsed / seconds;
    sprite->transform().SetLocalScale({scale.x * (1 - k), scale.y * (1 - k), scale.z});
    if (renderer) renderer->SetEnabled(OnScreen(*renderer));
    const float before = seconds - elapsed;
    elapsed += engine::Time::DeltaTime();
    if (renderer)
      if (std::optional<Color> c = ColourStep(before, seconds - elapsed))
        Tween::Color(renderer.Get(), *c, kColourSeconds).SetTarget(renderer.Get());
    co_await engine::WaitForNextFrame();
  }
  if (!sprite) co_return;
  bool starLeft = false;
  // A star already marked for destruction can still be listed as a child, so one just caught
  // doesn't count as left.
  for (engine::Transform* child : sprite->transform().Children())
    starLeft |= !child->sceneObject().DestroyRequested();
  if (starLeft) {
    LoggerHelper::Log("the star's ring closed with the star on it");
    Finish(false, 0);
  }
  engine::Destroy(sprite.Get());
}

}  // namespace game
