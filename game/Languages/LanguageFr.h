/*
 * Has the key list in Lang.h expand into the French accessors.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// French texts.
class LanguageFr final : public Lang {
 public:
  Language Id() const override { return Language::Fr; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
