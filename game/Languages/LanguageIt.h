/*
 * Expands Lang.h's key list into overrides that return the Italian texts.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Italian texts.
class LanguageIt final : public Lang {
 public:
  Language Id() const override { return Language::It; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
