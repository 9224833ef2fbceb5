/*
 * Plans a whole volley ahead: DoSequence gives each ball an arrival time, and CreateSubSequence
 * counts back from it by the flight time to find the moment of release. Balls on slow and fast
 * arcs can so land in a steady rhythm although they leave the hand out of step. Setup must run
 * before CustomStart, which starts the first volley with the values stored there. After that
 * either Win is scheduled or, when looping, a ball near the end of the volley starts the next one.
 */
#include "game/Levels/Level42/Throw42Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level42/Ball42Controller.h"
#include "game/Levels/Level42/Player42Controller.h"
#include "game/Models/Pool.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Throw42Controller::Setup(int directionPossible, float averageTimePlayerReceive, int numberBalls, bool doLoop) {
  _directionPossible = directionPossible;
  _averageTimePlayerReceive = averageTimePlayerReceive;
  _numberBalls = numberBalls;
  _doLoop = doLoop;
  GenerateNewBallProbability();
  // Pools are made once; a repeated Setup keeps them and changes the other settings.
  if (!_fishPool) {
    _fishPool = sceneObject().AddComponent<Pool>();
    _fishPool->Initialization(Ball, kPoolSize);
  }
  if (!_poisonPool) {
    _poisonPool = sceneObject().AddComponent<Pool>();
    _poisonPool->Initialization(Poison, kPoolSize);
  }
}

void Throw42Controller::GenerateNewBallProbability() {
  // The chance that a ball is poison, drawn per volley: 30 to 40 percent for the first, up to 60
  // for later ones.
  _ballProbability = _currentLoopCount == 0 ? engine::Random().Range(0.3f, 0.4f) : engine::Random().Range(0.3f, 0.6f);
}

void Throw42Controller::CustomStart() {
  if (engine::SpriteRenderer* sprite = Renderer.Get()) _normalSprite = sprite->GetSprite();
  _player42Controller = engine::FindObjectOfType<Player42Controller>();
  if (!_player42Controller) engine::LogError("Level42: no cat to throw at; the dog keeps his balls");
  StartThrowingBalls(_numberBalls);
}

void Throw42Controller::CustomUpdate() { _timeThrow += engine::Time::DeltaTime(); }

void Throw42Controller::StartThrowingBalls(int numberBalls) {
  BaseLevelController* level = LevelController.Get();
  if ((level && level->IsFinish()) || !_player42Controller) return;
  // Set before DoSequence, which needs it to work out each ball's ArrivalTime.
  _volleyStart = static_cast<float>(engine::Time::TimeSinceLevelLoad());
  const float t = DoSequence(numberBalls);
  if (!_doLoop) {
    engine::Ref<Throw42Controller> self = this;
    // t is the last ball's planned arrival. One more spacing passes before the pose is reset, and
    // Win follows kWinPause later; Win itself does nothing if the cat has lost.
    Tween::Sequence(this)
        .AppendInterval(t + _averageTimePlayerReceive)
        .AppendCallback([self] {
          if (self && self->_normalSprite && self->Renderer) self->Renderer->SetSprite(self->_normalSprite);
        })
        .AppendInterval(kWinPause)
        .AppendCallback([self] {
          if (self && self->_player42Controller) self->_player42Controller->Win();
        });
  }
  const int k = _currentLoopCount++;
  // Harder after every second volley: from 6 balls at 0.35, volleys one and two are alike, three
  // and four have 7 balls at 0.34. Below 0.21 the step halves, and the spacing stops at
  // kLeastSpacing.
  if (k % 2 == 1) {
    ++_numberBalls;
    _averageTimePlayerReceive -= _averageTimePlayerReceive < 0.21f ? 0.005f : 0.01f;
    _averageTimePlayerReceive = std::max(_averageTimePlayerReceive, kLeastSpacing);
  }
  GenerateNewBallProbability();
}

float Throw42Controller::AdditionalRandomTime() {
  if (_averageTimePlayerReceive < kNoJitterBelow) return 0;
  // A quarter of the spacing at most either way, so planned neighbours stay at least half a
  // spacing apart and keep their order. At 0.66 the shift is up to 0.165.
  const float j = 0.25f * _averageTimePlayerReceive;
  return engine::Random().Range(-j, j);
}

float Throw42Controller::DoSequence(int numberBalls) {
  float eta = 0;
  for (int a = 0; a < numberBalls; ++a) {
    eta = _initialWaitTime + static_cast<float>(a) * _averageTimePlayerReceive + AdditionalRandomTime();
    // When looping, the third ball from the end restarts: of 6, that is a = 3. Due at about 2 + 3
    // x 0.35 = 3.05 seconds, it begins a volley whose first arrival is planned 2 seconds later,
    // after this one's last at about 3.75.
    CreateSubSequence(eta, _doLoop && a == numberBalls - 3);
  }
  return numberBalls < 1 ? 0 : eta;
}

// Relative height of an arc. Multiplied by kJumpScale it gives jumps of 3.78, 5.4 and 7.56 units
// for arcs 1, 2 and 3.
float Throw42Controller::GetDirection(int direction) {
  if (direction == 1) return 1.4f;
  if (direction == 3) return 2.8f;
  return 2;
}

float Throw42Controller::FlightSeconds(int direction) {
  if (direction == 1) return 0.9f;
  if (direction == 3) return 2;
  return 1.45f;
}

void Throw42Controller::CreateSubSequence(float eta, bool restartloop) {
  const int d = engine::Random().RangeInt(1, _directionPossible);
  const float flight = FlightSeconds(d);
  const bool poison = !(engine::Random().Range(0.0f, 1.0f) > _ballProbability);
  Pool* pool = poison ? _poisonPool.Get() : _fishPool.Get();
  SceneObject* start = ThrowPosition.Get();
  const Vec3 from = start ? start->transform().Position() : transform().Position();
  SceneObject* o = pool ? pool->GetObstacle(from) : nullptr;
  auto* ball = o ? o->GetComponent<Ball42Controller>() : nullptr;
  if (!ball) {
    engine::LogError(std::string("Level42: no ") + (poison ? "poison" : "apple") + " to throw");
    if (o) o->SetActive(false);
    return;
  }
  ++_ballsMade;
  // A copy back from its pool may still hold the end of its last trip.
  ball->Sequence.Kill();
  // Undoes what the cat did on contact: Handled was set and the collider switched off, and either
  // would make the new throw pass unnoticed.
  ball->Handled = false;
  ball->IsPoison = poison;
  ball->Direction = d;
  engine::Tween::KillTarget(o);
  auto* sprite = o->GetComponent<engine::SpriteRenderer>();
  if (sprite) {
    // White restores the opacity an earlier bounce faded away. The sprite then stays hidden at the
    // hand until the wait is over.
    sprite->SetColor(engine::Color::White());
    sprite->SetEnabled(false);
  }
  if (auto* collider = o->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);

  // With eta 2.48 and a flight of 1.45 the wait is 1.03. The lower bound matters for the slow arc:
  // eta 2 less a flight of 2 leaves 0, so the ball waits 0.1 and lands at 2.1.
  const float wait = std::max(eta - flight, kLeastWait);
  ball->ArrivalTime = _volleyStart + wait + flight;
  engine::Ref<Throw42Controller> self = this;
  engine::Ref<engine::SpriteRenderer> spriteRef = sprite;
  const Vec3 target = _player42Controller->MouthPosition();
  const float spin = o->transform().LocalEulerAngles().z + engine::Random().Range(-179.0f, 179.0f);
  ball->Sequence = Tween::Sequence(o)
                       .AppendInterval(wait)
                       .AppendCallback([self, spriteRef] {
                         if (spriteRef) spriteRef->SetEnabled(true);
                         // A ball released within _timeThrowLimit of the last pose change keeps
                         // that pose; otherwise the two pictures take turns.
                         if (!self || self->_timeThrow <= self->_timeThrowLimit) return;
                         self->_timeThrow = 0;
                         const engine::SpritePtr& pose = self->SpriteThrows[self->_throwCount % 2];
                         if (pose && self->Renderer) self->Renderer->SetSprite(pose);
                         ++self->_throwCount;
                       })
                       .Append(Tween::Jump(o, target, GetDirection(d) * kJumpScale, 1, flight).SetEase(engine::Ease::Linear))
                       .Join(Tween::Rotate(o, {0, 0, spin}, flight))
                       .Join(Tween::Sequence().AppendInterval(kThrowSoundDelay).AppendCallback([] { SoundManager::PlayThrow(); }));
  if (restartloop) {
    // The next volley follows this ball's arrival whatever became of the ball: swallowed
    // apples are put away before their flight ends, and that must not stop the record run.
    Tween::Sequence(this).AppendInterval(wait + flight).AppendCallback([self] {
      if (self) self->StartThrowingBalls(self->_numberBalls);
    });
  }
}

}  // namespace game
