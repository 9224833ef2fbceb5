/*
 * Runs a dodging round: a row of ceiling pieces drops onto a row of platforms, and a player under
 * a closed piece at impact loses. CustomUpdate counts two timers down and starts a ceiling drop or
 * a poison wave, whichever GenerateNext picked beforehand. CeilingGoDown lays out the pieces, then
 * hands over to a timed tween sequence that calls Impact and lifts the ceiling again. The flags
 * _ceilingGoesDown, _ceilingGoesDownBefore, _poisongGoesDown and _isShaking decide what may start,
 * and tween callbacks clear them. Touches and keys meet in PressLeft and PressRight, which move
 * the player.
 */
#include "game/Levels/Level36/Level36Controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level36/Level36Layout.h"
#include "game/Levels/Level36/Player36Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

namespace {

const engine::Color kPressed{1, 200.0f / 255.0f, 0, 1};
const engine::Color kReleased{1, 1, 0, 1};
// Open pieces turn green, so the safe spot reads at a glance over pillars of mixed heights.
const engine::Color kOpenPiece{0.62f, 1, 0.68f, 1};
const engine::Color kClosedPiece{1, 1, 1, 1};

bool NamedIgnoreCase(const SceneObject* go, const char* name) {
  if (!go) return false;
  const std::string& n = go->Name();
  const std::string want(name);
  return n.size() == want.size() &&
         std::equal(n.begin(), n.end(), want.begin(), [](char a, char b) {
           // The casts are needed because std::tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

template <class T>
void ShuffleInPlace(std::vector<T>& v) {
  // RangeInt leaves out its upper bound, so i + 1 lets an element stay in its own place, which a
  // fair shuffle needs.
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
    std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(engine::Random().RangeInt(0, i + 1))]);
}

}  // namespace

VariantTable Level36Controller::Variants() {
  return Table(this, {{"Hard2", &Level36Controller::Hard2}, {"Special", &Level36Controller::Special}});
}

void Level36Controller::Hard2() {
  _timeBeforePoisongGoDown = 99999;
  _timeAfterEndCeilingGoDown = 0.6f;
  _timeSuspension = 1.5f;
  // GenerateNext compares a draw between 0 and 1 with this value, so at 2 the next thing is never
  // poison, whatever the poison timer says.
  _ceilingGoDownProbability = 2;
  _probabilityShaking = 0.1f;
}

void Level36Controller::Special() {
  Hard2();
  _containSpecial = true;
  _timeBeforeCeilingGoDownDefault = 0.1f;
  _timeGoesUp = 0.5f;
}

void Level36Controller::CustomAwake() {
  // With a shake of 0.01 seconds and a move time of 0, this scatters the starting heights almost
  // at once instead of as a visible move.
  ShakePlatforms(0.6f, 0.01f, 0);
  _ceilings.clear();
  if (SceneObject* ceiling = Ceiling.Get()) {
    // Child order matters: piece i belongs to Platforms[i], and the player's Position is an index
    // into this same list.
    for (engine::Transform* child : ceiling->transform().Children()) _ceilings.emplace_back(&child->sceneObject());
  } else {
    engine::LogError("Level36: no ceiling in the scene");
  }
  if (_ceilings.size() > Platforms.size())
    engine::LogError("Level36: more ceiling pieces than platforms; the extra pieces stay idle");
}

void Level36Controller::CustomStart() {
  InitializationPooling(kPoolSize);
  const engine::Color start = LeftButton ? LeftButton->GetColor() : kReleased;
  for (engine::SpriteRenderer* button : {LeftButton.Get(), RightButton.Get()}) {
    if (!button) continue;
    SceneObject* o = &button->sceneObject();
    // Read before the scale is zeroed below, since the entrance tween grows the button back to it.
    const Vec3 scale = o->transform().LocalScale();
    button->SetColor({start.r, start.g, start.b, 0});
    o->transform().SetLocalScale({0, 0, 0});
    Tween::Sequence(o)
        .Append(Tween::Scale(o, scale, 0.75f).SetEase(engine::Ease::OutBack))
        .Join(Tween::Fade(button, 1, 0.75f));
  }
}

void Level36Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* left = GetLeftBorder();
  SceneObject* right = GetRightBorder();
  SceneObject* bottom = GetBorderBottom();
  if (!left || !right || !bottom) return;
  const float y = bottom->transform().Position().y + level36::kButtonInset;
  if (LeftButton) LeftButton->sceneObject().transform().SetPosition({left->transform().Position().x + level36::kButtonInset, y, 0});
  if (RightButton)
    RightButton->sceneObject().transform().SetPosition({right->transform().Position().x - level36::kButtonInset, y, 0});
}

void Level36Controller::CustomUpdate() {
  // Once the game is decided nothing new comes down: the last picture shows why.
  if (IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  // Desktop keys step like the buttons' first touch.
  if (!IsPause()) {
    if (engine::Input::GetKeyDown(engine::Keys::Left) || engine::Input::GetKeyDown(engine::Keys::A)) PressLeft(true);
    if (engine::Input::GetKeyDown(engine::Keys::Right) || engine::Input::GetKeyDown(engine::Keys::D)) PressRight(true);
  }
  _timeBeforeCeilingGoDown -= dt;
  _timeBeforePoisongGoDown -= dt;
  // The timers keep falling below zero while a start is blocked, so the due Try method is asked
  // again every frame until the flags let it through.
  if (_timeBeforePoisongGoDown < 0 && _nextIsPoison) {
    TryPoisonGoDown();
    return;
  }
  if (!_nextIsPoison && _timeBeforeCeilingGoDown < 0) {
    TryCeilingGoDown();
    return;
  }
  // Reached when the chosen kind is not due yet. Drawing again each frame gives the other kind its
  // chance if its timer has already run out.
  GenerateNext();
}

void Level36Controller::GenerateNext() { _nextIsPoison = engine::Random().Range(0, 1) >= _ceilingGoDownProbability; }

void Level36Controller::TryCeilingGoDown() {
  // A drop copies the platforms' heights as it starts, so it has to wait until they have stopped
  // shaking and moving.
  if (_ceilingGoesDown || _isShaking || _poisongGoesDown) return;
  // The wait counts from the start of a drop, not its end. With Special's 0.1 it runs out during
  // the drop, so the next one follows as soon as the flags are clear.
  _timeBeforeCeilingGoDown = _timeBeforeCeilingGoDownDefault;
  CeilingGoDown(GetNumberOpenCeiling());
  GenerateNext();
}

void Level36Controller::TryPoisonGoDown() {
  // Waits for _ceilingGoesDownBefore and not for _ceilingGoesDown, so a wave may begin while the
  // ceiling is still hanging or slamming.
  if (_ceilingGoesDownBefore || _poisongGoesDown) return;
  _timeBeforePoisongGoDown = _timeBeforePoisonGoDownDefault;
  PoisonGoDown();
  GenerateNext();
}

int Level36Controller::GetNumberOpenCeiling() {
  if (_firstIsOpenBar) {
    _firstIsOpenBar = false;
    return kFirstDropOpen;
  }
  if (!_containSpecial) return engine::Random().RangeInt(_minOpenCeiling, _maxOpenCeiling);
  const float r = engine::Random().Range(0, 1);
  // About 4 percent of the draws open 14 pieces, 3 percent open two, and the rest open a single
  // one.
  if (r > 0.96f) return 14;
  if (r > 0.93f) return 2;
  return 1;
}

void Level36Controller::CeilingGoDown(int normalCelingCount) {
  ++_countCreation;
  // Every third drop shortens the hanging time: from 1.5 it falls by 0.1 six times, to 0.9 at drop
  // 18, and from drop 21 on by 0.05 a step. The clamp keeps it above zero, as it is used as a
  // tween's duration.
  if (_countCreation % 3 == 0) {
    _timeSuspension += _countCreation <= 20 ? -0.1f : -0.05f;
    _timeSuspension = std::clamp(_timeSuspension, 0.04f, 2.0f);
  }
  LoggerHelper::Log("CEILING GO DOWN");
  _ceilingGoesDown = true;
  _ceilingGoesDownBefore = true;

  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(_ceilings.size()); ++i) order.push_back(i);
  ShuffleInPlace(order);
  _open.clear();
  // The first entries of the shuffled order are distinct pieces; asking for more than there are
  // opens them all.
  for (int k = 0; k < std::min(normalCelingCount, static_cast<int>(order.size())); ++k) _open.insert(order[static_cast<size_t>(k)]);
  _openCounts.push_back(static_cast<int>(_open.size()));

  for (int i = 0; i < static_cast<int>(_ceilings.size()); ++i) {
    SceneObject* piece = _ceilings[static_cast<size_t>(i)].Get();
    if (!piece) continue;
    const Vec3 world = piece->transform().Position();
    float platformY = 0;
    if (i < static_cast<int>(Platforms.size()) && Platforms[static_cast<size_t>(i)])
      platformY = Platforms[static_cast<size_t>(i)]->transform().Position().y;
    // Each piece takes its platform's height, so the row follows the pillars, and an open piece
    // sits one unit higher. Over a pillar at -1 a closed piece gets local y -1 and an open one 0.
    piece->transform().SetLocalPosition({world.x, platformY + (IsOpen(i) ? 1.0f : 0.0f), world.z});
    SetColor(piece, IsOpen(i) ? kOpenPiece : kClosedPiece);
  }

  SceneObject* ceiling = Ceiling.Get();
  if (!ceiling) {
    engine::LogError("Level36: no ceiling to drop");
    // Both flags are cleared here because no sequence will run to do it, and later drops and waves
    // would stay blocked.
    _ceilingGoesDown = _ceilingGoesDownBefore = false;
    return;
  }
  // The times below count from the start of the drop. With T = 1.5 and U = 0.5 the ceiling comes
  // down to hang by 1.0, shakes until 2.5, slams from 3.0 to 3.3, rises at 4.3 and is done at 4.8.
  // The player is held from 3.15, halfway through the slam, until 4.4. Moving one step means
  // moving the ones tied to it: Impact must come when the slam ends, and the last callback when
  // the rise does.
  const float T = _timeSuspension, U = _timeGoesUp, A = _timeAfterEndCeilingGoDown;
  const float x = ceiling->transform().Position().x;
  engine::Ref<Level36Controller> self = this;
  engine::Sequence drop = Tween::Sequence(this);
  drop.Append(Tween::Move(ceiling, {x, kHangHeight, 0}, 1));
  drop.Append(Tween::ShakePosition(ceiling, T, Vec3{0, 0.1f, 0}, 5, 90, true));
  // Lets poison in again A seconds after the ceiling has reached its hanging height, at 1.6 with A
  // = 0.6. It runs as a sequence of its own, so it does not lengthen the drop.
  drop.InsertCallback(1, [self, A] {
    if (!self) return;
    Tween::Sequence(self.Get()).AppendInterval(A).AppendCallback([self] {
      if (self) self->_ceilingGoesDownBefore = false;
    });
  });
  drop.Insert(1 + T + 0.5f, Tween::Move(ceiling, {x, kSlamHeight, 0}, 0.3f));
  drop.InsertCallback(1 + T + 0.65f, [self] {
    if (!self) return;
    Player36Controller* player = self->Player36.Get();
    if (!player) return;
    player->SetCanMove(false);
    const int at = player->Position;
    // From here on the player's place decides the result, so a closed piece above it is already
    // drawn in front of everything for the hit.
    if (self->IsOpen(at) || at < 0 || at >= static_cast<int>(self->_ceilings.size())) return;
    if (SceneObject* piece = self->_ceilings[static_cast<size_t>(at)].Get())
      for (auto* sprite : piece->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->SetSortingOrder(999);
  });
  drop.InsertCallback(1 + T + 0.8f, [self] {
    if (self) self->Impact();
  });
  drop.Insert(1 + T + 1.8f, Tween::Move(ceiling, {x, kRestHeight, 0}, U));
  drop.InsertCallback(1 + T + 1.9f, [self] {
    if (self && self->Player36) self->Player36->SetCanMove(true);
  });
  drop.InsertCallback(1 + T + 1.8f + U, [self] {
    if (self) self->_ceilingGoesDown = false;
  });
}

void Level36Controller::Impact() {
  SoundManager::PlayHit3();
  SoundManager::VibrateLightImpact();
  Player36Controller* player = Player36.Get();
  if (player) {
    const int at = player->Position;
    const bool covered = at >= 0 && at < static_cast<int>(_ceilings.size());
    if (covered && !IsOpen(at)) {
      if (player->Renderer) player->Renderer->SetSortingOrder(-1);
      // The count includes the drop that hit the player, as it goes up when a drop starts.
      Finish(false, _countCreation);
    }
  }
  // The draw has to reach _probabilityShaking, so Hard2's 0.1 makes the platforms shake after
  // about nine impacts in ten.
  if (engine::Random().Range(0, 1) >= _probabilityShaking) TryShaking();
}

void Level36Controller::TryShaking() {
  if (!_isShaking) ShakePlatforms(0.15f, 1.4f, 0.4f);
}

// Shakes a random choice of platforms for timeShake seconds, then gives each a height of -1, 0 or
// 1 other than its present one, at once if timeMove is 0. _isShaking stays set until they are
// done.
void Level36Controller::ShakePlatforms(float probability, float timeShake, float timeMove) {
  _isShaking = true;
  bool any = false;
  engine::Ref<Level36Controller> self = this;
  for (engine::Ref<SceneObject>& ref : Platforms) {
    SceneObject* platform = ref.Get();
    if (!platform) continue;
    // A platform takes part when its draw is above probability, so a higher value moves fewer: 0.6
    // picks about 40 percent of them, 0.15 about 85.
    if (!(engine::Random().Range(0, 1) > probability)) continue;
    any = true;
    engine::Sequence s = Tween::Sequence(platform);
    s.Append(Tween::ShakePosition(platform, timeShake, Vec3{0, 0.15f, 0}, 13, 90, true));
    engine::Ref<SceneObject> p = platform;
    s.AppendCallback([p, timeMove] {
      if (!p) return;
      // Rounded, not truncated: a pillar left a hair under 1 by its last move must not count as 0
      // and draw 1 again.
      const int current = static_cast<int>(std::lround(p->transform().LocalPosition().y));
      std::vector<int> heights;
      for (int h : {-1, 1, 0})
        if (h != current) heights.push_back(h);
      const int h = heights[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(heights.size())))];
      const Vec3 at = p->transform().Position();
      if (timeMove <= 0) p->transform().SetPosition({at.x, static_cast<float>(h), at.z});
      else Tween::Move(p.Get(), {at.x, static_cast<float>(h), at.z}, timeMove).SetTarget(p.Get());
    });
    // This pause must outlast timeMove, which is at most 0.4 here; otherwise _isShaking would
    // clear while pillars still move, and a drop could copy a height from halfway.
    s.AppendInterval(0.5f);
    s.AppendCallback([self] {
      if (self) self->_isShaking = false;
    });
  }
  if (!any) _isShaking = false;
}

void Level36Controller::PoisonGoDown() {
  _poisongGoesDown = true;
  // RangeInt gives at least 1, so a wave has two passes or more.
  const int passes = engine::Random().RangeInt(1, _poisonMaxloop) + 1;
  engine::Ref<Level36Controller> self = this;
  engine::Sequence wave = Tween::Sequence(this);
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<engine::Ref<SceneObject>> order = _ceilings;
    ShuffleInPlace(order);
    // Each pass drops one obstacle at every piece's x, in groups with a pause between them: ten
    // pieces with a group of 4 fall as 4, 4 and 2. The lower limit of 1 also keeps the remainder
    // below from dividing by zero.
    const int group = std::max(1, engine::Random().RangeInt(_poisonMinCount, 8));
    int made = 0;
    for (engine::Ref<SceneObject>& piece : order) {
      wave.AppendCallback([self, piece] {
        // The whole wave is queued in advance, so each drop checks for itself whether the game has
        // ended since.
        if (!self || !piece || self->IsFinish()) return;
        self->GetObstacle(Vec3{piece->transform().Position().x, kPoisonHeight, 0});
      });
      if (++made % group == 0) wave.AppendInterval(0.8f);
    }
    wave.AppendInterval(0.8f);
  }
  wave.AppendInterval(_timeAfterEndPoisonGoDown);
  wave.AppendCallback([self] {
    if (self) self->_poisongGoesDown = false;
  });
}

void Level36Controller::SetColor(SceneObject* go, engine::Color color) {
  if (!go) return;
  engine::SpriteRenderer* sprite = go->GetComponent<engine::SpriteRenderer>();
  // A piece may carry its picture on a child, lifted so the pivot sits where it slams.
  if (!sprite) {
    auto all = go->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (!all.empty()) sprite = all.front();
  }
  if (sprite) sprite->SetColor(color);
}

void Level36Controller::PressLeft(bool onClick) {
  // A fresh press restarts the wait before repeats; a repeat from a held button passes false and
  // keeps its shortened interval.
  if (onClick) {
    _currentTimeMoveLeft = 0;
    _nextTimeMoveLeft = _defaultTimeMove;
  }
  if (Player36Controller* player = Player36.Get()) player->MoveLeft();
}

void Level36Controller::PressRight(bool onClick) {
  if (onClick) {
    _currentTimeMoveRight = 0;
    _nextTimeMoveRight = _defaultTimeMove;
  }
  if (Player36Controller* player = Player36.Get()) player->MoveRight();
}

void Level36Controller::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  BaseLevelControllerWithPooling::HandleTouch(touchFingerId, touchPosition, touchPhase);
  // A cancelled touch (the window lost focus) lets the button go like a lifted one.
  if (touchPhase == TouchPhase::Canceled) ReleaseFinger(touchFingerId);
}

void Level36Controller::HandleTouchBegin(int touchFingerId, Vec3 touchPosition) {
  if (IsFinish() || PauseHasTheTouch()) return;
  SceneObject* go = GetObject(touchPosition);
  const bool left = NamedIgnoreCase(go, ButtonLeft), right = NamedIgnoreCase(go, ButtonRight);
  if (!left && !right) return;
  // A finger stays tied to the first button it pressed until it is released, so that button is the
  // one that gets its colour back.
  if (!_button.count(touchFingerId)) {
    _button[touchFingerId] = go;
    SetColor(go, kPressed);
  }
  if (left) PressLeft(true);
  else PressRight(true);
}

void Level36Controller::HandleTouchStationary(int /*touchFingerId*/, Vec3 touchPosition) {
  if (IsFinish() || IsPause()) return;
  SceneObject* go = GetObject(touchPosition);
  const float dt = engine::Time::DeltaTime();
  const int frame = engine::Time::FrameCount();
  if (NamedIgnoreCase(go, ButtonLeft)) {
    // Two fingers held on one button would otherwise add the frame's time twice and make the
    // repeats come too fast.
    if (_repeatFrameLeft == frame) return;
    _repeatFrameLeft = frame;
    _currentTimeMoveLeft += dt;
    if (_nextTimeMoveLeft <= _currentTimeMoveLeft) {
      _currentTimeMoveLeft = 0;
      // Each repeat halves the wait for the next, so 0.4 would become 0.2 and then 0.1, but never
      // less than _minTimeMove.
      _nextTimeMoveLeft = std::max(_nextTimeMoveLeft / 2, _minTimeMove);
      PressLeft(false);
    }
  } else if (NamedIgnoreCase(go, ButtonRight)) {
    if (_repeatFrameRight == frame) return;
    _repeatFrameRight = frame;
    _currentTimeMoveRight += dt;
    if (_nextTimeMoveRight <= _currentTimeMoveRight) {
      _currentTimeMoveRight = 0;
      _nextTimeMoveRight = std::max(_nextTimeMoveRight / 2, _minTimeMove);
      PressRight(false);
    }
  }
}

void Level36Controller::HandleTouchEnded(int touchFingerId, Vec3 /*touchPosition*/) { ReleaseFinger(touchFingerId); }

void Level36Controller::ReleaseFinger(int touchFingerId) {
  auto it = _button.find(touchFingerId);
  if (it == _button.end()) return;
  // Copied first, since the erase destroys the map entry. The erase in turn has to come before the
  // search, or the finger would find its own entry and leave the button looking pressed.
  engine::Ref<SceneObject> go = it->second;
  _button.erase(it);
  // Another finger still on the same button keeps it looking pressed.
  for (auto& [finger, other] : _button)
    if (other.Get() == go.Get()) return;
  SetColor(go.Get(), kReleased);
}

}  // namespace game
