/*
 * Shifts and perhaps mirrors a plant once, at its start, with amounts hashed from its world
 * position, so the same spot gives the same result.
 */
#include "game/Levels/Level20/Meadow20.h"

#include <cmath>
#include <cstdint>

#include "engine/core/scene_object.h"

namespace game {
namespace {

// A number in [0, 1) from a point and a salt.
float Hash(float x, float y, uint32_t salt) {
  // Positions count in sixteenths of a unit; the unsigned casts let negative ones wrap in a
  // defined way.
  uint32_t h = static_cast<uint32_t>(static_cast<int32_t>(std::lround(x * 16))) * 0x9E3779B1u;
  h ^= static_cast<uint32_t>(static_cast<int32_t>(std::lround(y * 16))) * 0x85EBCA77u + salt;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // Twenty-four bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

void Meadow20::Start() {
  engine::Transform& t = transform();
  const engine::Vec3 p = t.Position();
  // Both nudges and the flip below hash the position from before the move; the salts keep them
  // independent.
  const float dx = (Hash(p.x, p.y, 1) * 2 - 1) * kReach, dy = (Hash(p.x, p.y, 2) * 2 - 1) * kReach;
  t.SetPosition({p.x + dx, p.y + dy, p.z});
  if (Hash(p.x, p.y, 3) < 0.5f) {
    const engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({-s.x, s.y, s.z});
  }
}

}  // namespace game
