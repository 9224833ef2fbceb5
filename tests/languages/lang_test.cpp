/*
 * Checks the game's texts in ten languages: which keys exist, what each language answers, and how
 * the language in use is chosen. A text can be reached through a key's member pointer, by name on
 * one language, or by name with a fallback on the language in use, and the routes must agree. That
 * language is shared state, taken from the device locale on first use or forced by a call, so the
 * fixture resets it around each test. The tables pin exact wording and the places where English is
 * kept, so a changed translation usually means changing them too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/locale.h"
#include "game/Languages/Lang.h"
#include "game/Levels/LevelRegistry.h"

using namespace game;

namespace {

// Vn has to stay last: the test that forces languages by code loops over this list and then
// expects Vn to be still in use.
constexpr Language kAll[] = {Language::En, Language::Fr, Language::It, Language::Po, Language::Ru,
                             Language::Sp, Language::Jp, Language::Ko, Language::Cn, Language::Vn};

// Strict UTF-8: no stray bytes, overlongs, surrogates or truncated sequences.
bool IsUtf8(const std::string& s) {
  // Takes one character per turn: the lead byte gives the length n, the following bytes add six
  // bits each, and the finished code point is checked for range. An empty string passes, which is
  // why the caller checks for empty text separately.
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0 means one byte, 110 two, 1110 three and 11110 four.
    // Anything else, such as a continuation byte standing where a character should start, gives 0
    // and is refused.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // The mask drops the length bits of the lead byte: 0x1F for n = 2, 0x0F for 3, 0x07 for 4. For
    // é, the bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 0x2) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Smallest code point that needs n bytes, indexed by n. The pair C0 80 decodes to 0, below
    // 0x80, so it is refused as overlong.
    const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

class LangTest : public ::testing::Test {
 protected:
  void SetUp() override { Restore(); }
  void TearDown() override { Restore(); }
  // Drops the locale override and the language already chosen. Running it before and after each
  // test keeps a language forced by one test from reaching the next, whatever their order.
  static void Restore() {
    engine::OverridePreferredLocale("");
    Lang::ResetForTesting();
  }
};

TEST_F(LangTest, KeysAreUniqueInDeclarationOrderAndEveryObjectiveIsARegisteredLevel) {
  std::set<std::string_view> names;
  int levelKeys = 0;
  for (const Lang::Key& key : Lang::Keys()) {
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // key is found.
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    if (key.name.starts_with("Level")) {
      ++levelKeys;
      EXPECT_NE(FindLevelDeclaration(key.name), nullptr) << key.name;
    }
  }
  // 47 keys, of which 40 name levels; the other seven are interface texts and help captions. A new
  // key changes the first count, and a new level key both.
  ASSERT_EQ(Lang::Keys().size(), 47u);
  EXPECT_EQ(levelKeys, 40);
  EXPECT_EQ(Lang::Keys().front().name, "Level29");
  EXPECT_EQ(Lang::Keys().back().name, "TouchWithMouse");
}

TEST_F(LangTest, EveryLanguageAnswersEveryKeyWithValidTextThroughEveryRoute) {
  for (Language language : kAll) {
    const Lang& lang = Lang::For(language);
    EXPECT_EQ(lang.Id(), language);
    // GetPropertyValue answers in the language in use, so the language must be switched before the
    // routes are compared. The other two routes go through lang itself.
    Lang::Use(language);
    for (const Lang::Key& key : Lang::Keys()) {
      SCOPED_TRACE(std::string(LanguageCode(language)) + " " + std::string(key.name));
      // key.text is a pointer to a member function, called here on the language under test.
      const std::string text = (lang.*key.text)();
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(IsUtf8(text));
      EXPECT_EQ(lang.Text(key.name), text);
      EXPECT_EQ(Lang::GetPropertyValue(key.name, "<fallback>"), text);
    }
  }
  // The named accessors are the ones the settings and the ending read.
  Lang::Use(Language::Vn);
  EXPECT_EQ(Lang::Get().Vibrations(), Lang::GetPropertyValue("Vibrations", ""));
  EXPECT_EQ(Lang::Get().Musics(), Lang::GetPropertyValue("Musics", ""));
}

TEST_F(LangTest, QuotedTextsAreExact) {
  struct Row {
    Language language;
    const char* key;
    const char* text;
  } rows[] = {
      {Language::Fr, "Level01", "Récupère l'étoile"},
      {Language::Ru, "Level01", "Получи звезду"},
      {Language::Sp, "Level01", "Obten la Estrella"},
      {Language::Jp, "Level01", "星を手に入れる"},
      {Language::Cn, "Level01", "摘下这颗星"},
      {Language::Vn, "Level01", "Lấy sao"},
      {Language::Fr, "Level21", "Calcul mental"},
      {Language::Ru, "Level21", "Умственный расчёт"},
      {Language::Sp, "Level21", "Mental Calculation"},
      {Language::Jp, "Level21", "暗算"},
      {Language::Cn, "Level21", "心算"},
      {Language::Vn, "Level21", "Máy tính tinh thần"},
      {Language::Fr, "Level54", "Boss final"},
      {Language::Ru, "Level54", "Последний босс!"},
      {Language::Sp, "Level54", "Final Boss!"},
      {Language::Jp, "Level54", "ラスボス!"},
      {Language::Cn, "Level54", "终极关主!"},
      {Language::Vn, "Level54", "Trùm cuối!"},
      {Language::Fr, "ThankYouForPlaying", "Merci d'avoir joué !"},
      {Language::Ru, "ThankYouForPlaying", "Thank you for playing!"},
      {Language::Sp, "ThankYouForPlaying", "Thank you for playing!"},
      {Language::Jp, "ThankYouForPlaying", "Thank you for playing!"},
      {Language::Cn, "ThankYouForPlaying", "Thank you for playing!"},
      {Language::Vn, "ThankYouForPlaying", "Thank you for playing!"},
      {Language::Fr, "Vibrations", "Vibrations"},
      {Language::Ru, "Vibrations", "Vibrations"},
      {Language::Sp, "Vibrations", "Vibrations"},
      {Language::Jp, "Vibrations", "Vibrations"},
      {Language::Cn, "Vibrations", "Vibrations"},
      {Language::Vn, "Vibrations", "Rung"},
      {Language::En, "Level21", "Mental Calculation"},
      {Language::En, "Level04", nullptr},
      {Language::En, "NoGyroscope",
       "Your device does not have a gyroscope sensor. The game might be less accurate."},
      {Language::Sp, "Level29", "Atrapa la Vaca"},
      {Language::Sp, "Level31", "Clickea en los Perros"},
      {Language::Sp, "Level32", "Gira la plataforma"},
      {Language::Sp, "Level23", "Eliminate ennemies"},
      // The desktop's help captions are translated everywhere.
      {Language::En, "TiltWithKeys", "Hold a key to tilt"},
      {Language::Sp, "TiltWithKeys", "Mantén una tecla para inclinar"},
      {Language::Cn, "TiltWithKeys", "按住按键来倾斜"},
      {Language::En, "TouchWithMouse", "Click, hold and drag"},
      {Language::Ru, "TouchWithMouse", "Нажми, удерживай и тяни"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(LanguageCode(row.language)) + " " + row.key);
    std::optional<std::string> text = Lang::For(row.language).Text(row.key);
    // A row with a null text expects no answer at all, not an empty one. Level04 is such a key: it
    // has no entry among the texts.
    if (row.text) {
      EXPECT_EQ(text, row.text);
    } else {
      EXPECT_EQ(text, std::nullopt);
    }
  }
}

TEST_F(LangTest, EachLanguageKeepsEnglishExactlyWhereItShould) {
  const std::set<std::string> ui = {"ThankYouForPlaying", "Musics", "SoundEffects", "Vibrations",
                                    "NoGyroscope"};
  // Spanish is described the other way round, since it keeps English almost everywhere: start from
  // every key and take out the few that are translated.
  std::set<std::string> allButSpanishOnes;
  for (const Lang::Key& key : Lang::Keys()) allButSpanishOnes.insert(std::string(key.name));
  for (const char* translated : {"Level01", "Level02", "Level29", "Level31", "Level32", "TiltWithKeys", "TouchWithMouse"})
    allButSpanishOnes.erase(translated);
  struct Case {
    Language language;
    std::set<std::string> english;
  } cases[] = {
      {Language::Fr, {"Vibrations"}},
      {Language::It, {}},
      {Language::Po, {}},
      {Language::Ru, ui},
      {Language::Jp, ui},
      {Language::Ko, ui},
      {Language::Cn, ui},
      {Language::Vn, {"ThankYouForPlaying", "Musics", "NoGyroscope"}},
      {Language::Sp, allButSpanishOnes},
  };
  const Lang& en = Lang::For(Language::En);
  for (const Case& c : cases) {
    // Collects the keys whose text equals the English one and compares the whole set, so both a
    // lost translation and an unexpected new one fail. Words spelled alike count as English, as
    // Vibrations does in French.
    std::set<std::string> same;
    for (const Lang::Key& key : Lang::Keys())
      if ((Lang::For(c.language).*key.text)() == (en.*key.text)()) same.insert(std::string(key.name));
    EXPECT_EQ(same, c.english) << LanguageCode(c.language);
  }
}

TEST_F(LangTest, UnknownKeysAndEmptyTextsGiveTheFallback) {
  Lang::Use(Language::Fr);
  // The transition's own use: a mini-game outside the story shows its internal title.
  EXPECT_EQ(Lang::GetPropertyValue("Level04", GetLevelName("Level04").value()), "Goalkeeper");
  // Names must match exactly: other capitals or a trailing space already miss. Id and Get are
  // members of Lang but not keys, so they must give the fallback too.
  for (const char* key : {"level01", "LEVEL01", "Level01 ", "Level34", "", "Id", "Get"})
    EXPECT_EQ(Lang::GetPropertyValue(key, "fallback"), "fallback") << key;
  EXPECT_EQ(Lang::GetPropertyValue("Level01", "fallback"), "Récupère l'étoile");
}

TEST_F(LangTest, DeviceLocaleChoosesTheLanguage) {
  struct Case {
    const char* language;
    const char* country;
    Language expected;
  } cases[] = {
      {"zh", "", Language::Cn},      {"zh", "TW", Language::Cn},   {"zh", "CN", Language::Cn},
      {"zh-Hant", "", Language::Cn}, {"zh_Hans", "", Language::Cn}, {"ZH", "HK", Language::Cn},
      {"pt", "BR", Language::Po},    {"pt", "PT", Language::Po},    {"fr", "CA", Language::Fr},
      {"it", "IT", Language::It},    {"ja", "JP", Language::Jp},    {"ko", "KR", Language::Ko},
      {"ru", "", Language::Ru},      {"es", "MX", Language::Sp},    {"vi", "VN", Language::Vn},
      {"en", "US", Language::En},    {"de", "DE", Language::En},    {"nb", "NO", Language::En},
      {"", "", Language::En},        {"jp", "", Language::En},      {"frr", "", Language::En},
  };
  // Case and a script suffix after - or _ do not matter, and zh gives Cn for each country listed.
  // The code must match as a whole: frr begins like fr but gets English, as do unsupported
  // languages and jp, which is not the language code ja.
  for (const Case& c : cases)
    EXPECT_EQ(LanguageForLocale(c.language, c.country), c.expected) << c.language << "-" << c.country;
}

TEST_F(LangTest, TheLanguageIsChosenOnceFromTheDeviceAndKept) {
  engine::OverridePreferredLocale("zh-TW");
  const Lang& first = Lang::Get();
  EXPECT_EQ(first.Id(), Language::Cn);
  engine::OverridePreferredLocale("de-DE");
  // Compares addresses: the later locale change must not even lead to another Lang object. Only
  // the reset below makes the next Get read the locale again, and German then falls back to
  // English.
  EXPECT_EQ(&Lang::Get(), &first);
  EXPECT_EQ(Lang::GetPropertyValue("Level21", ""), "心算");

  Lang::ResetForTesting();
  EXPECT_EQ(Lang::Get().Id(), Language::En);
}

TEST_F(LangTest, ToolsForceALanguageByCode) {
  for (Language language : kAll) {
    ASSERT_TRUE(Lang::Use(LanguageCode(language)));
    EXPECT_EQ(Lang::Get().Id(), language);
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  }
  // Unlike the device locale, a forced code must be written exactly, so FR is refused. A refused
  // code returns false and leaves the current language alone.
  EXPECT_FALSE(Lang::Use("de"));
  EXPECT_FALSE(Lang::Use("FR"));
  EXPECT_EQ(Lang::Get().Id(), Language::Vn);
}

}  // namespace
