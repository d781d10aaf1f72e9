#pragma once
// What every battle scene adds beside its HUD and match entry: the respawn screen handed to
// the match (not in battle royale, whose dead watch as observers), the handlers of a dropped
// connection, a pause and the garage return after a long one, the list of targets the aim
// assist and the minimap read, and the overview camera that looks down on the map once the
// match is over.
#include "platform/object/GameObject.h"

class BattleController;
class RespawnPanel;

namespace MatchSceneWiring {

// The respawn screen, hidden, under the UI root, where a player reads and presses it.
RespawnPanel* AddRespawnPanel(platform::GameObject& uiRoot);
// The respawn screen (where the mode respawns), handed to the match entry; the drop and
// pause handlers of an online match; the target list; the overview camera.
void AddRespawnAndDropHandlers(platform::GameObject& uiRoot, BattleController& match);
// The match's menu stack under the UI root (pause, exit, reminder), the pause key's
// controller, and the HUD's pause button opening the pause menu.
void AddPauseAndMenus(platform::GameObject& uiRoot, BattleController& match, platform::GameObject& hud);
// A pickup at each of the map's bonus points (its "BonusPoint" group), when it has them.
void AddMapPickups();
// The HUD's screen-edge flashes of a hit or a heal, with the mark turned toward the attacker.
void AddHitFeedback(platform::GameObject& hud);

}  // namespace MatchSceneWiring
