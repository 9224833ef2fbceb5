/*
 * Ties Language::Vn, a Vietnamese locale, to the text methods the macro declares.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Vietnamese texts.
class LanguageVn final : public Lang {
 public:
  Language Id() const override { return Language::Vn; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
