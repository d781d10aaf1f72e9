// The whole user-data load against the game-server peer: a new account, a part that fails,
// and a returning player after a restart.
#include "server/userdata/UserInitializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bots/training/Tutorial.h"
#include "combat/ArmorController.h"
#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "platform/gamedata/GameData.h"
#include "rooms/ModeController.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/library/catalogs/DbCatalog.h"
#include "server/library/legacy/api/ArmorsAPI.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/UpgradePointsData.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/UserCraftItems.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserEmotions.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserStatistic.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/WeaponData.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/server/account/AccountFixture.h"
#include "tests/support/CleanRun.h"

namespace {

using DataTransfer::UserInitializer;
using DataTransfer::UserStatistic;
using DataTransfer::AuthoriData::UserCraftItems;

std::string ReadAsset(const std::string& path) {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The reads of the user-data load that reach the server, in the order of its steps.
const std::vector<std::string> kReadsInOrder = {
    "api/UserData/Profile/Get",          "api/Legacy/BattleRoyale/Data/Get",   "api/Legacy/DidArere/Blocks/Get/All", "api/Legacy/DidArere/Map/Load",
    "api/Legacy/DidArere/Modules/Get",
    "api/Legacy/BattleRoyale/Tags/Get",  "api/Legacy/BattleRoyale/Ressurect/Get",
    "api/Legacy/Skins/Simple/Get/All",   "api/Legacy/Skins/Custom/Get/All",    "api/Legacy/Skins/Suites/Get/All",
    "api/Legacy/Skins/Used/Get",         "api/Legacy/Upgrades/Get/Points",     "api/Legacy/BattleInfo/Get/Alone",
    "api/Legacy/Armors/Get/All",         "api/Legacy/Armors/Used/Get",         "api/Legacy/Weapons/Used/Get",       "api/Legacy/Weapons/Get/All",         "api/Legacy/Emotions/Get/All",
    "api/Legacy/Consumables/Get/All",    "api/Legacy/Consumables/Used/Get",
};

class UserDataLoadTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    PrepareClient();
  }
  void TearDown() override {
    AccountFixture::TearDown();
    platform::ResetSharedGameData();
  }
  // What the start-up has done before the user step: catalogs, game data, configuration.
  void PrepareClient() {
    Vantor::Legacy::Catalogs::DbCatalog::InitCatalogs();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(gameData)));
    Data::GameData::Init();
    ArmorController::GetArmors();
    ConfigLoader::ConfigData()["StartBuildElements"] = "[2,1]";
    ModeController::SetModeGame(GameMode::None);
    ASSERT_FALSE(Authorize()->Exception().has_value());
  }
  void RestartClient() {
    Restart();
    PrepareClient();
  }

  // Runs the whole load; the number of times the completion action ran.
  int Load() {
    int completed = 0;
    bool ended = false;
    DateManager::Instance()->StartTask([&]() -> platform::Task {
      auto load = UserInitializer::LoadData([&completed] { ++completed; });
      co_await std::move(load);
      ended = true;
    });
    EXPECT_TRUE(StepUntil([&] { return ended; }, std::chrono::seconds(30)));
    return completed;
  }

  std::vector<std::string> ReadsSeen() const {
    std::vector<std::string> seen;
    for (const auto& form : peer.RecordedForms()) {
      if (std::find(kReadsInOrder.begin(), kReadsInOrder.end(), form.path) != kReadsInOrder.end())
        seen.push_back(form.path);
    }
    return seen;
  }

  // Steps until the peer has received that many forms at the path (queued writes included).
  bool Received(const std::string& path, size_t count) {
    return StepUntil([&] { return FormsAt(path).size() >= count; });
  }

  std::string gameData = ReadAsset("assets/gamedata/GameData.txt");
};

TEST_F(UserDataLoadTest, ANewAccountLoadsEveryPartInOrderAndGetsTheDefaults) {
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(ReadsSeen(), kReadsInOrder);
  // The parts that are not built yet were asked in their turn, and the closing calls came last.
  std::vector<std::string> standIns;
  for (const std::string& call : ServiceCallLog::Calls()) {
    for (const auto& step : UserInitializer::Steps()) {
      if (call == step.name) standIns.push_back(call);
    }
  }
  EXPECT_EQ(standIns, (std::vector<std::string>{
                          "TestItemsByCategory.DownloadData",
                          "ShardData.LoadData",
                          "OfferwallPrizes.LoadData", "UserItemSale.LoadData", "ChestsPrizesHandler.LoadData"}));
  EXPECT_TRUE(DateManager::initialized);

  WeaponData& weapons = WeaponData::Instance();
  EXPECT_EQ(weapons.userWeapons, weapons.emptyWeapons);
  // The defaults 1 and 2 were equipped: both stay when they are of two kinds.
  const bool twoKinds = Data::GameData::Consumables.Get(int16_t{1})->Type.Value !=
                        Data::GameData::Consumables.Get(int16_t{2})->Type.Value;
  const std::vector<int16_t> expected = twoKinds ? std::vector<int16_t>{1, 2} : std::vector<int16_t>{2};
  EXPECT_EQ(ConsumableData::Instance().Used(), expected);
  EXPECT_TRUE(Received("api/Legacy/Consumables/Used/Set", 1));  // the defaults were written back
  EXPECT_EQ(UserCustomization::Instance().State().SkinId(), 1);
  EXPECT_EQ(UserCustomization::Instance().State().Type(), SkinType::Simple);
  EXPECT_EQ(UpgradePointsData::Amount(), 0);
  EXPECT_EQ(UserStatistic::Wins, 0);
  EXPECT_EQ(UserCraftItems::GetCount(1), 1);
  EXPECT_EQ(UserCraftItems::GetCount(2), 1);
  for (UserDataPart part : {UserDataPart::SimpleSkins, UserDataPart::Emotions, UserDataPart::BattleStatistic,
                            UserDataPart::UpgradePoints, UserDataPart::Armors})
    EXPECT_TRUE(LoadedParts::IsLoaded(part));
}

TEST_F(UserDataLoadTest, AFailingPartKeepsItsDefaultsAndTheChainGoesOn) {
  peer.SetBehaviour("api/Legacy/Skins/Simple/Get/All", {.status = 404});
  peer.SetBehaviour("api/Legacy/Upgrades/Get/Points", {.body = R"({"Error":803,"Value":77})"});
  peer.SetBehaviour("api/Legacy/Weapons/Used/Get", {.body = "not json"});
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(ReadsSeen(), kReadsInOrder);
  EXPECT_FALSE(LoadedParts::IsLoaded(UserDataPart::SimpleSkins));
  EXPECT_FALSE(LoadedParts::IsLoaded(UserDataPart::UpgradePoints));
  EXPECT_EQ(UpgradePointsData::Amount(), 0);
  EXPECT_EQ(WeaponData::Instance().userWeapons, WeaponData::Instance().emptyWeapons);
  EXPECT_TRUE(LoadedParts::IsLoaded(UserDataPart::Emotions));  // a later part loaded

  // The failed part's defaults never overwrite the server's set.
  UserSkins::Instance().AddSkin(int16_t{4});
  StepAWhile();
  EXPECT_TRUE(FormsAt("api/Legacy/Skins/Simple/Set/Group").empty());
}

TEST_F(UserDataLoadTest, AReturningPlayerFindsWhatWasChanged) {
  ASSERT_EQ(Load(), 1);
  const std::string weapon = "Weapon_1";
  const int slot = PropManager::GetItemInt(weapon, "Slot") - 1;
  ASSERT_GE(slot, 0);
  WeaponData::Equip(weapon, true);
  UserSkins::Instance().AddSkin(int16_t{3});
  UserSuits::Instance().AddSuit(int16_t{2});
  UserEmotions::Instance().AddEmotion(6);
  UpgradePointsData::SetAmount(12);
  const int16_t health[] = {2};
  ConsumableData::Instance().UnEquip(1);
  ConsumableData::Instance().Equip(health);
  UserStatistic::IncWinsByGameMode(GameMode::Team_Battle);
  UserStatistic::SaveData();
  UserCraftItems::ChangeAmount(9, 4);
  const DidArere::BlocksParamsItem block{9};
  UserCraftItems::SaveItemsToDB(std::span(&block, 1));
  DAL::Legacy::UserAPI::SetTrainingState(2);  // the tutorial is finished
  // An armor grant and the piece worn: the armor set loaded, so its write is not held back.
  ASSERT_FALSE(Data::GameData::Armor.Items().empty());
  const auto& armor = *Data::GameData::Armor.Items().front();
  const int16_t armorId = armor.Id.Value;
  const ArmorSlotType armorSlot = armor.SlotType.Value;
  const std::string armorSet = armor.SetName.Value;  // the game data is loaded again below
  ASSERT_FALSE(armorSet.empty());
  AddToPlayer::AddArmor(armor.Key);
  Vantor::Legacy::Armors::UserArmorUsed worn;
  worn.BodyId = armorId;  // any slot field names the piece; its slot comes from the table
  auto wear = DAL::Legacy::ArmorsAPI::SetUsed(worn);
  ASSERT_TRUE(StepUntil([&] { return wear->IsDone(); }));
  EXPECT_EQ(LoadedParts::HeldCount(UserDataPart::Armors), 0u);
  for (const char* path : {"api/Legacy/Armors/Set/Group", "api/Legacy/UserData/Num/Set", "api/Legacy/Skins/Simple/Set/Group", "api/Legacy/Skins/Simples/Set/Group",
                           "api/Legacy/Emotions/Set/Group", "api/Legacy/Upgrades/Set/Points",
                           "api/Legacy/DidArere/Blocks/Set/Group", "api/Legacy/BattleInfo/Set/Alone"})
    ASSERT_TRUE(Received(path, 1)) << path;

  RestartClient();
  ASSERT_EQ(Load(), 1);
  WeaponData& weapons = WeaponData::Instance();
  EXPECT_EQ(weapons.userWeapons[static_cast<size_t>(slot)], weapon);
  EXPECT_EQ(weapons.currentWeapons, weapons.userWeapons);
  EXPECT_TRUE(UserSkins::Instance().HaveItem(int16_t{3}));
  EXPECT_TRUE(UserSuits::Instance().HaveItem(int16_t{2}));
  EXPECT_EQ(UserCustomization::Instance().State().Type(), SkinType::Suite);
  EXPECT_EQ(UserSuits::Instance().CurrentSuit(), 2);
  EXPECT_TRUE(UserEmotions::Instance().HaveItem(int16_t{6}));
  EXPECT_EQ(UpgradePointsData::Amount(), 12);
  EXPECT_EQ(ConsumableData::Instance().Used(), (std::vector<int16_t>{2}));
  EXPECT_EQ(UserStatistic::TeamBattleWins, 1);
  EXPECT_EQ(UserCraftItems::GetCount(9), 4);
  EXPECT_TRUE(UserArmors::Instance().HaveItem(armorId));
  EXPECT_EQ(ArmorController::CurrentSet().GetSetNameInSlot(armorSlot), armorSet);
  // The stage comes from the profile loaded first, although the tutorial starts after all steps.
  EXPECT_EQ(Training::Tutorial::CurrentStage(), Training::TrainingMainStage::TrainingFinish);
}

}  // namespace
