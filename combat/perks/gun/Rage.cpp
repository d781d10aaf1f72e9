/*
 * Builds an attack bonus from consecutive hits on one enemy, remembered in _lastGetter between
 * calls.
 */
#include "combat/perks/gun/Rage.h"

#include "combat/damage/DamageGetter.h"
#include "rooms/PlayerAttackController.h"

void Rage::OnArmed() {
  GunPerkWithFx::OnArmed();
  Reset();
}

void Rage::OnDisarmed() {
  GunPerkWithFx::OnDisarmed();
  Reset();
}

void Rage::OnHitObstacle(const platform::RaycastHit&) { Reset(); }

void Rage::OnDealDamage(const platform::RaycastHit&, float, DamageGetter* getter) {
  if (!getter || !getter->IsEnemy() || !MyGun()) return;
  const DamageGetter* last = _lastGetter.Get();
  // With no remembered target, the first hit already counts towards the stack.
  if (!last || getter->IsSameCharacter(*last)) {
    const float cap = ExtraValue();
    // The cap is tested before adding, so the stack can pass it: steps of 10 under a cap of 25
    // reach 30.
    if (_damagePercent < cap) _damagePercent += Value();
    PlayerAttackController::SetMod(AttackMods::GUN_PERK_RAGE, 1.0f + _damagePercent / 100.0f);
    SetFx(cap > 0.0f ? _damagePercent / cap : 0.0f);
  } else {
    // The hit that switches enemies earns nothing, but the next one on the new enemy does.
    PlayerAttackController::RemoveMod(AttackMods::GUN_PERK_RAGE);
    _damagePercent = 0.0f;
    SetFx(0.0f);
  }
  _lastGetter = platform::Ref<DamageGetter>(getter);
}

void Rage::Reset() {
  PlayerAttackController::RemoveMod(AttackMods::GUN_PERK_RAGE);
  _damagePercent = 0.0f;
  _lastGetter = nullptr;
  SetFx(0.0f);
}
