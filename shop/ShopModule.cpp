#include "shop/ShopModule.h"

#include "core/GameModules.h"
#include "ads/AdsHooks.h"
#include "core/ServerWeaponData.h"
#include "rewards/DealHooks.h"
#include "rewards/PrizeManager.h"
#include "server/userdata/ServerSuitData.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/catalog/GameData.h"
#include "shop/Price.h"
#include "shop/ShopPurchaseManager.h"
#include "shop/ItemLoader.h"
#include "shop/PanelUserCurrency.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseController.h"

namespace ShopModule {
namespace {

// What the chests and rents ask of the shop: prices and payments in its currencies, and the
// guns and suits an item prize may become.
void InstallDealHooks() {
  DealHooks::pay = [](CurrencyType currency, int32_t amount) {
    return ShopPurchaseManager::Buy(Price::GetPrice(amount, currency), CurrencyLogCategory::CHEST);
  };
  DealHooks::balance = [](CurrencyType currency) {
    const std::shared_ptr<Currency> wallet = Currency::Get(currency);
    return wallet ? wallet->GetUserBalance() : 0;
  };
  DealHooks::price = [](const std::string& key, CurrencyType& currency) {
    const Price price = Price::GetPrice(key);
    currency = price.Type();
    return price.Value;
  };
  DealHooks::gunPower = [](const std::string& key) {
    const auto weapon = Data::GameData::Weapons.Get(std::string_view(key));
    return weapon ? weapon->GetPower(1) : 0;
  };
  DealHooks::catalogs[PrizeType::GUN] = [] {
    std::vector<DealHooks::ShopEntry> entries;
    for (const WeaponItem& weapon : ServerWeaponData::Instance().AllWeapons()) {
      entries.push_back({weapon.ItemId, weapon.OpenLevel, weapon.Price().Type(),
                         UserWeapons::Instance().HaveItem(std::string_view(weapon.ItemId)), weapon.rank});
    }
    return entries;
  };
  DealHooks::catalogs[PrizeType::SUIT] = [] {
    std::vector<DealHooks::ShopEntry> entries;
    for (const ShopItem& suit : ServerSuitData::Instance()->AllSuits()) {
      entries.push_back({suit.ItemId, suit.OpenLevel, suit.GetPrice().Type(),
                         PrizeManager::CheckWeHaveThis(PrizeType::SUIT, suit.ItemId), suit.rank});
    }
    return entries;
  };
}

}  // namespace

void Register(GameModules& modules) {
  InstallDealHooks();
  // What the purchase analytics ask of the purchase facade.
  AdsHooks::purchaseCount = [] { return static_cast<int32_t>(PurchaseController::Purchases.size()); };
  AdsHooks::isHaveAnyDonate = [] { return !PurchaseController::Purchases.empty(); };
  AdsHooks::inAppPrice = [](const std::string& id) { return PurchaseController::Adapter().GetInAppRealPrice(id); };
  AdsHooks::inAppCurrency = [](const std::string& id) { return PurchaseController::Adapter().GetInAppRealCurrencyCode(id); };
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&PurchaseController::ResetForTests);
  modules.AddReset(&PurchaseCatalog::ResetForTests);
  modules.AddReset(&PurchaseCatalogPoki::ResetForTests);
  modules.AddReset(&ItemLoader::ResetForTests);
  // The bank catalogs follow the configuration, read before the game data.
  modules.AddGameDataHook(&PurchaseController::Init);
  modules.AddRunSetup(&PanelUserCurrency::RegisterResource);
}

}  // namespace ShopModule
