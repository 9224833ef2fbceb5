/*
 * Answers which languages the device prefers, from a process-wide override when one is set and
 * otherwise from SDL. An override holding an empty list still counts as set, so PreferredLocales
 * then returns no languages. The text form joins entries with commas, and reading it back goes
 * through the same Parse as a single forced code.
 */
#include "engine/core/locale.h"

#include <SDL.h>

#include <optional>

#include "engine/core/text_util.h"

namespace engine {
namespace {
std::optional<std::vector<LocaleCode>>& Override() {
  static std::optional<std::vector<LocaleCode>> codes;
  return codes;
}
// Splits at the first separator only: "zh_TW" gives ("zh", "TW"), while "zh-Hant-TW" gives ("zh",
// "Hant-TW").
LocaleCode Parse(const std::string& code) {
  size_t sep = code.find_first_of("-_");
  LocaleCode c;
  c.language = ToLowerAscii(code.substr(0, sep));
  if (sep != std::string::npos) c.country = code.substr(sep + 1);
  return c;
}
}  // namespace

std::vector<LocaleCode> PreferredLocales() {
  if (Override()) return *Override();
  std::vector<LocaleCode> out;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null.
    for (SDL_Locale* l = list; l->language; ++l)
      out.push_back({ToLowerAscii(l->language), l->country ? l->country : ""});
    SDL_free(list);
  }
  return out;
}

void OverridePreferredLocale(const std::string& code) {
  if (code.empty()) Override().reset();
  else Override() = std::vector<LocaleCode>{Parse(code)};
}

void OverridePreferredLocales(std::vector<LocaleCode> codes) { Override() = std::move(codes); }

std::string LocalesCode(const std::vector<LocaleCode>& codes) {
  std::string out;
  for (const LocaleCode& c : codes) {
    if (!out.empty()) out += ',';
    out += c.language;
    if (!c.country.empty()) out += "-" + c.country;
  }
  return out;
}

std::vector<LocaleCode> ParseLocalesCode(const std::string& text) {
  std::vector<LocaleCode> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    std::string one = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Empty pieces are skipped, so "fr,,en" gives two entries.
    if (!one.empty()) out.push_back(Parse(one));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace engine
