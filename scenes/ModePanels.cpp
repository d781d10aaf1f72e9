// The HUD panels of the deathmatch, the team battle and the arena, as their match
// controllers create them (the capture point's is with its other objects).
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/resource/Resources.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/hud/ArenaPanel.h"
#include "ui/hud/DeathmatchPanel.h"
#include "ui/hud/TeamBattlePanel.h"

namespace GameScenes {
namespace {

void BuildDeathmatch(platform::GameObject& root) {
  auto* panel = root.AddComponent<DeathmatchPanel>();
  panel->_kills = CreateLabel(&root, "Kills", "0");
  panel->_timer = CreateLabel(&root, "Timer", "");
}

void BuildTeamBattle(platform::GameObject& root) {
  auto* panel = root.AddComponent<TeamBattlePanel>();
  panel->_bluePoints = CreateLabel(&root, "BluePoints", "0");
  panel->_redPoints = CreateLabel(&root, "RedPoints", "0");
  panel->_timer = CreateLabel(&root, "Timer", "");
}

void BuildArena(platform::GameObject& root) {
  auto* panel = root.AddComponent<ArenaPanel>();
  panel->_scoreLabel = CreateLabel(&root, "Score", "0");
  panel->_enemyLabel = CreateLabel(&root, "Enemies", "0");
  panel->_wavesLabel = CreateLabel(&root, "Waves", "");
  panel->_currentWaveLabel = CreateLabel(&root, "WaveBanner", "");
  platform::GameObject* offer = CreateChild(&root, "ReviveOffer");
  panel->_infoLabels = CreateLabel(offer, "Info", "");
  // Declining the revive ends the run.
  CreateButton(offer, "Close", "Close", [panel = platform::Ref<ArenaPanel>(panel)] {
    if (ArenaPanel* live = panel.Get()) live->OnADSOfferClose();
  });
  offer->SetActive(false);
  panel->_adsOffer = offer;
}

}  // namespace

void RegisterModePanels() {
  platform::Resources::RegisterTemplate("UI/Battle/DeathmatchUI", BuildDeathmatch);
  platform::Resources::RegisterTemplate("UI/Battle/TeamBattleUI", BuildTeamBattle);
  platform::Resources::RegisterTemplate("UI/Battle/ArenaUI", BuildArena);
}

}  // namespace GameScenes
