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
// The whole list (possibly empty), as a replay recorded it.
void OverridePreferredLocales(std::vector<LocaleCode> codes);
// "fr-CA,en" and back; an empty text is an empty list.
std::string LocalesCode(const std::vector<LocaleCode>& codes);
std::vector<LocaleCode> ParseLocalesCode(const std::string& text);

}  // namespace engine
