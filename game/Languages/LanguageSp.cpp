/*
 * Supplies the texts for Spanish: five objectives and the two desktop help lines are in Spanish,
 * the rest in English. Each method returns a new string from a fixed literal, and no fallback to
 * another language takes place: the English wording is written out here in full. Translating a
 * text therefore means replacing its literal in this place, and correcting an English one
 * elsewhere leaves this copy as it was.
 */
#include "game/Languages/LanguageSp.h"

// Only five objectives are translated; every other text stays in English.

namespace game {

std::string LanguageSp::Level29() const { return "Atrapa la Vaca"; }
std::string LanguageSp::Level31() const { return "Clickea en los Perros"; }
// Translated, while Level27 keeps the English "Tilt the platform"; the two objectives therefore
// read differently here, though they share one wording in Portuguese, Russian and Vietnamese.
std::string LanguageSp::Level32() const { return "Gira la plataforma"; }
std::string LanguageSp::Level01() const { return "Obten la Estrella"; }
std::string LanguageSp::Level02() const { return "Evita los aviones enemigos"; }
// From here to Level54 the objectives are in English; the five translated ones are those above.
std::string LanguageSp::Level03() const { return "Remain visible in the screen"; }
std::string LanguageSp::Level05() const { return "Control the bamboo sticks!"; }
std::string LanguageSp::Level07() const { return "Destroy the car"; }
std::string LanguageSp::Level08() const { return "Get the stars"; }
std::string LanguageSp::Level12() const { return "Avoid obstacles"; }
std::string LanguageSp::Level20() const { return "Roll on the road"; }
std::string LanguageSp::Level27() const { return "Tilt the platform"; }
std::string LanguageSp::Level28() const { return "Avoid dogs, get the stars"; }
std::string LanguageSp::Level45() const { return "Destroy the poisons"; }
// A single press, against the lasting hold of Level49; a translation has to keep that difference.
std::string LanguageSp::Level15() const { return "Press the screen to jump"; }
std::string LanguageSp::Level48() const { return "Elephant Hunt"; }
std::string LanguageSp::Level49() const { return "Hold the screen to rise up"; }
std::string LanguageSp::Level16() const { return "Get the correct glass"; }
std::string LanguageSp::Level18() const { return "Remember the animals"; }
std::string LanguageSp::Level19() const { return "Avoid cars, get the star"; }
std::string LanguageSp::Level21() const { return "Mental Calculation"; }
std::string LanguageSp::Level35() const { return "Balance?"; }
std::string LanguageSp::Level37() const { return "Spot the difference"; }
std::string LanguageSp::Level39() const { return "Rocket!"; }
std::string LanguageSp::Level40() const { return "Release at the right time"; }
std::string LanguageSp::Level41() const { return "Throw at the right time"; }
std::string LanguageSp::Level50() const { return "Destroy the ennemies"; }
std::string LanguageSp::Level52() const { return "Burst the bubbles"; }
std::string LanguageSp::Level23() const { return "Eliminate ennemies"; }
std::string LanguageSp::Level30() const { return "Avoid poisons"; }
std::string LanguageSp::Level33() const { return "Jump"; }
std::string LanguageSp::Level36() const { return "Move around, do not get crushed"; }
// Only the verb sets this apart from Level46, which says "Eat", so the two need different verbs in
// a translation as well.
std::string LanguageSp::Level42() const { return "Swallow apples, avoid poisons"; }
// Same words as Level08, with an exclamation mark added.
std::string LanguageSp::Level43() const { return "Get the stars!"; }
std::string LanguageSp::Level44() const { return "Avoid ennemies"; }
std::string LanguageSp::Level46() const { return "Eat apples, avoid poisons"; }
std::string LanguageSp::Level47() const { return "Avoid obstacles, get the stars"; }
std::string LanguageSp::Level51() const { return "Take altitude, and avoid obstacles"; }
std::string LanguageSp::Level53() const { return "Memorize!"; }
std::string LanguageSp::Level54() const { return "Final Boss!"; }
std::string LanguageSp::ThankYouForPlaying() const { return "Thank you for playing!"; }
std::string LanguageSp::Musics() const { return "Musics"; }
std::string LanguageSp::SoundEffects() const { return "Sound Effects"; }
std::string LanguageSp::Vibrations() const { return "Vibrations"; }
std::string LanguageSp::NoGyroscope() const {
  return "Your device does not have a gyroscope sensor. The game might be less accurate.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageSp::TiltWithKeys() const { return "Mantén una tecla para inclinar"; }
// In UTF-8 the é takes two bytes, so these 27 characters make 28 bytes; the size of the string is
// no measure of its width on screen.
std::string LanguageSp::TouchWithMouse() const { return "Haz clic, mantén y arrastra"; }

}  // namespace game
