#pragma once
// The player-facing texts in the device's language: the objectives of the story mini-games,
// the settings labels, the no-gyroscope warning, the ending's closing line and the desktop's
// help captions.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// Every text key, in the order the game declares them. A "LevelNN" key is the objective of
// that story mini-game; the mini-games outside the story have none.
#define MW_LANG_TEXT_KEYS(KEY)                                                                   \
  KEY(Level29) KEY(Level31) KEY(Level32) KEY(Level01) KEY(Level02) KEY(Level03) KEY(Level05)     \
  KEY(Level07) KEY(Level08) KEY(Level12) KEY(Level20) KEY(Level27) KEY(Level28) KEY(Level45)     \
  KEY(Level15) KEY(Level48) KEY(Level49) KEY(Level16) KEY(Level18) KEY(Level19) KEY(Level21)     \
  KEY(Level35) KEY(Level37) KEY(Level39) KEY(Level40) KEY(Level41) KEY(Level50) KEY(Level52)     \
  KEY(Level23) KEY(Level30) KEY(Level33) KEY(Level36) KEY(Level42) KEY(Level43) KEY(Level44)     \
  KEY(Level46) KEY(Level47) KEY(Level51) KEY(Level53) KEY(Level54) KEY(ThankYouForPlaying)       \
  KEY(Musics) KEY(SoundEffects) KEY(Vibrations) KEY(NoGyroscope) KEY(TiltWithKeys)             \
  KEY(TouchWithMouse)

// A language class declares one accessor per key with this.
#define MW_LANG_OVERRIDE_KEY(name) std::string name() const override;

enum class Language { En, Fr, It, Po, Ru, Sp, Jp, Ko, Cn, Vn };

// The language the game shows for a device locale such as ("pt", "BR") or ("zh-Hant", ""):
// every Chinese and every Portuguese variant has the one text; anything else is English.
Language LanguageForLocale(std::string_view language, std::string_view country);
// The ISO code of a language ("en", "fr", "it", "pt", "ru", "es", "ja", "ko", "zh", "vi"), and back.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

class Lang {
 public:
  virtual ~Lang() = default;

  // The language in force: chosen from the device's first preferred language on first use,
  // then kept for the whole run.
  static const Lang& Get();
  // The text of the key named `propName` in the language in force; `fallback` for a key the
  // game does not have or an empty text. Names are exact, case included.
  static std::string GetPropertyValue(std::string_view propName, std::string_view fallback);

  // Forces the language in force (tests, tools). False, and no change, for an unknown code.
  static bool Use(std::string_view code);
  static void Use(Language language);
  // Forgets the choice, so that the next Get() reads the device again. Tests only.
  static void ResetForTesting();
  // The object for a language, whatever is in force.
  static const Lang& For(Language language);

  virtual Language Id() const = 0;

#define MW_LANG_DECLARE_KEY(name) virtual std::string name() const = 0;
  MW_LANG_TEXT_KEYS(MW_LANG_DECLARE_KEY)
#undef MW_LANG_DECLARE_KEY

  // A key by name, for the lookups that come with a scene name.
  struct Key {
    std::string_view name;
    std::string (Lang::*text)() const;
  };
  // Every key, in declaration order.
  static std::span<const Key> Keys();
  // This language's text for `key`; none for a key the game does not have.
  std::optional<std::string> Text(std::string_view key) const;
};

}  // namespace game
