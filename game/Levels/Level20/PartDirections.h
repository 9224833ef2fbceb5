#pragma once
// What a road piece of "Roll on the road" tells the road builder: how far the road shifts
// sideways after it, and which piece may not come right after it. Each template carries one of
// the five behaviours, and is named after it, since the builder compares names.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"

namespace game {

class IPartDirection {
 public:
  virtual ~IPartDirection() = default;
  virtual int Offset() const = 0;
  virtual std::optional<std::string> ForbiddenNextPartDirection() const = 0;
};

class MoveForward : public engine::Behaviour, public IPartDirection {
 public:
  int Offset() const override { return 0; }
  std::optional<std::string> ForbiddenNextPartDirection() const override { return std::nullopt; }
};

// The hard turns: two of them the opposite way in a row would fold the road back under itself.
class MoveLeft : public engine::Behaviour, public IPartDirection {
 public:
  int Offset() const override { return -6; }
  std::optional<std::string> ForbiddenNextPartDirection() const override { return "MoveRight"; }
};

class MoveRight : public engine::Behaviour, public IPartDirection {
 public:
  int Offset() const override { return 6; }
  std::optional<std::string> ForbiddenNextPartDirection() const override { return "MoveLeft"; }
};

class MoveLeftDiagonal : public engine::Behaviour, public IPartDirection {
 public:
  int Offset() const override { return -2; }
  std::optional<std::string> ForbiddenNextPartDirection() const override { return std::nullopt; }
};

class MoveRightDiagonal : public engine::Behaviour, public IPartDirection {
 public:
  int Offset() const override { return 2; }
  std::optional<std::string> ForbiddenNextPartDirection() const override { return std::nullopt; }
};

}  // namespace game
