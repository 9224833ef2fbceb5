/*
 * Ties Language::Po, a Portuguese locale, to the text methods the macro declares.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Portuguese texts.
class LanguagePo final : public Lang {
 public:
  Language Id() const override { return Language::Po; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
