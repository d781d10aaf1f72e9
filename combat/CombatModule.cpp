#include "combat/CombatModule.h"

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
#include "shop/ItemLoader.h"
#include "shop/ShopCharacter.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "rooms/PlayerManager_2.h"
#include "shop/UserPower.h"

namespace CombatModule {

void Register(GameModules& modules) {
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
