/*
 * Ties Language::Jp to the text methods that the key macro declares.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Japanese texts.
class LanguageJp final : public Lang {
 public:
  Language Id() const override { return Language::Jp; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
