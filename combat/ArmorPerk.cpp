/*
 * Arms the shared perk objects that the worn armor activates and routes three game events to them.
 * SetWornPerks disarms every armor perk, rebuilds the static list and then arms its entries; from
 * there on, kills, the own player's death and damage taken reach the virtual hooks through keyed
 * listeners. The damage factor is worked out from the same list.
 */
#include "combat/ArmorPerk.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/PerkList.h"
#include "combat/perks/OwnPlayer.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "match/VirtualPlayer.h"
#include "platform/data/Guid.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"

namespace {

// The subscriptions hold the perk weakly: a perk gone before its notification does nothing.
template <typename... Args>
Listener<Args...> Hook(ArmorPerk& perk, uintptr_t slot, void (*call)(ArmorPerk&, Args...)) {
  std::weak_ptr<Perk> weak = perk.weak_from_this();
  // The key is built from the perk's address and the slot number, not from the lambda. That is how
  // a listener made anew in OnDisarmed removes the one added in OnArmed, and why each of the three
  // hooks needs a number of its own.
  return {ListenerKey::Slot(&perk, slot), [weak, call](Args... args) {
            if (auto alive = std::static_pointer_cast<ArmorPerk>(weak.lock())) call(*alive, args...);
          }};
}

Listener<VirtualPlayer*, VirtualPlayer*, const std::string&> KillFilter(ArmorPerk& perk) {
  return Hook<VirtualPlayer*, VirtualPlayer*, const std::string&>(
      perk, 1, +[](ArmorPerk& p, VirtualPlayer* k, VirtualPlayer* t, const std::string& w) { p.OnKill(k, t, w); });
}
Listener<> DeathHook(ArmorPerk& perk) {
  return Hook<>(perk, 2, +[](ArmorPerk& p) { p.OnPlayerDeath(); });
}
Listener<float> DamageHook(ArmorPerk& perk) {
  return Hook<float>(perk, 3, +[](ArmorPerk& p, float damage) { p.OnGetDamage(damage); });
}

}  // namespace

void ArmorPerk::OnArmed() {
  Perk::OnArmed();
  uid = "_" + platform::Guid::NewGuid().ToString();
  // Each hook is removed before it is added, so arming a perk that is already armed does not make
  // it hear an event twice.
  Events::OnPlayerKill -= KillFilter(*this);
  Events::OnPlayerKill += KillFilter(*this);
  Events::onMyPlayerDeath -= DeathHook(*this);
  Events::onMyPlayerDeath += DeathHook(*this);
  Events::onMyPlayerDamaged -= DamageHook(*this);
  Events::onMyPlayerDamaged += DamageHook(*this);
}

void ArmorPerk::OnDisarmed() {
  Perk::OnDisarmed();
  Events::OnPlayerKill -= KillFilter(*this);
  Events::onMyPlayerDeath -= DeathHook(*this);
  Events::onMyPlayerDamaged -= DamageHook(*this);
}

void ArmorPerk::OnKill(VirtualPlayer* killer, VirtualPlayer*, const std::string&) {
  // A kill without a killer is ignored; the others reach the parameterless OnKill, which the
  // derived perks override, only when the killer is the own player.
  if (killer && OwnPlayer::IsOwnActor(killer->Id)) OnKill();
}

float ArmorPerk::GetValue() const {
  for (const Active& active : _worn) {
    if (active.perk.get() == this) return active.value;
  }
  return 0.0f;
}

std::string ArmorPerk::GetLocalizedPower() const { return platform::Localization::Get(TypeName(type()) + "Power"); }

float ArmorPerk::ValueFor(int perk, bool fullBonus) {
  // Perk 7 with the full bonus reads "ExtraValue" of the record "ItemPerk_7"; with the half bonus
  // it reads "Value".
  const std::string key = "ItemPerk_" + std::to_string(perk);
  return PropManager::GetItemFloat(key, fullBonus ? "ExtraValue" : "Value");
}

void ArmorPerk::SetWornPerks(const std::vector<Worn>& worn) {
  DisarmAll();
  _worn.clear();
  for (const Worn& entry : worn) {
    // The cast gives null both for an unknown number and for a perk of another kind, so the one
    // check below covers both.
    auto perk = std::dynamic_pointer_cast<ArmorPerk>(PerkList::Find(entry.perk));
    if (!perk) {
      platform::Log::Warning("ArmorPerk: the worn armor names {}, which is no armor perk", entry.perk);
      continue;
    }
    _worn.push_back({perk, entry.value});
  }
  // Arming waits until the list is complete, so an OnArmed override that asks for the active perks
  // sees the whole new set.
  for (const Active& active : _worn) active.perk->OnArmed();
}

void ArmorPerk::DisarmAll() {
  // Walks the full perk list, not _worn, so OnDisarmed is also called on perks that were not armed
  // and every override must allow for that.
  for (const auto& perk : PerkList::All()) {
    if (auto armor = std::dynamic_pointer_cast<ArmorPerk>(perk)) armor->OnDisarmed();
  }
}

std::vector<std::shared_ptr<ArmorPerk>> ArmorPerk::GetActivePerks() {
  std::vector<std::shared_ptr<ArmorPerk>> perks;
  perks.reserve(_worn.size());
  for (const Active& active : _worn) perks.push_back(active.perk);
  return perks;
}

float ArmorPerk::GetFullDamageCoef(const std::string& weapon) {
  float coef = 1.0f;
  // The factors multiply rather than add: 0.9 and 0.8 give 0.72, not 0.7.
  for (const auto& perk : GetActivePerks()) coef *= perk->GetDamageCoef(weapon);
  return coef;
}

std::shared_ptr<ArmorPerk> ArmorPerk::GetBySetName(const std::string& SetName) {
  if (SetName.empty()) return std::make_shared<ArmorPerk>();
  if (auto shared = std::dynamic_pointer_cast<ArmorPerk>(PerkList::Find(PropManager::GetItemInt(SetName, "Perk")))) {
    return shared;
  }
  // Callers always get an object: a set without an armor perk yields a plain one with neutral
  // hooks, which is not in the perk list and is not armed.
  return std::make_shared<ArmorPerk>();
}

void ArmorPerk::ResetForTests() { _worn.clear(); }
