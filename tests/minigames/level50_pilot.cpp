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
constexpr float kSafeGap = 0.8f;  // jet half height plus a poison's, with a margin
constexpr float kJetHalfLength = 1.3f;
constexpr float kClimb = 3.5f;  // what the jet makes good, turns included

// The height the pilot wants: the height of the live UFO closest to the jet's, unless a poison will cross there.
float WantedHeight(float jetX, float jetY, float low, float high) {
  float target = jetY;
  float nearest = std::numeric_limits<float>::max();
  for (auto* ufo : engine::FindObjectsOfType<game::Ufo50Controller>()) {
    if (ufo->IsDestroyed()) continue;
    Vec3 p = ufo->transform().Position();
    if (std::abs(p.y - jetY) < nearest) nearest = std::abs(p.y - jetY), target = p.y;
  }
  // Each poison still to pass the jet: the band of heights it sweeps across the jet's length,
  // and how soon it gets there.
  struct Threat {
    float low, high, seconds;
  };
  std::vector<Threat> threats;
  for (auto* poison : engine::FindObjectsOfType<game::Poison50Controller>()) {
    Vec3 p = poison->transform().Position(), u = poison->transform().Up();
    if (u.x > -0.05f || p.x < jetX - kJetHalfLength) continue;
    float in = std::max(0.0f, (p.x - (jetX + kJetHalfLength)) / -u.x);  // path length to the jet's nose
    float out = (p.x - (jetX - kJetHalfLength)) / -u.x;                // and past its tail
    float seconds = in / std::max(poison->moveSpeed, 0.1f) + (poison->CanMove() ? 0 : 0.6f);
    float y1 = p.y + u.y * in, y2 = p.y + u.y * out;
    if (seconds < kDangerSeconds) threats.push_back({std::min(y1, y2), std::max(y1, y2), seconds});
  }
  // The candidate heights nearest the target that no threat crosses.
  float best = target, bestCost = std::numeric_limits<float>::max();
  for (float y = low; y <= high; y += 0.1f) {
    float cost = std::abs(y - target) + 0.3f * std::abs(y - jetY);
    float from = std::min(y, jetY), to = std::max(y, jetY);
    for (const Threat& t : threats) {
      float bandLow = t.low - kSafeGap, bandHigh = t.high + kSafeGap;
      // Deep in a poison's way is worse than at its edge, so between two it takes the middle.
      if (y > bandLow && y < bandHigh) cost += 100 + 200 * std::min(y - bandLow, bandHigh - y);
      // On the way there the jet must be out of the band before the poison arrives.
      if (from < bandHigh && to > bandLow) {
        float leave = (y > jetY ? std::min(bandHigh, y) - jetY : jetY - std::max(bandLow, y)) / kClimb;
        // Already in its way: the quickest way out is the one to take.
        if (leave + 0.15f > t.seconds) cost += 50 + 200 * leave;
      }
    }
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
