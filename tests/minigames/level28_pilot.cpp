// The winner of "Avoid dogs, get the stars": keeps the cat between the dogs and walks it to the
// nearest star it can reach, with A and D.
#include "engine/core/world.h"
#include "level28_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level28", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level28Controller>();
    auto* cat = engine::FindObjectOfType<game::Player28Controller>();
    if (!level || !cat) return;
    l28::Give(app, steering::Steer::Keys, l28::Plan(*level, *cat));
  });
});

}  // namespace
