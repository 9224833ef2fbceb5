#pragma once
#include <string>
#include <string_view>

namespace engine {

// Culture-invariant (ASCII) case-insensitive comparison, as the menus compare object names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view s);

}  // namespace engine
