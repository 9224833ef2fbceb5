/*
 * Supplies the Korean wording for the text keys. The objectives are mostly commands in the plain
 * imperative, ending in 라, while the two desktop help captions use the polite 요 ending. A text is
 * picked by its key name and built anew from its literal on each call, so nothing here has to be
 * set up or called first.
 */
#include "game/Languages/LanguageKo.h"

// The settings labels, the gyroscope warning and the closing line stay in English.

namespace game {

std::string LanguageKo::Level29() const { return "소를 잡아라"; }
std::string LanguageKo::Level31() const { return "개를 때려라"; }
std::string LanguageKo::Level32() const { return "발판을 기울여라"; }
// 잡아라 goes with one star, here and in Level19; the texts about several stars use 모아라, gather.
std::string LanguageKo::Level01() const { return "별을 잡아라"; }
std::string LanguageKo::Level02() const { return "적 전투기를 피해라"; }
std::string LanguageKo::Level03() const { return "화면 안에 머물러라"; }
std::string LanguageKo::Level05() const { return "대나무를 조종하라!"; }
std::string LanguageKo::Level07() const { return "자동차를 부숴라"; }
std::string LanguageKo::Level08() const { return "별을 모아라"; }
std::string LanguageKo::Level12() const { return "장애물을 피해라"; }
std::string LanguageKo::Level20() const { return "도로 위를 굴러라"; }
// The same sentence as Level32, held under a separate key.
std::string LanguageKo::Level27() const { return "발판을 기울여라"; }
// The ending 고 on the first verb joins the two halves, so this needs no comma; Level19, Level42,
// Level46, Level47 and Level51 are built the same way.
std::string LanguageKo::Level28() const { return "개를 피하고 별을 모아라"; }
std::string LanguageKo::Level45() const { return "독을 부숴라"; }
std::string LanguageKo::Level15() const { return "화면을 눌러 점프하라"; }
std::string LanguageKo::Level48() const { return "코끼리 사냥"; }
// 길게 눌러 asks for a long press, against the plain 눌러 of Level15.
std::string LanguageKo::Level49() const { return "화면을 길게 눌러 올라가라"; }
std::string LanguageKo::Level16() const { return "맞는 컵을 찾아라"; }
std::string LanguageKo::Level18() const { return "동물을 기억하라"; }
std::string LanguageKo::Level19() const { return "차를 피하고 별을 잡아라"; }
// Two syllable blocks, six bytes in UTF-8 when each is one code point.
std::string LanguageKo::Level21() const { return "암산"; }
std::string LanguageKo::Level35() const { return "균형?"; }
std::string LanguageKo::Level37() const { return "틀린 그림 찾기"; }
std::string LanguageKo::Level39() const { return "로켓!"; }
std::string LanguageKo::Level40() const { return "타이밍에 맞춰 놓아라"; }
std::string LanguageKo::Level41() const { return "타이밍에 맞춰 던져라"; }
std::string LanguageKo::Level50() const { return "적을 물리쳐라"; }
std::string LanguageKo::Level52() const { return "비눗방울을 터뜨려라"; }
std::string LanguageKo::Level23() const { return "적을 처치하라"; }
std::string LanguageKo::Level30() const { return "독을 피해라"; }
std::string LanguageKo::Level33() const { return "점프!"; }
// The second half is a prohibition with 지 마라, so a comma parts it from the first command.
std::string LanguageKo::Level36() const { return "움직여라, 깔리지 마라"; }
std::string LanguageKo::Level42() const { return "사과를 삼키고 독을 피해라"; }
std::string LanguageKo::Level43() const { return "별을 모아라!"; }
std::string LanguageKo::Level44() const { return "적을 피해라"; }
// 먹고 is eat; Level42 has 삼키고, swallow, and is otherwise identical.
std::string LanguageKo::Level46() const { return "사과를 먹고 독을 피해라"; }
std::string LanguageKo::Level47() const { return "장애물을 피하고 별을 모아라"; }
std::string LanguageKo::Level51() const { return "고도를 높이고 장애물을 피해라"; }
std::string LanguageKo::Level53() const { return "기억하라!"; }
std::string LanguageKo::Level54() const { return "최종 보스!"; }
// English from here to NoGyroscope, as separate literals: translating one of them takes an edit to
// that line alone.
std::string LanguageKo::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageKo::Musics() const { return "Musics"; }
std::string LanguageKo::SoundEffects() const { return "Sound Effects"; }
std::string LanguageKo::Vibrations() const { return "Vibrations"; }
std::string LanguageKo::NoGyroscope() const {
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageKo::TiltWithKeys() const { return "키를 누르고 있으면 기울어져요"; }
std::string LanguageKo::TouchWithMouse() const { return "클릭하고, 누르고, 끌어요"; }

}  // namespace game
