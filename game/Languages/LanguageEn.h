/*
 * Declares the English accessors, one for each key in Lang.h's list.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// English texts.
class LanguageEn final : public Lang {
 public:
  Language Id() const override { return Language::En; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
