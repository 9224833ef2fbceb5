/*
 * Builds the table that pairs each variant name with its method.
 */
#include "game/Levels/Level32/Level32Controller.h"

namespace game {

VariantTable Level32Controller::Variants() {
  return Table(this, {{"Tutorial", &Level32Controller::Tutorial}, {"Easy", &Level32Controller::Easy}});
}

}  // namespace game
