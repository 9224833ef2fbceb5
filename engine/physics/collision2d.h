#pragma once
// What a behaviour is told about a contact. Reports are delivered after the physics step, never
// inside it, so a handler may destroy objects, change layers or switch body types.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct ContactPoint2D {
  Vec2 point;            // world space
  Vec2 normal;           // unit, pointing from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
  Collider2D* collider = nullptr;           // this side's collider
  Collider2D* other = nullptr;              // the collider touched
  SceneObject* otherObject = nullptr;       // the object of `other`
  Rigidbody2D* otherRigidbody = nullptr;    // the body `other` belongs to, or null
  Vec2 relativeVelocity;                    // other's velocity minus this side's
  std::vector<ContactPoint2D> contacts;     // empty in exit reports
};

}  // namespace engine
