// Avoid enemy jets' winner: picks the side of the next formation nearest the plane (above or
// below, whichever stays on the screen) and noses towards it, by turning the phone where the
// plane reads a gyroscope, by tilting it where it has none.
#include "engine/core/world.h"
#include "level02_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level02", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level02Controller>();
    engine::SceneObject* p = level ? level->PlayerPlane() : nullptr;
    auto* plane = p && p->ActiveInHierarchy() ? p->GetComponent<game::Player02Controller>() : nullptr;
    if (!plane) return;
    const float top = level->GetBorderTop() ? level->GetBorderTop()->transform().Position().y : 5;
    const float bottom = level->GetBorderBottom() ? level->GetBorderBottom()->transform().Position().y : -5;
    const l02::Plan plan = l02::Choose(*plane, false, top, bottom);
    l02::Apply(app, plane->HasGyroscope ? steering::Steer::Gyroscope : steering::Steer::Accelerometer,
               plane->_currentAngle, plan.angle);
  });
});

}  // namespace
