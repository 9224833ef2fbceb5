/*
 * Lists the level's two variants by name, each with its method.
 */
#include "game/Levels/Level31/Level31Controller.h"

namespace game {

VariantTable Level31Controller::Variants() {
  return Table(this, {{"Tutorial", &Level31Controller::Tutorial}, {"Easy", &Level31Controller::Easy}});
}

}  // namespace game
