/*
 * Supplies the Portuguese texts shown to the player: a short objective per mini-game, the settings
 * labels, the closing line, the gyroscope warning and the desktop help. Each method returns a
 * fresh string built from a fixed literal; none reads any state or calls another, so they can be
 * called in any order. The definitions do not run in numeric order, so look a level up by its
 * method name, not by its position.
 */
#include "game/Languages/LanguagePo.h"

// Brazilian usage; devices set to Portugal get the same texts.

namespace game {

std::string LanguagePo::Level29() const { return "Pegue a vaca"; }
std::string LanguagePo::Level31() const { return "Acerte os cachorros"; }
// Same wording as Level27, but a separate literal: a change has to be made in both to keep them
// alike.
std::string LanguagePo::Level32() const { return "Incline a plataforma"; }
std::string LanguagePo::Level01() const { return "Pegue a estrela"; }
std::string LanguagePo::Level02() const { return "Desvie dos jatos inimigos"; }
// Accented letters are stored as the bytes of the source file. In UTF-8 the í takes two, so these
// 21 characters make 22 bytes and size() does not count letters.
std::string LanguagePo::Level03() const { return "Fique visível na tela"; }
std::string LanguagePo::Level05() const { return "Controle os bambus!"; }
std::string LanguagePo::Level07() const { return "Destrua o carro"; }
std::string LanguagePo::Level08() const { return "Pegue as estrelas"; }
std::string LanguagePo::Level12() const { return "Desvie dos obstáculos"; }
std::string LanguagePo::Level20() const { return "Role pela estrada"; }
std::string LanguagePo::Level27() const { return "Incline a plataforma"; }
std::string LanguagePo::Level28() const { return "Desvie dos cachorros, pegue as estrelas"; }
std::string LanguagePo::Level45() const { return "Destrua os venenos"; }
// Asks for a tap, while Level49 asks the player to keep holding; the two verbs must stay distinct
// because the gestures differ.
std::string LanguagePo::Level15() const { return "Toque na tela para pular"; }
std::string LanguagePo::Level48() const { return "Caça ao elefante"; }
std::string LanguagePo::Level49() const { return "Segure a tela para subir"; }
std::string LanguagePo::Level16() const { return "Ache o copo certo"; }
std::string LanguagePo::Level18() const { return "Lembre-se dos animais"; }
std::string LanguagePo::Level19() const { return "Desvie dos carros, pegue a estrela"; }
std::string LanguagePo::Level21() const { return "Cálculo mental"; }
std::string LanguagePo::Level35() const { return "Equilíbrio?"; }
std::string LanguagePo::Level37() const { return "Encontre a diferença"; }
std::string LanguagePo::Level39() const { return "Foguete!"; }
std::string LanguagePo::Level40() const { return "Solte na hora certa"; }
std::string LanguagePo::Level41() const { return "Lance na hora certa"; }
std::string LanguagePo::Level50() const { return "Destrua os inimigos"; }
std::string LanguagePo::Level52() const { return "Estoure as bolhas"; }
std::string LanguagePo::Level23() const { return "Elimine os inimigos"; }
std::string LanguagePo::Level30() const { return "Desvie dos venenos"; }
std::string LanguagePo::Level33() const { return "Pule"; }
std::string LanguagePo::Level36() const { return "Mexa-se, não seja esmagado"; }
std::string LanguagePo::Level42() const { return "Engula as maçãs, evite os venenos"; }
// Differs from Level08 only by the exclamation mark.
std::string LanguagePo::Level43() const { return "Pegue as estrelas!"; }
std::string LanguagePo::Level44() const { return "Desvie dos inimigos"; }
std::string LanguagePo::Level46() const { return "Coma as maçãs, evite os venenos"; }
std::string LanguagePo::Level47() const { return "Desvie dos obstáculos, pegue as estrelas"; }
std::string LanguagePo::Level51() const { return "Ganhe altitude e desvie dos obstáculos"; }
std::string LanguagePo::Level53() const { return "Decore tudo!"; }
std::string LanguagePo::Level54() const { return "Chefão final!"; }
std::string LanguagePo::ThankYouForPlaying() const { return "Obrigado por jogar!"; }
std::string LanguagePo::Musics() const { return "Músicas"; }
std::string LanguagePo::SoundEffects() const { return "Efeitos sonoros"; }
std::string LanguagePo::Vibrations() const { return "Vibração"; }
std::string LanguagePo::NoGyroscope() const {
  // One literal carries both the cause and its effect: the game can still be played, only with
  // less precision.
  return "Seu aparelho não tem giroscópio. O jogo pode ficar menos preciso.";
}

// The desktop's help, where the simulated phone stands in for a real one.
std::string LanguagePo::TiltWithKeys() const { return "Segure uma tecla para inclinar"; }
// The verbs follow the order of the gesture: click, hold, then drag.
std::string LanguagePo::TouchWithMouse() const { return "Clique, segure e arraste"; }

}  // namespace game
