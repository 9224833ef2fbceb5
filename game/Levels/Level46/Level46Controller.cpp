/*
 * Drops a fish or a poison at random intervals on either side of the penguin, counts swallowed
 * fish in the icon row and declares the win. A variant sets the odds and the interval range
 * through Setup; CustomUpdate then runs the timer that feeds CreateItem, while each fish reports
 * back through SwallowedFish. Once the level is finished, the timer makes no more items.
 */
#include "game/Levels/Level46/Level46Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level46/Level46Layout.h"
#include "game/Levels/Level46/Move46Controller.h"
#include "game/Levels/Level46/Player46Controller.h"

namespace game {

namespace {
// The first icon's centre from the top-left corner (the menu button owns the top right).
constexpr float kHudInset = 0.85f;
}  // namespace

VariantTable Level46Controller::Variants() {
  return Table(this, {{"Easy", &Level46Controller::Easy},
                      {"Medium", &Level46Controller::Medium},
                      {"Hard", &Level46Controller::Hard}});
}

// The first wait keeps the starting value of _timeBeforeNewItem; the range given here applies from
// the second item on.
void Level46Controller::Setup(float poisonChance, float minTime, float maxTime) {
  _probabiliyNewFish = poisonChance;
  _minTimeNewItem = minTime;
  _maxTimeNewItem = maxTime;
}

void Level46Controller::CustomStart() {
  _player = engine::FindObjectOfType<Player46Controller>();
  if (!_player) engine::LogError("Level46: no Player46Controller in the scene");
  if (FishHud.empty()) engine::LogWarning("Level46: no fish icons; the first fish swallowed wins");
}

void Level46Controller::CustomUpdate() {
  // Nothing more falls once the game is decided: the last picture shows why.
  if (IsFinish()) return;
  _currentTime += engine::Time::DeltaTime();
  if (_currentTime <= _timeBeforeNewItem) return;
  // The overshoot is carried into the next wait: due at 1.2 and reached at 1.23, it leaves 0.03.
  // At most one item is made per frame.
  _currentTime -= _timeBeforeNewItem;
  _timeBeforeNewItem = engine::Random().Range(_minTimeNewItem, _maxTimeNewItem);
  // At 0.66, a draw of 0.7 gives a fish and 0.5 a poison.
  const bool fish = engine::Random().Range(0.0f, 1.0f) >= _probabiliyNewFish;
  CreateItem(fish, RandomHelper::GetRandomBool());
}

float Level46Controller::LeftX() const {
  SceneObject* border = GetLeftBorder();
  return border ? border->transform().Position().x : -16.0f / 9.0f * 5;
}

float Level46Controller::RightX() const {
  SceneObject* border = GetRightBorder();
  return border ? border->transform().Position().x : 16.0f / 9.0f * 5;
}

// With the left border at -8.89, a left item's x is drawn from -7.29 to -1.5. Returns null when
// the template gives no usable item, and then nothing is added to _made.
Move46Controller* Level46Controller::CreateItem(bool fish, bool left) {
  using level46::kEdgeGap;
  using level46::kMiddleStrip;
  // On a screen too narrow for the gap at the edge, the item starts at the strip's edge.
  const float x = left ? engine::Random().Range(std::min(LeftX() + kEdgeGap, -kMiddleStrip), -kMiddleStrip)
                       : engine::Random().Range(kMiddleStrip, std::max(RightX() - kEdgeGap, kMiddleStrip));
  SceneObject* top = GetBorderTop();
  const float y = (top ? top->transform().Position().y : 5) - level46::kTopGap;
  const std::string& path = fish ? FishTemplate : PoisonTemplate;
  SceneObject* o = engine::Instantiate(path, {x, y, 0});
  auto* item = o ? o->GetComponent<Move46Controller>() : nullptr;
  if (!item) {
    engine::LogError("Level46: the template '" + path + "' has no Move46Controller");
    if (o) engine::Destroy(o);
    return nullptr;
  }
  // The template's z and rotation, then a random turn about z.
  const Vec3 angles = o->transform().LocalEulerAngles();
  const int degrees = engine::Random().RangeInt(0, 360);
  o->transform().SetLocalEulerAngles({angles.x, angles.y, angles.z + static_cast<float>(degrees)});
  _made.push_back({fish, x, y, degrees});
  return item;
}

// With four icons, the fourth call brings the count to 4 and wins. The bound check keeps later
// calls from indexing past the row, and the finish check from finishing again.
void Level46Controller::SwallowedFish() {
  const int icons = static_cast<int>(FishHud.size());
  if (_fishSwallowed < icons) {
    engine::SpriteRenderer* icon = FishHud[static_cast<size_t>(_fishSwallowed)].Get();
    ++_fishSwallowed;
    // An icon the scene lost still counts: the fish is swallowed.
    if (icon) {
      SceneObject& object = icon->sceneObject();
      const Vec3 scale = object.transform().LocalScale();
      // Both tweens start together; the x scale passes through zero to its negative, so the icon
      // seems to turn over and ends mirrored.
      engine::Tween::Sequence(this)
          .Append(engine::Tween::Color(icon, engine::Color::White(), kFillColorSeconds))
          .Join(engine::Tween::Scale(&object, {-scale.x, scale.y, scale.z}, kFlipSeconds));
    }
  }
  if (_fishSwallowed >= icons && !IsFinish()) {
    if (_player) _player->Cheer();
    Finish(true, 0);
  }
}

// Edges at -8.89 and 5 put the row at (-8.04, 4.15); it keeps its own z.
void Level46Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* row = HudRow.Get();
  SceneObject* top = GetBorderTop();
  if (!row || !top) return;
  const Vec3 p = row->transform().Position();
  row->transform().SetPosition({LeftX() + kHudInset, top->transform().Position().y - kHudInset, p.z});
}

}  // namespace game
