#include "game/Levels/Level52/Level52Controller.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level52/Bubble52Controller.h"

namespace game {

VariantTable Level52Controller::Variants() {
  return Table(this, {{"Easy", &Level52Controller::Easy},
                      {"Medium", &Level52Controller::Medium},
                      {"Hard", &Level52Controller::Hard},
                      {"Special", &Level52Controller::Special}});
}

void Level52Controller::SetUpVariant(int layerStar, float timeBeforeNewBubble) {
  _layerStar = layerStar;
  _timeBeforeNewBubble = timeBeforeNewBubble;
}

// The goal hides in the 16th, 18th and 20th bubble on and in every later one.
void Level52Controller::Easy() { SetUpVariant(14, 0.24f); }
void Level52Controller::Medium() { SetUpVariant(16, 0.21f); }
void Level52Controller::Hard() { SetUpVariant(18, 0.18f); }
// Endless: no goal ever; it ends at the first loss, scored by the bubbles burst.
void Level52Controller::Special() { SetUpVariant(INT_MAX, 0.2f); }

void Level52Controller::CustomStart() {
  // The borders stand on the screen edges already; the first bubble needs them.
  InitializationFromScreenFit();
  InitializationPooling(kPreparedBubbles);
}

void Level52Controller::CustomUpdate() {
  const float dt = engine::Time::DeltaTime();
  // Frozen time (pause, the end wipe) is no time waited: on a crowded screen the retries below
  // would otherwise keep drawing places, and squeeze bubbles in, while nothing moves.
  if (dt <= 0) return;
  _currentTime += dt;
  if (_currentTime < _timeBeforeNewBubble) return;
  if (CreateNewBubble()) {
    ++_bubbleCreated;
    _currentTime = 0;
  }
  // Every tenth bubble the pace rises and the bubbles may come closer; a crowded screen that
  // holds the count on a tenth keeps tightening on every frame, down to the bounds.
  if (_bubbleCreated % 10 == 0) {
    _timeBeforeNewBubble = std::clamp(_timeBeforeNewBubble - (_bubbleCreated > 99 ? 0.004f : 0.01f),
                                      _minTimeBeforeNewBubble, kMaxTimeBeforeNewBubble);
    _minDistanceAdditional = std::clamp(_minDistanceAdditional - (_bubbleCreated > 49 ? 0.02f : 0.05f),
                                        _minAdditionalDistance, kMaxDistanceAdditional);
  }
}

bool Level52Controller::CreateNewBubble() {
  if (IsFinish()) return false;
  std::optional<Vec3> at = GetPositionForNewBubble();
  if (!at) return false;
  BasePlayerController* actor = GetObstacle(at);
  if (!actor) return false;  // the pool has logged why
  auto* bubble = dynamic_cast<Bubble52Controller*>(actor);
  if (!bubble) {
    engine::LogError("Level52: the pooled template '" + Obstacle + "' has no Bubble52Controller");
    actor->sceneObject().SetActive(false);
    return true;
  }
  bubble->Initialization(_layerStar < _layerCount);
  ++_layerCount;
  if (engine::SpriteRenderer* sprite = bubble->Renderer.Get()) sprite->SetSortingOrder(_layerCount);
  return true;
}

Level52Controller::Area Level52Controller::SpawnArea() const {
  SceneObject* left = GetBorderLeft();
  SceneObject* right = GetBorderRight();
  SceneObject* top = GetBorderTop();
  SceneObject* bottom = GetBorderBottom();
  Area a{};
  if (left && right && top && bottom) {
    a = {left->transform().Position().x, right->transform().Position().x, bottom->transform().Position().y,
         top->transform().Position().y};
  } else if (engine::Camera* cam = engine::Camera::Main()) {
    const Vec3 c = cam->transform().Position();
    a = {c.x - cam->HalfWidth(), c.x + cam->HalfWidth(), c.y - cam->OrthographicSize(), c.y + cam->OrthographicSize()};
  } else {
    a = {-16.0f / 9.0f * 5, 16.0f / 9.0f * 5, -5, 5};
  }
  return {a.left + kEdgeMargin, a.right - kEdgeMargin, a.bottom + kEdgeMargin, a.top - kEdgeMargin};
}

std::vector<Bubble52Controller*> Level52Controller::ActiveBubbles() {
  std::vector<Bubble52Controller*> out;
  for (const auto& ref : GetObstacles()) {
    auto* bubble = dynamic_cast<Bubble52Controller*>(ref.Get());
    if (bubble && bubble->sceneObject().ActiveInHierarchy()) out.push_back(bubble);
  }
  return out;
}

std::optional<Vec3> Level52Controller::GetPositionForNewBubble() {
  const Area area = SpawnArea();
  struct Keep {
    engine::Vec2 at;
    float reach;
  };
  std::vector<Keep> keep;
  for (Bubble52Controller* b : ActiveBubbles()) {
    const engine::SpriteRenderer* sprite = b->Renderer.Get();
    const float half = sprite ? sprite->WorldBounds().Size().x / 2 : 0;
    keep.push_back({b->transform().Position().xy(), _minDistanceAdditional + half});
  }
  for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
    const float x = engine::Random().Range(area.left, area.right);
    const float y = engine::Random().Range(area.bottom, area.top);
    const bool free = std::all_of(keep.begin(), keep.end(), [&](const Keep& k) {
      return engine::Vec2::Distance(k.at, {x, y}) >= k.reach;
    });
    if (free) return Vec3{x, y, 0};
  }
  return std::nullopt;
}

void Level52Controller::DestroyAllBubbleSequences() {
  for (Bubble52Controller* b : ActiveBubbles()) b->StopGrowing();
}

void Level52Controller::BurstBubble(Bubble52Controller* bubble) {
  if (IsFinish() || !bubble || !bubble->sceneObject().ActiveInHierarchy()) return;
  bubble->Destroy();
  bubble->sceneObject().SetActive(false);
}

void Level52Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (IsFinish()) return;
  SceneObject* picked = GetObjectLayer(touchPosition);
  if (auto* bubble = picked ? picked->GetComponent<Bubble52Controller>() : nullptr) {
    BurstBubble(bubble);
    return;
  }
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vec2 at = cam->ScreenToWorldPoint(touchPosition).xy();
  // The bubble whose edge is nearest the finger, if the finger is close enough to it.
  Bubble52Controller* nearest = nullptr;
  float best = kFingerReach;
  for (Bubble52Controller* b : ActiveBubbles()) {
    const engine::SpriteRenderer* sprite = b->Renderer.Get();
    const float radius = sprite ? sprite->WorldBounds().Size().x / 2 : 0;
    const float gap = engine::Vec2::Distance(b->transform().Position().xy(), at) - radius;
    if (gap <= best) {
      best = gap;
      nearest = b;
    }
  }
  if (nearest) BurstBubble(nearest);
}

}  // namespace game
