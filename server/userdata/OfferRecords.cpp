/*
 * Connects the offer, VIP and upgrade code to the legacy server APIs by filling the function slots
 * of OfferHooks. The loaders wait for a reply and copy its rows into plain hook records, and the
 * savers turn such records back into the server's types. Level, ownership and key lookups are
 * answered from the user data and the catalogs. Install has to run before a hook is used.
 */
#include "server/userdata/OfferRecords.h"

#include <string>
#include <vector>

#include "rewards/OfferHooks.h"
#include "server/library/legacy/api/OffersAPI.h"
#include "server/library/legacy/api/UpgradesAPI.h"
#include "server/library/legacy/api/VipAPI.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/AllItems.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "server/library/catalogs/DbCatalog.h"

namespace OfferRecords {
namespace {

// The result is written through a reference after a suspension, so the caller must keep `out`
// alive until the task ends; the other loaders need the same of their arguments.
platform::Task LoadVip(OfferHooks::VipReply& out) {
  auto handler = DAL::Legacy::VipAPI::Get();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  // Without a reply `out` stays untouched, so `replied` tells a silent server from one that
  // answered with an error.
  if (!reply) co_return;
  out.replied = true;
  out.error = static_cast<int32_t>(reply->Error);
  // A null or missing value reads as the zero date: that is no value to go by.
  out.hasValue = reply->NoError() && reply->Value.End != platform::DateTime();
  // The end is copied even when hasValue is false; a reader has to check hasValue first.
  out.end = reply->Value.End;
}

platform::Task LoadOffers(std::vector<OfferHooks::OfferRecord>& rows, bool& loaded) {
  auto handler = DAL::Legacy::OffersAPI::GetAll();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  // A reply without a list counts as not loaded here, unlike in LoadUpgrades. An empty list does
  // count as loaded, with no rows added.
  if (!reply || reply->IsError() || !reply->Items) co_return;
  // Rows are appended, so whatever the caller's vector already held stays in front.
  for (const auto& row : *reply->Items) rows.push_back({row.Id, row.State, row.Start, row.End});
  loaded = true;
}

// Sends the given rows as one group, with the hook's dates converted to the platform's type.
void SaveOffers(const std::vector<OfferHooks::OfferRecord>& rows) {
  std::vector<Vantor::Legacy::Offers::UserOffer> records;
  for (const OfferHooks::OfferRecord& row : rows) {
    Vantor::Legacy::Offers::UserOffer record;
    record.Id = row.id;
    record.State = row.state;
    record.Start = row.start.Platform();
    record.End = row.end.Platform();
    records.push_back(record);
  }
  DAL::Legacy::OffersAPI::SetGroup(std::move(records));
}

// `loaded` is set for a reply without error, even when it brings no rows; on a missing reply or an
// error both arguments stay as they were.
platform::Task LoadUpgrades(std::vector<OfferHooks::UpgradeRecord>& rows, bool& loaded) {
  auto handler = DAL::Legacy::UpgradesAPI::GetAll();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  if (!reply || reply->IsError()) co_return;
  loaded = true;  // a reply without a list empties both slots
  if (!reply->Items) co_return;
  for (const auto& row : *reply->Items) rows.push_back({row.Id, row.ItemType, row.End, row.Level, row.Done});
}

void SaveUpgrade(const OfferHooks::UpgradeRecord& row) {
  Vantor::Legacy::Upgrades::UpgradeInfo record;
  record.Id = row.id;
  record.ItemType = row.itemType;
  record.End = row.end.Platform();
  record.Level = row.level;
  record.Done = row.done;
  // The API takes a group, so the single record travels as a list of one.
  DAL::Legacy::UpgradesAPI::SetGroup({record});
}

// Only weapons and armors have a level here; another type gives 0.
int32_t OwnedLevel(PrizeType type, const std::string& key) {
  switch (type) {
    case PrizeType::GUN: return UserWeapons::Instance().GetLevelByName(key);
    case PrizeType::ARMOR: return UserArmors::Instance().GetLevelByName(key);
    default: return 0;
  }
}

// Grenades are looked up in the "Consumables" catalog, the other types through AllItems. An id
// that is not found gives an empty key, which the caller has to treat as no item.
std::string KeyById(PrizeType type, int16_t id) {
  if (type == PrizeType::GRENADE) {
    const auto entry = Vantor::Legacy::Catalogs::DbCatalog::GetById("Consumables", id);
    return entry ? entry->Name : std::string();
  }
  const auto item = AllItems::GetItem(type, id);
  return item ? item->ItemId : std::string();
}

}  // namespace

void Install() {
  OfferHooks::loadVip = &LoadVip;
  OfferHooks::saveVip = [](const DateTime& end) { DAL::Legacy::VipAPI::Set({end.Platform()}); };
  OfferHooks::loadOffers = &LoadOffers;
  OfferHooks::saveOffers = &SaveOffers;
  OfferHooks::loadUpgrades = &LoadUpgrades;
  OfferHooks::saveUpgrade = &SaveUpgrade;
  // The level is read at each call, so a level gained after Install is seen.
  OfferHooks::playerLevel = [] { return static_cast<int32_t>(DataTransfer::UserData::Level); };
  OfferHooks::ownedItemLevel = &OwnedLevel;
  OfferHooks::applyUpgrade = [](const std::string& key) { AddToPlayer::ApplyUpgrade(key); };
  OfferHooks::itemKeyById = &KeyById;
}

}  // namespace OfferRecords
