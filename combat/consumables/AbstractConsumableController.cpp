/*
 * Keeps what a consumable button needs between presses: the live stock, the cool-down and the
 * amount still usable. LockApply starts the cool-down, and Update, run per frame, reports its
 * progress until it ends. The two share _canApply, which LockApply clears and Update sets again.
 */
#include "combat/consumables/AbstractConsumableController.h"

#include "platform/time/Time.h"
#include "server/library/legacy/UserConsumable.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserConsumables.h"

namespace Assets::Consumables {

const AbstractConsumableController::UserConsumable* AbstractConsumableController::userConsumable() const {
  return hasRecord_ ? UserConsumables::Instance().GetItem(consumableId) : nullptr;
}

void AbstractConsumableController::CheckHasItems() {
  const UserConsumable* record = userConsumable();
  _hasItems = record && record->Amount > 0;
  onCheckEnable.Invoke(_hasItems);
}

void AbstractConsumableController::LockApply() {
  _canApply = false;
  delayCompleteTime = platform::Time::GameTime() + delayToApply;
  onApplyLocked.Invoke();
}

void AbstractConsumableController::Update() {
  if (_canApply || NumUse > _limitCount()) return;
  const float now = platform::Time::GameTime();
  // With a delay of 4 and 3 seconds left this gives 1 - 3/4 = 0.25. A delay of 0 counts as
  // finished, which avoids dividing by it and unlocks on the next call.
  delayPercent = delayToApply > 0.0f ? 1.0f - (delayCompleteTime - now) / delayToApply : 1.0f;
  delayTimeUpdate.Invoke(delayPercent);
  if (delayPercent < 1.0f) return;
  _canApply = true;
  delayCompleteTime = 0.0f;
  onApplyUnlocked.Invoke();
}

int AbstractConsumableController::GetAmount() const {
  const UserConsumable* record = userConsumable();
  if (!record) return 0;
  // With a limit of 2, one use made and 5 owned, the result is 1; modes without a limit give 5.
  const int left = _limitCount() - NumUse;
  if (WorkingLimit() && record->Amount >= left) return left;
  return record->Amount;
}

bool AbstractConsumableController::WorkingLimit() {
  switch (ModeController::Mode()) {
    case GameMode::Arena:
    case GameMode::Battle_Royale:
    case GameMode::Hamster_Invasion:
    case GameMode::Tutorial:
      return false;
    default:
      return true;
  }
}

void AbstractConsumableController::Release() {
  onApplyLocked = EventHandler<>();
  onApplyUnlocked = EventHandler<>();
  delayTimeUpdate = EventHandler<float>();
  OnRelease();
}

}  // namespace Assets::Consumables
