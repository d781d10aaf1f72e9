// The battle HUD's slot bar: the queue of shop equips applied at death, build mode and
// auto-fire, selecting slots, and the usage time per slot.
#include "combat/WeaponKindsSupport.h"
#include "combat/weapons/AutofireController.h"
#include "core/Events.h"
#include "platform/storage/Storage.h"
#include "server/userdata/WeaponData.h"
#include "ui/Inventory.h"
#include "ui/InventorySlot.h"

namespace combat_test {
namespace {

class SlotBarTest : public WeaponKindsFixture {
 protected:
  void SetUp() override {
    WeaponKindsFixture::SetUp();
    // The position is the zero-based slot index: Weapon_10 is in slot 1, Weapon_0 in slot 2, and
    // "None" marks an empty slot.
    WeaponData::Instance().userWeapons = {"None", "Weapon_10", "Weapon_0", "None", "None"};
    bar_ = platform::GameObject::Create("Inventory")->AddComponent<Inventory>();
    for (int i = 0; i < Inventory::SlotCount; ++i) {
      auto* slot = platform::GameObject::Create("Slot")->AddComponent<InventorySlot>();
      // Index and selector are set before the first world step, so no slot is stepped without
      // them.
      slot->_index = i;
      slot->_selector = platform::GameObject::Create("Selector");
      slots_.push_back(slot);
    }
    world_.Step();
  }
  // Both death flags are set before the event, so its listeners already see a dead player. Nothing
  // here resets them, so a second call only raises the event again.
  void Die() {
    GlobalVariables::isDead = true;
    avatar_->dead = true;
    Events::OnMyPlayerDeath();
  }
  Inventory* bar_ = nullptr;
  std::vector<InventorySlot*> slots_;
};

TEST_F(SlotBarTest, OnlyTheLastShopEquipOfASlotIsQueuedAndItIsSavedAtDeath) {
  Inventory::AddToEquipInBattle("Weapon_10");
  Inventory::AddToEquipInBattle("Weapon_11");  // the same slot 2
  Inventory::AddToEquipInBattle("Weapon_14");
  // Weapon_11 has replaced Weapon_10, as both belong to index 1, while Weapon_14 waits for index
  // 0. The queue can be asked by slot index or by weapon name.
  EXPECT_EQ(bar_->_equippedInBattleGuns, (std::vector<std::string>{"Weapon_11", "Weapon_14"}));
  EXPECT_TRUE(Inventory::IsEquippedForNextRound(1));
  EXPECT_FALSE(Inventory::IsEquippedForNextRound("Weapon_10"));
  EXPECT_EQ(WeaponData::Instance().userWeapons[1], "Weapon_10") << "nothing applied before the death";
  Die();
  EXPECT_EQ(WeaponData::Instance().userWeapons[1], "Weapon_11");
  EXPECT_EQ(WeaponData::Instance().userWeapons[0], "Weapon_14");
  EXPECT_TRUE(bar_->_equippedInBattleGuns.empty());
}

TEST_F(SlotBarTest, BuildModeSwitchesAutoFireOffAndDeathRestoresTheSavedSetting) {
  // The saved setting has to be on first: build mode changes only the live flag, and death reads
  // the saved one back.
  AutofireController::SaveStateToPrefs(true);
  bar_->SwichBuildMode();
  EXPECT_EQ(bar_->currentMode, Inventory::Type::Build);
  EXPECT_FALSE(AutofireController::activated);
  Die();
  EXPECT_EQ(bar_->currentMode, Inventory::Type::Weapon) << "death never enters build mode";
  EXPECT_TRUE(AutofireController::activated);
  // Dying in weapon mode is the case where a plain mode toggle would wrongly land in build mode.
  Die();
  EXPECT_EQ(bar_->currentMode, Inventory::Type::Weapon);
}

TEST_F(SlotBarTest, SelectingASlotArmsItsWeaponOnceAndAnEmptySlotHidesEveryFrame) {
  InventorySlot::onSelect.Invoke(1);
  ASSERT_NE(avatar_->currWeapon, nullptr);
  EXPECT_EQ(avatar_->currWeapon->WeaponName(), "Weapon_10");
  EXPECT_TRUE(slots_[1]->_selector->ActiveSelf());
  EXPECT_FALSE(slots_[2]->_selector->ActiveSelf());
  // Kept only to compare addresses: a weapon made again would have the same name but be another
  // object.
  const Weapon* armed = avatar_->currWeapon.Get();
  slots_[1]->OnClickItem();
  EXPECT_EQ(avatar_->currWeapon.Get(), armed) << "the weapon in hand is not made again";

  InventorySlot::onSelect.Invoke(0);  // "None"
  for (InventorySlot* slot : slots_) EXPECT_FALSE(slot->_selector->ActiveSelf());
  // Choosing an empty slot hides the selectors but leaves the weapon in hand.
  EXPECT_EQ(avatar_->currWeapon.Get(), armed);
}

TEST_F(SlotBarTest, UsageIsCountedInTeamModesInWeaponModeWhileAlive) {
  const struct {
    bool team;
    bool build;
    bool dead;
    bool counts;
  } cases[] = {{true, false, false, true}, {false, false, false, false}, {true, true, false, false},
               {true, false, true, false}};
  for (const auto& c : cases) {
    // Cleared for each row, or the 0.5 from the first would carry over into the rows that expect
    // zero.
    bar_->GunUsageCounters = {};
    bar_->currentMode = c.build ? Inventory::Type::Build : Inventory::Type::Weapon;
    ModeController::isTeamMode = c.team;
    GlobalVariables::isDead = c.dead;
    // Time is booked to the last slot used, hence index 2 in the check.
    WeaponData::Instance().SetLastSlot(2);
    world_.RunFor(0.5);
    // The tolerance accepts 0.48 to 0.52, as time is added in whole frames.
    EXPECT_NEAR(bar_->GunUsageCounters[2], c.counts ? 0.5f : 0.0f, 0.02f) << c.team << c.build << c.dead;
  }
}

}  // namespace
}  // namespace combat_test
