// The hurdle race's winner: taps once the next hurdle is two units ahead and the cat is on the
// ground.
#include <optional>

#include "engine/render/camera.h"
#include "level15_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level15", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level15Controller>();
    game::Player15Controller* runner = level ? level->Runner.Get() : nullptr;
    engine::SceneObject* row = level ? level->BorderHorizontal.Get() : nullptr;
    if (!runner || !row || !runner->canJump || !engine::Camera::Main()) return;
    const float x = runner->transform().Position().x;
    std::optional<float> next;
    for (int i = 0; i < row->transform().ChildCount(); ++i) {
      engine::SceneObject* o = &row->transform().GetChild(i)->sceneObject();
      const float hx = o->transform().Position().x;
      if (o->Name() == "Hurdle" && !o->DestroyRequested() && hx > x - 0.2f && (!next || hx < *next)) next = hx;
    }
    if (!next || *next - x > l15::kTakeOffDistance) return;
    const engine::Vec3 cam = engine::Camera::Main()->transform().Position();
    app.TapWorld({cam.x, cam.y - 3.5f, 0});  // the middle of the track, away from the menu button
  });
});

}  // namespace
