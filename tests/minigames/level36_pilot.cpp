// The winner of "Do not get crushed": while the crusher comes down it taps its way to the
// nearest open piece.
#include <memory>

#include "level36_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level36", [] {
  auto dodger = std::make_shared<l36::Dodger>();
  return pilots::Pilot([dodger](engine::HeadlessApp& app) { dodger->Act(app); });
});

}  // namespace
