/*
 * Supplies the Chinese wording for the text keys, one function per key. Each function reads no
 * state and builds a new string from a literal, so calls may come in any order. Lookups reach the
 * texts by key name, and an empty text makes Lang::GetPropertyValue give the caller's fallback
 * instead, so a text must stay non-empty to be shown.
 */
#include "game/Languages/LanguageCn.h"

// Simplified script, shown to Traditional Chinese devices too. The settings labels, the
// gyroscope warning and the closing line stay in English.

namespace game {

std::string LanguageCn::Level29() const { return "抓住奶牛"; }
std::string LanguageCn::Level31() const { return "击打小狗"; }
// Same wording as Level27, but a separate key: changing one leaves the other as it is.
std::string LanguageCn::Level32() const { return "倾斜平台"; }
// 摘下 goes with a single star, here and in Level19; the texts about several stars use 收集, since the
// noun itself shows no plural.
std::string LanguageCn::Level01() const { return "摘下这颗星"; }
std::string LanguageCn::Level02() const { return "躲避敌方战机"; }
std::string LanguageCn::Level03() const { return "留在屏幕内"; }
std::string LanguageCn::Level05() const { return "控制竹竿!"; }
std::string LanguageCn::Level07() const { return "摧毁汽车"; }
std::string LanguageCn::Level08() const { return "收集星星"; }
std::string LanguageCn::Level12() const { return "躲避障碍物"; }
std::string LanguageCn::Level20() const { return "沿路滚动"; }
std::string LanguageCn::Level27() const { return "倾斜平台"; }
// Two-part objectives are joined by the full-width comma, while exclamation and question marks are
// the ASCII ones.
std::string LanguageCn::Level28() const { return "躲开小狗，收集星星"; }
std::string LanguageCn::Level45() const { return "摧毁毒药"; }
std::string LanguageCn::Level15() const { return "点击屏幕跳跃"; }
std::string LanguageCn::Level48() const { return "大象狩猎"; }
std::string LanguageCn::Level49() const { return "按住屏幕上升"; }
std::string LanguageCn::Level16() const { return "找出正确的杯子"; }
std::string LanguageCn::Level18() const { return "记住这些动物"; }
std::string LanguageCn::Level19() const { return "躲开汽车，摘下星星"; }
// Two characters but six bytes in UTF-8, so size() does not give the number of glyphs.
std::string LanguageCn::Level21() const { return "心算"; }
std::string LanguageCn::Level35() const { return "平衡?"; }
std::string LanguageCn::Level37() const { return "找不同"; }
std::string LanguageCn::Level39() const { return "火箭!"; }
std::string LanguageCn::Level40() const { return "看准时机松手"; }
std::string LanguageCn::Level41() const { return "看准时机投掷"; }
std::string LanguageCn::Level50() const { return "消灭敌人"; }
std::string LanguageCn::Level52() const { return "戳破泡泡"; }
std::string LanguageCn::Level23() const { return "歼灭敌人"; }
std::string LanguageCn::Level30() const { return "躲避毒药"; }
std::string LanguageCn::Level33() const { return "跳跃"; }
std::string LanguageCn::Level36() const { return "四处移动，别被压扁"; }
std::string LanguageCn::Level42() const { return "吞下苹果，躲开毒药"; }
std::string LanguageCn::Level43() const { return "收集星星!"; }
std::string LanguageCn::Level44() const { return "躲避敌人"; }
// Eat (吃) here, swallow (吞下) in Level42: the verb keeps the two apple objectives apart.
std::string LanguageCn::Level46() const { return "吃苹果，躲毒药"; }
std::string LanguageCn::Level47() const { return "躲避障碍，收集星星"; }
std::string LanguageCn::Level51() const { return "爬升高度，躲开障碍"; }
std::string LanguageCn::Level53() const { return "记住!"; }
std::string LanguageCn::Level54() const { return "终极关主!"; }
// From here to NoGyroscope the literals repeat those of LanguageEn.cpp; a rewording there does not
// reach them.
std::string LanguageCn::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageCn::Musics() const { return "Musics"; }
std::string LanguageCn::SoundEffects() const { return "Sound Effects"; }
std::string LanguageCn::Vibrations() const { return "Vibrations"; }
std::string LanguageCn::NoGyroscope() const {
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageCn::TiltWithKeys() const { return "按住按键来倾斜"; }
std::string LanguageCn::TouchWithMouse() const { return "点击、按住、拖动"; }

}  // namespace game
