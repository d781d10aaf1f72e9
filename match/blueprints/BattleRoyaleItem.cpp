/*
 * Derives an item's unlock, upgrade and craft state from its print counts, its price lines and its
 * peers in BlueprintController's list. GiveToPlayer hands an item over in a match: it goes through
 * SetCreated, which marks the item and may spend resources, and then gives either the armor or the
 * gun with its ammo. Prices are parsed again from printForLevel for each question, so there is no
 * cached copy to keep in step.
 */
#include "match/blueprints/BattleRoyaleItem.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "bots/story/CinematicEyes.h"
#include "combat/Ammo.h"
#include "core/PropManager.h"
#include "match/BattleController.h"
#include "match/BattleRoyalePanel.h"
#include "match/BlueprintController.h"
#include "match/CraftPanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/data/NumberText.h"
#include "platform/ui/Localization.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/WeaponData.h"
#include "server/userdata/catalog/GameData.h"
#include "tasks/SoftTaskController.h"

namespace BattleRoyale {
namespace {

// The views point into the given text, which must outlive them. An empty text yields one empty
// line, and a trailing line break adds an empty last line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

// The created flag counts only while a battle is active; outside one, prints or level must decide.
bool Item::IsUnlocked() const {
  return (BattleController::IsBattleActive() && created) || prints >= printForOpen || level > 0;
}

// One level per price line, plus level 1, which is reached by opening. Three lines such as
// "50\n100\n200" give 4 levels.
int32_t Item::UpgradeLevelCount() const { return static_cast<int32_t>(Lines(printForLevel).size()) + 1; }

int32_t Item::PriceOnLine(int32_t line) const {
  const auto lines = Lines(printForLevel);
  if (line < 0 || line >= static_cast<int32_t>(lines.size())) return 0;
  return platform::NumberText::ParseInt(lines[static_cast<size_t>(line)]).value_or(0);
}

int32_t Item::NextUpgradePrintsCount() const {
  if (level >= UpgradeLevelCount()) return 0;
  return PriceOnLine(level == 0 ? 0 : level - 1);
}

int32_t Item::NeedPrintsForNextUpgrade() const { return std::max(NextUpgradePrintsCount() - prints, 0); }

int32_t Item::MaxPrints() const {
  const int32_t start = level == 0 ? 1 : level;
  int32_t sum = 0;
  for (int32_t line = start - 1; line <= UpgradeLevelCount() - 2; ++line) sum += PriceOnLine(line);
  return sum;
}

bool Item::IsDeprecated() const {
  if (!BattleController::IsBattleActive()) return false;
  for (const Item& other : BlueprintController::Instance().MyItemsData()) {
    if (other.type == type && other.slot == slot && other.rank > rank && other.created) return true;
  }
  return false;
}

bool Item::HaveAllResources() const {
  auto& controller = BlueprintController::Instance();
  for (const Item& other : controller.MyItemsData()) {
    if (other.type == type && other.slot == slot && other.rank > rank && other.created) return false;
  }
  if (rank > 0) {
    // Ranks are crafted in order: rank 2 needs rank 1 created, while rank 0 has no predecessor to
    // look up.
    const Item* previous = controller.GetItem(type, slot, rank - 1);
    if (previous == nullptr || !previous->created) return false;
  }
  const BattleRoyaleResources& resources = BattleRoyaleCraftState::Resource();
  // An item without a single positive cost ends as false, so missing cost data does not make it
  // free to craft.
  bool anyCost = false;
  for (int i = 0; i < BattleRoyaleResources::kTypeCount; ++i) {
    const auto kind = static_cast<BattleRoyaleResources::ResourceType>(i);
    const int32_t cost = BattleRoyaleResources::CostOf(name, kind);
    if (cost <= 0) continue;
    anyCost = true;
    if (resources.GetAmount(kind) < cost) return false;
  }
  return anyCost;
}

void Item::AddPrints(int32_t count) {
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_GetBlueprint, count);
  prints += count;
  // Opening consumes its price and keeps the rest: 8 prints plus 5 more against a printForOpen of
  // 10 leave level 1 with 3 prints. Higher levels are not bought here, however many prints remain.
  if (level == 0 && prints >= printForOpen) {
    prints -= printForOpen;
    level = 1;
  }
  BlueprintController::Instance().SaveData();
}

void Item::SetCreated(bool spendResources) {
  created = true;
  if (spendResources) {
    // The first paid craft ends the tutorial. Setting the counter to 1 makes CraftTutorialActive
    // false, so the menu is closed and the message shown only once.
    if (BattleRoyaleCraftState::CraftTutorialActive()) {
      if (auto panel = CraftPanel::Instance(); panel && panel->IsOpened()) panel->Close();
      if (CinematicEyes* eyes = CinematicEyes::Instance(); eyes && eyes->storyMessage) {
        eyes->storyMessage->ShowMessage(platform::Localization::Get("1059"), 10, 0);
      }
      BattleRoyaleController::BRTrainingCraft = 1;
    }
    BattleRoyaleCraftState::Resource().ConsumeResByItem(name);
  }
  // Comes last so that the panel judges the possible upgrades by the new created flag and the
  // reduced resources.
  if (BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get()) panel->CheckFastUpgrades();
}

void Item::GiveToPlayer(bool spendResources) {
  // This test precedes SetCreated, so a refused call neither marks the item nor spends anything.
  if (BattleRoyaleController::startPlayerState != BattleRoyaleController::StartPlayerState::INBATTLE) return;
  SetCreated(spendResources);
  if (type == PrizeType::ARMOR) {
    SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_WearArmor, 1);
    AddToPlayer::GiveArmorInBattle(name);
    return;
  }
  int32_t ammo = 0;
  if (auto record = Data::GameData::WeaponsBR.Get(name)) {
    ammo = record->AmmoAtStart[BlueprintController::Instance().GetUpgradeLevel(name)];
  }
  const auto& current = WeaponData::Instance().currentWeapons;
  if (slot >= 0 && slot < static_cast<int32_t>(current.size())) {
    const std::string& held = current[static_cast<size_t>(slot)];
    // Rounds of the gun now in this slot carry over if that gun was created in the match and has a
    // pocket entry; a missing clip entry counts as 0. With 30 starting rounds, 12 in the clip and
    // 40 in the pocket, the new gun gets max(30, 52) = 52.
    const Item* heldItem = BlueprintController::Instance().FindByName(held);
    auto pocket = Ammo::ammoCounts().find(held);
    if (heldItem != nullptr && heldItem->created && pocket != Ammo::ammoCounts().end()) {
      auto clip = Ammo::clipCounts().find(held);
      const int clipCount = clip != Ammo::clipCounts().end() ? clip->second : 0;
      ammo = std::max(ammo, clipCount + pocket->second);
    }
  }
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_WearGun, 1);
  AddToPlayer::GiveGunInBattle(name, ammo);
}

}  // namespace BattleRoyale
