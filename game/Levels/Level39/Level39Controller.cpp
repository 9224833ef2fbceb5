/*
 * Lays the corridor one segment at a time and puts missiles or a star at its bends. CustomStart
 * sets up the pools; after that, each pass of the player over Limit makes CustomUpdate call
 * CreateObstacle, which places a segment at the _positionX/_positionY cursor. Bend positions
 * gather in _intersections, and CreateStar and CreateMissile work from the newest entries, so a
 * bend must be stored before either is called.
 */
#include "game/Levels/Level39/Level39Controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level39/Player39Controller.h"

namespace game {

using engine::Tween;

VariantTable Level39Controller::Variants() {
  return Table(this, {{"Easy", &Level39Controller::Easy}, {"MediumDoubleSide", &Level39Controller::MediumDoubleSide}});
}

void Level39Controller::Easy() {
  _minRange = 2;
  _maxRange = 8;
  // The roll in CustomUpdate must exceed this for a pair of missiles: 0.4 gives a pair about 60%
  // of the time, otherwise a single one.
  _probabilityTwoSide = 0.4f;
}

void Level39Controller::MediumDoubleSide() {
  _minRange = 2;
  _maxRange = 8;
  _probabilityTwoSide = 0;
}

Pool* Level39Controller::MakePool(const std::string& name, const std::string& templatePath, int count) {
  SceneObject* holder = engine::CreateObject(name, &sceneObject());
  Pool* pool = holder->AddComponent<Pool>();
  pool->Initialization(templatePath, count);
  return pool;
}

void Level39Controller::CustomStart() {
  _intersections.clear();
  _positionY = 0;
  InitializationPooling(kObstacles);
  _missiles = MakePool("Missiles", Missile, kMissiles);
  _stars = MakePool("Stars", Star, kStars);
}

void Level39Controller::CustomUpdate() {
  SceneObject* limit = Limit.Get();
  if (!limit || !Player39Controller) return;
  const Vec3 l = limit->transform().Position();
  if (Player39Controller->transform().Position().x < l.x) return;
  // The line steps by one segment width, keeping its distance to the build cursor: from -9.5 and 5
  // at the start, segments appear 14.5 units beyond it.
  limit->transform().SetPosition({l.x + 1, l.y, 0});

  if (_CountSameDirection > 0) {
    CreateObstacle(_sameDirectionGoUp, false);
  } else {
    // A bend: a new run, the other way.
    _CountSameDirection = engine::Random().RangeInt(_minRange, _maxRange);
    // The flag starts false, so the first bend climbs.
    _sameDirectionGoUp = !_sameDirectionGoUp;
    if (SceneObject* bend = CreateObstacle(_sameDirectionGoUp, true))
      _intersections.push_back(bend->transform().Position());
    if (_intersections.size() >= 3) {
      const int c = _countMissile++;
      // Bends 3 to 8 give c from 0 to 5 and fire missiles; bend 9 gives 6, the first star.
      if (c > _generateMissileBeforeStar) {
        CreateStar();
      } else if (engine::Random().Range(0.0f, 1.0f) > _probabilityTwoSide) {
        CreateMissile(_sameDirectionGoUp, game::Direction::Up);
        CreateMissile(_sameDirectionGoUp, game::Direction::Down);
      } else if (_onlyBeCenter) {
        CreateMissile(_sameDirectionGoUp, game::Direction::Center);
      } else {
        game::Direction lane = game::Direction::Center;
        if (!_canBeCenter || RandomHelper::GetRandomThird())
          lane = RandomHelper::GetRandomBool() ? game::Direction::Up : game::Direction::Down;
        CreateMissile(_sameDirectionGoUp, lane);
      }
    }
  }
  ++x;
  // The bend counts towards its own run: a draw of 3 gives the bend and two plain segments.
  --_CountSameDirection;
}

SceneObject* Level39Controller::CreateObstacle(bool goUp, bool changementDirection) {
  SceneObject* segment = GetObstacle();
  if (!segment) return nullptr;
  const float a = goUp ? 1.0f : -1.0f;
  // A bend keeps the height of the segment before it. Each piece spans half a unit either side of
  // its centre, so a falling piece at y ends at y - 0.5, just where a climbing one at y begins.
  if (!changementDirection) _positionY += a;
  // The piece is drawn falling; mirrored it climbs.
  for (engine::SpriteRenderer* sprite : segment->GetComponentsInChildren<engine::SpriteRenderer>()) {
    engine::Transform& t = sprite->sceneObject().transform();
    const Vec3 s = t.LocalScale();
    // The absolute value drops mirroring left over from a pooled segment's last use.
    t.SetLocalScale({-a * std::abs(s.x), s.y, s.z});
  }
  // Only a bend turns the camera's look-ahead over.
  if (engine::Transform* turn = segment->transform().Find("Turn")) turn->sceneObject().SetActive(changementDirection);
  segment->transform().SetPosition({_positionX, _positionY, 0});
  _positionX += 1;
  return segment;
}

SceneObject* Level39Controller::CreateStar() {
  if (!_stars || _intersections.empty()) return nullptr;
  SceneObject* star = _stars->GetObstacle(_intersections.back() + Vec3{-0.5f, 0, 0});
  if (star) ++_starsLaid;
  return star;
}

SceneObject* Level39Controller::CreateMissile(bool goesUp, game::Direction direction) {
  if (!_missiles || _intersections.size() < 3) {
    engine::LogWarning("Level39: a missile needs three bends behind it");
    return nullptr;
  }
  // A and B even out the half-unit corners, which lie below the stored centre at a valley and
  // above it at a peak. Going up in the centre lane, p1 is 0.5 below its bend and p2 0.5 above.
  // The outer lanes run 3 units above or below that middle line, inside the walls at 3.9.
  Vec3 A = goesUp ? Vec3{0, 0, 0} : Vec3{0, 1, 0};
  Vec3 B = goesUp ? Vec3{0, 1, 0} : Vec3{0, 0, 0};
  float e = -0.5f;
  if (direction == game::Direction::Up) e = 2.5f;
  if (direction == game::Direction::Down) {
    e = -2.5f;
    const Vec3 a = A, b = B;
    A = -b;
    B = -a;
  }
  const Vec3 L{-0.5f, e, 0};
  const size_t n = _intersections.size();
  const Vec3 p1 = _intersections[n - 1] + L + A;
  const Vec3 p2 = _intersections[n - 2] + L + B;
  const Vec3 p3 = _intersections[n - 3] + L + A;
  SceneObject* missile = _missiles->GetObstacle(p1);
  if (!missile) return nullptr;
  // A copy back from the pool may still carry the flight of its last trip.
  Tween::KillTarget(missile);
  ++_missilesFired;
  auto face = [](SceneObject* m, Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    m->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / 3.14159265f});
  };
  face(missile, p1, p2);
  engine::Ref<SceneObject> ref = missile;
  // Each leg's duration equals its length, so the speed is the same on both.
  Tween::Sequence(missile)
      .Append(Tween::Move(missile, p2, (p1 - p2).Length()))
      .AppendCallback([ref, face, p2, p3] {
        if (ref) face(ref.Get(), p2, p3);
      })
      .Append(Tween::Move(missile, p3, (p2 - p3).Length()))
      .AppendCallback([ref] {
        if (ref) ref->SetActive(false);
      });
  return missile;
}

void Level39Controller::LateInitializationFromScreenFitInternal() {}

}  // namespace game
