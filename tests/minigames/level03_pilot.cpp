// The winner of "Remain visible": tilts the cat off each platform onto the next one below,
// and onto the star's platform as soon as it is in view.
#include "level03_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level03", [] { return pilots::Pilot([](engine::HeadlessApp& app) { l03::Climber(app); }); });

}  // namespace
