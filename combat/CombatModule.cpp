#include "combat/CombatModule.h"

#include "combat/Ammo.h"
#include "combat/ArmorController.h"
#include "combat/ArmorOnPlayer.h"
#include "combat/ArmorPerk.h"
#include "combat/ArmorPerkArming.h"
#include "combat/ArmorResources.h"
#include "combat/PerkList.h"
#include "combat/consumables/ConsumableWeaponController.h"
#include "combat/damage/HitFeedbackResources.h"
#include "combat/perks/PerkExplosion.h"
#include "combat/projectiles/ProjectileResources.h"
#include "combat/projectiles/Whizzbang.h"
#include "combat/weapons/AutofireController.h"
#include "combat/weapons/IconChangerFireButton.h"
#include "combat/weapons/WeaponResources.h"
#include "core/GameModules.h"

namespace CombatModule {

void Register(GameModules& modules) {
  // The weapon and armor models follow the catalogues just loaded.
  modules.AddGameDataHook([] {
    WeaponResources::RegisterAll();
    ProjectileResources::RegisterAll();
    HitFeedbackResources::RegisterAll();
    ArmorController::GetArmors();
    ArmorResources::RegisterAll();
  });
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
