/*
 * Two timers pace the healing, one for quiet time and one between heals.
 */
#include "combat/perks/armor/Regeneration.h"

#include "combat/perks/OwnPlayer.h"
#include "core/GlobalVariables.h"

void Regeneration::OnUpdate() {
  _timerDamage += UPDATE_TIME;
  if (_timerDamage < TimeInSeconds()) return;
  _timerHeal += UPDATE_TIME;
  if (_timerHeal < 1.0f) return;
  // When Heal returns false the timer stays due, so the next update tries again.
  if (OwnPlayer::Heal(GlobalVariables::maxPlayerHealth * GetValue() / 100.0f)) _timerHeal = 0.0f;
}

void Regeneration::OnGetDamage(float) {
  _timerDamage = 0.0f;
  _timerHeal = 0.0f;
}
