/*
 * Holds the English wording of the text keys, which is also what a device gets when its locale
 * matches none of the other languages. Each function keeps nothing between calls and returns a
 * fresh std::string, so the caller owns the result. Changing a text here changes English alone:
 * each translation has its own literal, even where it shows the same English words.
 */
#include "game/Languages/LanguageEn.h"

// The reference texts; the other languages translate these.

namespace game {

std::string LanguageEn::Level29() const { return "Catch the cow"; }
std::string LanguageEn::Level31() const { return "Hit the dogs"; }
// Level27 returns the same words. Lookups go by key and not by text, so the two can be edited
// separately.
std::string LanguageEn::Level32() const { return "Tilt the platform"; }
// One star here and in Level19, several in Level08, Level28, Level43 and Level47; the number is
// part of the objective, so translations have to keep it.
std::string LanguageEn::Level01() const { return "Get the star"; }
std::string LanguageEn::Level02() const { return "Avoid enemies jets"; }
std::string LanguageEn::Level03() const { return "Remain visible in the screen"; }
std::string LanguageEn::Level05() const { return "Control the bamboo sticks!"; }
std::string LanguageEn::Level07() const { return "Destroy the car"; }
std::string LanguageEn::Level08() const { return "Get the stars"; }
std::string LanguageEn::Level12() const { return "Avoid obstacles"; }
std::string LanguageEn::Level20() const { return "Roll on the road"; }
std::string LanguageEn::Level27() const { return "Tilt the platform"; }
std::string LanguageEn::Level28() const { return "Avoid dogs, get the stars"; }
std::string LanguageEn::Level45() const { return "Destroy the poisons"; }
// A press makes the jump, whereas Level49 asks for a held touch.
std::string LanguageEn::Level15() const { return "Press the screen to jump"; }
std::string LanguageEn::Level48() const { return "Elephant Hunt"; }
std::string LanguageEn::Level49() const { return "Hold the screen to rise up"; }
std::string LanguageEn::Level16() const { return "Get the correct glass"; }
std::string LanguageEn::Level18() const { return "Remember the animals"; }
std::string LanguageEn::Level19() const { return "Avoid cars, get the star"; }
std::string LanguageEn::Level21() const { return "Mental Calculation"; }
std::string LanguageEn::Level35() const { return "Balance?"; }
std::string LanguageEn::Level37() const { return "Spot the difference"; }
std::string LanguageEn::Level39() const { return "Rocket!"; }
std::string LanguageEn::Level40() const { return "Release at the right time"; }
std::string LanguageEn::Level41() const { return "Throw at the right time"; }
std::string LanguageEn::Level50() const { return "Destroy the ennemies"; }
std::string LanguageEn::Level52() const { return "Burst the bubbles"; }
std::string LanguageEn::Level23() const { return "Eliminate ennemies"; }
std::string LanguageEn::Level30() const { return "Avoid poisons"; }
std::string LanguageEn::Level33() const { return "Jump"; }
std::string LanguageEn::Level36() const { return "Move around, do not get crushed"; }
// Swallow here, eat in Level46; otherwise the two objectives read alike.
std::string LanguageEn::Level42() const { return "Swallow apples, avoid poisons"; }
// Only the exclamation mark separates this from Level08.
std::string LanguageEn::Level43() const { return "Get the stars!"; }
std::string LanguageEn::Level44() const { return "Avoid ennemies"; }
std::string LanguageEn::Level46() const { return "Eat apples, avoid poisons"; }
std::string LanguageEn::Level47() const { return "Avoid obstacles, get the stars"; }
std::string LanguageEn::Level51() const { return "Take altitude, and avoid obstacles"; }
std::string LanguageEn::Level53() const { return "Memorize!"; }
std::string LanguageEn::Level54() const { return "Final Boss!"; }
// This text and the next four, up to NoGyroscope, are also written out in the Chinese, Japanese
// and Korean files, which need the same edit if the wording changes.
std::string LanguageEn::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageEn::Musics() const { return "Musics"; }
// The text has a space that the key name lacks, so one cannot stand in for the other in a lookup.
std::string LanguageEn::SoundEffects() const { return "Sound Effects"; }
std::string LanguageEn::Vibrations() const { return "Vibrations"; }
// At 78 characters this is more than twice as long as the longest objective, the 34 of Level51, so
// its display needs more room.
std::string LanguageEn::NoGyroscope() const {
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageEn::TiltWithKeys() const { return "Hold a key to tilt"; }
std::string LanguageEn::TouchWithMouse() const { return "Click, hold and drag"; }

}  // namespace game
