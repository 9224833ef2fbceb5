#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level39" and the templates it pools.
void RegisterLevel39(engine::Engine& engine);

inline constexpr const char* kLevel39SegmentTemplate = "Levels/Level39/Segment";
inline constexpr const char* kLevel39MissileTemplate = "Levels/Level39/Missile";
inline constexpr const char* kLevel39StarTemplate = "Levels/Level39/Star";

}  // namespace game
