// The offer framework in a scene of its own against the recorder transport: activation by
// configuration, level, ownership and time, the player's records on the game server, the
// garage load with its mini banner and the one offer the auto-open chain opens.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/ConfigLoader.h"
#include "core/GetServerDateTime.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Localization.h"
#include "rewards/OfferBaseInAppTimed.h"
#include "rewards/OfferDataLoader.h"
#include "rewards/OffersManager.h"
#include "rewards/PrizeManager.h"
#include "shop/PurchaseController.h"
#include "server/userdata/UserData.h"
#include "tests/rewards/ItemsWireFixture.h"
#include "tests/support/CleanRun.h"
#include "ui/MenuEvents.h"

namespace {

using DataTransfer::UserData;

constexpr const char* Items = R"(@PlayerGuns Weapon_5
ItemID=5
Slot=2
Price=10
)";
const DateTime kTen(2026, 5, 10, 10, 0, 0);

// Each test makes its own offers after SetUp has configured both kinds, and the player's level 5
// is below their bound of 10.
class OffersTest : public ItemsWireFixture {
 protected:
  void SetUp() override {
    ItemsWireFixture::SetUp();
    LoadItems(Items);
    GetServerDateTime::dtm = kTen;
    UserData::Level = 5;
    for (const char* name : {"Champion", "Hamster"}) Configure(name, R"([{"type":3,"prizeId":"","forcedTexture":"","count":100}])");
  }
  // The keys are put together from the name, which must therefore be spelled as Offer::TypeName
  // spells it: "Champion" gives OfferChampionHours. No Level key is written here; the banner test
  // adds that itself.
  static void Configure(const std::string& name, const std::string& prizes, int hours = 24) {
    auto& config = ConfigLoader::ConfigData();
    config["Offer" + name + "Enable"] = "1";
    config["Offer" + name + "MaxLevel"] = "10";
    config["Offer" + name + "Hours"] = std::to_string(hours);
    config["Offer" + name + "Prizes"] = prizes;
  }
  // Once this returns, the offer can be found through OffersManager, so the order of the calls is
  // the order of the offers. The object belongs to the scene and the pointer is only borrowed.
  // Offers made without a second argument share one in-app id.
  static OfferBaseInAppTimed* Make(Offer::Type type, const char* inApp = "offer_test") {
    auto* offer = platform::GameObject::Create(std::string(Offer::TypeName(type)))->AddComponent<OfferBaseInAppTimed>();
    offer->inAppId = inApp;
    offer->SetType(type);
    return offer;
  }
  size_t OfferWrites() const { return SentTo("api/Legacy/Offers/Set").size(); }
};

TEST_F(OffersTest, ATimedOfferOpensForItsHoursFromTheFirstActiveCheck) {
  platform::LogCapture log;
  OfferBaseInAppTimed* offer = Make(Offer::Type::Champion);
  // This check is not a plain query. The first one that succeeds opens the window and sends the
  // record, and everything below depends on it having run at 10:00.
  ASSERT_TRUE(offer->OfferActive());
  ASSERT_EQ(OfferWrites(), 1u);
  const std::string data = SentTo("api/Legacy/Offers/Set")[0].Field("data");
  EXPECT_NE(data.find("\"End\":\"2026-05-11T10:00:00\""), std::string::npos) << data;
  // The clock now reads 13:05:09. Taken from the 24 hours, that leaves 20:54:51.
  GetServerDateTime::dtm = kTen.AddSeconds(3 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(offer->GetTimerString(), "20:54:51");
  // Met at level 5: still open at level 12, past the offer's level bound, until the window ends.
  UserData::Level = 12;
  GetServerDateTime::dtm = kTen.AddSeconds(24 * 3600 - 1);
  EXPECT_TRUE(offer->OfferActive());
  // The end itself is already outside the window: one second earlier the offer was open, at
  // 10:00:00 the next day it is not.
  GetServerDateTime::dtm = kTen.AddDays(1);
  EXPECT_FALSE(offer->OfferActive());
  EXPECT_TRUE(log.Contains("Champion False, time expired"));
  EXPECT_EQ(OfferWrites(), 1u) << "the window is never restarted";
}

TEST_F(OffersTest, AnOfferOfAGunThePlayerOwnsIsInactiveAndSendsNothing) {
  // The gun must be owned before the offer is first checked. An earlier check could find the offer
  // active and create its record.
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::GUN, "Weapon_5", 1, CurrencyLogCategory::CHEST, PrizeType::NONE));
  Configure("Champion", R"([{"type":0,"prizeId":"Weapon_5","forcedTexture":"","count":1}])");
  OfferBaseInAppTimed* offer = Make(Offer::Type::Champion);
  EXPECT_FALSE(offer->OfferActive());
  EXPECT_EQ(OfferWrites(), 0u);
  // A failed check leaves no local record either, so an offer that becomes active later still gets
  // its full hours.
  EXPECT_TRUE(OfferDataLoader::UserData.empty());
  // Nor is one without its prize list, nor one the player's level has passed.
  ConfigLoader::ConfigData().erase("OfferChampionPrizes");
  EXPECT_FALSE(offer->OfferActive());
  UserData::Level = 10;
  // The bound is 10 and level 10 is already refused, so it is exclusive. It counts only for an
  // offer not yet opened; a running window outlasts it, as the first test shows at level 12.
  EXPECT_FALSE(Make(Offer::Type::Hamster)->OfferActive());
  EXPECT_EQ(OfferWrites(), 0u);
}

TEST_F(OffersTest, OfTwoAutoOpenCandidatesOnlyTheFirstOpensThePanel) {
  // Hamster is made first on purpose, since the test expects the first offer made to win.
  Make(Offer::Type::Hamster);
  Make(Offer::Type::Champion);
  OffersManager::AutoOpenPanel();
  ASSERT_EQ(MenuEvents::Requests().size(), 1u);
  EXPECT_EQ(MenuEvents::Requests()[0].type, MenuType::OffersPanel);
  // The panel learns which offer to show from the first parameter. It must hold exactly an
  // Offer::Type, as any_cast throws on any other type.
  EXPECT_EQ(std::any_cast<Offer::Type>(MenuEvents::Requests()[0].params->Parameters->at(0)), Offer::Type::Hamster);
  // Once both windows have been shown, neither opens again.
  for (Offer* offer : OffersManager::All()) offer->isShown = true;
  OffersManager::AutoOpenPanel();
  // The list of requests keeps the first one, so a size of 1 means that the second call added
  // nothing.
  EXPECT_EQ(MenuEvents::Requests().size(), 1u);
}

TEST_F(OffersTest, TheGarageLoadShowsTheMiniBannerOfTheFirstOfTheHighestLevel) {
  // The template builds an empty object, enough to see whether a banner was made. It has to be
  // registered before the garage load asks for it by path.
  platform::Resources::RegisterTemplate("UI/TestMini", [](platform::GameObject&) {});
  // The banner is hung under the object of this name, so the button must exist before OnGarageLoad
  // runs.
  platform::GameObject* button = platform::GameObject::Create("OffersButton");
  auto& config = ConfigLoader::ConfigData();
  // Equal levels make a tie, so that only the order of the offers can decide which banner is
  // shown.
  config["OfferHamsterLevel"] = config["OfferChampionLevel"] = "5";
  OfferBaseInAppTimed* first = Make(Offer::Type::Hamster);
  OfferBaseInAppTimed* second = Make(Offer::Type::Champion);
  first->pathToMini = second->pathToMini = "UI/TestMini";
  OffersManager::OnGarageLoad();
  EXPECT_NE(first->Mini(), nullptr);
  EXPECT_EQ(second->Mini(), nullptr);
  EXPECT_EQ(button->GetTransform().ChildCount(), 1);
  EXPECT_EQ(OfferDataLoader::UserData.size(), 2u) << "both active offers got their records";
  // A purchase marks the record and has the banner checked again: bought, it goes.
  PurchaseController::Purchases.push_back({"offer_test", kTen});
  // The purchase is entered in the controller's list first, under the offer's in-app id, because
  // the check that follows must already find it there.
  first->OfferPurchased();
  // Find is used without a null check, which holds here because the garage load has created the
  // record.
  EXPECT_EQ(OfferDataLoader::Find(static_cast<uint8_t>(Offer::Type::Hamster))->State,
            static_cast<uint8_t>(Offer::State::Purchased));
  EXPECT_EQ(first->Mini(), nullptr);
  EXPECT_TRUE(OffersManager::IsAnyOfferPurchased());
}

TEST_F(OffersTest, ALaterObjectOfTheSameKindReplacesTheFirstAndLeavesWithIt) {
  Make(Offer::Type::Hamster);
  OfferBaseInAppTimed* again = Make(Offer::Type::Hamster);
  ASSERT_EQ(OffersManager::All().size(), 1u);
  EXPECT_EQ(OffersManager::GetOffer(Offer::Type::Hamster), again);
  // The object is destroyed at once, not at the end of a frame, so the lookup can follow directly.
  // The earlier Hamster does not come back in its place.
  platform::Object::DestroyImmediate(&again->GetGameObject());
  EXPECT_EQ(OffersManager::GetOffer(Offer::Type::Hamster), nullptr);
}

TEST_F(OffersTest, TheLoadReplacesTheRecordsOnlyWithAList) {
  OfferDataLoader::UserData.push_back({4, 1, kTen, kTen});
  // A successful reply without Items is not an empty list, so the record put in above must survive
  // it.
  replies["api/Legacy/Offers/Get"] = R"({"Error":0})";
  Run(OfferDataLoader::LoadData());
  EXPECT_EQ(OfferDataLoader::UserData.size(), 1u);
  replies["api/Legacy/Offers/Get"] = R"({"Error":0,"Items":[{"Id":1,"State":2,"Start":"2026-05-01T00:00:00","End":"2026-05-02T00:00:00"}]})";
  Run(OfferDataLoader::LoadData());
  ASSERT_EQ(OfferDataLoader::UserData.size(), 1u);
  // The list replaces and does not merge: record 4 is gone. The new record is kept although its
  // window ended before the test's clock.
  EXPECT_EQ(OfferDataLoader::UserData[0].Id, 1);
  EXPECT_EQ(OfferDataLoader::UserData[0].State, 2);
}

}  // namespace
