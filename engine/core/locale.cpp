/*
 * Lists the user's locales through SDL, unless an override is set, which then becomes the only
 * entry.
 */
#include "engine/core/locale.h"

#include <SDL.h>

#include "engine/core/text_util.h"

namespace engine {
namespace {
std::string& Override() {
  static std::string code;
  return code;
}
LocaleCode Parse(const std::string& code) {
  size_t sep = code.find_first_of("-_");
  LocaleCode c;
  // "PT_BR" gives language "pt" and country "BR". Without a separator the whole code is the
  // language.
  c.language = ToLowerAscii(code.substr(0, sep));
  if (sep != std::string::npos) c.country = code.substr(sep + 1);
  return c;
}
}  // namespace

std::vector<LocaleCode> PreferredLocales() {
  if (!Override().empty()) return {Parse(Override())};
  std::vector<LocaleCode> out;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = list; l->language; ++l)
      out.push_back({ToLowerAscii(l->language), l->country ? l->country : ""});
    // The list is one allocation, strings included.
    SDL_free(list);
  }
  return out;
}

void OverridePreferredLocale(const std::string& code) { Override() = code; }

}  // namespace engine
