/*
 * Builds the catalogue from the game-data table and then loads the owned ids and the two current
 * ids from protected storage, all while the lazily created instance is being constructed. AddItem
 * and Equip change that state and write it back through SaveUserList, which also makes
 * BlueprintController save. Lookups scan the catalogue from the front, by id alone or by id and
 * slot, and the first match wins.
 */
#include "match/blueprints/BattleRoyaleEquipData.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>

#include "core/PropManager.h"
#include "match/BlueprintController.h"
#include "platform/data/Json.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/storage/Storage.h"
#include "server/storage.h"
#include "tasks/GetSpecificItem.h"
#include "tasks/SoftTaskController.h"

namespace {

std::unique_ptr<BattleRoyaleEquipData>& instance() {
  static std::unique_ptr<BattleRoyaleEquipData> value;
  return value;
}

platform::KeyValueStore& Prefs() { return platform::Storage::Protected(); }

}  // namespace

BattleRoyaleEquipData& BattleRoyaleEquipData::Instance() {
  // The constructor is private, out of reach for std::make_unique, so the object is created with a
  // plain new.
  if (!instance()) instance().reset(new BattleRoyaleEquipData());
  return *instance();
}

void BattleRoyaleEquipData::ResetForTests() { instance().reset(); }

void BattleRoyaleEquipData::Init() {
  for (std::string_view key : platform::SharedGameData().Keys(storage::GDE::TABLE_BR_EQUIP)) {
    ShopItem item;
    item.ItemId = std::string(key);
    item.SlotSortingName = item.ItemId;
    // ShopItem holds a 16-bit id. Clamping turns 40000 into 32767, where a bare cast would wrap it
    // to -25536.
    item.id = static_cast<int16_t>(std::clamp(PropManager::GetItemInt(key, storage::GDE::ITEM_ID), -32768, 32767));
    item.OpenLevel = PropManager::GetItemInt(key, storage::GDE::LEVEL_TO_OPEN);
    const std::string_view slot = PropManager::GetItemText(key, storage::GDE::SLOT);
    // A slot of "none" becomes an empty category, which matches neither FLIERS nor LINES, so Equip
    // never makes such an entry current.
    item.ShopCategory = slot == "none" ? std::string() : std::string(slot);
    item.ResourcePath = "BattleRoyale_Items/" + item.ItemId;
    // Only the trail slot is told apart; entries of other slots, including the empty one, get the
    // flier prize type.
    item.Type = item.ShopCategory == LINES ? PrizeType::FLY_TRAIL : PrizeType::FLY_PARASHUTE;
    AllEquip.push_back(std::move(item));
  }
  std::optional<std::vector<int32_t>> owned;
  if (Prefs().HasKey(BlueprintController::PREFS_EQUIP)) {
    // There are two levels of absence: the outer result tells whether the text parsed, the inner
    // optional whether it held a list or a null. In both cases owned stays empty.
    auto parsed =
        platform::Json::Deserialize<std::optional<std::vector<int32_t>>>(Prefs().GetString(BlueprintController::PREFS_EQUIP));
    if (parsed) owned = parsed.Value();
  }
  curFlierId = Prefs().GetInt(BR_USER_CUR_FLIER, DEFAULT_FLIER);
  curTrailId = Prefs().GetInt(BR_USER_CUR_TRAIL, DEFAULT_TRAIL);
  // The current ids must be read before this line, because they stand in for a missing or
  // unreadable list. With nothing stored the player owns {0, 14}; a stored empty list is kept as
  // it is.
  _userEquips = owned ? *owned : std::vector<int32_t>{curFlierId, curTrailId};
}

const ShopItem* BattleRoyaleEquipData::Entry(int32_t id) const {
  for (const ShopItem& item : AllEquip) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

const ShopItem* BattleRoyaleEquipData::Entry(int32_t id, std::string_view slot) const {
  for (const ShopItem& item : AllEquip) {
    if (item.id == id && item.ShopCategory == slot) return &item;
  }
  return nullptr;
}

bool BattleRoyaleEquipData::IsUserHaveItem(int32_t id) const {
  return std::find(_userEquips.begin(), _userEquips.end(), id) != _userEquips.end();
}

std::string BattleRoyaleEquipData::GetSlotById(int32_t id) const {
  const ShopItem* item = Entry(id);
  return item ? item->ShopCategory : std::string();
}

std::string BattleRoyaleEquipData::GetNameById(int32_t id) const {
  const ShopItem* item = Entry(id);
  return item ? item->ItemId : std::string();
}

// An owned id that the catalogue lacks has an empty slot name and so does not count for either
// slot.
bool BattleRoyaleEquipData::HasOwnedOtherThan(const char* slot, int32_t defaultId) const {
  for (int32_t id : _userEquips) {
    if (id != defaultId && GetSlotById(id) == slot) return true;
  }
  return false;
}

void BattleRoyaleEquipData::SaveUserList() {
  Prefs().SetString(BlueprintController::PREFS_EQUIP, platform::Json::Serialize(_userEquips));
  Prefs().SetInt(BR_USER_CUR_FLIER, curFlierId);
  Prefs().SetInt(BR_USER_CUR_TRAIL, curTrailId);
  BlueprintController::Instance().SaveData();
}

// The loop does not stop at the first match, so an id listed in both slots becomes current in
// both. An unknown id leaves the current ones alone, but the save still runs.
void BattleRoyaleEquipData::Equip(int32_t id) {
  for (const ShopItem& item : AllEquip) {
    if (item.id != id) continue;
    if (item.ShopCategory == FLIERS) curFlierId = id;
    if (item.ShopCategory == LINES) curTrailId = id;
  }
  SaveUserList();
}

void BattleRoyaleEquipData::AddItem(int32_t id) {
  const ShopItem* item = Entry(id);
  const std::string key = item ? item->ItemId : std::string();
  const auto kind = item && item->ShopCategory == FLIERS ? GetSpecificItem::ItemType::BR_FLIER
                                                         : GetSpecificItem::ItemType::BR_LINE;
  SoftTaskController::ProgressTask(SoftTask::Type::GetSpecificItem, 1, {std::any(key), std::any(kind), std::any(false)});
  // Appended before Equip, so that the save inside Equip already writes the new id.
  _userEquips.push_back(id);
  Equip(id);
  SaveUserList();
}
