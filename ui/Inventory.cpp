/*
 * Holds the slot bar's mode and a queue of weapons waiting to be equipped. Awake publishes the bar
 * and subscribes its handlers, Start shows the current mode's group and asks for the first redraw,
 * and OnDestroy undoes the subscriptions. Redraws reach the slots through onUpdateSlots. The
 * static queue functions work on the published bar; without one they do nothing or answer false.
 */
#include "ui/Inventory.h"

#include <algorithm>

#include "combat/weapons/AutofireController.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "rewards/GunSale.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/WeaponData.h"

namespace {
int SlotOf(const std::string& weapon) { return PropManager::GetItemInt(weapon, "Slot"); }
}  // namespace

void Inventory::UpdateData() {
  ++updates;
  if (!instance) {
    platform::Log::Info("[Inventory::UpdateData] not enough instance");
    return;
  }
  onUpdateSlots.Invoke();
}

void Inventory::Awake() {
  instance = this;
  Events::onMyPlayerDeath += {this, &Inventory::SwichBuildMode};
  Events::broadcastString += {this, &Inventory::OnBroadcastString};
  Events::onMyPlayerDeath += {this, &Inventory::ApplyEquippedWeapons};
}

void Inventory::Start() {
  ShowGroups();
  WeaponData::Instance().SetInventory();
  UpdateData();
}

void Inventory::OnDestroy() {
  Events::onMyPlayerDeath -= {this, &Inventory::SwichBuildMode};
  Events::broadcastString -= {this, &Inventory::OnBroadcastString};
  Events::onMyPlayerDeath -= {this, &Inventory::ApplyEquippedWeapons};
  // Another bar may have published itself before this one is destroyed; its entry must survive.
  if (instance.Get() == this) instance = nullptr;
}

void Inventory::Update() {
  // Time counts only in weapon mode, in a team match and while alive.
  if (currentMode != Type::Weapon || !ModeController::isTeamMode || GlobalVariables::isDead) return;
  const int slot = WeaponData::Instance().LastSlot();
  if (slot >= 0 && slot < SlotCount) GunUsageCounters[static_cast<size_t>(slot)] += platform::Time::DeltaTime();
}

void Inventory::ShowGroups() {
  if (platform::GameObject* guns = slotsGuns.Get()) guns->SetActive(currentMode == Type::Weapon);
  if (platform::GameObject* build = slotsBuild.Get()) build->SetActive(currentMode == Type::Build);
}

// Toggles the mode, except that a dead player ends in weapon mode from either one. As a death
// handler it needs a dead flag to be set already: otherwise a bar in weapon mode would switch to
// build.
void Inventory::SwichBuildMode() {
  const PlayerManager_2* mine = PlayerManager_2::Mine();
  const bool dead = GlobalVariables::isDead || (mine && mine->dead);
  if (currentMode == Type::Build || dead) {
    currentMode = Type::Weapon;
    AutofireController::LoadStateFromPrefs();
    if (onBuildModeLeft) onBuildModeLeft();
  } else {
    currentMode = Type::Build;
    AutofireController::activated = false;
  }
  // The groups change first because slots listen only while enabled; the redraw then reaches the
  // group now shown.
  ShowGroups();
  UpdateData();
}

void Inventory::OnBroadcastString(const std::string& message) {
  if (message == "Replay") ApplyEquippedWeapons();
}

// Keeps one queued weapon per "Slot", the latest: with A of Slot 2 queued, adding B of Slot 2
// drops A.
void Inventory::AddToEquipInBattle(const std::string& weapon) {
  Inventory* bar = instance.Get();
  if (!bar) return;
  const int slot = SlotOf(weapon);
  std::erase_if(bar->_equippedInBattleGuns, [slot](const std::string& queued) { return SlotOf(queued) == slot; });
  bar->_equippedInBattleGuns.push_back(weapon);
}

void Inventory::RemoveFromEquipInBattle(const std::string& weapon) {
  if (Inventory* bar = instance.Get()) std::erase(bar->_equippedInBattleGuns, weapon);
}

bool Inventory::IsEquippedForNextRound(const std::string& weapon) {
  const Inventory* bar = instance.Get();
  return bar && std::find(bar->_equippedInBattleGuns.begin(), bar->_equippedInBattleGuns.end(), weapon) !=
                    bar->_equippedInBattleGuns.end();
}

// `slot` counts from 0 but the item data from 1: asking for 0 finds a queued weapon whose "Slot"
// is 1.
bool Inventory::IsEquippedForNextRound(int slot) {
  const Inventory* bar = instance.Get();
  return bar && std::any_of(bar->_equippedInBattleGuns.begin(), bar->_equippedInBattleGuns.end(),
                            [slot](const std::string& queued) { return SlotOf(queued) == slot + 1; });
}

void Inventory::ApplyEquippedWeapons() {
  // The queue is taken out before anything is equipped, so a change to it during the loop cannot
  // disturb the iteration.
  const std::vector<std::string> queued = std::move(_equippedInBattleGuns);
  _equippedInBattleGuns.clear();
  for (const std::string& weapon : queued) {
    if (UserItemSale::GetRent(weapon)) {
      UserItemSale::EquipSale(weapon);
      continue;
    }
    WeaponData::Equip(weapon, true);
    GunSale::UnequipByName(weapon);
  }
}

void Inventory::ResetForTests() {
  updates = 0;
  instance = nullptr;
  onUpdateSlots.Reset();
  LastBuildSlot = 0;
}
