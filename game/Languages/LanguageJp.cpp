/*
 * Supplies the Japanese wording for the text keys. Most objectives are a plain dictionary-form
 * verb with its object, and a few, such as Level21 and Level48, are nouns alone. The functions
 * share no state: each one returns a new string from its own literal, whatever was called before.
 */
#include "game/Languages/LanguageJp.h"

// The settings labels, the gyroscope warning and the closing line stay in English.

namespace game {

std::string LanguageJp::Level29() const { return "牛を捕まえる"; }
std::string LanguageJp::Level31() const { return "犬をたたく"; }
std::string LanguageJp::Level32() const { return "足場を傾ける"; }
// A single star is 手に入れる here and 取る in Level19; the texts about several stars use 集める, which
// carries the plural the noun does not show.
std::string LanguageJp::Level01() const { return "星を手に入れる"; }
// Each objective about avoiding something uses よける, so a new one should follow it.
std::string LanguageJp::Level02() const { return "敵のジェット機をよける"; }
std::string LanguageJp::Level03() const { return "画面の中にとどまる"; }
std::string LanguageJp::Level05() const { return "竹を操る!"; }
std::string LanguageJp::Level07() const { return "車を壊す"; }
std::string LanguageJp::Level08() const { return "星を集める"; }
std::string LanguageJp::Level12() const { return "障害物をよける"; }
std::string LanguageJp::Level20() const { return "道を転がる"; }
std::string LanguageJp::Level27() const { return "足場を傾ける"; }
std::string LanguageJp::Level28() const { return "犬をよけて星を集める"; }
std::string LanguageJp::Level45() const { return "毒を壊す"; }
// タップ is a short touch; Level49 has 長押し, a long press, and the two controls must not be confused.
std::string LanguageJp::Level15() const { return "画面をタップしてジャンプ"; }
std::string LanguageJp::Level48() const { return "ゾウ狩り"; }
std::string LanguageJp::Level49() const { return "画面を長押しして上昇"; }
// 当てる is to guess right, a little more exact than the English get.
std::string LanguageJp::Level16() const { return "正しいグラスを当てる"; }
std::string LanguageJp::Level18() const { return "動物を覚える"; }
std::string LanguageJp::Level19() const { return "車をよけて星を取る"; }
std::string LanguageJp::Level21() const { return "暗算"; }
std::string LanguageJp::Level35() const { return "バランス?"; }
std::string LanguageJp::Level37() const { return "間違い探し"; }
std::string LanguageJp::Level39() const { return "ロケット!"; }
std::string LanguageJp::Level40() const { return "タイミングよく離す"; }
std::string LanguageJp::Level41() const { return "タイミングよく投げる"; }
std::string LanguageJp::Level50() const { return "敵を倒す"; }
std::string LanguageJp::Level52() const { return "シャボン玉を割る"; }
// 全滅させる is to wipe out the whole group, stronger than the 倒す of Level50.
std::string LanguageJp::Level23() const { return "敵を全滅させる"; }
std::string LanguageJp::Level30() const { return "毒をよける"; }
// Four characters, twelve bytes in UTF-8: cutting the string at a byte count could split a
// character.
std::string LanguageJp::Level33() const { return "ジャンプ"; }
std::string LanguageJp::Level36() const { return "動き回って、つぶされないように"; }
std::string LanguageJp::Level42() const { return "リンゴを飲みこみ、毒をよける"; }
std::string LanguageJp::Level43() const { return "星を集める!"; }
std::string LanguageJp::Level44() const { return "敵をよける"; }
std::string LanguageJp::Level46() const { return "リンゴを食べて、毒をよける"; }
std::string LanguageJp::Level47() const { return "障害物をよけて星を集める"; }
std::string LanguageJp::Level51() const { return "高度を上げて障害物をよける"; }
// 覚えよう is the inviting form of the verb that Level18 uses plainly as 覚える.
std::string LanguageJp::Level53() const { return "覚えよう!"; }
std::string LanguageJp::Level54() const { return "ラスボス!"; }
// A literal copy of the English, as are the next four; each is edited separately from
// LanguageEn.cpp.
std::string LanguageJp::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageJp::Musics() const { return "Musics"; }
std::string LanguageJp::SoundEffects() const { return "Sound Effects"; }
std::string LanguageJp::Vibrations() const { return "Vibrations"; }
std::string LanguageJp::NoGyroscope() const {
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageJp::TiltWithKeys() const { return "キーを押し続けて傾けよう"; }
// Three nouns for the gestures, with no verb, unlike the full phrase in TiltWithKeys.
std::string LanguageJp::TouchWithMouse() const { return "クリック、長押し、ドラッグ"; }

}  // namespace game
