/*
 * Ties Language::Ru to the text methods that the key macro declares.
 */
#pragma once
#include "game/Languages/Lang.h"

namespace game {

// Russian texts.
class LanguageRu final : public Lang {
 public:
  Language Id() const override { return Language::Ru; }
  MW_LANG_TEXT_KEYS(MW_LANG_OVERRIDE_KEY)
};

}  // namespace game
