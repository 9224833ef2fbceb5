#include "game/Levels/Level15/Level15Controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/Levels/Level15/Player15Controller.h"

namespace game {

VariantTable Level15Controller::Variants() {
  return Table(this, {{"Easy", &Level15Controller::Easy}, {"Medium", &Level15Controller::Medium}});
}

void Level15Controller::CustomUpdate() {
  // A desktop player jumps with the space bar as with a click.
  if (engine::Input::GetKeyDown(engine::Keys::Space) && !IsPause())
    if (Player15Controller* runner = Runner.Get()) runner->HandleTouchBegin(MouseFingerId, {});
  PlaceObstacles();
}

void Level15Controller::HandleTouchBegin(int touchFingerId, Vec3 touchPosition) {
  // The menu button and the pause overlay have already taken their taps; the runner itself
  // turns away those after the end.
  if (Player15Controller* runner = Runner.Get()) runner->HandleTouchBegin(touchFingerId, touchPosition);
}

void Level15Controller::PlaceObstacles() {
  if (_isFinish || !GenerateObstacle || !BorderHorizontal) return;
  // The controller rides ahead of the view: what it passes is placed out of sight.
  const float x = GenerateObstacle->transform().Position().x;
  if (x > transform().Position().x) return;
  if (_count == _maxCount) {
    _isFinish = true;
    const float y = BorderHorizontal->transform().Position().y;
    for (int i = 0; i < 3; ++i) InstantiateObject(Finish, {x + kFinishSpacing * static_cast<float>(i), y, 0});
    return;
  }
  ++_count;
  if (InstantiateObject(Hurdle)) ++_hurdlesPlaced;
  Vec3 p = GenerateObstacle->transform().Position();
  GenerateObstacle->transform().SetPosition({p.x + kHurdleSpacing, p.y, p.z});
}

SceneObject* Level15Controller::InstantiateObject(const std::string& go) {
  if (!GenerateObstacle || !BorderHorizontal) return nullptr;
  return InstantiateObject(go, {GenerateObstacle->transform().Position().x,
                                BorderHorizontal->transform().Position().y + 0.5f, 0});
}

SceneObject* Level15Controller::InstantiateObject(const std::string& go, Vec3 position) {
  // The engine logs a missing template; the race goes on without that object.
  SceneObject* object = engine::Engine::Get().Instantiate(go);
  if (!object) return nullptr;
  // The template's own rotation stays.
  if (BorderHorizontal) object->transform().SetParent(&BorderHorizontal->transform(), false);
  object->transform().SetPosition(position);
  return object;
}

}  // namespace game
