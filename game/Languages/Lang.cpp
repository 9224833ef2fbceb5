/*
 * Chooses the language of the player's texts and serves them, through a Lang object or by key
 * name. The first Lang::Get() reduces the device's locale to a Language and stores the matching
 * object from Lang::For() in one shared pointer, which later calls reuse. Use() sets the same
 * pointer, so calling it before the first Get() keeps the device from being asked.
 * GetPropertyValue() goes through Get() and Text(), which looks the name up in a table built from
 * the key list.
 */
#include "game/Languages/Lang.h"

#include <array>
#include <utility>
#include <vector>
#include <exception>
#include <string>

#include "engine/core/locale.h"
#include "engine/core/log.h"
#include "game/Languages/LanguageCn.h"
#include "game/Languages/LanguageEn.h"
#include "game/Languages/LanguageFr.h"
#include "game/Languages/LanguageIt.h"
#include "game/Languages/LanguageJp.h"
#include "game/Languages/LanguageKo.h"
#include "game/Languages/LanguagePo.h"
#include "game/Languages/LanguageRu.h"
#include "game/Languages/LanguageSp.h"
#include "game/Languages/LanguageVn.h"

namespace game {
namespace {

// Read in both directions, so ids and codes must each be unique: the first matching row wins.
constexpr std::array<std::pair<Language, std::string_view>, 10> kCodes = {{
    {Language::En, "en"},
    {Language::Fr, "fr"},
    {Language::It, "it"},
    {Language::Po, "pt"},
    {Language::Ru, "ru"},
    {Language::Sp, "es"},
    {Language::Jp, "ja"},
    {Language::Ko, "ko"},
    {Language::Cn, "zh"},
    {Language::Vn, "vi"},
}};

// Level29 becomes {"Level29", &Lang::Level29}, so a name and its accessor cannot drift apart.
#define MW_LANG_KEY_ENTRY(name) Lang::Key{#name, &Lang::name},
constexpr Lang::Key kKeys[] = {MW_LANG_TEXT_KEYS(MW_LANG_KEY_ENTRY)};
#undef MW_LANG_KEY_ENTRY

// Returns the pointer by reference so that callers can reassign it. Null means no choice yet;
// otherwise it points at a static object of Lang::For() and owns nothing.
const Lang*& Current() {
  static const Lang* current = nullptr;
  return current;
}

std::string Describe(const engine::LocaleCode& locale) {
  return locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
}

}  // namespace

Language LanguageForLocale(std::string_view language, std::string_view /*country*/) {
  // The primary subtag alone decides: "zh-Hant", "zh_CN" and "pt-BR" are Chinese and Portuguese.
  std::string primary(language.substr(0, language.find_first_of("-_")));
  // Only ASCII letters are lowered, enough to match the table: "PT" becomes "pt".
  for (char& c : primary)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::optional<Language> found = LanguageFromCode(primary);
  return found ? *found : Language::En;
}

std::string_view LanguageCode(Language language) {
  for (const auto& [id, code] : kCodes)
    if (id == language) return code;
  return "en";
}

// Matches exactly, so "EN" and "en-US" give nothing; LanguageForLocale() trims and lowers before
// asking.
std::optional<Language> LanguageFromCode(std::string_view code) {
  for (const auto& [id, c] : kCodes)
    if (c == code) return id;
  return std::nullopt;
}

// The first call builds the objects of all languages; they last until the program exits, so a
// returned reference may be kept.
const Lang& Lang::For(Language language) {
  static const LanguageEn en;
  static const LanguageFr fr;
  static const LanguageIt it;
  static const LanguagePo po;
  static const LanguageRu ru;
  static const LanguageSp sp;
  static const LanguageJp jp;
  static const LanguageKo ko;
  static const LanguageCn cn;
  static const LanguageVn vn;
  switch (language) {
    case Language::En: return en;
    case Language::Fr: return fr;
    case Language::It: return it;
    case Language::Po: return po;
    case Language::Ru: return ru;
    case Language::Sp: return sp;
    case Language::Jp: return jp;
    case Language::Ko: return ko;
    case Language::Cn: return cn;
    case Language::Vn: return vn;
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return en;
}

const Lang& Lang::Get() {
  if (!Current()) {
    // The device's language is its first preferred one; a later change waits for the next start.
    std::vector<engine::LocaleCode> locales = engine::PreferredLocales();
    Language language = Language::En;
    std::string from = "no device language";
    if (!locales.empty()) {
      language = LanguageForLocale(locales.front().language, locales.front().country);
      from = "device language " + Describe(locales.front());
    }
    Current() = &For(language);
    engine::Log("Texts in '" + std::string(LanguageCode(language)) + "' (" + from + ").");
  }
  return *Current();
}

bool Lang::Use(std::string_view code) {
  std::optional<Language> language = LanguageFromCode(code);
  if (!language) {
    engine::LogWarning("No texts for language '" + std::string(code) + "'.");
    return false;
  }
  Use(*language);
  return true;
}

void Lang::Use(Language language) { Current() = &For(language); }

void Lang::ResetForTesting() { Current() = nullptr; }

std::span<const Lang::Key> Lang::Keys() { return kKeys; }

// The accessors are virtual, so calling through the member pointer runs the one of this object's
// own language class.
std::optional<std::string> Lang::Text(std::string_view key) const {
  for (const Key& k : kKeys)
    if (k.name == key) return (this->*k.text)();
  return std::nullopt;
}

// "Level04" is not in the key list, so it gives the fallback. The try also covers Get(), which may
// be choosing the language here for the first time.
std::string Lang::GetPropertyValue(std::string_view propName, std::string_view fallback) {
  try {
    std::optional<std::string> text = Get().Text(propName);
    if (text && !text->empty()) return *text;
  } catch (const std::exception& e) {
    engine::LogError("Text '" + std::string(propName) + "' could not be read: " + e.what());
  }
  return std::string(fallback);
}

}  // namespace game
