#include "combat/CombatModule.h"

#include <cstdlib>
#include <string>

#include "bots/training/TrainingHooks.h"
#include "combat/Ammo.h"
#include "combat/ArmorController.h"
#include "combat/ArmorOnPlayer.h"
#include "combat/PreviewCharacterPanel.h"
#include "combat/SlotArmor.h"
#include "combat/ArmorPerk.h"
#include "combat/ArmorPerkArming.h"
#include "combat/ArmorResources.h"
#include "combat/PerkList.h"
#include "combat/Weapon.h"
#include "combat/consumables/ConsumableWeaponController.h"
#include "combat/damage/HitFeedbackResources.h"
#include "combat/perks/PerkExplosion.h"
#include "combat/projectiles/ProjectileResources.h"
#include "combat/projectiles/Whizzbang.h"
#include "combat/weapons/AutofireController.h"
#include "combat/weapons/IconChangerFireButton.h"
#include "combat/weapons/WeaponResources.h"
#include "core/GameModules.h"
#include "rewards/OfferHooks.h"
#include "server/userdata/ConsumableData.h"
#include "combat/ArmorData.h"
#include "rewards/DealHooks.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/WeaponData.h"
#include "shop/ItemLoader.h"
#include "shop/ShopCharacter.h"
#include "social/SocialHooks.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "rooms/PlayerManager_2.h"
#include "shop/UserPower.h"
#include "ui/options/Wiz_ButtonTrigger.h"

namespace CombatModule {

void Register(GameModules& modules) {
  // An item put into an upgrade slot leaves the loadout: a gun of slot 4 or 5 is taken off, one
  // of slots 1 to 3 gives way to that slot's default weapon; an armor piece frees its body
  // slot; a grenade is unequipped.
  OfferHooks::unEquipItem = [](PrizeType type, const std::string&, int16_t id, const std::string& category) {
    if (type == PrizeType::GUN) {
      const int slot = std::atoi(category.c_str());
      if (slot == 4 || slot == 5) WeaponData::UnEquip(slot - 1, true);
      static constexpr const char* kDefaults[] = {"Weapon_23", "Weapon_14", "Weapon_1"};
      if (slot >= 1 && slot <= 3) WeaponData::Equip(kDefaults[slot - 1], true);
    } else if (type == PrizeType::ARMOR) {
      if (const auto armor = ArmorController::GetItem(id)) ArmorController::UnEquipArmor(armor->slot);
    } else if (type == PrizeType::GRENADE) {
      ConsumableData::Instance().UnEquip(id);
    }
  };
  // The settings screen's auto-fire toggle.
  Wiz_ButtonTrigger::loadAutofire = [] {
    AutofireController::LoadStateFromPrefs();
    return AutofireController::activated;
  };
  Wiz_ButtonTrigger::saveAutofire = &AutofireController::SaveStateToPrefs;
  // What the chests and rents ask of the armor: the pieces an armor prize may become, buying
  // a rented item for good, and a rebuild of the worn set when a rent comes off.
  DealHooks::catalogs[PrizeType::ARMOR] = [] {
    std::vector<DealHooks::ShopEntry> entries;
    for (const ArmorSystem::ArmorItem& piece : ArmorController::AllArmor()) {
      entries.push_back({piece.ItemId, piece.OpenLevel, piece.price.Type(),
                         UserArmors::Instance().HaveItem(std::string_view(piece.ItemId)), piece.rank});
    }
    return entries;
  };
  DealHooks::buy = [](PrizeType type, const std::string& key) {
    if (type == PrizeType::GUN) WeaponData::Buy(key);
    if (type == PrizeType::ARMOR) ArmorData::Buy(key);
  };
  DealHooks::armorChanged = [] { ArmorController::ArmorChanged = true; };
  // The armour a party member shows in the others' party views.
  SocialHooks::currentArmor = [] { return ArmorController::CurrentSet().ToJson(); };
  // The shop's characters hold the catalog's weapon models.
  ShopCharacter::SpawnWeaponModel = [](const std::string& weapon, platform::Transform* where) {
    return WeaponModelsLoader::SpawnWeaponModel(weapon, where, false);
  };
  // The shop lists the main armor catalog's pieces, sorted by tier, rarity and price.
  ItemLoader::ArmorSource = [] {
    std::vector<ShopItem> pieces;
    for (const ArmorSystem::ArmorItem& piece : ArmorController::AllArmor()) {
      ShopItem item = piece;
      item.SlotSortingName = ItemLoader::GetFormattedName(piece.tier, piece.rank, Price::GetPrice(piece.ItemId), piece.setName);
      pieces.push_back(std::move(item));
    }
    return pieces;
  };
  // The player's power rating counts the armor points of the worn set.
  UserPower::EquippedArmor = [] {
    std::vector<std::string> keys;
    for (const ArmorSystem::ArmorItem& item : ArmorController::GetEquippedItems()) keys.push_back(item.ItemId);
    return keys;
  };
  // The training takes the player's gun away after the last lesson.
  Training::TrainingHooks::disarmWeapon = [](platform::Transform* container) {
    PlayerManager_2* mine = PlayerManager_2::Mine();
    if (Weapon* weapon = mine ? mine->currWeapon.Get() : nullptr) weapon->Disarmed(container, true);
  };
  Training::TrainingHooks::stopConsumables = &Assets::Consumables::ConsumableWeaponController::StopAll;
  // The weapon and armor models follow the catalogues just loaded.
  modules.AddGameDataHook([] {
    WeaponResources::RegisterAll();
    ProjectileResources::RegisterAll();
    HitFeedbackResources::RegisterAll();
    ArmorController::GetArmors();
    ArmorResources::RegisterAll();
  });
  // The shop's armor slots and the set preview the object preview window shows.
  modules.AddRunSetup(&SlotArmor::Register);
  modules.AddTemplate(PreviewCharacter::PanelPath, &PreviewCharacterPanel::BuildResource);
  modules.AddReset(&SlotArmor::ResetForTests);
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&Ammo::ResetForTests);
  modules.AddReset(&ArmorController::ResetForTests);
  modules.AddReset(&ArmorOnPlayer::ResetForTests);
  modules.AddReset(&ArmorPerk::ResetForTests);
  modules.AddReset(&ArmorPerkArming::ResetForTests);
  modules.AddReset(&PerkList::ResetForTests);
  modules.AddReset(&Assets::Consumables::ConsumableWeaponController::ResetForTests);
  modules.AddReset(&PerkExplosion::ResetForTests);
  modules.AddReset(&Whizzbang::ResetForTests);
  modules.AddReset(&AutofireController::ResetForTests);
  modules.AddReset(&IconChangerFireButton::ResetForTests);
}

}  // namespace CombatModule
