// The VIP status against the recorder transport: the end read from the game server (a bad
// reply never takes a known end away), purchases that extend it from the end the server holds,
// the bonuses the finish screens add, the countdown texts and the subscription panel.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>

#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/services/InAppStore.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "rewards/VipController.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseController.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/MenuEvents.h"
#include "ui/vip/PanelVipSubscribe.h"

namespace {

const DateTime kNow(2026, 5, 10, 12, 0, 0);

std::string VipReply(int error, const std::string& end) {
  return "{\"Error\":" + std::to_string(error) + (end.empty() ? "" : ",\"Value\":{\"End\":\"" + end + "\"}") + "}";
}

class VipControllerTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    GetServerDateTime::dtm = kNow;
    ConfigLoader::ConfigData()["CoinsWin"] = "50";
    ASSERT_TRUE(platform::Localization::RegisterBuiltIn("KEY,English\n1093,{0} d.\n"));
    DateManager::Instance();
    VipController::Instance();
  }
  VipController& Vip() { return VipController::Instance(); }
  // Runs the controller's read of the end to its end.
  void Load() {
    Run(VipController::LoadData([this] { ++completions; }));
  }
  int completions = 0;
};

TEST_F(VipControllerTest, OnlyAGoodReplySetsTheEndAndABadOneKeepsTheKnownEnd) {
  replies["api/Legacy/Vip/Get"] = VipReply(0, "2026-05-20T12:00:00");
  Load();
  EXPECT_EQ(Vip().VipEndTime(), DateTime(2026, 5, 20, 12, 0, 0));
  EXPECT_TRUE(Vip().HaveVip());
  EXPECT_EQ(completions, 1);
  // An error reply, even with a value, and a reply without a value leave the end as it was.
  for (const std::string& reply : {VipReply(803, "2001-01-01T00:00:00"), VipReply(0, "")}) {
    replies["api/Legacy/Vip/Get"] = reply;
    Load();
    EXPECT_EQ(Vip().VipEndTime(), DateTime(2026, 5, 20, 12, 0, 0)) << reply;
  }
  EXPECT_EQ(completions, 3) << "every reply completes the load";
  replies.erase("api/Legacy/Vip/Get");
  Load();
  EXPECT_EQ(completions, 3) << "a transport failure runs no completion";
  EXPECT_EQ(Vip().VipEndTime(), DateTime(2026, 5, 20, 12, 0, 0));
}

TEST_F(VipControllerTest, APurchaseExtendsTheEndTheServerHoldsAndWritesItInTicks) {
  // The first read failed: the client knows no end, the server has two days left.
  replies["api/Legacy/Vip/Get"] = VipReply(0, "2026-05-12T12:00:00");
  bool paid = false;
  platform::InAppStore::Initialize({{"vip_month", platform::InAppStore::ProductKind::Subscription}});
  PurchaseCatalog::InitFrom(R"([{"itemId":"vip_month","price":-1,"prize":"VIP_TIME","currency":"Real","reward_count":30,"productType":"Subscription"}])");
  Vip().Purchase(VipSystem::VipProduct("vip_month", 30, "$0.99"), [&] { paid = true; });
  for (int frame = 0; frame < 10 && !paid; ++frame) world->Step();
  ASSERT_TRUE(paid);
  EXPECT_EQ(Vip().VipEndTime(), kNow.AddDays(32)) << "30 days on top of the two left";
  const auto writes = SentTo("api/Legacy/Vip/Set");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].Field("End"), std::to_string(kNow.AddDays(32).Ticks()));
  // The timers: the end deadline and both reminders, due a day and an hour before the end.
  const auto& planned = platform::LocalNotifications::Pending();
  EXPECT_TRUE(planned.contains(VipController::VipDayLost));
  EXPECT_TRUE(planned.contains(VipController::VipHourLost));
}

TEST_F(VipControllerTest, AfterVipHasEndedAPurchaseCountsFromNow) {
  replies["api/Legacy/Vip/Get"] = VipReply(0, "2026-05-01T12:00:00");
  Load();
  ASSERT_FALSE(Vip().HaveVip());
  Vip().OnBuySuccess(VipSystem::VipProduct("vip_month", 30, ""));
  EXPECT_EQ(Vip().VipEndTime(), kNow.AddDays(30));
  // At the exact end VIP is over.
  GetServerDateTime::dtm = kNow.AddDays(30);
  EXPECT_FALSE(Vip().HaveVip());
  EXPECT_EQ(Vip().TimeLeft(), TimeSpan());
}

TEST_F(VipControllerTest, TheBonusIsTheRoundedExtraWhetherVipIsActiveOrNot) {
  Vip().FillConfigData();
  EXPECT_EQ(VipController::ApplyBonus(7, Bonus::Type::CoinsWin), 4) << "3.5 away from zero";
  EXPECT_EQ(VipController::ApplyBonus(-7, Bonus::Type::CoinsWin), -4);
  EXPECT_EQ(VipController::ApplyBonus(7, Bonus::Type::KeysLose), 0) << "no such key: no bonus";
  Vip().UpdateVipEndTime(kNow.AddDays(1));
  EXPECT_EQ(VipController::ApplyBonus(7, Bonus::Type::CoinsWin), 4);
}

TEST_F(VipControllerTest, TheCountdownReadsDaysFromTwoDaysOn) {
  struct Case {
    TimeSpan left;
    std::string text;
  };
  for (const Case& c : {Case{TimeSpan(2, 0, 0, 0), "2 d."}, Case{TimeSpan(2, 0, 0, 1), "3 d."},
                        Case{TimeSpan(1, 5, 10, 3), "29:10:03"}, Case{TimeSpan(0, 0, 9, 5), "00:09:05"}})
    EXPECT_EQ(VipController::GetFormattedTimer(c.left), c.text) << c.text;
}

TEST_F(VipControllerTest, ThePanelSellsWhileThereIsNoVipAndClosesAfterThePurchase) {
  GameModules::Installed().RegisterRun();
  testsupport::MenuStack stack;
  world->Step();
  PurchaseCatalog::InitFrom(R"([{"itemId":"vip_week","price":-1,"prize":"VIP_TIME","currency":"Real","reward_count":7,"productType":"Subscription"}])");
  platform::InAppStore::Initialize({{"vip_week", platform::InAppStore::ProductKind::Subscription}});
  replies["api/Legacy/Vip/Get"] = VipReply(0, "");
  Vip().Init();
  ASSERT_EQ(Vip().Products().size(), 1u);
  int openerRan = 0;
  std::function<void()> opener = [&] { ++openerRan; };
  MenuEvents::OpenMenuEvent(MenuType::VipSubscribe, std::make_shared<MenuParams>(std::vector<std::any>{opener}));
  world->Step(2);
  auto* panel = stack.Opened<PanelVipSubscribe>();
  ASSERT_NE(panel, nullptr);
  VipSubscribeBlock* block = panel->_vipSubscribeBlocks[0].Get();
  EXPECT_EQ(block->_labelCountDays->Text(), "7 d.");
  ASSERT_TRUE(block->_buttonBuy->ActiveSelf());
  EXPECT_FALSE(panel->_vipActivated->ActiveSelf());
  EXPECT_FALSE(panel->_vipSubscribeBlocks[1]->GetGameObject().ActiveSelf()) << "a block without a product";
  // The back key with the information tab open closes only the tab.
  panel->OnInfoClicked();
  panel->TryClose();
  world->Step(2);
  ASSERT_EQ(stack.Opened<PanelVipSubscribe>(), panel);
  block->OnClick();
  for (int frame = 0; frame < 20 && stack.Opened<PanelVipSubscribe>(); ++frame) world->Step();
  EXPECT_EQ(openerRan, 1);
  EXPECT_EQ(stack.Opened<PanelVipSubscribe>(), nullptr) << "the purchase closes the panel";
  EXPECT_EQ(Vip().VipEndTime(), kNow.AddDays(7));
}

}  // namespace
