#pragma once
// Drags the bananas of "Avoid cars, get the star" the way a person would: first onto the star
// that holds the traffic back, then each banana into a lane no car is about to cross where it
// stands, and into the star's lane once no car is left ahead of the star there.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level19/Banana19Controller.h"
#include "game/Levels/Level19/Car19Controller.h"
#include "game/Levels/Level19/Level19Controller.h"
#include "game/Levels/Level19/Star19Controller.h"
#include "game/Levels/SceneObjectToIncreaseCollider.h"

namespace l19 {

using engine::SceneObject;

using game::Level19Controller;
inline constexpr float kInf = std::numeric_limits<float>::infinity();
inline constexpr int kLanes = Level19Controller::kLanes;

// Seconds until a vehicle first overlaps the spot x in its lane (0 when it does now, inf when it
// has passed it); `reach` is how close its centre comes before it touches.
inline float TimeUntilAt(const game::Car19Controller& v, float x, float reach) {
  const engine::Vec3 p = v.transform().Position();
  const float vx = v.transform().Up().x * v.moveSpeed;
  if (std::abs(vx) < 1e-3f) return std::abs(p.x - x) < reach ? 0 : kInf;
  const float ahead = (x - p.x) * (vx > 0 ? 1.0f : -1.0f);  // distance still to go
  // Once past, only its tail can still touch.
  if (ahead < -(reach - 0.6f)) return kInf;
  if (ahead <= reach) return 0;
  return (ahead - reach) / std::abs(vx);
}

inline int LaneOf(const Level19Controller& level, float y) {
  int best = 0;
  for (int i = 1; i < kLanes; ++i)
    if (std::abs(level._positionsY[static_cast<size_t>(i)] - y) <
        std::abs(level._positionsY[static_cast<size_t>(best)] - y))
      best = i;
  return best;
}

struct Driver {
  // Per banana: the finger holding it and where that finger is (world).
  struct Hand {
    int finger = 0;
    bool down = false;
    engine::Vec3 at{};
  };
  std::vector<Hand> hands;
  float reach = 2.1f;      // car half length, banana half width and a margin
  float safeFor = 1.6f;    // seconds a spot must stay clear to stay there
  float maxFinger = 0.3f;  // world units a finger moves in one frame

  static float BoundMin(Level19Controller& level) {
    SceneObject* b = level.GetBorderLeft();
    return b ? b->transform().Position().x : -8;
  }
  static float BoundMax(Level19Controller& level) {
    SceneObject* b = level.GetBorderRight();
    return b ? b->transform().Position().x : 8;
  }

  // Seconds until a car (or, with `star`, the star) first covers the spot (x, lane).
  static float Danger(Level19Controller& level, float x, int lane, float reach, bool star) {
    float t = kInf;
    for (const auto& ref : level.Vehicles()) {
      game::Car19Controller* v = ref.Get();
      if (!v || v->isHit || v->IsStar != star) continue;
      if (LaneOf(level, v->transform().Position().y) != lane) continue;
      t = std::min(t, TimeUntilAt(*v, x, reach));
    }
    return t;
  }

  // Where a banana at (x, lane `from`) should head now: the star's lane once nothing is left in
  // front of the star there, else the spot nearby that stays clear the longest. It moves up or
  // down first, then along its lane; every spot on the way must stay clear while it passes.
  engine::Vec3 ChooseSpot(Level19Controller& level, engine::Vec3 at, int from) const {
    const float speed = 60 * maxFinger * game::SceneObjectToIncreaseCollider::DragFactor;
    auto clearOnTheWay = [&](float x, int lane) {
      const int step = lane > from ? 1 : -1;
      float t = 0;
      for (int l = from; l != lane; l += step) {
        t += std::abs(level._positionsY[static_cast<size_t>(l + step)] - level._positionsY[static_cast<size_t>(l)]) / speed;
        if (Danger(level, at.x, l + step, reach, false) < t + 0.15f) return false;
      }
      const float dx = x - at.x;
      for (int k = 1; k <= 4; ++k) {
        const float px = at.x + dx * static_cast<float>(k) / 4;
        if (Danger(level, px, lane, reach, false) < t + std::abs(dx) * static_cast<float>(k) / 4 / speed + 0.15f)
          return false;
      }
      return true;
    };
    for (int l = 0; l < kLanes; ++l) {
      const float star = Danger(level, at.x, l, reach, true);
      if (star < kInf && Danger(level, at.x, l, reach, false) > star + 0.1f && clearOnTheWay(at.x, l))
        return {at.x, level._positionsY[static_cast<size_t>(l)], 0};
    }
    // Ways out of a spot: the lanes next to it that stay clear a while.
    auto exits = [&](float x, int lane) {
      int n = 0;
      for (int l : {lane - 1, lane + 1})
        if (l >= 0 && l < kLanes && Danger(level, x, l, reach, false) > 0.6f) ++n;
      return n;
    };
    auto score = [&](float x, int lane) {
      // Clear for longer is better, with a way out; far moves and the edges a little worse.
      return std::min(Danger(level, x, lane, reach, false), 4.0f) + 0.4f * static_cast<float>(exits(x, lane)) -
             0.05f * std::abs(x - at.x) - 0.1f * std::abs(x) - 0.2f * static_cast<float>(std::abs(lane - from));
    };
    const float here = Danger(level, at.x, from, reach, false);
    const engine::Vec3 centre{at.x, level._positionsY[static_cast<size_t>(from)], 0};
    // Where it is stays good enough unless somewhere clearly better is in reach.
    if (here > 3 * safeFor) return centre;
    // Near the screen's edge there is no room left to run along the lane.
    const float edge = std::clamp(std::min(-BoundMin(level), BoundMax(level)) - 2, 2.0f, 4.5f);
    engine::Vec3 best = centre;
    float bestScore = score(at.x, from) + (here > safeFor ? 0.5f : 0);
    for (int l = 0; l < kLanes; ++l)
      for (float x = -edge; x <= edge + 0.01f; x += edge / 5) {
        if (!clearOnTheWay(x, l)) continue;
        const float sc = score(x, l);
        if (sc > bestScore) {
          bestScore = sc;
          best = {x, level._positionsY[static_cast<size_t>(l)], 0};
        }
      }
    return best;
  }

  void operator()(engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<Level19Controller>();
    if (!level || level->IsFinish()) return;
    std::vector<game::Banana19Controller*> bananas;
    for (const auto& b : level->MadeBananas)
      if (b)
        if (auto* c = b->GetComponent<game::Banana19Controller>(); c && c->Wrapper) bananas.push_back(c);
    if (bananas.size() != level->MadeBananas.size() || bananas.empty()) return;  // not yet draggable
    if (hands.size() != bananas.size()) {
      hands.assign(bananas.size(), {});
      for (size_t i = 0; i < hands.size(); ++i) hands[i].finger = static_cast<int>(i) + 1;
    }
    auto* stop = engine::FindObjectOfType<game::Star19Controller>();
    // The banana nearest to the star that holds the traffic takes it there.
    size_t toStop = 0;
    if (stop)
      for (size_t i = 1; i < bananas.size(); ++i)
        if (engine::Vec3::Distance(bananas[i]->transform().Position(), stop->transform().Position()) <
            engine::Vec3::Distance(bananas[toStop]->transform().Position(), stop->transform().Position()))
          toStop = i;
    for (size_t i = 0; i < bananas.size(); ++i) {
      Hand& hand = hands[i];
      const engine::Vec3 at = bananas[i]->transform().Position();
      if (!hand.down) {
        hand.down = true;
        hand.at = at;
        app.TouchDownWorld(hand.finger, at);
        continue;
      }
      engine::Vec3 target = at;
      if (stop) {
        if (i == toStop) target = stop->transform().Position();
      } else {
        target = ChooseSpot(*level, at, LaneOf(*level, at.y));
      }
      // Up or down first, then along the lane, as the way was checked.
      if (std::abs(target.y - at.y) > 0.05f) target.x = at.x;
      engine::Vec3 move = (target - at) * (1 / game::SceneObjectToIncreaseCollider::DragFactor);
      const float length = std::sqrt(move.x * move.x + move.y * move.y);
      if (length < 1e-4f) continue;
      if (length > maxFinger) move = move * (maxFinger / length);
      hand.at = hand.at + move;
      app.TouchMoveWorld(hand.finger, hand.at);
    }
  }
};

}  // namespace l19
