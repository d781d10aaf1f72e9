/*
 * Keeps the list of rents, from starting and wearing them to dropping them once their sale has
 * ended. Lookups go through GetActiveSales, which removes ended sales as it goes, so even a plain
 * query can change the list and raise events. GetSale finds a sale that is still listed, while
 * GetRent also demands a running rent, and equipping and unequipping build on the latter. SaveData
 * and LoadData translate between Sale objects and the flat records of the hooks.
 */
#include "rewards/UserItemSale.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Events.h"
#include "core/GetServerDateTime.h"
#include "core/ServiceCallLog.h"
#include "platform/log/Log.h"
#include "rewards/ArmorSale.h"
#include "rewards/DealHooks.h"
#include "rewards/GunSale.h"

void UserItemSale::AddNewSale(PrizeType newItemType, const std::string& newItemId, double minutes,
                              int32_t forceCashback) {
  std::vector<std::shared_ptr<Sale>>& sales = Instance()._sales;
  // Dropping the old entry first keeps one sale per key, so the lookups that return the first
  // match find the new one.
  std::erase_if(sales, [&](const std::shared_ptr<Sale>& sale) { return sale->itemId == newItemId; });
  const DateTime end = GetServerDateTime::dtm.AddSeconds(minutes * 60.0);
  std::shared_ptr<Sale> sale;
  if (newItemType == PrizeType::ARMOR) {
    sale = std::make_shared<ArmorSale>(newItemId, end);
  } else if (newItemType == PrizeType::GUN) {
    sale = std::make_shared<GunSale>(newItemId, end, forceCashback);
  } else {
    platform::Log::Warning("rents: {} of kind {} cannot be rented", newItemId, static_cast<int>(newItemType));
    return;
  }
  sales.push_back(sale);
  Instance().SaveData();
  // The sale must already be in the list, because EquipSale looks it up by key; it then stores the
  // list again with the item worn.
  EquipSale(newItemId);
}

const std::vector<std::shared_ptr<Sale>>& UserItemSale::GetActiveSales() {
  std::vector<std::shared_ptr<Sale>>& sales = Instance()._sales;
  bool removed = false;
  // Walking backwards means an erase shifts only entries that were already visited.
  for (size_t i = sales.size(); i-- > 0;) {
    if (!sales[i]->TimeExpired()) continue;
    // This copy keeps the sale alive after its list entry is erased.
    std::shared_ptr<Sale> ended = sales[i];
    ended->OnUnequip();
    sales.erase(sales.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  if (removed) {
    // Raised once after the loop, however many sales ended, so a handler that asks for the list
    // again finds them already gone.
    onSaleOver.Invoke();
    Events::OnResetShopCharacter();
  }
  return sales;
}

std::shared_ptr<Sale> UserItemSale::GetSale(const std::string& itemId) {
  for (const std::shared_ptr<Sale>& sale : GetActiveSales()) {
    if (sale->itemId == itemId) return sale;
  }
  return nullptr;
}

std::shared_ptr<Sale> UserItemSale::GetRent(const std::string& itemId) {
  for (const std::shared_ptr<Sale>& sale : GetActiveSales()) {
    // A gun whose five-minute rent is over but whose cashback offer still runs is found by GetSale
    // and not here.
    if (sale->itemId == itemId && !sale->RentTimeExpired()) return sale;
  }
  return nullptr;
}

void UserItemSale::EquipSale(const std::string& itemName) {
  std::shared_ptr<Sale> rent = GetRent(itemName);
  if (!rent) return;
  rent->OnEquip();
  Events::OnResetShopCharacter();
  Instance().SaveData();
}

void UserItemSale::UnequipSale(const std::string& itemName) {
  std::shared_ptr<Sale> rent = GetRent(itemName);
  // An item that is not worn returns early, which spares a character reset and a save.
  if (!rent || !rent->_equipped) return;
  rent->OnUnequip();
  Events::OnResetShopCharacter();
  Instance().SaveData();
}

void UserItemSale::RemoveSale(const std::string& removeName) {
  std::shared_ptr<Sale> sale = GetSale(removeName);
  if (!sale) return;
  sale->OnUnequip();
  // Handlers run while the sale is still listed but already unequipped; the local pointer keeps it
  // alive through the erase below.
  onSaleOver.Invoke();
  std::erase(Instance()._sales, sale);
  Events::OnResetShopCharacter();
  Instance().SaveData();
}

std::string UserItemSale::GetDecorationText() { return fmt::format("00:{:02.0f}", MINUTES_DEFAULT); }

void UserItemSale::SaveData() {
  if (!DealHooks::saveSales) return;
  std::vector<DealHooks::SaleRecord> rows;
  for (const std::shared_ptr<Sale>& sale : _sales) {
    DealHooks::SaleRecord row;
    auto* gun = dynamic_cast<const GunSale*>(sale.get());
    // Clamped to fit the record's single byte; an armor rent stores 0.
    row.discount = gun ? static_cast<uint8_t>(std::clamp(gun->cashBackPercent, 0, 255)) : 0;
    row.end = sale->dateEnd;
    // Uses equipped() and not the raw flag, so an item whose rent has run out is stored as not
    // worn.
    row.isEquipped = sale->equipped();
    row.id = sale->GetItemId();
    row.itemType = static_cast<uint8_t>(sale->itemType());
    rows.push_back(row);
  }
  DealHooks::saveSales(rows);
}

platform::Task UserItemSale::LoadData() {
  ServiceCallLog::Record("UserItemSale.LoadData");
  if (!DealHooks::loadSales) co_return;
  std::vector<DealHooks::SaleRecord> rows;
  bool loaded = false;
  co_await DealHooks::loadSales(rows, loaded);
  if (!loaded) co_return;
  for (const DealHooks::SaleRecord& row : rows) {
    const auto type = static_cast<PrizeType>(row.itemType);
    // The kind is a raw number from the server, so anything that is not a gun or armor is passed
    // over before a sale is built.
    if (type != PrizeType::GUN && type != PrizeType::ARMOR) continue;
    const std::string key = DealHooks::itemName ? DealHooks::itemName(type, row.id) : std::string();
    if (key.empty()) {
      platform::Log::Warning("rents: no item of kind {} with id {}; its rent is skipped", row.itemType, row.id);
      continue;
    }
    std::shared_ptr<Sale> sale;
    if (type == PrizeType::GUN) {
      sale = std::make_shared<GunSale>(key, row.end, row.discount, true);
    } else {
      sale = std::make_shared<ArmorSale>(key, row.end);
    }
    // The flag is set directly, so loading does not go through OnEquip.
    sale->_equipped = row.isEquipped;
    // Rents that ended while the player was away are left out without raising onSaleOver.
    if (sale->TimeExpired()) continue;
    _sales.push_back(std::move(sale));
  }
}
