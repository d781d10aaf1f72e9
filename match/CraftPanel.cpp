/*
 * Drives the crafting menu: tabs fill one grid of cells with guns or armor, or a set of resource
 * blocks, and a details pane holds the item that the create and upgrade buttons act on. The state
 * field remembers the tab, and UpdatePanel reads it to refresh the right items after either
 * action. An upgrade is paid in prints and saved through BlueprintController. The panel also
 * closes itself when the player dies.
 */
#include "match/CraftPanel.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "builder/SoundPlayer.h"
#include "core/Events.h"
#include "core/QuelYielders.h"
#include "match/BattleController.h"
#include "match/BattleRoyalePanel.h"
#include "match/BlueprintController.h"
#include "match/VisualItem.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "server/storage.h"
#include "tasks/SoftTaskController.h"
#include "ui/MenuEvents.h"

namespace BattleRoyale {

void CraftPanel::Awake() {
  instance = platform::Ref<CraftPanel>(this);
  _allItems.clear();
  if (_allItemsParent) {
    int next = 0;
    for (VisualItem* cell : _allItemsParent->GetGameObject().GetComponentsInChildren<VisualItem>(true)) {
      // Ids follow the order of the found children from 0 and are what OnItemClick matches a click
      // against.
      cell->id = next++;
      _allItems.emplace_back(cell);
    }
  }
  if (platform::SceneManager::GetActiveScene().Name() != storage::Scene::GARAGE_PLAYER) {
    if (_printShopTab) _printShopTab->SetActive(false);
    if (_royaleChestTab) _royaleChestTab->SetActive(false);
  }
}

void CraftPanel::Start() {
  // The layout's first tab starts switched on, which fills the grid.
  OnTabClick(static_cast<int>(state));
  Events::onMyPlayerDeath += {ListenerKey::Slot(this, 0), [this] { Close(); }};
  subscribed = true;
}

void CraftPanel::OnDestroy() {
  // The listener captures this, so it must not outlive the panel. A panel destroyed before its
  // Start has nothing to remove.
  if (subscribed) Events::onMyPlayerDeath.Remove(ListenerKey::Slot(this, 0));
}

void CraftPanel::Close() {
  if (BattleRoyalePanel* hud = BattleRoyalePanel::Instance().Get()) hud->CheckFastUpgrades();
  MenuBase::Close();
}

void CraftPanel::OnTabClick(int tabIndex) {
  // An unknown index leaves both the tab and its contents as they are.
  switch (tabIndex) {
    case 0:
      state = State::GUNS;
      FillItems(PrizeType::GUN);
      break;
    case 1:
      state = State::ARMORS;
      FillItems(PrizeType::ARMOR);
      break;
    case 2:
      state = State::RESOURCES;
      FillResources();
      if (_details) _details->ResetDetails();
      break;
    default:
      break;
  }
}

// Switching tabs drops the selection, because the same cells are reused for other items;
// UpdatePanel sets the cells up without touching it.
void CraftPanel::FillItems(PrizeType type) {
  if (_details) _details->ResetDetails();
  for (const auto& cell : _allItems) {
    if (cell) cell->SetSelected(false);
  }
  if (_fifthBlock) _fifthBlock->SetActive(type == PrizeType::GUN);
  for (const auto& cell : _allItems) {
    if (cell) cell->Setup(type);
  }
}

void CraftPanel::FillResources() {
  const bool inBattle = BattleController::IsBattleActive();
  const BattleRoyaleResources& held = BattleRoyaleCraftState::Resource();
  for (size_t i = 0; i < _resources.size(); ++i) {
    CraftPanelDetails::ResourceBlock& block = _resources[i];
    // Picture names count from 1 and ResType from 0: the first block shows res_1 and the amount of
    // type 0.
    if (block.icon) block.icon->textureName = platform::TextFormat::Format("BuildElements/BattleRoyale/res_{0}", i + 1);
    if (block.label) {
      // Outside a battle the label is emptied rather than showing an amount.
      block.label->SetText(
          inBattle ? std::to_string(held.GetAmount(static_cast<BattleRoyaleResources::ResType>(i))) : std::string());
    }
  }
}

void CraftPanel::UpdatePanel(bool refreshDetails) {
  if (refreshDetails && _details) {
    if (const Item* shown = _details->CurrentItem()) _details->SetupDetails(*shown);
  }
  if (state == State::RESOURCES) return;
  const PrizeType type = state == State::GUNS ? PrizeType::GUN : PrizeType::ARMOR;
  for (const auto& cell : _allItems) {
    if (cell) cell->Setup(type);
  }
}

void CraftPanel::OnItemClick(int id) {
  for (const auto& cell : _allItems) {
    if (cell) cell->SetSelected(cell->id == id);
  }
}

void CraftPanel::OnCreateItemClick() {
  Item* item = _details ? _details->CurrentItem() : nullptr;
  if (item == nullptr) return;
  item->GiveToPlayer(true);
  StartBounce();
  UpdatePanel(true);
}

void CraftPanel::OnUpgradeItemClick() {
  Item* item = _details ? _details->CurrentItem() : nullptr;
  if (item == nullptr) return;
  // The price is read once, before the level changes, so the amount checked is the amount paid: 12
  // prints at a price of 10 leave 2. Holding exactly the price is enough; with fewer, the purchase
  // pad opens and the item stays as it is.
  const int32_t price = item->NextUpgradePrintsCount();
  if (item->prints < price) {
    _details->OpenBuyPrintPad(*item);
    return;
  }
  item->prints -= price;
  item->level += 1;
  // Reported and saved after both fields have changed, so the task gets the new level and the
  // record includes the payment.
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_UpgradeBluePrint, item->level);
  BlueprintController::Instance().SaveData();
  UpdatePanel(true);
  StartBounce();
}

void CraftPanel::ToChest() { MenuEvents::OpenMenuEvent(MenuType::Chests); }

void CraftPanel::SetupLock(bool on) {
  if (!on) {
    if (_lock) platform::Object::Destroy(_lock.Get());
    // Cleared at once, so that a later SetupLock(true) can create a new lock.
    _lock = nullptr;
    return;
  }
  // At most one lock exists: switching on again keeps the first. Without an item picture there is
  // nothing to attach it to.
  if (_lock || !_details || !_details->textureItem) return;
  platform::Transform& picture = _details->textureItem->GetTransform();
  _lock = platform::Resources::Instantiate(LockResource, picture.Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &picture);
  if (_lock) _lock->GetTransform().SetLocalScale(glm::vec3(2.0f));
}

void CraftPanel::StartBounce() { StartTask([this]() -> platform::Task { return UpgradingAnim(); }); }

platform::Task CraftPanel::UpgradingAnim() {
  // The sound plays even when the panel has no animator.
  SoundPlayer::Play(Sound::Track::Ammo);
  if (!_bounceAnim) co_return;
  _bounceAnim->SetEnabled(true);
  const auto clips = _bounceAnim->GetCurrentAnimatorClipInfo(0);
  // The animator stays on for the length of its current clip; without a clip the wait is 0 s.
  const float length = clips.empty() ? 0.0f : clips.front().clip.length;
  co_await QuelYielders::WaitForSeconds(length);
  // Checked again because the animator may be gone after the wait.
  if (_bounceAnim) _bounceAnim->SetEnabled(false);
}

}  // namespace BattleRoyale
