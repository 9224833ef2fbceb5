/*
 * Supplies the Vietnamese texts: the objectives, the desktop help and two of the three settings
 * labels are translated, the others are in English. Each method returns a new string from its own
 * literal and depends on nothing else, so the texts can be fetched in any order and changed one at
 * a time.
 */
#include "game/Languages/LanguageVn.h"

// The music label, the gyroscope warning and the closing line stay in English.

namespace game {

std::string LanguageVn::Level29() const { return "Bắt con bò"; }
std::string LanguageVn::Level31() const { return "Đánh lũ chó"; }
// Level27 has the same wording in a second literal; change both to keep them equal.
std::string LanguageVn::Level32() const { return "Nghiêng bục"; }
std::string LanguageVn::Level01() const { return "Lấy sao"; }
std::string LanguageVn::Level02() const { return "Né máy bay địch"; }
std::string LanguageVn::Level03() const { return "Ở lại trong màn hình"; }
std::string LanguageVn::Level05() const { return "Điều khiển các thanh tre!"; }
std::string LanguageVn::Level07() const { return "Phá hủy chiếc xe"; }
// "sao" has no plural form, so the verb marks the difference: "Nhặt" for gathering several stars
// here and in Level28, Level43 and Level47, "lấy" for the single star of Level01 and Level19.
std::string LanguageVn::Level08() const { return "Nhặt sao"; }
std::string LanguageVn::Level12() const { return "Né chướng ngại vật"; }
std::string LanguageVn::Level20() const { return "Lăn trên đường"; }
std::string LanguageVn::Level27() const { return "Nghiêng bục"; }
std::string LanguageVn::Level28() const { return "Né chó, nhặt sao"; }
std::string LanguageVn::Level45() const { return "Phá hủy thuốc độc"; }
// "Chạm" is a touch, "Giữ" in Level49 a hold; swapping them would describe the wrong gesture.
std::string LanguageVn::Level15() const { return "Chạm màn hình để nhảy"; }
std::string LanguageVn::Level48() const { return "Săn voi"; }
std::string LanguageVn::Level49() const { return "Giữ màn hình để bay lên"; }
std::string LanguageVn::Level16() const { return "Tìm đúng chiếc ly"; }
std::string LanguageVn::Level18() const { return "Nhớ các con vật"; }
std::string LanguageVn::Level19() const { return "Né xe, lấy sao"; }
std::string LanguageVn::Level21() const { return "Máy tính tinh thần"; }
std::string LanguageVn::Level35() const { return "Cân bằng?"; }
std::string LanguageVn::Level37() const { return "Tìm điểm khác biệt"; }
std::string LanguageVn::Level39() const { return "Tên lửa!"; }
std::string LanguageVn::Level40() const { return "Thả đúng lúc"; }
std::string LanguageVn::Level41() const { return "Ném đúng lúc"; }
std::string LanguageVn::Level50() const { return "Tiêu diệt kẻ thù"; }
std::string LanguageVn::Level52() const { return "Chọc vỡ bong bóng"; }
std::string LanguageVn::Level23() const { return "Hạ gục kẻ thù"; }
std::string LanguageVn::Level30() const { return "Né thuốc độc"; }
// Four letters but six bytes in UTF-8 when ả is stored as one character, since it then takes three
// bytes. Code that cuts or measures these strings by byte would break such letters.
std::string LanguageVn::Level33() const { return "Nhảy"; }
std::string LanguageVn::Level36() const { return "Di chuyển, đừng để bị đè bẹp"; }
std::string LanguageVn::Level42() const { return "Nuốt táo, né thuốc độc"; }
std::string LanguageVn::Level43() const { return "Nhặt sao!"; }
std::string LanguageVn::Level44() const { return "Né kẻ thù"; }
std::string LanguageVn::Level46() const { return "Ăn táo, né thuốc độc"; }
std::string LanguageVn::Level47() const { return "Né chướng ngại vật, nhặt sao"; }
std::string LanguageVn::Level51() const { return "Bay cao, né chướng ngại vật"; }
std::string LanguageVn::Level53() const { return "Ghi nhớ!"; }
std::string LanguageVn::Level54() const { return "Trùm cuối!"; }
std::string LanguageVn::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageVn::Musics() const { return "Musics"; }
// Translated like Vibrations, while Musics is in English, so the settings labels appear in two
// languages.
std::string LanguageVn::SoundEffects() const { return "Hiệu ứng âm thanh"; }
std::string LanguageVn::Vibrations() const { return "Rung"; }
std::string LanguageVn::NoGyroscope() const {
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageVn::TiltWithKeys() const { return "Giữ phím để nghiêng"; }
// Lists click, hold and drag in the order the player performs them.
std::string LanguageVn::TouchWithMouse() const { return "Nhấp, giữ và kéo"; }

}  // namespace game
