// The offers, the VIP widget and the upgrade panel as the garage places them: the garage
// carries a timed offer for every kind the configuration times, its mini banner goes on the
// offers button at the garage load, the VIP widget's button opens the subscription panel, and
// an owned gun's upgrade button in the shop opens the upgrade panel that starts the upgrade.
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "core/loading/LevelLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "rewards/ModificationController.h"
#include "rewards/OffersManager.h"
#include "rewards/PrizeManager.h"
#include "server/PingController.h"
#include "server/storage.h"
#include "server/userdata/UserData.h"
#include "tests/rewards/ItemsWireFixture.h"
#include "tests/support/CleanRun.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"

namespace {

using DataTransfer::UserData;

constexpr const char* Items = R"(@PlayerGuns Weapon_5
ItemID=5
Slot=1
Tier=1
Price=10
UpgradeCurrency=COINS
UpgradePrices=0
|100
UpgradeLevels=1
|1
)";
constexpr const char* kMain = "GarageUI/MainScreen/Main/";
constexpr const char* kContainer = "GarageUI/MenuController/Container/";

class GarageOffersTest : public ItemsWireFixture {
 protected:
  void SetUp() override {
    ItemsWireFixture::SetUp();
    PingController::checkHost = "localhost";
    LoadItems(Items);
    GetServerDateTime::dtm = DateTime(2026, 5, 10, 10, 0, 0);
    UserData::Level = 3;
    auto& config = ConfigLoader::ConfigData();
    config["OfferChampionEnable"] = "1";
    config["OfferChampionMaxLevel"] = "40";
    config["OfferChampionHours"] = "48";
    config["OfferChampionPrizes"] = R"([{"type":3,"prizeId":"","forcedTexture":"","count":100}])";
    config["HoursForUpgradeOnTier"] = R"([{"hoursByLevelUpgrade":[0,2,4]}])";
    GameModules::Installed().RegisterRun();
    platform::SceneManager::RegisterScene("Blank", 9, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Blank");
    world->Step();
  }
  void LoadGarage() {
    LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
    for (int i = 0; i < 30 && LevelLoader::IsLoading(); ++i) world->Step();
    ASSERT_EQ(platform::SceneManager::GetActiveScene().Name(), storage::Scene::GARAGE_PLAYER);
    world->Step(12);
    // The task panel opens by itself on a new marathon day; the player closes it, and the
    // garage's next self-opening step follows.
    MenuEvents::CloseMenuEvent(MenuType::TaskPanel);
    world->Step(6);
  }
};

TEST_F(GarageOffersTest, TheGarageCarriesTheTimedOffersAndShowsTheBannerOfTheActiveOne) {
  LoadGarage();
  ASSERT_NE(OffersManager::GetOffer(Offer::Type::Champion), nullptr);
  EXPECT_EQ(OffersManager::GetOffer(Offer::Type::Hamster), nullptr) << "no hours configured: not carried";
  EXPECT_EQ(SentTo("api/Legacy/Offers/Set").size(), 1u) << "the first garage visit gives the player its record";
  platform::GameObject* button = platform::UI::Find(std::string(kMain) + "OffersButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetTransform().ChildCount(), 1) << "the mini banner";
  // The auto-open chain asked for the offers panel at the active offer.
  bool asked = false;
  for (const auto& request : MenuEvents::Requests()) asked = asked || request.type == MenuType::OffersPanel;
  EXPECT_TRUE(asked);
}

TEST_F(GarageOffersTest, TheVipWidgetOpensTheSubscriptionPanel) {
  LoadGarage();
  EXPECT_FALSE(platform::UI::Find(std::string(kMain) + "VipInfo/Active")->ActiveSelf());
  ASSERT_TRUE(platform::UI::Click(std::string(kMain) + "VipInfo/Inactive/ButtonVip"));
  world->Step(3);
  EXPECT_NE(platform::UI::Find(std::string(kContainer) + "Panel_VipSubscribe"), nullptr);
}

TEST_F(GarageOffersTest, AnOwnedGunsUpgradeButtonStartsATimedUpgradeInTheFirstSlot) {
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::GUN, "Weapon_5", 1, CurrencyLogCategory::CHEST, PrizeType::NONE));
  UserData::Coins = 150;
  LoadGarage();
  ASSERT_TRUE(platform::UI::Click(std::string(kMain) + "ButtonShop"));
  world->Step(3);
  const std::string shop = std::string(kContainer) + "ShopPlayer/";
  world->RunFor(0.5);  // the gun shop shows its page list a moment after opening
  // The gun's page, its slot, and the upgrade button of its details.
  bool found = false;
  platform::GameObject* pages = platform::UI::Find(shop + "Pages/Guns");
  ASSERT_NE(pages, nullptr);
  for (int i = 0; !found && i < pages->GetTransform().ChildCount(); ++i) {
    ASSERT_TRUE(platform::UI::Click(shop + "Pages/Guns/" + pages->GetTransform().GetChild(i)->GetGameObject().Name()));
    world->Step(3);
    platform::GameObject* grid = platform::UI::Find(shop + "Slots/Grid");
    for (int j = 0; grid && j < grid->GetTransform().ChildCount(); ++j) {
      const std::string slot = shop + "Slots/Grid/" + grid->GetTransform().GetChild(j)->GetGameObject().Name();
      platform::GameObject* name = platform::UI::Find(slot + "/Name");
      auto* label = name ? name->GetComponent<platform::UILabel>() : nullptr;
      if (!label || label->Text() != "Weapon_5") continue;
      ASSERT_TRUE(platform::UI::Click(slot));
      found = true;
      break;
    }
    if (!found) {
      ASSERT_TRUE(platform::UI::Click(shop + "ButtonClose"));
      world->Step(2);
    }
  }
  ASSERT_TRUE(found) << "Weapon_5 on a gun page";
  world->Step(2);
  ASSERT_TRUE(platform::UI::Click(shop + "Details/Item/ButtonUpgrade"));
  world->Step(3);
  const std::string panel = std::string(kContainer) + "Panel_Upgrade/";
  ASSERT_NE(platform::UI::Find(panel), nullptr);
  ASSERT_TRUE(platform::UI::Click(panel + "ButtonStartUpgrade"));
  world->Step(2);
  const Modification::ModificationItem* running = ModificationController::GetItemInSlot(Modification::SlotNumber::First);
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->Shop->ItemId, "Weapon_5");
  EXPECT_EQ(running->Info.End, GetServerDateTime::dtm.AddSeconds(2 * 3600));
  EXPECT_EQ(UserData::Coins, 50);
  EXPECT_EQ(SentTo("api/Legacy/Upgrades/Set/Group").size(), 1u);
}

}  // namespace
