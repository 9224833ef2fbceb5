/*
 * Steps the cat along the level's platforms and switches it between a side view and its idle
 * frames. A step parents the cat to the platform it lands on, so the platform carries it, and
 * restarts the stillness clock; once that clock reaches `_notMovedBeforeAnimation`, the idle
 * animation takes over again. Touching something on the bad layer ends the level as lost.
 */
#include "game/Levels/Level36/Player36Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level36/Level36Controller.h"

namespace game {

void Player36Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  _level36Controller = engine::FindObjectOfType<Level36Controller>();
  if (!_level36Controller) engine::LogError("Player36: no Level36Controller in the scene");
  // Until this runs, Move ignores each request.
  SetCanMove(true);
}

void Player36Controller::CustomUpdate() {
  if (_isBreathing) {
    AnimationPlayerController::CustomUpdate();
    return;
  }
  _notMoved += engine::Time::DeltaTime();
  if (_notMoved < _notMovedBeforeAnimation) return;
  // Rewinds the inherited animation, so breathing starts at its first frame.
  Frame = 0;
  DeltaTime = 0;
  StartAnimation = true;
  _isBreathing = true;
  _changeSprite = false;
  // The first idle frame at once: the side view does not linger a frame longer.
  if (Renderer && !Sprites.empty()) Renderer->SetSprite(Sprites.front());
}

void Player36Controller::CollisionBadLayer(const engine::Collision2D& collision) {
  if (collision.otherObject) collision.otherObject->SetActive(false);
  if (Renderer) FlashSprites({Renderer.Get()}, 5, 0.1f, false);
  if (Level36Controller* level = _level36Controller.Get()) level->Finish(false, 0);
}

void Player36Controller::MoveLeft() {
  Move(Position - 1);
  // Runs even when Move refuses, so at the end of the row the cat still turns.
  Face(true);
}

void Player36Controller::MoveRight() {
  Move(Position + 1);
  Face(false);
}

void Player36Controller::Face(bool left) {
  if (Renderer) Renderer->SetFlipX(left);
}

bool Player36Controller::CheckPlatformValid(int position) const {
  const Level36Controller* level = _level36Controller.Get();
  // With 15 platforms, 0 to 14 pass; -1 and 15 are refused.
  return level && position >= 0 && position < static_cast<int>(level->Platforms.size()) &&
         level->Platforms[static_cast<size_t>(position)];
}

void Player36Controller::Move(int position) {
  if (!CanMove() || !CheckPlatformValid(position)) return;
  if (!_changeSprite) {
    _changeSprite = true;
    if (Renderer && Right) Renderer->SetSprite(Right);
  }
  _isBreathing = false;
  StartAnimation = false;
  _notMoved = 0;
  Position = position;
  SceneObject* platform = _level36Controller->Platforms[static_cast<size_t>(position)].Get();
  const Vec3 at = platform->transform().Position();
  // A platform at height 2 puts the cat at 3.2.
  transform().SetPosition({at.x, at.y + _offset, 0});
  transform().SetParent(&platform->transform(), true);
}

}  // namespace game
