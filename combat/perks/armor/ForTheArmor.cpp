/*
 * Keeps one attack modifier in step with the player's armor: arming subscribes, each armor change
 * rewrites the modifier, and disarming drops both.
 */
#include "combat/perks/armor/ForTheArmor.h"

#include <memory>

#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "rooms/PlayerAttackController.h"

namespace {
Listener<> ArmorHook(ForTheArmor& perk) {
  std::weak_ptr<Perk> weak = perk.weak_from_this();
  // The key is built from the perk and a slot, so a freshly built hook can remove an earlier one.
  return {ListenerKey::Slot(&perk, 4), [weak] {
            if (auto alive = std::static_pointer_cast<ForTheArmor>(weak.lock())) alive->OnArmorChanged();
          }};
}
}  // namespace

void ForTheArmor::OnArmed() {
  ArmorPerk::OnArmed();
  Events::onArmorChanged -= ArmorHook(*this);
  Events::onArmorChanged += ArmorHook(*this);
}

void ForTheArmor::OnDisarmed() {
  ArmorPerk::OnDisarmed();
  Events::onArmorChanged -= ArmorHook(*this);
  PlayerAttackController::RemoveMod(KEY + uid);
}

void ForTheArmor::OnArmorChanged() {
  // A value of 20 gives 1.2 at zero armor.
  PlayerAttackController::SetMod(KEY + uid, GlobalVariables::playerArmor <= 0.0f ? 1.0f + GetValue() / 100.0f : 1.0f);
}
