#pragma once
// Ties a controller's declared variant names to its member functions. A controller lists its
// variants once, for example in its CustomAwake:
//
//   auto variants = BindVariants(*FindLevelDeclaration("Level21"), *this,
//                                {{"Easy", &Level21Controller::Easy},
//                                 {"Special", &Level21Controller::Special}, ...});
//
// and gets them back in declaration order, each with its difficulty and an ActionManagement
// that shares the declaration's time result.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/Attributes/LevelDeclarations.h"
#include "game/Values/ActionManagement.h"

namespace game {

template <class Controller>
struct VariantMethod {
  std::string_view name;
  void (Controller::*function)();
};

struct BoundVariant {
  std::string method;
  Difficulty difficulty;
  ActionManagement action;
};

// A declared variant with no member function is logged as an error and left out, and so is a
// member function that nothing declares: both are slips in the controller, not in play.
template <class Controller>
std::vector<BoundVariant> BindVariants(const LevelDeclaration& declaration, Controller& controller,
                                       std::initializer_list<VariantMethod<Controller>> methods) {
  auto find = [&](std::string_view name) -> const VariantMethod<Controller>* {
    for (const auto& m : methods)
      if (m.name == name) return &m;
    return nullptr;
  };
  std::vector<BoundVariant> bound;
  for (const VariantDeclaration& variant : declaration.variants) {
    const VariantMethod<Controller>* m = find(variant.method);
    if (!m || !m->function) {
      engine::LogError(declaration.controllerName + " declares '" + variant.method +
                       "' but has no such variant.");
      continue;
    }
    auto function = m->function;
    bound.push_back({variant.method, variant.attribute.LevelDifficulty,
                     ActionManagement([&controller, function] { (controller.*function)(); },
                                      variant.attribute.TimeResult)});
  }
  for (const auto& m : methods) {
    bool declared = false;
    for (const VariantDeclaration& variant : declaration.variants) declared |= variant.method == m.name;
    if (!declared)
      engine::LogError(declaration.controllerName + " has no declared variant '" +
                       std::string(m.name) + "'.");
  }
  return bound;
}

}  // namespace game
