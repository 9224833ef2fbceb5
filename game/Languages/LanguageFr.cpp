/*
 * Supplies the French wording of the text keys, settings labels and gyroscope warning included.
 * Where a text speaks to the player it says tu, as in the imperative Attrape or in Ton appareil,
 * and a new text has to keep that form to match. Each function returns a new string made from its
 * literal and depends on no other call.
 */
#include "game/Languages/LanguageFr.h"

// "Vibrations" is the same word in French.

namespace game {

std::string LanguageFr::Level29() const { return "Attrape la vache"; }
std::string LanguageFr::Level31() const { return "Frappe les chiens"; }
std::string LanguageFr::Level32() const { return "Incline la plateforme"; }
// L'étoile is one star, here and in Level19; Level08, Level28, Level43 and Level47 have the plural
// les étoiles.
std::string LanguageFr::Level01() const { return "Récupère l'étoile"; }
std::string LanguageFr::Level02() const { return "Évite les avions ennemis"; }
std::string LanguageFr::Level03() const { return "Reste visible à l'écran"; }
// French sets a space before ! and ?, as the other texts ending in either mark do too.
std::string LanguageFr::Level05() const { return "Contrôle les bambous !"; }
std::string LanguageFr::Level07() const { return "Détruis la voiture"; }
std::string LanguageFr::Level08() const { return "Récupère les étoiles"; }
std::string LanguageFr::Level12() const { return "Évite les obstacles"; }
std::string LanguageFr::Level20() const { return "Roule sur la route"; }
std::string LanguageFr::Level27() const { return "Incline la plateforme"; }
std::string LanguageFr::Level28() const { return "Évite les chiens, récupère les étoiles"; }
std::string LanguageFr::Level45() const { return "Détruis les poisons"; }
std::string LanguageFr::Level15() const { return "Touche l'écran pour sauter"; }
std::string LanguageFr::Level48() const { return "Chasse à l'éléphant"; }
std::string LanguageFr::Level49() const { return "Reste appuyé pour monter"; }
// Trouve means find, where the English text says get; Level37 uses the same verb for the
// difference.
std::string LanguageFr::Level16() const { return "Trouve le bon verre"; }
// Se souvenir is reflexive and takes de, hence -toi and des; the mémoriser of Level53 needs
// neither.
std::string LanguageFr::Level18() const { return "Souviens-toi des animaux"; }
std::string LanguageFr::Level19() const { return "Évite les voitures, récupère l'étoile"; }
std::string LanguageFr::Level21() const { return "Calcul mental"; }
std::string LanguageFr::Level35() const { return "Équilibre ?"; }
std::string LanguageFr::Level37() const { return "Trouve la différence"; }
std::string LanguageFr::Level39() const { return "Fusée !"; }
std::string LanguageFr::Level40() const { return "Lâche au bon moment"; }
std::string LanguageFr::Level41() const { return "Lance au bon moment"; }
std::string LanguageFr::Level50() const { return "Détruis les ennemis"; }
// With É as one code point this is 17 characters but 18 bytes in UTF-8, so size() is not a letter
// count.
std::string LanguageFr::Level52() const { return "Éclate les bulles"; }
std::string LanguageFr::Level23() const { return "Élimine les ennemis"; }
std::string LanguageFr::Level30() const { return "Évite les poisons"; }
std::string LanguageFr::Level33() const { return "Saute"; }
std::string LanguageFr::Level36() const { return "Bouge, ne te fais pas écraser"; }
std::string LanguageFr::Level42() const { return "Avale les pommes, évite les poisons"; }
// The same words as Level08; only the closing mark differs.
std::string LanguageFr::Level43() const { return "Récupère les étoiles !"; }
std::string LanguageFr::Level44() const { return "Évite les ennemis"; }
// Mange is eat, against Avale, swallow, in Level42.
std::string LanguageFr::Level46() const { return "Mange les pommes, évite les poisons"; }
std::string LanguageFr::Level47() const { return "Évite les obstacles, récupère les étoiles"; }
std::string LanguageFr::Level51() const { return "Prends de l'altitude, évite les obstacles"; }
std::string LanguageFr::Level53() const { return "Mémorise !"; }
std::string LanguageFr::Level54() const { return "Boss final"; }
std::string LanguageFr::ThankYouForPlaying() const { return "Merci d'avoir joué !"; }
std::string LanguageFr::Musics() const { return "Musiques"; }
std::string LanguageFr::SoundEffects() const { return "Effets sonores"; }
std::string LanguageFr::Vibrations() const { return "Vibrations"; }
std::string LanguageFr::NoGyroscope() const {
  // The apostrophes need no escape inside a double-quoted literal; a double quote in the text
  // would.
  return "Ton appareil n'a pas de gyroscope. Le jeu risque d'être moins précis.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageFr::TiltWithKeys() const { return "Maintiens une touche pour pencher"; }
// Three imperatives for click, hold and drag, in the order the hand makes them.
std::string LanguageFr::TouchWithMouse() const { return "Clique, maintiens et glisse"; }

}  // namespace game
