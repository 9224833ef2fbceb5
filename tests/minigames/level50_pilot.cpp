// Destroy the ennemies' winner: lines the jet up with the nearest UFO so its fish hit, and
// climbs or sinks out of the way of any flying poison that would cross the jet's path soon.
#include <cmath>
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/world.h"
#include "game/Levels/Level50/Level50Controller.h"
#include "game/Levels/Level50/Poison50Controller.h"
#include "game/Levels/Level50/Ufo50Controller.h"
#include "pilots.h"

namespace {

using engine::Vec3;

constexpr float kDangerSeconds = 1.6f;
constexpr float kSafeGap = 1.4f;  // jet half height plus a poison's, with a margin

// The height the pilot wants: the nearest live UFO's, unless a poison will cross there.
float WantedHeight(float jetX, float jetY, float low, float high) {
  float target = jetY;
  float nearest = std::numeric_limits<float>::max();
  for (auto* ufo : engine::FindObjectsOfType<game::Ufo50Controller>()) {
    if (ufo->IsDestroyed()) continue;
    Vec3 p = ufo->transform().Position();
    if (p.x - jetX < nearest) nearest = p.x - jetX, target = p.y;
  }
  struct Threat {
    float y, seconds;
  };
  std::vector<Threat> threats;
  for (auto* poison : engine::FindObjectsOfType<game::Poison50Controller>()) {
    Vec3 p = poison->transform().Position(), u = poison->transform().Up();
    if (u.x > -0.05f || p.x < jetX - 1.5f) continue;
    float dist = (jetX - p.x) / u.x;  // along its path, to the jet's column
    float seconds = dist / std::max(poison->moveSpeed, 0.1f) + (poison->CanMove() ? 0 : 0.6f);
    if (seconds < kDangerSeconds) threats.push_back({p.y + u.y * dist, seconds});
  }
  // The candidate heights nearest the target that no threat crosses.
  float best = target, bestCost = std::numeric_limits<float>::max();
  for (float y = low; y <= high; y += 0.1f) {
    float cost = std::abs(y - target) + 0.3f * std::abs(y - jetY);
    for (const Threat& t : threats)
      if (std::abs(t.y - y) < kSafeGap) cost += 100;
    // Reaching a height takes time: a far one is no escape from a poison that is close.
    for (const Threat& t : threats)
      if (std::abs(y - jetY) / 4.0f > t.seconds && std::abs(t.y - jetY) < kSafeGap) cost += 50;
    if (cost < bestCost) bestCost = cost, best = y;
  }
  return best;
}

const pilots::Registration kWinner("Level50", [] {
  return pilots::Pilot([holding = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level50Controller>();
    if (!level || !level->Player) return;
    const game::JetPlayer& jet = *level->Player;
    Vec3 p = jet.transform().Position();
    float low = std::max(jet._minHeight, -4.0f), high = std::min(jet._maxHeight, 3.0f);
    // Lets go once the game is over, so no finger stays down into the next scene.
    const bool up = !level->IsFinish() && WantedHeight(p.x, p.y, low, high) > p.y + 0.05f;
    if (up == holding) return;
    holding = up;
    const Vec3 touch{0, 0, 0};  // mid-screen, far from the menu button
    if (up)
      app.TouchDownWorld(1, touch);
    else
      app.TouchUpWorld(1, touch);
  });
});

}  // namespace
