#pragma once
// The camera's own behaviour in "Remain visible": nothing; the level controller sinks the view.
#include "engine/core/behaviour.h"

namespace game {

class Camera03Controller : public engine::Behaviour {};

}  // namespace game
