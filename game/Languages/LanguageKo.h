/*
 * Ties Language::Ko to the text methods that the key macro declares.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Korean texts.
class LanguageKo final : public Lang {
 public:
  Language Id() const override { return Language::Ko; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
