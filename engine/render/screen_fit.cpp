/*
 * Sizes a camera so the whole design area stays visible, moves the border objects to the visible
 * edges, then tells the listeners. Listeners come last, so they see the new camera size and
 * borders.
 */
#include "engine/render/screen_fit.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {

void ScreenFit::LateUpdate() {
  if (Engine::Get().ScreenVersion() != seenScreenVersion_) Fit();
}

void ScreenFit::Fit() {
  Engine& engine = Engine::Get();
  // Recorded before the camera check, so a missing camera warns once per screen version, not every
  // frame.
  seenScreenVersion_ = engine.ScreenVersion();
  Camera* cam = GetComponent<Camera>();
  if (!cam) cam = Camera::Main();
  if (!cam) {
    LogWarning("screen fit: no camera to fit");
    return;
  }
  float aspect = cam->Aspect();
  // The larger half height wins: at 16:9 both are 5, while at 4:3 the width needs 8.89 / 1.33 =
  // 6.67.
  float half = std::max(designHeight / 2, designWidth / 2 / std::max(aspect, 0.1f));
  cam->SetOrthographicSize(half);
  float halfW = half * aspect;
  Vec3 c = cam->transform().Position();
  visible_ = {c.x - halfW, c.y - half, halfW * 2, half * 2};

  if (SceneObject* hard = engine.Find("HardBorder")) {
    Vec3 hp = hard->transform().Position();
    hard->transform().SetPosition({c.x, c.y, hp.z});
    auto place = [&](const char* name, float x, float y) {
      if (Transform* t = hard->transform().Find(name)) {
        Vec3 p = t->Position();
        t->SetPosition({x, y, p.z});
      }
    };
    place("LeftBorder", c.x - halfW, c.y);
    place("RightBorder", c.x + halfW, c.y);
    place("TopBorder", c.x, c.y + half);
    place("BottomBorder", c.x, c.y - half);
  }
  for (Behaviour* b : engine.FindObjectsOfType<Behaviour>())
    if (auto* l = dynamic_cast<ScreenFitListener*>(b)) l->LateInitializationFromScreenFit();
}

// The copy keeps its initial screen version of -1 and does its own fit.
std::unique_ptr<Component> ScreenFit::Clone() const {
  auto s = std::make_unique<ScreenFit>();
  s->designWidth = designWidth;
  s->designHeight = designHeight;
  return s;
}

}  // namespace engine
