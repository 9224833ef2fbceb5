/*
 * Ties Language::Sp to the text methods that the key macro declares.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Spanish texts.
class LanguageSp final : public Lang {
 public:
  Language Id() const override { return Language::Sp; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
