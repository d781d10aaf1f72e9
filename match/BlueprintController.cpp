/*
 * Keeps the player's levels and prints for the battle-royale guns and armor, and moves them
 * between memory, the protected local store and the server. The item list is built on first use:
 * game data supplies the items, then the stored progress is laid over them. Lookups and reward
 * draws return pointers into that list, which hold only until it is rebuilt. ApplyReward changes
 * memory only, so SaveData must follow for a reward to last. A download goes the other way,
 * replacing the local store first and then reloading an existing controller.
 */
#include "match/BlueprintController.h"

#include <memory>
#include <utility>

#include "combat/ArmorSlotType.h"
#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "core/extensions/ListExtender.h"
#include "platform/data/Json.h"
#include "platform/data/NumberText.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "server/library/legacy/api/BattleRoyaleAPI.h"
#include "server/storage.h"

namespace {

constexpr int kWeaponSlots = 5;
constexpr int kArmorSlots = 4;

// Stays empty until Instance is first called, which lets WriteBrDataToPrefs ask whether a
// controller exists without creating one.
std::unique_ptr<BlueprintController>& instance() {
  static std::unique_ptr<BlueprintController> value;
  return value;
}

platform::KeyValueStore& Prefs() { return platform::Storage::Protected(); }

// An integer list kept as JSON text; none for a missing, empty or unreadable text.
std::optional<std::vector<int32_t>> StoredList(const char* key) {
  if (!Prefs().HasKey(key)) return std::nullopt;
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  // Two layers of absence: the outer result fails on unreadable text, the inner optional is empty
  // for a JSON null. Both end as no list.
  auto list = platform::Json::Deserialize<std::optional<std::vector<int32_t>>>(text);
  if (!list) return std::nullopt;
  return list.Value();
}

template <typename Items>
BattleRoyale::Item* Uniform(const Items& candidates) {
  if (candidates.empty()) return nullptr;
  // Relies on an exclusive upper bound: three candidates give index 0, 1 or 2. The empty case is
  // handled above because it has no valid index.
  return candidates[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

BlueprintController& BlueprintController::Instance() {
  if (!instance()) instance().reset(new BlueprintController());
  return *instance();
}

void BlueprintController::ResetForTests() { instance().reset(); }

std::vector<BattleRoyale::Item>& BlueprintController::MyItemsData() {
  if (!_myItemsData) {
    // Defaults are in place before the stored progress is applied, so items missing from the store
    // keep their starting values.
    _myItemsData = GetNewItemsData();
    LoadData(*_myItemsData);
  }
  return *_myItemsData;
}

std::vector<BattleRoyale::Item> BlueprintController::GetNewItemsData() {
  std::vector<BattleRoyale::Item> items;
  const auto& store = platform::SharedGameData();
  auto add = [&items](std::string_view key, int32_t slot, PrizeType type) {
    BattleRoyale::Item item;
    item.slot = slot;
    // The tables count ranks from 1, the items from 0. A table rank of 1 becomes 0, while 0
    // becomes -1 and the item is left out.
    item.rank = PropManager::GetItemInt(key, storage::GDE::RANK) - 1;
    if (item.rank < 0) return;
    item.name = std::string(key);
    item.printForOpen = PropManager::GetItemInt(key, "BRPrintForOpen");
    item.printForLevel = PropManager::GetItemString(key, "BRPrintForLevel");
    item.type = type;
    items.push_back(std::move(item));
  };
  for (std::string_view key : store.Keys(storage::GDE::TABLE_BR_ARMOR)) {
    const auto slot = EnumNames<ArmorSlotType>::Parse(PropManager::GetItemString(key, "Type"), false);
    if (!slot || *slot == ArmorSlotType::None) {
      platform::Log::Warning("BlueprintController: armor {} names no slot; skipped", key);
      continue;
    }
    add(key, static_cast<int32_t>(*slot), PrizeType::ARMOR);
  }
  for (std::string_view key : store.Keys(storage::GDE::TABLE_BR_GUNS)) {
    // Gun slots also count from 1 in the table, whereas armor takes its slot from the enum value
    // as it is.
    add(key, PropManager::GetItemInt(key, storage::GDE::SLOT) - 1, PrizeType::GUN);
  }
  // Gives a new player one open item per slot: the first of rank 0 gets level 1 and one print. The
  // break keeps a second rank 0 item in the same slot locked.
  auto openFirstRank = [&items](PrizeType type, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
      for (auto& item : items) {
        if (item.type == type && item.slot == slot && item.rank == 0) {
          item.level = 1;
          item.prints = 1;
          break;
        }
      }
    }
  };
  openFirstRank(PrizeType::GUN, kWeaponSlots);
  openFirstRank(PrizeType::ARMOR, kArmorSlots);
  return items;
}

// Progress is matched by type, slot and rank, not by name, so a renamed item keeps its progress
// but one moved to another slot or rank does not. A missing, unreadable or null text leaves the
// defaults.
void BlueprintController::LoadData(std::vector<BattleRoyale::Item>& items) {
  if (!Prefs().HasKey(PREFS)) return;
  auto stored = platform::Json::Deserialize<std::optional<std::vector<ItemForSave>>>(Prefs().GetString(PREFS));
  if (!stored || !stored.Value()) return;
  for (const ItemForSave& entry : *stored.Value()) {
    // Mirrors the code written by SaveData: 0 is a gun, anything else armor. The two must change
    // together.
    const PrizeType type = entry.type == 0 ? PrizeType::GUN : PrizeType::ARMOR;
    BattleRoyale::Item* match = nullptr;
    for (auto& item : items) {
      if (item.type == type && item.slot == entry.slot && item.rank == entry.rank) {
        match = &item;
        break;
      }
    }
    // An item the current game data no longer has: its progress is kept in the store only.
    if (match == nullptr) continue;
    match->level = entry.level;
    match->prints = entry.prints;
  }
}

BattleRoyale::Item* BlueprintController::GetItem(PrizeType type, int32_t slot, int32_t rank) {
  for (auto& item : MyItemsData()) {
    if (item.type == type && item.slot == slot && item.rank == rank) return &item;
  }
  return nullptr;
}

BattleRoyale::Item* BlueprintController::FindByName(std::string_view name) {
  for (auto& item : MyItemsData()) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

int32_t BlueprintController::GetUpgradeLevel(const std::string& name) {
  const BattleRoyale::Item* item = Instance().FindByName(name);
  // An unknown name counts as level 1, but a known item that is still locked can return 0.
  return item ? item->level : 1;
}

void BlueprintController::AddPrints(std::string_view name, int32_t count) {
  if (BattleRoyale::Item* item = FindByName(name)) item->AddPrints(count);
}

void BlueprintController::PickupItem(std::string_view name) {
  if (BattleRoyale::Item* item = FindByName(name)) item->SetCreated(false);
}

// Null entries are skipped, since GetRewardBlueprint returns null when it has no candidate. An
// item listed twice is rewarded twice: from level 0 without prints it ends at level 1 with 2
// prints.
void BlueprintController::ApplyReward(const std::vector<BattleRoyale::Item*>& items) {
  for (BattleRoyale::Item* item : items) {
    if (item == nullptr) continue;
    if (item->level == 0) item->level = 1;
    item->prints += 1;
  }
}

bool BlueprintController::HaveAll(bool armor) {
  for (const auto& item : MyItemsData()) {
    // Everything that is not armor counts as a weapon. A group without any items counts as
    // complete.
    if ((item.type == PrizeType::ARMOR) == armor && !item.IsUnlocked()) return false;
  }
  return true;
}

bool BlueprintController::HaveAllArmor() { return HaveAll(true); }
bool BlueprintController::HaveAllWeapon() { return HaveAll(false); }

// A negative rank means no fixed rank: a locked item that still lacks prints is drawn first, and
// only when none is left does the chance table pick a rank. The result is null if no item of the
// rank has room for prints.
BattleRoyale::Item* BlueprintController::GetRewardBlueprint(int32_t neededRank, PrizeType filter) {
  std::vector<BattleRoyale::Item*> locked;
  for (auto& item : MyItemsData()) {
    if (!item.IsUnlocked() && item.prints < item.MaxPrints()) locked.push_back(&item);
  }
  if (neededRank < 0 && !locked.empty()) return Uniform(locked);

  int32_t rank = neededRank;
  if (rank < 0) {
    ListExtender::Shuffle(_rewardChances);
    int r = platform::Random::Global().Range(0, 100);
    rank = 0;
    // The roll from 0 to 99 loses one entry at a time, and the index where it turns negative is
    // the rank. With entries 50, 30, 20 in that order, 60 drops to 10, then to -20, giving rank 1.
    // If it never turns negative, rank 0 stays.
    for (size_t i = 0; i < _rewardChances.size(); ++i) {
      r -= _rewardChances[i];
      if (r < 0) {
        rank = static_cast<int32_t>(i);
        break;
      }
    }
  }
  std::vector<BattleRoyale::Item*> candidates;
  for (auto& item : MyItemsData()) {
    // Items whose prints are full are left out, so a draw cannot land on one that has no room for
    // another.
    if (item.rank != rank || item.prints >= item.MaxPrints()) continue;
    if (filter != PrizeType::NONE && item.type != filter) continue;
    candidates.push_back(&item);
  }
  return Uniform(candidates);
}

// Picks one entry from a comma-separated list. For "10,20,30" and rank 1, the first pass moves the
// start to position 3 and the second reads "20". A negative rank, one beyond the list or an entry
// that is no number gives 0.
int32_t BlueprintController::GetCompensation(int32_t rank) {
  if (rank < 0) return 0;
  const std::string text = PropManager::GetConfigurationString(CONFIG_COMPENSATION);
  size_t start = 0;
  for (int32_t index = 0;; ++index) {
    const size_t end = text.find(',', start);
    if (index == rank) {
      const std::string_view entry = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
      return platform::NumberText::ParseInt(entry).value_or(0);
    }
    if (end == std::string::npos) return 0;
    start = end + 1;
  }
}

// The local store gets the items alone under this key. The server record also carries the chance,
// equipment and gun sets, read back from their own keys, so those must be stored before this call.
void BlueprintController::SaveData() {
  ResponseForSave record;
  for (const auto& item : MyItemsData()) {
    record.items.push_back({item.slot, item.rank, item.level, item.prints, item.type == PrizeType::GUN ? 0 : 1});
  }
  Prefs().SetString(PREFS, platform::Json::Serialize(record.items));
  record.chance = Prefs().GetFloat(PREFS_CHANCE, 1.0f);
  record.equipItems = StoredList(PREFS_EQUIP);
  record.gunSets = StoredList(PREFS_GUN_SETS);
  std::string text = platform::Json::Serialize(record);
  // Drops the backslash in front of each escaped quote. After the erase the index points at the
  // quote itself, so the search goes on one character later.
  for (size_t at = text.find("\\\""); at != std::string::npos; at = text.find("\\\"", at + 1)) text.erase(at, 1);
  DAL::Legacy::BattleRoyaleAPI::Set(std::move(text));
}

void BlueprintController::WriteBrDataToPrefs(std::string_view reply) {
  auto record = platform::Json::Deserialize<ResponseForSave>(reply);
  // Nothing has been written at this point, so an unreadable reply leaves all four local keys as
  // they were. A readable one replaces them all.
  if (!record) {
    platform::Log::Info("BlueprintController: the stored progress is not readable; local data kept");
    return;
  }
  const ResponseForSave& value = record.Value();
  Prefs().SetString(PREFS, platform::Json::Serialize(value.items));
  Prefs().SetString(PREFS_EQUIP, platform::Json::Serialize(value.equipItems));
  Prefs().SetString(PREFS_GUN_SETS, platform::Json::Serialize(value.gunSets));
  Prefs().SetFloat(PREFS_CHANCE, value.chance);
  // No controller is created for this; one made later reads the new values on first use.
  if (instance()) instance()->ReloadData();
}

platform::Task BlueprintController::DownloadDataFromDb() {
  auto handler = DAL::Legacy::BattleRoyaleAPI::Get();
  auto completed = handler->WaitUntilComplete();
  co_await completed;
  auto reply = handler->Result();
  // A missing reply or one with an error changes nothing, and play goes on with the local
  // progress.
  if (reply && reply->NoError()) WriteBrDataToPrefs(reply->Value);
}
