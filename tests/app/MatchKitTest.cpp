// What the match player does with its melee weapon and health packs.
#include <gtest/gtest.h>

#include "app/MatchKit.h"
#include "combat/WeaponKindsSupport.h"
#include "core/ConfigLoader.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SharedRealtime.h"
#include "scenes/BattleScene.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/WeaponData.h"
#include "platform/runtime/PlatformRuntime.h"
#include "server/userdata/catalog/GameData.h"

namespace {

class MatchKitTest : public combat_test::WeaponKindsFixture {
 protected:
  void SetUp() override {
    WeaponKindsFixture::SetUp();
    platform::PlatformRuntime::Wire();  // keys and typing reach the game
    platform::ResetSharedRealtime();
    // Another client's avatar, never this program's.
    platform::GameObject* enemy = platform::GameObject::Create("Enemy");
    enemy->AddComponent<platform::NetworkView>()->SetSceneViewId(5, other_);
    enemy_ = enemy->AddComponent<PlayerManager_2>();
    world_.Step();
  }
  void TearDown() override {
    platform::ResetSharedRealtime();
    WeaponKindsFixture::TearDown();
    platform::PlatformRuntime::Reset();
  }
  // The battle scene's input and HUD, slot bar and consumable buttons included; its own
  // avatar takes the fixture's place.
  void AddBattleHud() {
    platform::Object::DestroyImmediate(&avatar_->GetGameObject());
    BattleScene::AddMatchObjects();
    world_.Step(3);
    avatar_ = PlayerManager_2::Mine();
    ASSERT_NE(avatar_, nullptr);
    avatar_->motor.body->SetEnabled(false);
    avatar_->controller.body->SetEnabled(false);
    enemy_->GetTransform().SetPosition(avatar_->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 20.0f));
  }
  // Where the enemy's copy stands, and stays (the position its stream gives it).
  void EnemyAt(float distance) {
    const glm::vec3 at = avatar_->GetTransform().Position() + glm::vec3(0.0f, 0.0f, distance);
    enemy_->GetTransform().SetPosition(at);
    enemy_->realPosition = at;
  }
  void Frames(MatchKit& kit, int count) {
    for (int i = 0; i < count; ++i) {
      kit.Frame(avatar_, enemy_);
      world_.Step();
    }
  }
  std::shared_ptr<platform::RealtimeClient> other_ = platform::RealtimeClient::Create();
  PlayerManager_2* enemy_ = nullptr;
};

TEST_F(MatchKitTest, TakesTheMeleeWeaponCloseByAndTheGunBackFartherOff) {
  WeaponData::Instance().userWeapons = {"None", "Weapon_10", "Weapon_0", "None", "None"};
  AddBattleHud();
  WeaponData::Instance().SetLastSlot(2);
  Arm("Weapon_0");
  MatchKit kit;
  Frames(kit, 3);
  EXPECT_EQ(avatar_->currWeapon->WeaponName(), "Weapon_0") << "the enemy is far";
  EnemyAt(2.0f);
  Frames(kit, 3);
  EXPECT_EQ(avatar_->currWeapon->WeaponName(), "Weapon_10");
  EnemyAt(10.0f);
  Frames(kit, 3);
  EXPECT_EQ(avatar_->currWeapon->WeaponName(), "Weapon_0");

  WeaponData::Instance().currentWeapons[1] = "None";  // no melee weapon in the loadout
  EnemyAt(2.0f);
  Frames(kit, 3);
  EXPECT_EQ(avatar_->currWeapon->WeaponName(), "Weapon_0");
}

// With an enemy to fight it holds the gun that keeps firing at that distance: of those that
// reach it (a shot reaches twice the range), the one with more rounds in a clip; the one-round
// rocket launcher only where nothing else reaches.
TEST_F(MatchKitTest, ItHoldsTheGunWithMoreRoundsOfThoseThatReachTheEnemy) {
  const struct {
    const char* first;  // the first slot's gun; the rocket launcher (reach 80 m, clip 1) in the fourth
    float distance;
    const char* held;
  } cases[] = {
      {"Weapon_14", 50.0f, "Weapon_14"},   // a sniper rifle (clip 5) reaching as far
      {"Weapon_14", 100.0f, "Weapon_14"},  // beyond the launcher's reach
      {"Weapon_1", 30.0f, "Weapon_1"},     // a shotgun (clip 6, reach 40 m)
      {"Weapon_1", 60.0f, "Weapon_2"},     // beyond the shotgun, the launcher
  };
  WeaponData::Instance().userWeapons = {"Weapon_14", "None", "None", "Weapon_2", "None"};
  AddBattleHud();
  for (const auto& c : cases) {
    WeaponData::Instance().currentWeapons[0] = c.first;
    WeaponData::Instance().SetLastSlot(3);
    Arm("Weapon_2");
    MatchKit kit;
    EnemyAt(c.distance);
    Frames(kit, 3);
    EXPECT_EQ(avatar_->currWeapon->WeaponName(), c.held) << c.first << " at " << c.distance << " m";
  }
}

TEST_F(MatchKitTest, HurtItTapsTheBattleHudsHealthButton) {
  ASSERT_TRUE(platform::LoadSharedGameData(std::string(combat_test::kWeapons) + combat_test::kWeaponKinds +
                                           "@Consumables Consumable_2\nItemID=2\ntype=Health\nid=First-aid_2\n"
                                           "@Health First-aid_2\nItemID=2\nIncreaseHealth=0.5\nIncreaseArmor=0\nWaitTime=2\n"));
  Data::GameData::Init();
  ConfigLoader::ConfigData()["ConsumablesHealthLimit"] = "2";
  UserConsumables::Instance().AddItem(2, 1, 3);
  const int16_t ids[] = {2};
  ConsumableData::Instance().Equip(ids);
  ModeController::SetModeGame(GameMode::Bot_Death_Match);
  AddBattleHud();
  GlobalVariables::maxPlayerHealth = 100.0f;
  GlobalVariables::playerHealth = 60.0f;
  MatchKit kit;
  Frames(kit, 2);
  EXPECT_EQ(UserConsumables::Instance().GetItemAmount(2), 3) << "not hurt enough";
  GlobalVariables::playerHealth = 30.0f;
  Frames(kit, 2);
  EXPECT_GT(GlobalVariables::playerHealth, 30.0f);
  EXPECT_EQ(UserConsumables::Instance().GetItemAmount(2), 2) << "one pack: the button waits its cool-down";
  Data::GameData::ResetForTests();
}

}  // namespace
