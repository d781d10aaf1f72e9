/*
 * Heals the player or repairs armor from a pack, at the cost of one owned item. Init has to run
 * first, since it ties the controller to a stock record and its catalog health item; without that
 * item a press does nothing. A press that passes CheckCanUse changes the global health and armor,
 * reports task progress, takes the item from the stock and starts the base class's cool-down.
 */
#include "combat/consumables/ConsumableHealthController.h"

#include <algorithm>
#include <cmath>

#include "builder/SoundPlayer.h"
#include "combat/ArmorPerk.h"
#include "combat/perks/armor/Healer.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/catalog/GameData.h"
#include "server/userdata/catalog/HealthItem.h"
#include "server/library/legacy/UserConsumable.h"
#include "tasks/SoftTaskController.h"
#include "ui/ConsumableButtonController.h"
#include "ui/HPBar.h"

namespace Assets::Consumables {

ConsumableHealthController::ConsumableHealthController(int numUse) : AbstractConsumableController(numUse) {
  _healthLimitCount = PropManager::GetConfigInt("ConsumablesHealthLimit", _healthLimitCount);
}

void ConsumableHealthController::Init(const UserConsumable& record) {
  hasRecord_ = true;
  consumableId = record.Id;
  _healthItem = nullptr;
  if (auto consumable = Data::GameData::Consumables.Get(record.Id)) {
    _healthItem = Data::GameData::Health.Get(consumable->WeaponKey.Value);
  }
  // Needs hasRecord_ and consumableId set above, as the stock lookup goes by them.
  CheckHasItems();
  delayToApply = _healthItem ? _healthItem->WaitTime.Value : 0.0f;
}

std::string ConsumableHealthController::GetIconPath() const { return _healthItem ? _healthItem->Key : std::string(); }

bool ConsumableHealthController::CheckCanUse(float h, float a) const {
  const float health = GlobalVariables::playerHealth;
  const float armor = GlobalVariables::playerArmor;
  if (h == 0.0f && GlobalVariables::maxPlayerArmor <= 0.0f) {
    PropManager::SendGlobalMessage(platform::Localization::Get(NoArmorMessageKey), 1.0f);
    return false;
  }
  if (a == 0.0f && health == GlobalVariables::maxPlayerHealth) return false;
  if (h == 0.0f && armor == GlobalVariables::maxPlayerArmor) return false;
  if (NumUse >= _limitCount()) return false;
  // A pack with both parts is refused here only when both values are full: full health with
  // damaged armor still passes.
  if (h != 0.0f && a != 0.0f) {
    return !(health == GlobalVariables::maxPlayerHealth && armor == GlobalVariables::maxPlayerArmor);
  }
  return true;
}

void ConsumableHealthController::OnButtonDown() {
  if (!_hasItems || !_canApply || !_healthItem) return;
  float h = _healthItem->IncreaseHealth.Value;
  float a = _healthItem->IncreaseArmor.Value;
  if (!CheckCanUse(h, a)) return;
  const bool healthOnly = a == 0.0f && h > 0.0f;
  const bool armorOnly = a > 0.0f && h == 0.0f;
  if (WorkingLimit()) ++NumUse;
  const float heal = ArmorPerk::ActiveCoef<Healer>(&Healer::GetHealCoef);
  h *= heal;
  a *= heal;
  const float maxHealth = GlobalVariables::maxPlayerHealth;
  GlobalVariables::playerHealth = std::clamp(GlobalVariables::playerHealth + h * maxHealth, 0.0f, maxHealth);
  const float maxArmor = GlobalVariables::maxPlayerArmor;
  // Measured before the armor changes, so that the repair count leaves out the excess: at 80 of
  // 100 with a at 0.5, the pack offers 50 but 20 is counted.
  const float missing = std::max(maxArmor - GlobalVariables::playerArmor, 0.0f);
  // With a maximum of 0 the added part is 0 as well, and a cap of 0 would wipe any armor the
  // player still has.
  const float armorCap = maxArmor == 0.0f ? ArmorScaleWithoutMaximum : maxArmor;
  GlobalVariables::playerArmor = std::clamp(GlobalVariables::playerArmor + a * maxArmor, 0.0f, armorCap);
  const int repaired = static_cast<int>(std::ceil(std::min(a * maxArmor, missing)));
  ConsumableButtonController::repairDuringTheMatch += repaired;
  if (ModeController::isOnline) {
    SoftTaskController::ProgressTask(SoftTask::Type::RepairOurArmore, ConsumableButtonController::repairDuringTheMatch);
  }
  if (healthOnly) SoftTaskController::ProgressTask(SoftTask::Type::UseHealthPack, 1);
  if (armorOnly) SoftTaskController::ProgressTask(SoftTask::Type::UseArmorPack, 1);
  HPBar::OnUpdateHPBar.Invoke();
  SoundPlayer::Play(Sound::Track::Health);
  // CheckHasItems reads the live stock, so it has to follow the decrease to notice that the last
  // item is gone.
  UserConsumables::Instance().DecreaseItemAmount(consumableId, 1);
  CheckHasItems();
  LockApply();
}

}  // namespace Assets::Consumables
