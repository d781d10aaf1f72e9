#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIGrid.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/CurrencyType.h"
#include "ui/MenuController.h"
#include "ui/finish/FinishPanelArenaStats.h"
#include "ui/finish/FinishPanelCommon.h"
#include "ui/finish/FinishPanelCommonBlock.h"
#include "ui/finish/FinishPanelPlayerBlock.h"
#include "ui/finish/FinishPanelPlayerList.h"
#include "ui/finish/FinishPanelsSwitcher.h"

namespace GameScenes {
namespace {

template <typename T>
platform::Ref<T> RefOf(T* target) {
  return platform::Ref<T>(target);
}

// A grid with one amount block per currency, in the order the panel fills them.
platform::UIGrid* CreateAmounts(platform::GameObject* parent, std::string_view name, const std::vector<CurrencyType>& kinds,
                                std::vector<platform::Ref<FinishPanelCommonBlock>>& blocks) {
  platform::GameObject* gridObject = CreateChild(parent, name);
  auto* grid = gridObject->AddComponent<platform::UIGrid>();
  for (CurrencyType kind : kinds) {
    platform::GameObject* object = CreateChild(gridObject, "Block" + std::to_string(static_cast<int>(kind)));
    auto* block = object->AddComponent<FinishPanelCommonBlock>();
    block->currencyType = kind;
    block->_text = RefOf(CreateLabel(object, "Value", ""));
    block->_back = RefOf(CreateChild(object, "Back"));
    blocks.push_back(RefOf(block));
  }
  return grid;
}

void BuildPlayerBlock(platform::GameObject& root) {
  auto* row = root.AddComponent<FinishPanelPlayerBlock>();
  row->_objectMyPlayer = RefOf(CreateChild(&root, "MyPlayer"));
  platform::GameObject* name = CreateChild(&root, "Name");
  platform::GameObject* nameVip = CreateChild(&root, "NameVip");
  row->_objectName = RefOf(name);
  row->_objectNameVip = RefOf(nameVip);
  row->_labelName = RefOf(CreateLabel(name, "Label", ""));
  row->_labelNameVip = RefOf(CreateLabel(nameVip, "Label", ""));
  row->_labelPosition = RefOf(CreateLabel(&root, "Position", ""));
  row->_labelKills = RefOf(CreateLabel(&root, "Kills", ""));
  row->_labelDies = RefOf(CreateLabel(&root, "Deaths", ""));
  row->_labelVipPoints = RefOf(CreateLabel(&root, "VipPoints", ""));
  row->_labelBonus = RefOf(CreateLabel(&root, "Bonus", ""));
  row->_labelGold = RefOf(CreateLabel(&root, "Gold", ""));
}

void BuildPlayerList(platform::GameObject& root) {
  auto* list = root.AddComponent<FinishPanelPlayerList>();
  list->_labelResult = RefOf(CreateLabel(&root, "Result", ""));
  list->_transformTitle = RefOf(&list->_labelResult.Get()->GetGameObject());
  list->_labelRoomNameBlue = RefOf(CreateLabel(&root, "RoomBlue", ""));
  list->_labelRoomNameRed = RefOf(CreateLabel(&root, "RoomRed", ""));
  platform::GameObject* blue = CreateChild(&root, "PlayersBlue");
  blue->AddComponent<platform::UIGrid>();
  platform::GameObject* red = CreateChild(&root, "PlayersRed");
  red->AddComponent<platform::UIGrid>();
  list->_transPlayersParentBlue = RefOf(blue);
  list->_transPlayersParentRed = RefOf(red);
  list->_arrowBlue = RefOf(CreateChild(&root, "ArrowBlue"));
  list->_buttonNext = RefOf(CreateChild(&root, "ButtonNext"));
}

// The common finish panel, set up before it wakes so that its creation finds its widgets.
platform::GameObject* CreateCommonPanel(platform::GameObject* parent) {
  platform::GameObject* object = CreateChild(parent, "FinishPanelCommon");
  object->SetActive(false);
  auto* panel = object->AddComponent<FinishPanelCommon>();
  platform::Ref<FinishPanelCommon> ref = RefOf(panel);
  panel->_labelResult = RefOf(CreateLabel(object, "Result", ""));
  panel->_buttonAds = RefOf(CreateButton(object, "ButtonAds", "x2", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnShowAdsClick();
  }));
  panel->_buttonVipBuy = RefOf(CreateButton(object, "ButtonVipBuy", "VIP", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnVipPurchase();
  }));
  panel->_closeButton = RefOf(CreateButton(object, "ButtonClose", "Close", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnExitClick();
  }));
  panel->_offerButton = RefOf(CreateButton(object, "ButtonOffer", "Offer", [ref] {
    if (FinishPanelCommon* p = ref.Get()) p->OnButtonOfferClick();
  }));
  platform::GameObject* title = CreateChild(object, "Title");
  panel->_titleGrid = RefOf(title->AddComponent<platform::UIGrid>());
  panel->_rewardLabel = RefOf(CreateLabel(title, "Reward", ""));
  panel->_withVipLabel = RefOf(&CreateLabel(title, "WithVip", "With VIP")->GetGameObject());
  panel->_vipTimer = RefOf(CreateLabel(title, "VipTimer", ""));
  const std::vector<CurrencyType> all = {CurrencyType::EXPERIENCE, CurrencyType::COINS, CurrencyType::UPGRADE_POINTS,
                                         CurrencyType::KEY, CurrencyType::BUILD_MODULES};
  platform::UIGrid* common = CreateAmounts(object, "Common", all, panel->_commonBlocks);
  panel->_commonGrid = RefOf(common);
  panel->_battleChestBlockCommon = RefOf(CreateChild(&common->GetGameObject(), "BattleChest"));
  platform::UIGrid* vip = CreateAmounts(object, "Vip", {all.begin(), all.end() - 1}, panel->_vipBlocks);
  panel->_vipGrid = RefOf(vip);
  panel->_battleChestBlockVip = RefOf(CreateChild(&vip->GetGameObject(), "BattleChest"));
  return object;
}

platform::GameObject* CreateArenaStats(platform::GameObject* parent) {
  platform::GameObject* object = CreateChild(parent, "FinishPanelArenaStats");
  object->SetActive(false);
  auto* stats = object->AddComponent<FinishPanelArenaStats>();
  stats->_wavesComplete = RefOf(CreateLabel(object, "Waves", ""));
  stats->_enemiesKilled = RefOf(CreateLabel(object, "Kills", ""));
  stats->_pointsEarned = RefOf(CreateLabel(object, "Points", ""));
  stats->_bestPointsEearned = RefOf(CreateLabel(object, "BestPoints", ""));
  return object;
}

}  // namespace

void RegisterFinishResources() {
  platform::Resources::RegisterTemplate(FinishPanelPlayerList::ResourcePath, BuildPlayerList);
  platform::Resources::RegisterTemplate(FinishPanelPlayerList::RowResourcePath, BuildPlayerBlock);
}

// The screen after an ordinary match: the arena block after an arena match, the common
// finish panel with the rewards, and the ranked list of the match's players; a menu stack
// for the panels it opens (VIP, video reminder).
void BuildFinishBattle(platform::Scene&) {
  platform::GameObject* root = CreateUIRoot("FinishUI");
  CreateSoundPlayer();
  platform::GameObject* menu = CreateChild(root, "MenuController");
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);

  platform::GameObject* panels = CreateChild(root, "FinishPanels");
  panels->SetActive(false);
  auto* switcher = panels->AddComponent<FinishPanelsSwitcher>();
  switcher->_finishPanelArenaStats = RefOf(CreateArenaStats(panels));
  switcher->_finishPanelCommon = RefOf(CreateCommonPanel(panels));
  panels->SetActive(true);
}

}  // namespace GameScenes
