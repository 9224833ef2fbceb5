/*
 * Supplies the Italian wording of the text keys, with the settings labels, the warning and the
 * closing line translated as well. The objectives that give a command use the informal singular,
 * as in Prendi or Evita, and the warning's Il tuo agrees with it. Each function stands alone and
 * returns a new string on each call, so a text can be changed without touching the others.
 */
#include "game/Languages/LanguageIt.h"

namespace game {

std::string LanguageIt::Level29() const { return "Acchiappa la mucca"; }
std::string LanguageIt::Level31() const { return "Colpisci i cani"; }
std::string LanguageIt::Level32() const { return "Inclina la piattaforma"; }
std::string LanguageIt::Level01() const { return "Prendi la stella"; }
std::string LanguageIt::Level02() const { return "Evita i jet nemici"; }
std::string LanguageIt::Level03() const { return "Resta visibile sullo schermo"; }
// The ù takes two bytes in UTF-8 as one code point, which makes these 28 characters 29 bytes long.
std::string LanguageIt::Level05() const { return "Controlla le canne di bambù!"; }
// Auto is the same in singular and plural, so the article carries the number: l'auto here, le auto
// in Level19.
std::string LanguageIt::Level07() const { return "Distruggi l'auto"; }
std::string LanguageIt::Level08() const { return "Prendi le stelle"; }
std::string LanguageIt::Level12() const { return "Evita gli ostacoli"; }
std::string LanguageIt::Level20() const { return "Rotola sulla strada"; }
// Repeats the text of Level32 under its own key.
std::string LanguageIt::Level27() const { return "Inclina la piattaforma"; }
std::string LanguageIt::Level28() const { return "Evita i cani, prendi le stelle"; }
std::string LanguageIt::Level45() const { return "Distruggi i veleni"; }
std::string LanguageIt::Level15() const { return "Tocca lo schermo per saltare"; }
// A noun phrase rather than a command, like Level21 and Level54.
std::string LanguageIt::Level48() const { return "Caccia all'elefante"; }
std::string LanguageIt::Level49() const { return "Tieni premuto per salire"; }
std::string LanguageIt::Level16() const { return "Trova il bicchiere giusto"; }
std::string LanguageIt::Level18() const { return "Ricorda gli animali"; }
std::string LanguageIt::Level19() const { return "Evita le auto, prendi la stella"; }
std::string LanguageIt::Level21() const { return "Calcolo mentale"; }
std::string LanguageIt::Level35() const { return "Equilibrio?"; }
std::string LanguageIt::Level37() const { return "Trova la differenza"; }
std::string LanguageIt::Level39() const { return "Razzo!"; }
std::string LanguageIt::Level40() const { return "Rilascia al momento giusto"; }
std::string LanguageIt::Level41() const { return "Lancia al momento giusto"; }
std::string LanguageIt::Level50() const { return "Distruggi i nemici"; }
std::string LanguageIt::Level52() const { return "Scoppia le bolle"; }
std::string LanguageIt::Level23() const { return "Elimina i nemici"; }
std::string LanguageIt::Level30() const { return "Evita i veleni"; }
std::string LanguageIt::Level33() const { return "Salta"; }
// Italian forms a negative command to one person with the infinitive, hence non farti beside the
// imperative muoviti.
std::string LanguageIt::Level36() const { return "Muoviti, non farti schiacciare"; }
std::string LanguageIt::Level42() const { return "Ingoia le mele, evita i veleni"; }
// Level08 with an exclamation mark added.
std::string LanguageIt::Level43() const { return "Prendi le stelle!"; }
std::string LanguageIt::Level44() const { return "Evita i nemici"; }
std::string LanguageIt::Level46() const { return "Mangia le mele, evita i veleni"; }
std::string LanguageIt::Level47() const { return "Evita gli ostacoli, prendi le stelle"; }
// Ed is the form of e used before a vowel, here that of evita; the other two-part objectives use a
// comma instead.
std::string LanguageIt::Level51() const { return "Prendi quota ed evita gli ostacoli"; }
std::string LanguageIt::Level53() const { return "Memorizza!"; }
std::string LanguageIt::Level54() const { return "Boss finale!"; }
std::string LanguageIt::ThankYouForPlaying() const { return "Grazie per aver giocato!"; }
// Singular, as is Vibrazione below, where the English labels are plural; only SoundEffects keeps a
// plural.
std::string LanguageIt::Musics() const { return "Musica"; }
std::string LanguageIt::SoundEffects() const { return "Effetti sonori"; }
std::string LanguageIt::Vibrations() const { return "Vibrazione"; }
std::string LanguageIt::NoGyroscope() const {
  return "Il tuo dispositivo non ha un giroscopio. Il gioco potrebbe essere meno preciso.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguageIt::TiltWithKeys() const { return "Tieni un tasto per inclinare"; }
std::string LanguageIt::TouchWithMouse() const { return "Clicca, tieni e trascina"; }

}  // namespace game
