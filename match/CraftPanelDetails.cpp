/*
 * Fills the details pane for one item at a time. SetupDetails remembers the item by its key, hides
 * the pads and lets GetDetailsState choose which pad and figures to show. In a battle
 * SetupResources then works out the requirement blocks and ends by switching the craft button from
 * their ready flags. OpenBuyPrintPad replaces the pad shown when prints are missing, and goes back
 * through SetupDetails when none are. Every widget reference is checked before use, so a layout
 * that lacks some of them still works.
 */
#include "match/CraftPanelDetails.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "match/BattleController.h"
#include "match/BlueprintController.h"
#include "match/VisualItem.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "rewards/PrizeManager.h"
#include "server/userdata/catalog/GameData.h"

namespace BattleRoyale {

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const platform::Ref<platform::UILabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The weapon in the fifth slot shows twice its figure.
constexpr int32_t kFifthSlot = 4;

}  // namespace

// Looks the key up on each call, so the pointer is meant for use at once and not for keeping
// across a rebuild of the item list.
Item* CraftPanelDetails::CurrentItem() const {
  return currentItem.empty() ? nullptr : BlueprintController::Instance().FindByName(currentItem);
}

// Code that hides the pads goes through this list. A pad left out of it would stay on screen when
// another item is shown.
std::array<platform::Ref<platform::GameObject>, 5> CraftPanelDetails::GetPads() const {
  return {padGarageHavePrints, padInBattle, padBlocked, padBuyOne, padStats};
}

void CraftPanelDetails::ResetDetails() {
  for (const auto& pad : GetPads()) Show(pad, false);
  SetText(labelTitle, "");
  if (textureItem) textureItem->GetGameObject().SetActive(false);
}

// The order of the checks decides: a running battle wins even for a locked or fully upgraded item.
// In the garage, level 3 of 5 gives GARAGE_HAVE_PRINTS and level 5 of 5 gives FULLY_UPGRADED.
// GARAGE_BUY_ONE is not returned here; that pad opens through OpenBuyPrintPad.
CraftPanelDetails::DetailsState CraftPanelDetails::GetDetailsState(const Item& item) {
  if (BattleController::IsBattleActive()) return DetailsState::IN_BATTLE;
  if (!item.IsUnlocked()) return DetailsState::GARAGE_NO_PRINTS;
  if (item.level < item.UpgradeLevelCount()) return DetailsState::GARAGE_HAVE_PRINTS;
  return DetailsState::FULLY_UPGRADED;
}

void CraftPanelDetails::SetupDetails(const Item& item) {
  currentItem = item.name;
  if (textureItem) {
    textureItem->textureName = PrizeManager::GetTexture(item.type, item.name);
    // The blocked case below tints this same texture, so the colour must go back to white first or
    // the next item would keep the locked tint.
    textureItem->color = glm::vec4(1.0f);
    textureItem->GetTransform().SetLocalScale(glm::vec3(1.0f));
    textureItem->GetGameObject().SetActive(true);
  }
  SetText(labelTitle, PrizeManager::GetLocalizedTitle(item.type, item.name));
  // The cases below only switch pads on, so whatever the previous item showed has to be hidden
  // before them.
  for (const auto& pad : GetPads()) Show(pad, false);

  switch (GetDetailsState(item)) {
    case DetailsState::GARAGE_NO_PRINTS:
      Show(padBlocked, true);
      // Without a single print a fixed text is shown; from the first print on, the text carries
      // the gathered and the needed number, such as 3 and 10.
      SetText(labelNoPrints, item.prints <= 0 ? platform::Localization::Get("1150")
                                              : platform::Localization::Format("1206", item.prints, item.printForOpen));
      SetText(labelNoPrintsCount, platform::TextFormat::Format("{0}/{1}", item.prints, item.printForOpen));
      EnableStats(item, false);
      if (textureItem) textureItem->color = VisualItem::ColorLocked;
      break;
    case DetailsState::GARAGE_HAVE_PRINTS:
      Show(padGarageHavePrints, true);
      SetText(labelPrintsCount, platform::Localization::Format("1206", item.prints, item.NextUpgradePrintsCount()));
      EnableStats(item, true);
      break;
    case DetailsState::IN_BATTLE: {
      const bool startWeapon = item.name == StartWeapon;
      // An item already crafted, or the start weapon, shows its figures in place of the craft pad.
      // SetupResources runs either way, so the button state belongs to this item and not to the
      // one shown before.
      if (!item.created && !startWeapon) Show(padInBattle, true);
      else EnableStats(item, false);
      SetupResources(item);
      break;
    }
    case DetailsState::FULLY_UPGRADED:
    case DetailsState::GARAGE_BUY_ONE:
      EnableStats(item, false);
      break;
  }
}

// Figures stay 0 when the catalog has no record for the item. With showNext the gain is appended:
// 120 now and 135 at the next level give "120[00F000]+15". Without it, or when the next figure is
// not positive, the current number stands alone.
void CraftPanelDetails::EnableStats(const Item& item, bool showNext) {
  int32_t current = 0;
  int32_t next = 0;
  if (item.type == PrizeType::ARMOR) {
    if (auto record = Data::GameData::ArmorBR.Get(item.name)) {
      current = record->ArmorPoints[item.level];
      next = record->ArmorPoints[item.level + 1];
    }
    SetText(labelPowerTTX, platform::Localization::Get("Health"));
    if (labelDistanceTTX) labelDistanceTTX->GetGameObject().SetActive(false);
  } else if (item.type == PrizeType::GUN) {
    const float factor = item.slot == kFifthSlot ? 2.0f : 1.0f;
    float distance = 0.0f;
    if (auto record = Data::GameData::WeaponsBR.Get(item.name)) {
      current = record->GetDpsForShop(item.level, factor);
      next = record->GetDpsForShop(item.level + 1, factor);
      distance = record->Distance.Value;
    }
    SetText(labelPowerTTX, platform::Localization::Get("Power"));
    if (labelDistanceTTX) labelDistanceTTX->GetGameObject().SetActive(true);
    SetText(labelRange, platform::TextFormat::Format("{0}", distance));
  } else {
    Show(padStats, true);
    return;
  }
  SetText(labelPower, next <= 0 || !showNext ? std::to_string(current)
                                             : platform::TextFormat::Format("{0}[00F000]+{1}", current, next - current));
  Show(padStats, true);
}

void CraftPanelDetails::SetupResources(const Item& item) {
  BlueprintController& blueprints = BlueprintController::Instance();
  if (!resources.empty()) {
    ResourceBlock& previous = resources[0];
    // The lowest rank has no predecessor. Its block still has to be ready, because the button
    // needs every block to be.
    if (item.rank == 0) {
      if (previous.icon) previous.icon->textureName.clear();
      SetText(previous.label, "-/-");
      previous.ready = true;
    } else {
      // A lower rank that is not found counts as not crafted: the block shows "0/1" and keeps the
      // button off.
      const Item* lower = blueprints.GetItem(item.type, item.slot, item.rank - 1);
      const bool created = lower != nullptr && lower->created;
      if (previous.icon) previous.icon->textureName = lower ? PrizeManager::GetTexture(lower->type, lower->name) : std::string();
      SetText(previous.label, created ? "1/1" : "0/1");
      previous.ready = created;
    }
  }

  struct Cost {
    int index;  // the cost field "res" + index, resource kind index - 1
    int32_t have;
    int32_t need;
  };
  const BattleRoyaleResources& held = BattleRoyaleCraftState::Resource();
  std::vector<Cost> listed;
  bool everyCostCovered = true;
  // Every cost field is read, listed or not: the button needs them all covered.
  const int blocks = static_cast<int>(resources.size());
  // Runs to the larger of the two counts, so a layout with few blocks cannot hide a cost from the
  // check. Nine blocks alone give i from 1 to 8.
  for (int i = 1; i <= std::max(blocks - 1, BattleRoyaleResources::kCostFieldCount); ++i) {
    const auto kind = static_cast<BattleRoyaleResources::ResType>(i - 1);
    const int32_t need = BattleRoyaleResources::CostOf(item.name, kind);
    if (need <= 0) continue;
    const int32_t have = held.GetAmount(kind);
    everyCostCovered = everyCostCovered && have >= need;
    // Listed costs are packed without gaps: an item that needs only fields 2 and 5 shows them in
    // blocks 1 and 2, with the pictures res_2 and res_5.
    if (i < blocks && listed.size() < static_cast<size_t>(kMaxListedCosts)) {
      listed.push_back({i, have, need});
    }
  }
  for (size_t i = 1; i < resources.size(); ++i) {
    ResourceBlock& block = resources[i];
    // Block i shows listed[i - 1]. With two costs, blocks 3 onward are blanked, which also removes
    // the previous item's text, and count as ready so that they don't hold back the button.
    if (i > listed.size()) {
      SetText(block.label, "");
      if (block.icon) block.icon->textureName.clear();
      block.ready = true;
      continue;
    }
    const Cost& cost = listed[i - 1];
    SetText(block.label, platform::TextFormat::Format("{0}/{1}", cost.have, cost.need));
    if (block.icon) block.icon->textureName = platform::TextFormat::Format("BuildElements/BattleRoyale/res_{0}", cost.index);
    block.ready = cost.have >= cost.need;
  }

  // A crafted item of a higher rank in the same slot rules out the lower ones: once rank 3 exists,
  // rank 1 can't be crafted even if its costs are covered.
  bool higherCreated = false;
  for (const Item& other : blueprints.MyItemsData()) {
    higherCreated = higherCreated || (other.type == item.type && other.slot == item.slot && other.rank > item.rank && other.created);
  }
  bool allReady = true;
  for (const ResourceBlock& block : resources) allReady = allReady && block.ready;
  // A cost beyond the listed ones must be covered too, or the craft would give the item for
  // less than its price.
  SetCreateButton(!higherCreated && allReady && everyCostCovered && item.prints > 0);
}

// With 10 prints needed and 7 held, the pad asks for 3. When nothing is missing, the item
// currently shown is drawn again, which leaves the buy pad.
void CraftPanelDetails::OpenBuyPrintPad(const Item& item) {
  const int32_t missing = item.NextUpgradePrintsCount() - item.prints;
  if (missing <= 0) {
    if (const Item* shown = CurrentItem()) SetupDetails(*shown);
    return;
  }
  // While the pad is already open a further call only renews the number and keeps the figures
  // hidden.
  if (!padBuyOne || !padBuyOne->ActiveSelf()) {
    for (const auto& pad : GetPads()) Show(pad, false);
  }
  Show(padBuyOne, true);
  Show(padStats, false);
  SetText(labelYouNeedPrints, platform::Localization::Format("1207", missing));
}

// Keeps the flag that CreateButtonEnabled reports, the touch area and the grey tint in step;
// changing one of them elsewhere would let them disagree.
void CraftPanelDetails::SetCreateButton(bool state) {
  createButtonEnabled = state;
  if (createButtonCollider) createButtonCollider->SetIsEnabled(state);
  const glm::vec4 colour = state ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  for (const auto& widget : createButtonWidgets) {
    if (widget) widget->color = colour;
  }
}

}  // namespace BattleRoyale
