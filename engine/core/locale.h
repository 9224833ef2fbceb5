#pragma once
// The device's preferred languages, most preferred first, as (language, country) codes such as
// ("pt", "BR"). A headless run or a test may force one.
#include <string>
#include <vector>

namespace engine {

struct LocaleCode {
  std::string language;  // lower case, "zh"
  std::string country;   // as given, "TW"; may be empty
};

std::vector<LocaleCode> PreferredLocales();
// "fr", "zh-TW"...; empty clears the override.
void OverridePreferredLocale(const std::string& code);

}  // namespace engine
