/*
 * Sends elephants up in pairs from a timer and turns taps into hits until the counters are full. A
 * tap knocks the picked elephant down and then advances the counters; when HudUpdate reports true,
 * _isHit stops both new pairs and the second half of a pair still waiting. The win runs as one
 * tween sequence, whose last step finishes the level.
 */
#include "game/Levels/Level48/Level48Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level48/Dog48Controller.h"
#include "game/Levels/Level48/Elephant48Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

namespace {
// The first counter's centre from the top-left corner (the menu button owns the top right), in
// units.
constexpr float kHudInset = 0.9f;
}  // namespace

VariantTable Level48Controller::Variants() { return Table(this, {{"Easy", &Level48Controller::Easy}}); }

void Level48Controller::Easy() {}

// The timer starts at 4.5 against a threshold of 5.5, so the first pair comes after about one
// second and later ones about 5.5 seconds apart.
void Level48Controller::CustomUpdate() {
  _currentTime += engine::Time::DeltaTime();
  if (_currentTime <= _timeBeforeNewElephant) return;
  _currentTime = 0;
  if (_isHit) return;
  const bool side = RandomHelper::GetRandomBool();
  InstantiateElephant(side);
  engine::Ref<Level48Controller> self = this;
  Tween::Sequence(this)
      .AppendInterval(engine::Random().Range(kMinPairDelay, kMaxPairDelay))
      .AppendCallback([self, other = !side] {
        // The first of the pair may have filled the last counter meanwhile.
        if (self && !self->_isHit) self->InstantiateElephant(other);
      });
}

// With no border it falls back to about -8.89, the left edge of a 16:9 view ten units high.
float Level48Controller::LeftX() const {
  SceneObject* border = GetLeftBorder();
  return border ? border->transform().Position().x : -16.0f / 9.0f * 5;
}

float Level48Controller::RightX() const {
  SceneObject* border = GetRightBorder();
  return border ? border->transform().Position().x : 16.0f / 9.0f * 5;
}

// Returns null if the template can't be made or lacks its controller; only a usable elephant is
// counted.
Elephant48Controller* Level48Controller::InstantiateElephant(bool isLeft) {
  const float x = isLeft ? engine::Random().Range(LeftX() + kEdgeGap, -kMiddleGap)
                         : engine::Random().Range(kMiddleGap, RightX() - kEdgeGap);
  SceneObject* o = engine::Instantiate(Elephant, {x, kSpawnY, 0});
  if (!o) {
    engine::LogError("Level48: no elephant template at '" + Elephant + "'");
    return nullptr;
  }
  auto* elephant = o->GetComponent<Elephant48Controller>();
  if (!elephant) {
    engine::LogError("Level48: the elephant template has no Elephant48Controller");
    engine::Destroy(o);
    return nullptr;
  }
  ++_elephantsMade;
  float lean = 0;
  // The lean tilts the side axis it flies along, so it both rises and crosses the middle: at 30
  // degrees a left-hand elephant heads along about (0.87, 0.5), and a right-hand one at -30
  // mirrors that.
  if (x < 0) {
    // The template faces the way a right-hand elephant flies; this one flies the other way.
    if (engine::SpriteRenderer* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->SetFlipX(!sprite->FlipX());
    lean = engine::Random().Range(kMinLean, kMaxLean);
  } else {
    lean = engine::Random().Range(-kMaxLean, -kMinLean);
  }
  Vec3 angles = o->transform().LocalEulerAngles();
  o->transform().SetLocalEulerAngles({angles.x, angles.y, lean});
  elephant->SetDirection(x >= 0);
  return elephant;
}

void Level48Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (IsFinish()) return;
  SceneObject* picked = GetObjectLayer(touchPosition);
  Elephant48Controller* elephant = picked ? picked->GetComponent<Elephant48Controller>() : nullptr;
  // Without the StopMoving test, tapping an elephant already falling would fill another counter.
  if (!elephant || elephant->StopMoving) return;
  elephant->Hit();
  if (HudUpdate()) _isHit = true;
}

void Level48Controller::FinishTrue() {
  engine::Ref<Level48Controller> self = this;
  Dog48Controller* dog = Dog.Get();
  if (!dog) engine::LogWarning("Level48: no dog in the scene; the win comes without him");
  engine::Ref<Dog48Controller> dogRef = dog;
  engine::Sequence win = Tween::Sequence(this).AppendInterval(kDogWaitSeconds);
  if (dog) {
    SceneObject* d = &dog->sceneObject();
    const Vec3 p = d->transform().Position();
    win.AppendCallback([] { SoundManager::PlayJump(); })
        .Append(Tween::Move(d, {p.x, kDogY, p.z}, kDogRiseSeconds).SetEase(engine::Ease::OutBack));
  } else {
    // Takes as long as the dog's rise, so the win lasts 2.5 seconds with or without him.
    win.AppendInterval(kDogRiseSeconds);
  }
  win.AppendCallback([dogRef] {
       if (dogRef) dogRef->SetStopAnimation(false);
     })
      .AppendInterval(kCheerSeconds)
      .AppendCallback([self] {
        if (self) self->Finish(true, 0);
      });
}

// Uses the fitted edges: a left edge at -8.89 puts the first counter at x = -7.99. Without a row
// or top border nothing moves.
void Level48Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* row = HudRow.Get();
  SceneObject* top = GetBorderTop();
  if (!row || !top) return;
  const Vec3 p = row->transform().Position();
  row->transform().SetPosition({LeftX() + kHudInset, top->transform().Position().y - kHudInset, p.z});
}

}  // namespace game
