#pragma once
// The combat fixture with a catalog of the other weapon kinds beside the combat tests' own:
// a knife with a clip of one, an area axe, a beam gun, a flamethrower and a sniper rifle.
#include <string>

#include "CombatTestSupport.h"
#include "combat/weapons/WeaponResources.h"

namespace combat_test {

inline constexpr const char* kWeaponKinds = R"(@PlayerGuns Weapon_10
type=Melee
Slot=2
Damage=30
Rapid=0.5
AmmoClip=1
AmmoAtStart=1
AmmoMax=1
Distance=2
TimeToDamage=0.2
@PlayerGuns Weapon_11
type=Melee
Slot=2
Damage=20
Rapid=0.5
AmmoClip=1
AmmoAtStart=1
AmmoMax=1
Distance=2
AreaDamage=1
RadiusDamage=3
TimeToDamage=0.1
@PlayerGuns Weapon_12
type=Beam
Slot=4
Damage=5
Rapid=0.1
AmmoClip=50
AmmoAtStart=100
AmmoMax=100
Spread=0
Distance=30
@PlayerGuns Weapon_13
type=Flamethrower
Slot=4
Damage=4
Rapid=0.1
AmmoClip=50
AmmoAtStart=100
AmmoMax=100
Distance=3
@PlayerGuns Weapon_14
type=Gun
Slot=1
Damage=100
Rapid=1
AmmoClip=5
AmmoAtStart=10
AmmoMax=20
Spread=0
SpreadInScope=0
Distance=200
IsScopeAvailable=1
IsSniperScope=1
ScopeFactor=4
)";

class WeaponKindsFixture : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(kWeapons) + kWeaponKinds));
    WeaponResources::RegisterAll();
    StartOfflineMatchWithLocalRecord();
  }
};

}  // namespace combat_test
