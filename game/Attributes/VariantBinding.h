#pragma once
// Ties a controller's declared variant names to its member functions. A mini-game controller
// gives its table once:
//
//   VariantTable Variants() override {
//     return Table(this, {{"Easy", &Level21Controller::Easy}, {"Special", &Level21Controller::Special}});
//   }
//
// and the level lifecycle binds it against the level's declarations: each variant comes back
// in declaration order, with its difficulty and an ActionManagement that shares the
// declaration's time result.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/Attributes/LevelDeclarations.h"
#include "game/Values/ActionManagement.h"

namespace game {

template <class Controller>
struct VariantMethod {
  std::string_view name;
  void (Controller::*function)();
};

// A variant's name and what runs it, already bound to its controller.
struct VariantEntry {
  std::string name;
  std::function<void()> run;
};
using VariantTable = std::vector<VariantEntry>;

struct BoundVariant {
  std::string method;
  Difficulty difficulty;
  ActionManagement action;
};

template <class Controller>
VariantTable MakeVariantTable(Controller& controller, std::initializer_list<VariantMethod<Controller>> methods) {
  VariantTable table;
  for (const auto& m : methods) {
    auto function = m.function;
    table.push_back({std::string(m.name), function ? std::function<void()>([&controller, function] {
                                              (controller.*function)();
                                            })
                                                   : std::function<void()>()});
  }
  return table;
}

// A declared variant with no entry is logged as an error and left out, and so is an entry that
// nothing declares: both are slips in the controller, not in play.
std::vector<BoundVariant> BindVariants(const LevelDeclaration& declaration, const VariantTable& table);

template <class Controller>
std::vector<BoundVariant> BindVariants(const LevelDeclaration& declaration, Controller& controller,
                                       std::initializer_list<VariantMethod<Controller>> methods) {
  return BindVariants(declaration, MakeVariantTable(controller, methods));
}

}  // namespace game
