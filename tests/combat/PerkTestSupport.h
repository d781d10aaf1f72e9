#pragma once
// The perk tests' fixture: the combat fixture's avatar and catalog, plus guns that carry a
// perk ("Gun_<number>", a rifle like Weapon_0 with "Perk" set), a rocket whose kills use the
// explosion death, armor set records and the perks' own records.
#include <string>

#include "CombatTestSupport.h"
#include "combat/ArmorPerk.h"
#include "combat/Perk.h"
#include "combat/PerkList.h"
#include "core/DateManager.h"
#include "core/Events.h"
#include "core/GetServerDateTime.h"
#include "match/VirtualPlayer.h"
#include "platform/realtime/Realtime.h"
#include "rooms/PlayerAttackController.h"
#include "rooms/PlayerSpeedController.h"

namespace combat_test {

inline std::string PerkGun(int perk) {
  return "@PlayerGuns Gun_" + std::to_string(perk) +
         "\ntype=Gun\nSlot=1\nDamage=10\nRapid=0.1\nAmmoClip=30\nAmmoAtStart=60\nAmmoMax=90\nSpread=0\n"
         "SpreadInScope=0\nDistance=40\nPerk=" +
         std::to_string(perk) + "\n";
}

inline constexpr const char* kPerkRecords = R"(@PlayerGuns Rocket_X
type=RocketLauncher
Slot=4
Damage=50
AnimationDeath=ExplosionDead
@ArmorSets Set_Pyro
Perk=104
@ArmorSets Set_Gun
Perk=9
@ArmorSets Set_Odd
Perk=77
@ItemPerks ItemPerk_0
Time=5
@ItemPerks ItemPerk_1
Value=10
@ItemPerks ItemPerk_5
Value=0
@ItemPerks ItemPerk_6
Value=30
ExtraValue=50
@ItemPerks ItemPerk_9
Value=10
ExtraValue=25
@ItemPerks ItemPerk_4
Value=20
Time=3
@ItemPerks ItemPerk_8
Value=50
@ItemPerks ItemPerk_17
Time=4
@ItemPerks ItemPerk_102
Time=2
@ItemPerks ItemPerk_11
Value=40
@ItemPerks ItemPerk_12
Value=50
@ItemPerks ItemPerk_13
Value=20
@ItemPerks ItemPerk_14
Value=100
@ItemPerks ItemPerk_15
Value=20
@ItemPerks ItemPerk_18
Value=50
Time=2
@ItemPerks ItemPerk_19
Time=3
@ItemPerks ItemPerk_20
Value=10
@ItemPerks ItemPerk_100
Time=3
@ItemPerks ItemPerk_107
Value=10
ExtraValue=25
)";

class PerkFixture : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    std::string document = kWeapons;
    for (int perk : {1, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 107}) document += PerkGun(perk);
    document += kPerkRecords;
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(document)));
    WeaponResources::RegisterAll();
    GlobalVariables::maxPlayerHealth = 100.0f;
    GlobalVariables::playerHealth = 100.0f;
  }

  // A record of the own player, as the kill notification names it.
  static VirtualPlayer Me() {
    VirtualPlayer me;
    me.Id = std::to_string(platform::SharedRealtime().LocalPlayer()->ActorNumber());
    return me;
  }
  static VirtualPlayer Other() {
    VirtualPlayer other;
    other.Id = "77";
    return other;
  }
  static void Kill(VirtualPlayer killer, const std::string& weapon) {
    VirtualPlayer victim;
    victim.Id = "#3";
    Events::PlayerKill(&killer, &victim, weapon);
  }

  // A shot of the weapon at a receiver's collider (or a wall) at the point.
  static platform::RaycastHit HitOn(platform::GameObject* object) {
    platform::RaycastHit hit;
    hit.point = object->GetTransform().Position();
    hit.collider = object->GetComponent<platform::Collider>();
    return hit;
  }

  // Advances the server clock and runs the deadline check, as the persistent host does.
  static void PassServerTime(double seconds) {
    GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(seconds);
    DateManager::Instance()->CheckCountersImidiately();
  }
};

}  // namespace combat_test
