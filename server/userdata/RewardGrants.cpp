/*
 * Fills the slots of RewardHooks and TaskHooks, through which reward and task code reaches the
 * user data and the legacy server APIs. A prize goes through Grant to the inventory or balance
 * that holds its type, while Owns and CatalogId answer questions about the same types. The loaders
 * await a server reply and set their success flag last, after the values are copied. Install has
 * to run before a hook is called; the hooks themselves read the current state at each call.
 */
#include "server/userdata/RewardGrants.h"

#include <memory>
#include <string>

#include "core/PropManager.h"
#include "rewards/RewardHooks.h"
#include "rewards/UserItemSale.h"
#include "server/AccountHelper.h"
#include "server/library/catalogs/DbCatalog.h"
#include "server/library/legacy/api/OfferWallsAPI.h"
#include "server/library/legacy/api/PromoDailyGiftsAPI.h"
#include "server/library/legacy/api/ShardsAPI.h"
#include "server/library/legacy/api/SoftTaskAPI.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserEmotions.h"
#include "server/userdata/UserMaps.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/UserStatistic.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/WeaponData.h"
#include "tasks/TaskHooks.h"

namespace RewardGrants {
namespace {

using Vantor::Legacy::Catalogs::DbCatalog;

// Picks the inventory or balance by prize type. The count matters only for currencies, keys,
// points, tags, modules and consumables; a weapon, armor, skin, suit, emotion or upgrade is
// granted once whatever the count. For the types that return true directly, the result says that
// the grant was passed on, not that the item is new.
bool Grant(PrizeType type, const std::string& key, int32_t count) {
  switch (type) {
    case PrizeType::GUN:
      // The key is checked against the catalog before anything is added, so an unknown weapon
      // gives false and changes nothing; armors do the same.
      if (!DbCatalog::GetByName("Weapons", key)) return false;
      AddToPlayer::AddWeapon(key);
      return true;
    case PrizeType::ARMOR:
      if (!DbCatalog::GetByName("Armors", key)) return false;
      AddToPlayer::AddArmor(key);
      return true;
    case PrizeType::GOLD:
      // The balance operation's own answer is returned, so a refusal reaches the reward code;
      // energy, modules, tags and upgrade points work likewise.
      return AddToPlayer::AddCoins(count, false);
    case PrizeType::GEM:
      return AddToPlayer::AddEnergy(count, false);
    case PrizeType::KEY:
      AddToPlayer::AddKeys(count);
      return true;
    case PrizeType::SKIN:
      UserSkins::Instance().AddSkin(std::string_view(key));
      return true;
    case PrizeType::EMOTION:
      // Emotions are stored by number, so the key is first turned into the id from its game-data
      // entry.
      UserEmotions::Instance().AddEmotion(static_cast<int16_t>(PropManager::GetItemInt(key, "id")));
      return true;
    // These three types share one path, and the number comes from the "ItemID" property here, not
    // from "id" as for emotions.
    case PrizeType::GRENADE:
    case PrizeType::HEALTH:
    case PrizeType::CONSUMABLE:
      AddToPlayer::AddConsumable(static_cast<int16_t>(PropManager::GetItemInt(key, "ItemID")), count);
      return true;
    case PrizeType::UPGRADE:
      AddToPlayer::ApplyUpgrade(key);
      return true;
    case PrizeType::SUIT:
      UserSuits::Instance().AddSuit(std::string_view(key));
      return true;
    case PrizeType::BUILD_MODULE:
      return AddToPlayer::AddBuildModules(count);
    case PrizeType::ROYALE_TAG:
      return AddToPlayer::AddRoyaleTags(count);
    case PrizeType::UPGRADE_POINTS:
      return AddToPlayer::AddUpgradePoints(count);
    case PrizeType::CUSTOM_SKIN:
      // A custom skin is created with the default skin data under the given key.
      UserSkinsCustom::Instance().AddSkin(std::string_view(key), std::string(UserSkinsCustom::DEFAULT_SKIN_DATA));
      return true;
    // A type without a case is refused, so a new PrizeType needs its own case here before it can
    // be granted.
    default:
      return false;
  }
}

// Types that are counted rather than owned, such as gold or grenades, give false.
bool Owns(PrizeType type, const std::string& key) {
  switch (type) {
    case PrizeType::GUN:
      return UserWeapons::Instance().HaveItem(std::string_view(key));
    case PrizeType::ARMOR:
      return UserArmors::Instance().HaveItem(std::string_view(key));
    // For an offer type the question is whether a sale exists for the key, not whether the player
    // has the weapon or armor.
    case PrizeType::OFFER_GUN:
    case PrizeType::OFFER_ARMOR:
      return UserItemSale::GetSale(key) != nullptr;
    case PrizeType::SKIN:
      return UserSkins::Instance().HaveItem(std::string_view(key));
    case PrizeType::EMOTION:
      return UserEmotions::Instance().HaveItem(std::string_view(key));
    case PrizeType::SUIT:
      return UserSuits::Instance().HaveItem(std::string_view(key));
    case PrizeType::CUSTOM_SKIN:
      return UserSkinsCustom::Instance().HaveItem(std::string_view(key));
    default:
      return false;
  }
}

// Works for whatever handle tests false when empty and leads to an Id with a Value; -1 stands for
// no item.
template <typename Item>
int32_t IdOf(const Item& item) {
  return item ? static_cast<int32_t>(item->Id.Value) : -1;
}

// Weapons and armors take their id from the server catalog, skins and suits from their own
// user-data classes. A type without a case gives -1, the same answer as an unknown key.
int32_t CatalogId(PrizeType type, const std::string& key) {
  switch (type) {
    case PrizeType::GUN:
    case PrizeType::ARMOR: {
      const DbCatalog::Entry entry = DbCatalog::GetByName(type == PrizeType::GUN ? "Weapons" : "Armors", key);
      return entry ? entry->Id : -1;
    }
    case PrizeType::SKIN:
      return IdOf(UserSkins::Instance().GetItemData(std::string_view(key)));
    case PrizeType::SUIT:
      return IdOf(UserSuits::Instance().GetItemData(std::string_view(key)));
    case PrizeType::CUSTOM_SKIN:
      return IdOf(UserSkinsCustom::Instance().GetItemData(std::string_view(key)));
    default:
      return -1;
  }
}

// The references are written after the wait, so they must outlive the task. Without a reply, or
// with an error, all three keep the caller's values, and `answered` tells a real count of 0 from
// no answer.
platform::Task LoadCount(int32_t& count, int64_t& dayTicks, bool& answered) {
  auto handler = DAL::Legacy::SoftTaskAPI::Get();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  if (!reply || reply->IsError()) co_return;
  count = reply->Value.Count;
  dayTicks = reply->Value.LastUpdate.Ticks();
  answered = true;
}

platform::Task LoadShards(std::vector<ShardRow>& rows, bool& loaded) {
  auto handler = DAL::Legacy::ShardsAPI::GetAll();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  // A missing list is treated like a failed load, while an empty one is a valid answer with no
  // shards.
  if (!reply || reply->IsError() || !reply->Items) co_return;
  // The type arrives as a number and is cast to PrizeType without a range check, so code that
  // reads the rows has to cope with values it does not know.
  for (const auto& row : *reply->Items) rows.push_back({row.Id, static_cast<PrizeType>(row.Type), row.Amount});
  loaded = true;
}

void SaveShards(const std::vector<ShardRow>& rows) {
  std::vector<Vantor::Legacy::Shards::ShardInfo> records;
  // The record takes the type first and then the id, while ShardRow starts with the id; the type
  // is narrowed to one byte.
  for (const ShardRow& row : rows) records.emplace_back(static_cast<uint8_t>(row.type), row.id, row.amount);
  DAL::Legacy::ShardsAPI::SetGroup(std::move(records));
}

platform::Task LoadOfferWall(std::vector<int32_t>& counts, bool& loaded) {
  auto handler = DAL::Legacy::OfferWallsAPI::GetAll();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  if (!reply || reply->IsError() || !reply->Items) co_return;
  // Only the counts are kept, so a row is known from here on by its position in the server's
  // order.
  for (const auto& row : *reply->Items) counts.push_back(row.Count);
  loaded = true;
}

// Compares the equipped weapons with the defaults slot by slot: if only the second of three slots
// differs, the result is 1. A weapon moved to another slot counts as a change there too.
int32_t ChangedWeaponSlots() {
  const WeaponData& weapons = WeaponData::Instance();
  int32_t changed = 0;
  // The bound comes from currentWeapons, so defaultWeapons must have at least as many slots.
  for (size_t slot = 0; slot < weapons.currentWeapons.size(); ++slot) {
    if (weapons.currentWeapons[slot] != weapons.defaultWeapons[slot]) ++changed;
  }
  return changed;
}

}  // namespace

// Index and date are written together and only from a reply without error; `loaded` has to be
// checked before either is used.
platform::Task LoadDailyGifts(int32_t& index, int64_t& dateTicks, bool& loaded) {
  auto handler = DAL::Legacy::PromoDailyGiftsAPI::Get();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  if (!reply || reply->IsError()) co_return;
  index = reply->Value.Index;
  dateTicks = reply->Value.Date.Ticks();
  loaded = true;
}

void Install() {
  RewardHooks::isReachable = [] { return NetworkReachability::IsReachable(); };
  RewardHooks::grantUserItem = &Grant;
  RewardHooks::ownsUserItem = &Owns;
  RewardHooks::userCatalogId = &CatalogId;
  RewardHooks::loadShards = &LoadShards;
  RewardHooks::saveShards = &SaveShards;
  RewardHooks::loadOfferWall = &LoadOfferWall;
  RewardHooks::loadDailyGifts = &LoadDailyGifts;
  // An index of -1 is sent as 255. Ticks that do not make a valid date are sent as the default
  // DateTime.
  RewardHooks::saveDailyGifts = [](int32_t index, int64_t dateTicks) {
    // The server keeps the index as one byte: a negative index arrives as its low byte.
    DAL::Legacy::PromoDailyGiftsAPI::Set({static_cast<uint8_t>(index), platform::DateTime::FromTicks(dateTicks).value_or(platform::DateTime())});
  };

  TaskHooks::playerLevel = [] { return static_cast<int32_t>(DataTransfer::UserData::Level); };
  TaskHooks::loadCount = &LoadCount;
  // The caller supplies the current ticks, and they are stored beside the count; LoadCount later
  // hands back the server's date as dayTicks, so a reader can tell which day the count belongs to.
  TaskHooks::saveCount = [](int32_t count, int64_t nowTicks) {
    DAL::Legacy::SoftTaskAPI::Set(count, platform::DateTime::FromTicks(nowTicks).value_or(platform::DateTime()));
  };
  TaskHooks::ownedArmorKeys = [] {
    std::vector<std::string> keys;
    const UserArmors& armors = UserArmors::Instance();
    for (const auto& [id, row] : armors.Items()) {
      // An armor whose id has no name is skipped, so the list can be shorter than the inventory.
      if (auto name = armors.GetNameById(id)) keys.push_back(*name);
    }
    return keys;
  };
  TaskHooks::armorUpgradedCount = [](int32_t level) { return UserArmors::Instance().GetArmorOfLevelUpgradeCount(level); };
  TaskHooks::changedWeaponSlots = &ChangedWeaponSlots;
  TaskHooks::haveAnyFullArmorSet = [] { return UserArmors::Instance().HaveAnyFullSet(); };
  TaskHooks::haveDefaultGun = [] { return WeaponData::Instance().HaveDefaultEquipedGun(); };
  TaskHooks::haveLegendaryItem = [] {
    return UserWeapons::Instance().HaveLegendaryWeapon() || UserArmors::Instance().HaveLegendaryArmor();
  };
  // True only when the map in slot 1 exists and is finished. An empty room name accepts whichever
  // map that is; otherwise the names must match exactly.
  TaskHooks::ownFinishedMap = [](const std::string& roomMap) {
    DataTransfer::UserMaps::MapPtr map = DataTransfer::UserMaps::GetMapData(1);
    return map && map->IsFinished() && (roomMap.empty() || map->mapName == roomMap);
  };
  // The games service's reads of the profile and the battle statistics.
  TaskHooks::profileName = [] { return DataTransfer::UserData::Name; };
  // Changes the name in memory only; no save is started here.
  TaskHooks::setProfileName = [](const std::string& name) { DataTransfer::UserData::Name = name; };
  TaskHooks::loginOuterId = [] { return AccountHelper::GetLogin().OuterID; };
  TaskHooks::teamBattleWins = [] { return DataTransfer::UserStatistic::GetWinsByGameMode(GameMode::Team_Battle); };
  TaskHooks::deathmatchWins = [] { return DataTransfer::UserStatistic::DeathmatchWins; };
  TaskHooks::maxScoreArena = [] { return DataTransfer::UserStatistic::MaxScoreArena; };
  TaskHooks::achievementsProgress = &DataTransfer::UserData::AchievementsProgress;
}

}  // namespace RewardGrants
