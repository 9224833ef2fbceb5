/*
 * Supplies the Russian texts: the objectives and the desktop help are in Russian, the remaining
 * interface texts in English. Each method returns a new string from its own literal, with no state
 * and no lookup behind it, so editing one text cannot alter another. The Russian lines speak to
 * the player in the informal singular, as in "Поймай" or "Держи", and a new line should keep that
 * tone.
 */
#include "game/Languages/LanguageRu.h"

// The settings labels, the gyroscope warning and the closing line stay in English.

namespace game {

std::string LanguageRu::Level29() const { return "Поймай корову"; }
std::string LanguageRu::Level31() const { return "Бей собак"; }
// Level27 repeats this wording in its own literal, so the two have to be edited together to stay
// the same.
std::string LanguageRu::Level32() const { return "Наклоняй платформу"; }
std::string LanguageRu::Level01() const { return "Получи звезду"; }
std::string LanguageRu::Level02() const { return "Уклоняйся от вражеских самолётов"; }
std::string LanguageRu::Level03() const { return "Оставайся на экране"; }
std::string LanguageRu::Level05() const { return "Управляй бамбуком!"; }
std::string LanguageRu::Level07() const { return "Уничтожь машину"; }
std::string LanguageRu::Level08() const { return "Собери звёзды"; }
std::string LanguageRu::Level12() const { return "Избегай препятствий"; }
std::string LanguageRu::Level20() const { return "Катись по дороге"; }
std::string LanguageRu::Level27() const { return "Наклоняй платформу"; }
std::string LanguageRu::Level28() const { return "Избегай собак, собирай звёзды"; }
std::string LanguageRu::Level45() const { return "Уничтожь яды"; }
// "Нажми" asks for a single press, whereas "Удерживай" in Level49 asks for a lasting one; the verb
// alone tells the player which gesture counts.
std::string LanguageRu::Level15() const { return "Нажми на экран, чтобы прыгнуть"; }
std::string LanguageRu::Level48() const { return "Охота на слона"; }
std::string LanguageRu::Level49() const { return "Удерживай экран, чтобы подняться"; }
std::string LanguageRu::Level16() const { return "Найди нужный стакан"; }
std::string LanguageRu::Level18() const { return "Запомни животных"; }
std::string LanguageRu::Level19() const { return "Избегай машин, возьми звезду"; }
std::string LanguageRu::Level21() const { return "Умственный расчёт"; }
std::string LanguageRu::Level35() const { return "Равновесие?"; }
std::string LanguageRu::Level37() const { return "Найди отличие"; }
std::string LanguageRu::Level39() const { return "Ракета!"; }
std::string LanguageRu::Level40() const { return "Отпусти вовремя"; }
std::string LanguageRu::Level41() const { return "Брось вовремя"; }
std::string LanguageRu::Level50() const { return "Уничтожь врагов"; }
std::string LanguageRu::Level52() const { return "Лопай пузыри"; }
std::string LanguageRu::Level23() const { return "Устрани врагов"; }
// "Избегай" takes the genitive, hence "яда" here and in Level42 and Level46, while "Уничтожь" in
// Level45 takes the accusative "яды".
std::string LanguageRu::Level30() const { return "Избегай яда"; }
// Cyrillic letters take two bytes each in UTF-8, so these 6 letters make a string of size 12.
// Cutting it at an odd byte would split a letter.
std::string LanguageRu::Level33() const { return "Прыгай"; }
std::string LanguageRu::Level36() const { return "Двигайся, не дай себя раздавить"; }
std::string LanguageRu::Level42() const { return "Глотай яблоки, избегай яда"; }
std::string LanguageRu::Level43() const { return "Собери звёзды!"; }
std::string LanguageRu::Level44() const { return "Избегай врагов"; }
std::string LanguageRu::Level46() const { return "Ешь яблоки, избегай яда"; }
std::string LanguageRu::Level47() const { return "Избегай препятствий, собирай звёзды"; }
std::string LanguageRu::Level51() const { return "Набери высоту и избегай препятствий"; }
std::string LanguageRu::Level53() const { return "Запоминай!"; }
std::string LanguageRu::Level54() const { return "Последний босс!"; }
std::string LanguageRu::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageRu::Musics() const { return "Musics"; }
std::string LanguageRu::SoundEffects() const { return "Sound Effects"; }
std::string LanguageRu::Vibrations() const { return "Vibrations"; }
std::string LanguageRu::NoGyroscope() const {
  // The Spanish and Vietnamese texts hold their own copies of this English warning; a change here
  // does not reach them.
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageRu::TiltWithKeys() const { return "Держи клавишу, чтобы наклонить"; }
std::string LanguageRu::TouchWithMouse() const { return "Нажми, удерживай и тяни"; }

}  // namespace game
