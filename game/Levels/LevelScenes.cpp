/*
 * Holds the one table that ties a scene name to the function registering that scene, and the ways
 * to read it. MiniGames hands out the whole table, FindMiniGame looks one entry up by name, and
 * RegisterLevelScenes runs each entry's function against an engine. The table is a compile-time
 * constant shared by all three, so nothing needs setting up before a call and no call changes it.
 * A new mini-game needs both its scene header included here and a line in the table.
 */
#include "game/Levels/LevelScenes.h"

#include "game/Levels/Level01/Level01Scene.h"
#include "game/Levels/Level02/Level02Scene.h"
#include "game/Levels/Level03/Level03Scene.h"
#include "game/Levels/Level05/Level05Scene.h"
#include "game/Levels/Level07/Level07Scene.h"
#include "game/Levels/Level08/Level08Scene.h"
#include "game/Levels/Level12/Level12Scene.h"
#include "game/Levels/Level15/Level15Scene.h"
#include "game/Levels/Level16/Level16Scene.h"
#include "game/Levels/Level18/Level18Scene.h"
#include "game/Levels/Level19/Level19Scene.h"
#include "game/Levels/Level20/Level20Scene.h"
#include "game/Levels/Level21/Level21Scene.h"
#include "game/Levels/Level23/Level23Scene.h"
#include "game/Levels/Level27/Level27Scene.h"
#include "game/Levels/Level28/Level28Scene.h"
#include "game/Levels/Level29/Level29Scene.h"
#include "game/Levels/Level30/Level30Scene.h"
#include "game/Levels/Level31/Level31Scene.h"
#include "game/Levels/Level32/Level32Scene.h"
#include "game/Levels/Level33/Level33Scene.h"
#include "game/Levels/Level35/Level35Scene.h"
#include "game/Levels/Level36/Level36Scene.h"
#include "game/Levels/Level37/Level37Scene.h"
#include "game/Levels/Level39/Level39Scene.h"
#include "game/Levels/Level40/Level40Scene.h"
#include "game/Levels/Level41/Level41Scene.h"
#include "game/Levels/Level42/Level42Scene.h"
#include "game/Levels/Level43/Level43Scene.h"
#include "game/Levels/Level44/Level44Scene.h"
#include "game/Levels/Level45/Level45Scene.h"
#include "game/Levels/Level46/Level46Scene.h"
#include "game/Levels/Level47/Level47Scene.h"
#include "game/Levels/Level48/Level48Scene.h"
#include "game/Levels/Level49/Level49Scene.h"
#include "game/Levels/Level50/Level50Scene.h"
#include "game/Levels/Level51/Level51Scene.h"
#include "game/Levels/Level52/Level52Scene.h"
#include "game/Levels/Level53/Level53Scene.h"

namespace game {

namespace {
// One line per mini-game, in level order.
constexpr MiniGameEntry kMiniGames[] = {
    {"Level01", RegisterLevel01},
    {"Level02", RegisterLevel02},
    {"Level03", RegisterLevel03},
    {"Level05", RegisterLevel05},
    {"Level07", RegisterLevel07},
    {"Level08", RegisterLevel08},
    {"Level12", RegisterLevel12},
    {"Level15", RegisterLevel15},
    {"Level16", RegisterLevel16},
    {"Level18", RegisterLevel18},
    {"Level19", RegisterLevel19},
    {"Level20", RegisterLevel20},
    {"Level21", RegisterLevel21},
    {"Level23", RegisterLevel23},
    {"Level27", RegisterLevel27},
    {"Level28", RegisterLevel28},
    {"Level29", RegisterLevel29},
    {"Level30", RegisterLevel30},
    {"Level31", RegisterLevel31},
    {"Level32", RegisterLevel32},
    {"Level33", RegisterLevel33},
    {"Level35", RegisterLevel35},
    {"Level36", RegisterLevel36},
    {"Level37", RegisterLevel37},
    {"Level39", RegisterLevel39},
    {"Level40", RegisterLevel40},
    {"Level41", RegisterLevel41},
    {"Level42", RegisterLevel42},
    {"Level43", RegisterLevel43},
    {"Level44", RegisterLevel44},
    {"Level45", RegisterLevel45},
    {"Level46", RegisterLevel46},
    {"Level47", RegisterLevel47},
    {"Level48", RegisterLevel48},
    {"Level49", RegisterLevel49},
    {"Level50", RegisterLevel50},
    {"Level51", RegisterLevel51},
    {"Level52", RegisterLevel52},
    {"Level53", RegisterLevel53},
};
}  // namespace

// The span views the static table itself, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const MiniGameEntry> MiniGames() { return kMiniGames; }

// A linear scan with exact, case-sensitive comparison: "Level05" finds its entry, while "level05"
// and "Level04" run through the table and give null.
const MiniGameEntry* FindMiniGame(std::string_view scene) {
  // Iterating by reference matters: the address returned has to be that of the table's entry, not
  // of a loop copy that dies on return.
  for (const MiniGameEntry& m : kMiniGames)
    if (m.scene == scene) return &m;
  return nullptr;
}

// Runs the functions in table order. The pointer is called without a check, so an entry has to
// name a real function.
void RegisterLevelScenes(engine::Engine& engine) {
  for (const MiniGameEntry& m : kMiniGames) m.registerScene(engine);
}

}  // namespace game
