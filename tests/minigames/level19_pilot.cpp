// The winner of "Avoid cars, get the star": drags the bananas out of the cars' way and into the
// star's lane.
#include "level19_driver.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level19", [] { return pilots::Pilot(l19::Driver{}); });

}  // namespace
