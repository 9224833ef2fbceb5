/*
 * Declares the Chinese accessors from the shared key list in Lang.h.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Chinese texts.
class LanguageCn final : public Lang {
 public:
  Language Id() const override { return Language::Cn; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
