// The battle-royale HUD panel as its match controller creates it under the battle HUD: the
// clock, kills and players alive, the storm state, the jump button with its two faces, the
// craft button with the (empty) parent of the quick-craft buttons, and the rebirth offer.
#include <functional>
#include <string_view>

#include "match/BattleRoyalePanel.h"
#include "platform/resource/Resources.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "shop/ShopCharacter.h"

namespace GameScenes {
namespace {

platform::GameObject* CreateButton(platform::GameObject* parent, std::string_view name,
                                   platform::Ref<BattleRoyalePanel> panel, void (BattleRoyalePanel::*action)()) {
  platform::GameObject* object = CreateChild(parent, name);
  object->AddComponent<platform::UIButton>()->onClick.push_back([panel, action] {
    if (BattleRoyalePanel* live = panel.Get()) (live->*action)();
  });
  return object;
}

platform::GameObject* Hidden(platform::GameObject* object) {
  object->SetActive(false);
  return object;
}

void BuildBattleRoyalePanel(platform::GameObject& root) {
  auto* panel = root.AddComponent<BattleRoyalePanel>();
  const platform::Ref<BattleRoyalePanel> self(panel);
  panel->_labelTimer = CreateLabel(&root, "Timer", "");
  panel->_myKills = CreateLabel(&root, "Kills", "0");
  platform::UILabel* players = CreateLabel(&root, "Players", "0");
  panel->_lastPlayers = players;
  auto* pulse = players->GetGameObject().AddComponent<platform::TweenScale>();
  pulse->from = glm::vec3(1.3f);
  pulse->to = glm::vec3(1.0f);
  pulse->duration = 0.3f;
  panel->_playersLabelAnimation = pulse;

  platform::GameObject* state = Hidden(CreateChild(&root, "StormState"));
  panel->_changeState = state;
  panel->_stateLabel = CreateLabel(state, "Label", "");
  panel->_stateWaitIcon = CreateChild(state, "IconWait");
  panel->_stateReduceIcon = CreateChild(state, "IconReduce");

  platform::GameObject* indicator = CreateChild(&root, "MinimapIndicator");
  panel->_minimapIndicator = indicator->AddComponent<platform::UISprite>();
  panel->_waitMinimapIndicator = Hidden(CreateChild(indicator, "StormWait"));
  panel->_stormReduceMinimapIndicator = Hidden(CreateChild(indicator, "StormReduce"));

  platform::GameObject* jump = Hidden(CreateButton(&root, "ButtonOut", self, &BattleRoyalePanel::OnJumpOutClick));
  CreateChild(jump, "FreeFall");
  Hidden(CreateChild(jump, "Glide"));
  panel->_buttonOut = jump;

  // The craft menu's buttons hang here.
  panel->_buttonCraft = CreateButton(&root, "ButtonCraft", self, &BattleRoyalePanel::OnCraftClick);
  panel->_fastUpgradesParent = CreateChild(&root, "FastUpgrades");

  panel->_buttonBack = Hidden(CreateButton(&root, "ButtonBack", self, &BattleRoyalePanel::BackToFinish));
  platform::GameObject* rebirth = Hidden(CreateButton(&root, "ButtonRebirth", self, &BattleRoyalePanel::Rebirth));
  panel->_rebirthButton = rebirth;
  panel->_rebirthGemValue = CreateLabel(rebirth, "Price", "");

  platform::GameObject* info = Hidden(CreateChild(&root, "RebirthInfo"));
  panel->_rebirthInfoPanel = info;
  panel->_rebirthInfoTimer = CreateLabel(info, "Timer", "");
  auto* character = CreateChild(info, "Character")->AddComponent<ShopCharacter>();
  character->characterAnimation = Hidden(CreateChild(&character->GetGameObject(), "Model"));
  panel->_character = character;
}

}  // namespace

void RegisterBattleRoyalePanel() {
  platform::Resources::RegisterTemplate("UI/Battle/BattleRoyaleUI", BuildBattleRoyalePanel);
}

}  // namespace GameScenes
