/*
 * Each call draws one fresh number and compares it with a fixed threshold.
 */
#include "game/Helpers/RandomHelper.h"

#include "engine/core/random.h"

namespace game {
namespace {
// r uniform in [0, 1], both ends included.
float R() { return engine::Random().Range(0.0f, 1.0f); }
}  // namespace

bool RandomHelper::GetRandomBool() { return R() > 0.5f; }
int RandomHelper::GetRandomBoolAsInt() { return R() > 0.5f ? 1 : -1; }
// True about three times in four, not one; the three below give about 80, 67 and 90 percent.
bool RandomHelper::GetRandomQuarter() { return R() > 0.25f; }
bool RandomHelper::GetRandomFifth() { return R() > 0.2f; }
bool RandomHelper::GetRandomThird() { return R() > 0.33f; }
bool RandomHelper::GetRandom10() { return R() > 0.1f; }

}  // namespace game
