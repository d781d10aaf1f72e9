// The HUD's consumable buttons: the per-match limit by mode, what a pack restores, the
// cool-down, switching to another pack, the grenade's fire pulse and stock, and the host's
// other tasks surviving StopAll.
#include <gtest/gtest.h>

#include <string>

#include "builder/SoundPlayer.h"
#include "combat/Ammo.h"
#include "combat/consumables/ConsumableWeaponController.h"
#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/DateManager.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UITexture.h"
#include "rooms/ModeController.h"
#include "server/storage.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/catalog/GameData.h"
#include "tasks/SoftTaskController.h"
#include "ui/ConsumableButtonController.h"
#include "ui/Inventory.h"

namespace {

// A small catalogue in the loader's own text form: a header with table and row name, then
// key=value lines. Each consumable row names its effect row by id. Item 2 restores half the
// maximum health and waits 2 s, item 3 a quarter and 1 s; item 1 is the grenade with a Rapid of
// 0.5 s and a 3 s wait.
constexpr const char* kCatalog = R"(@Consumables Consumable_1
ItemID=1
type=Grenades
id=Weapon_260
@Consumables Consumable_2
ItemID=2
type=Health
id=First-aid_2
@Consumables Consumable_3
ItemID=3
type=Health
id=First-aid_1
@Health First-aid_2
ItemID=2
IncreaseHealth=0.5
IncreaseArmor=0
WaitTime=2
@Health First-aid_1
ItemID=1
IncreaseHealth=0.25
IncreaseArmor=0
WaitTime=1
@Grenades Weapon_260
ItemID=260
type=Grenade
Damage=50
Rapid=0.5
AmmoClip=1
AmmoAtStart=1
AmmoMax=1
WaitTime=3
)";

// Each test chooses a mode, stocks and equips a pack with Own, and then builds a button, which
// reads that state as it starts. The mode, the health, the stock and the catalogue are global, so
// SetUp and TearDown reset them around each test.
class ConsumableButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreReset::ResetAll();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kCatalog)));
    // Builds the game's tables from the text just loaded, so it has to come second.
    Data::GameData::Init();
    // Both limits are 2, below the stock of 5 used in several tests, so the limit and the stock
    // can be told apart.
    ConfigLoader::ConfigData()["ConsumablesHealthLimit"] = "2";
    ConfigLoader::ConfigData()["ConsumablesWeaponLimit"] = "2";
    GlobalVariables::maxPlayerHealth = 100.0f;
    GlobalVariables::playerHealth = 30.0f;
  }
  void TearDown() override {
    CoreReset::ResetAll();
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
  }

  void Own(int16_t id, int amount) {
    UserConsumables::Instance().AddItem(id, 1, amount);
    const int16_t ids[] = {id};
    // Equips this one pack; a pack added without Own, like item 3 in the switching test, is in
    // stock but not equipped.
    ConsumableData::Instance().Equip(ids);
  }
  ConsumableButtonController* Button(ConsumableType type) {
    platform::GameObject* hud = platform::GameObject::Create("Hud");
    // The tree stays inactive until the fields below are filled, because the controller needs them
    // when it is enabled. The Step afterwards lets it start.
    hud->SetActive(false);
    platform::GameObject* container = platform::GameObject::Create("Container");
    container->GetTransform().SetParent(&hud->GetTransform(), false);
    container->AddComponent<platform::UIButton>();
    platform::GameObject* holder = platform::GameObject::Create("Button");
    holder->GetTransform().SetParent(&hud->GetTransform(), false);
    // The controller sits beside the container and not in it, so hiding the container does not
    // switch the controller off.
    auto* button = holder->AddComponent<ConsumableButtonController>();
    button->container = container;
    button->countLabel = container->AddComponent<platform::UILabel>();
    button->waitIndicator = container->AddComponent<platform::UISprite>();
    button->consType = type;
    button->ItemTexture = platform::GameObject::Create("Icon")->AddComponent<platform::UITexture>();
    hud->SetActive(true);
    world_.Step();
    return button;
  }
  static std::string Count(const ConsumableButtonController* button) { return button->countLabel->Text(); }
  // One press, then the cool-down.
  void Use(ConsumableButtonController* button) {
    button->OnButtonDown();
    button->OnButtonUp();
    // 2.1 s outlasts the cool-down of both health packs, but not the grenade's 3 s.
    world_.RunFor(2.1);
  }

  platform::TestWorld world_;
  platform::LogCapture log_;
};

TEST_F(ConsumableButtonTest, TheMatchLimitCountsDownInATeamBattleAndIsOffInTheArena) {
  const struct {
    GameMode mode;
    int usable;
  } cases[] = {{GameMode::Team_Battle, 2}, {GameMode::Arena, 5}};
  for (const auto& c : cases) {
    ModeController::SetModeGame(c.mode);
    // The second round starts with 3 packs left over and still expects 5, so the amount given
    // replaces the old one.
    Own(2, 5);
    ConsumableButtonController* button = Button(ConsumableType::Health);
    EXPECT_EQ(Count(button), std::to_string(c.usable));
    for (int use = 1; use <= c.usable; ++use) {
      GlobalVariables::playerHealth = 10.0f;
      Use(button);
      EXPECT_EQ(Count(button), std::to_string(c.usable - use));
      // Health is put back to 10 before each use, and half of the maximum 100 is added: 60.
      EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 60.0f) << "use " << use;
    }
    GlobalVariables::playerHealth = 10.0f;
    Use(button);
    EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 10.0f) << "a press past the limit does nothing";
    // The team battle leaves 5 - 2 = 3 in stock; the arena goes on until none is left.
    EXPECT_EQ(UserConsumables::Instance().GetItemAmount(2), 5 - c.usable);
    // Destroyed at once so that this button does not react to the next round.
    platform::Object::DestroyImmediate(&button->GetGameObject());
  }
}

TEST_F(ConsumableButtonTest, APackRestoresItsShareUpToTheMaximumAndWaitsItsCoolDown) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  Own(2, 5);
  ConsumableButtonController* button = Button(ConsumableType::Health);
  button->OnButtonDown();
  // 30 plus half of 100.
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 80.0f);
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::UseHealthPack).reports, 1);
  EXPECT_EQ(SoundPlayer::Played(), std::vector<Sound::Track>{Sound::Track::Health});
  EXPECT_FLOAT_EQ(button->waitIndicator->FillAmount(), 1.0f);
  world_.RunFor(1.0);
  EXPECT_NEAR(button->waitIndicator->FillAmount(), 0.5f, 0.05f) << "half of the 2 s wait";
  GlobalVariables::playerHealth = 70.0f;
  button->OnButtonDown();
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 70.0f) << "cooling down";
  world_.RunFor(1.1);
  // 2.1 s after the first use the button is ready again. 70 + 50 would be 120 and is cut to the
  // maximum of 100.
  button->OnButtonDown();
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f);
  world_.RunFor(2.1);
  button->OnButtonDown();
  EXPECT_EQ(UserConsumables::Instance().GetItemAmount(2), 3) << "nothing used at full health";

  Events::BroadcastString("Replay");
  // Three packs are left but the limit is 2, so the smaller number is shown.
  EXPECT_EQ(Count(button), "2") << "a replay starts the count again";
}

TEST_F(ConsumableButtonTest, TheIconComesFromTheFirstIconFolderThatHoldsIt) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  Own(2, 5);
  const std::string royale = std::string(storage::Resources::Weapon_Icons_Royale) + "/First-aid_2";
  const std::string simple = std::string(storage::Resources::Weapon_Icons_Simple) + "/First-aid_2";
  auto picture = [] { return std::make_shared<platform::Texture>(4, 4); };
  auto icon = [&] {
    // The icon is chosen while a button is set up, so each look needs a new one; the name is
    // copied before the button is destroyed.
    ConsumableButtonController* button = Button(ConsumableType::Health);
    const std::string name = button->ItemTexture ? button->ItemTexture->textureName : std::string();
    platform::Object::DestroyImmediate(&button->GetGameObject());
    return name;
  };
  EXPECT_EQ(icon(), simple) << "neither folder holds it: the main one";
  platform::Resources::RegisterTexture(royale, picture);
  EXPECT_EQ(icon(), royale);
  platform::Resources::RegisterTexture(simple, picture);
  // With both folders holding it the simple one wins, so the royale folder is the second choice.
  EXPECT_EQ(icon(), simple);
}

TEST_F(ConsumableButtonTest, TheLastPackUsedSwitchesToAnotherOrHidesTheButton) {
  // In the arena no match limit interferes, so the stock alone decides when a pack is used up.
  ModeController::SetModeGame(GameMode::Arena);
  UserConsumables::Instance().AddItem(3, 1, 2);
  Own(2, 1);
  ConsumableButtonController* button = Button(ConsumableType::Health);
  Use(button);
  // Item 2 ran out, so the button equipped item 3 by itself and shows its stock.
  EXPECT_TRUE(ConsumableData::Instance().IsEquipped(3));
  EXPECT_TRUE(button->container->ActiveSelf());
  EXPECT_EQ(Count(button), "2");
  for (int use = 0; use < 2; ++use) {
    GlobalVariables::playerHealth = 10.0f;
    Use(button);
  }
  EXPECT_FALSE(button->container->ActiveSelf()) << "no pack left";
  // Item 3 restores a quarter: 10 + 25 = 35, which also shows that the new pack's values are used.
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 35.0f);
}

TEST_F(ConsumableButtonTest, AGrenadeReleasePulsesTheFireFlagAndAThrowSpendsOne) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  Own(1, 3);
  ConsumableButtonController* button = Button(ConsumableType::Grenades);
  using Assets::Consumables::ConsumableWeaponController;
  button->OnButtonDown();
  EXPECT_TRUE(ConsumableWeaponController::IsUsingConsumableWeapon);
  button->OnButtonUp();
  int fireFrames = 0;
  for (int frame = 0; frame < 5; ++frame) {
    world_.Step();
    // Adds 1 for each frame in which the flag is set; the release must give exactly one such frame
    // out of five.
    fireFrames += GlobalVariables::isFire;
  }
  EXPECT_EQ(fireFrames, 1);
  // The thrown grenade lowers its clip and tells the count.
  Events::OnWeaponAmmoChanged("Weapon_260");
  Events::BroadcastString("UseConsumableWeapon");
  EXPECT_EQ(UserConsumables::Instance().GetItemAmount(1), 2);
  const int redraws = Inventory::Updates();
  world_.RunFor(0.6);
  EXPECT_FALSE(ConsumableWeaponController::IsUsingConsumableWeapon) << "the throw took its Rapid";
  // The inventory is redrawn once, when the throw completes.
  EXPECT_EQ(Inventory::Updates(), redraws + 1);
  world_.RunFor(2.5);
  // 0.6 + 2.5 s is past the 3 s wait. Two grenades are left, but one of the two allowed in a match
  // is used, so 1 is shown.
  EXPECT_EQ(Count(button), "1") << "shown again once the 3 s cool-down ended";
}

TEST_F(ConsumableButtonTest, StopAllLeavesTheHostsOtherTasksRunning) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  Own(1, 3);
  ConsumableButtonController* button = Button(ConsumableType::Grenades);
  bool otherDone = false;
  // A task with no tie to the grenade on the same host; it needs two more frames, so it is still
  // waiting when StopAll runs.
  DateManager::Instance()->StartTask([&]() -> platform::Task {
    co_await platform::WaitForNextFrame{};
    co_await platform::WaitForNextFrame{};
    otherDone = true;
  });
  button->OnButtonDown();
  button->OnButtonUp();
  // Called before a single frame has passed, so both the fire pulse and the completion of the
  // throw are still pending.
  Assets::Consumables::ConsumableWeaponController::StopAll();
  world_.RunFor(1.0);
  EXPECT_TRUE(otherDone) << "a scene load or download on the shared host goes on";
  EXPECT_FALSE(GlobalVariables::isFire) << "the stopped pulse never fired";
  // Clearing this flag is the completion's work, so after StopAll it stays set.
  EXPECT_TRUE(Assets::Consumables::ConsumableWeaponController::IsUsingConsumableWeapon) << "the completion was stopped";
}

}  // namespace
