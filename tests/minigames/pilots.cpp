/*
 * Keeps one pilot maker per scene name; each lookup calls the maker, so every game gets a pilot
 * with fresh state.
 */
#include "pilots.h"

#include <map>

namespace pilots {
namespace {
std::map<std::string, MakePilot>& Winners() {
  // Built on first use, because registrations in other files run during static initialization, in
  // no fixed order.
  static std::map<std::string, MakePilot> winners;
  return winners;
}
}  // namespace

Registration::Registration(const std::string& scene, MakePilot make) { Winners()[scene] = std::move(make); }

Pilot WinnerFor(const std::string& scene) {
  auto it = Winners().find(scene);
  return it == Winners().end() ? Pilot() : it->second();
}

}  // namespace pilots
