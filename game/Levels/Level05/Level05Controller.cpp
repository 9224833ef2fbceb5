/*
 * Runs the flight: a variant picks the stick template and its numbers, then each frame moves the
 * view, sets out a pair when the cursor lags behind the generation point, and drops pairs left
 * behind. The variant must be chosen before the first pair, since the spacing uses the measured
 * width. _pipes holds the pairs in the order they were set out, and removal and the queries work
 * from it.
 */
#include "game/Levels/Level05/Level05Controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/SequenceHelper.h"
#include "game/Levels/Level05/Bird05.h"
#include "game/Levels/Level05/Pipe05Controller.h"

namespace game {

VariantTable Level05Controller::Variants() {
  return Table(this, {{"FlappyEasy", &Level05Controller::FlappyEasy}, {"Flappy", &Level05Controller::Flappy}});
}

void Level05Controller::CustomAwake() {
  _bird = engine::FindObjectOfType<Bird05>();
  _generationPoint = engine::Find("GenerationPoint");
  if (!_bird) LoggerHelper::Log("Level05Controller: no bird in the scene");
  if (!_generationPoint) LoggerHelper::Log("Level05Controller: no 'GenerationPoint' in the scene");
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  for (float h : kHeights) ShuffleBag->Add(h);
}

void Level05Controller::FlappyEasy() { Choose(PipeEasy, PipeEasyNoGyro, 5, 2, false); }
void Level05Controller::Flappy() { Choose(PipeHard, PipeHardNoGyro, 6, 1, true); }

void Level05Controller::Choose(const std::string& withGyro, const std::string& withoutGyro, int beforeStar, int help,
                               bool inverse) {
  _pipe = HasGyroscope() ? withGyro : withoutGyro;
  _numberPipeBeforeStar = beforeStar;
  helpStart = help;
  canInversePipe = inverse;
  // Needs _pipe, so it comes after the gyroscope choice; SpawnPipe adds this width to the gap
  // between pairs.
  pipeWidth = MeasurePipeWidth(_pipe);
}

float Level05Controller::MeasurePipeWidth(const std::string& path) const {
  // A copy made far away and dropped at once: the template's first box gives the width.
  SceneObject* probe = engine::Instantiate(path, {0, 1000, 0});
  if (!probe) {
    LoggerHelper::Log("Level05Controller: no stick template '" + path + "'");
    return 0;
  }
  float width = 0;
  if (auto* box = probe->GetComponentInChildren<engine::BoxCollider2D>(true)) width = box->Size().x;
  engine::Destroy(probe);
  return width;
}

void Level05Controller::CustomStart() {
  if (Bird05* bird = _bird.Get()) SequenceHelper::InstantiateWithStyle(&bird->sceneObject(), 1, 0.8f, nullptr);
}

void Level05Controller::CustomUpdate() {
  // Once it is over the view holds still on the bird's last moment.
  if (!IsFinish()) {
    // The generation point rides with the view, so moving the view first lets the spawn test see
    // this frame's position.
    MoveCamera();
    SpawnPipes();
  }
  RemovePipesBehind();
}

void Level05Controller::MoveCamera() {
  engine::Camera* camera = engine::Camera::Main();
  Bird05* bird = _bird.Get();
  if (!camera || !bird) return;
  // The same step as the bird's own, which keeps it at one place across the screen.
  camera->transform().Translate({bird->moveSpeed * engine::Time::DeltaTime(), 0, 0});
}

void Level05Controller::SpawnPipes() {
  SceneObject* point = _generationPoint.Get();
  if (!point || _pipe.empty()) return;
  // At most one pair a frame: a cursor that starts well behind the point catches up over several
  // frames.
  if (transform().Position().x < point->transform().Position().x) SpawnPipe();
}

void Level05Controller::SpawnPipe() {
  const Vec3 cursor = transform().Position();
  const float spacing = engine::Random().Range(kMinimumGap, kMaximumGap);
  // With the cursor at -6, a width of 1.1, a gap of 8 and helpStart 2, the first pair stands at x
  // = 5.1. helpStart then falls to 1 and 0, and max keeps later negative values from narrowing the
  // spacing.
  const Vec3 at{cursor.x + pipeWidth + spacing + static_cast<float>(std::max(0, helpStart)), ShuffleBag->Next(),
                cursor.z};
  transform().SetPosition(at);
  --helpStart;

  SceneObject* pair = engine::Instantiate(_pipe, at, transform().Rotation());
  if (!pair) return;
  auto* pipe = pair->GetComponent<Pipe05Controller>();
  if (!pipe) {
    LoggerHelper::Log("Level05Controller: the stick template has no Pipe05Controller");
    engine::Destroy(pair);
    return;
  }
  _pipes.emplace_back(pipe);
  if (mustSetVibration) {
    mustSetVibration = false;
    pipe->EnableVibration = true;
  }
  // Comes before the star is attached, so the red tint doesn't reach it. pipeCount is still the
  // number of earlier pairs: the 2nd, 4th and 6th turn red, so in the harder variant the pair with
  // the star is a red one.
  if (pipeCount % 2 == 1 && canInversePipe) InversePipe(pipe);
  ++pipeCount;

  ++_countPipe;
  if (_numberPipeBeforeStar > 0 && _countPipe % _numberPipeBeforeStar == 0 && !Star.empty()) {
    Vec3 mid = pair->transform().Position();
    if (pipe->PipeUp && pipe->PipeBottom) {
      const Vec3 up = pipe->PipeUp->transform().Position(), bottom = pipe->PipeBottom->transform().Position();
      mid.x = (up.x + bottom.x) / 2;
      mid.y = (up.y + bottom.y) / 2;
    }
    // As a child the star moves with its pair and goes when the pair is destroyed.
    if (SceneObject* star = engine::Instantiate(Star, mid, transform().Rotation()))
      star->transform().SetParent(&pair->transform(), true);
  }
}

void Level05Controller::InversePipe(Pipe05Controller* pipe) {
  if (!pipe) return;
  pipe->IsInversed = true;
  for (engine::SpriteRenderer* s : pipe->sceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    s->SetColor(engine::Color::Hex(0xFF5C64));
}

void Level05Controller::RemovePipesBehind() {
  // Without this every pair ever set out would stay, moving with the tilt, for the whole game.
  SceneObject* left = GetBorderLeft();
  if (!left) return;
  const float edge = left->transform().Position().x - kRemoveMargin;
  std::erase_if(_pipes, [&](engine::Ref<Pipe05Controller>& ref) {
    Pipe05Controller* pipe = ref.Get();
    if (!pipe) return true;
    // Judged by the pair's right edge: with edge at -9.5 and a width of 1.1, a pair stays until
    // its x is below -10.05.
    if (pipe->transform().Position().x + pipeWidth / 2 >= edge) return false;
    engine::Destroy(&pipe->sceneObject());
    ++_removed;
    return true;
  });
}

bool Level05Controller::SticksMoved() const {
  for (const engine::Ref<Pipe05Controller>& ref : _pipes)
    if (ref && ref->HasMoved()) return true;
  return false;
}

// The pointers hold only until a pair is destroyed, so fetch them afresh instead of keeping them.
std::vector<Pipe05Controller*> Level05Controller::Pipes() const {
  std::vector<Pipe05Controller*> out;
  for (const engine::Ref<Pipe05Controller>& ref : _pipes)
    if (Pipe05Controller* p = ref.Get()) out.push_back(p);
  return out;
}

}  // namespace game
