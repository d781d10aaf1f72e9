// The garage shell in the real garage. The daily games-service prompt: the garage's automatic
// chain opens it for a player who never signed in through it, once per server day; a sign-in
// through it closes it, hides the garage button and turns the later checks into a reconnect;
// the web portal never shows it. The options button opens the settings at their own resource.
#include <gtest/gtest.h>

#include <string>

#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/Object.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/GamesService.h"
#include "platform/services/ServiceCalls.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "tasks/SocialServicesConnection.h"
#include "tasks/SoftTaskController.h"
#include "tests/support/CleanRun.h"
#include "tests/support/GamesServicePrompt.h"
#include "ui/MenuController.h"
#include "ui/SocialServicePanel.h"
#include "ui/menu/MenuButton.h"
#include "ui/menu/MenuData.h"

namespace {

const std::string kPrompt = "GarageUI/MenuController/Container/SocialServicesPanel/";
constexpr const char* kGarageButton = "GarageUI/MainScreen/Main/ButtonGamesService";

class GarageShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
  }

  // Loads the garage and lets its automatic chain run, closing every other panel it opens;
  // true when the chain ended on the prompt.
  bool VisitGarage() {
    SoftTaskController::Instance().newMarathonDay = false;
    if (!platform::SceneManager::LoadScene("GaragePlayer")) return false;
    for (int frame = 0; frame < 60; ++frame) {
      world.Step();
      if (Prompt()) return true;
      if (MenuController::Instance() && MenuController::Instance()->OpenedMenuCount() > 0)
        MenuController::Instance()->CloseAll();
    }
    return false;
  }
  static SocialServicePanel* Prompt() {
    auto* panel = platform::Object::FindObjectOfType<SocialServicePanel>();
    return panel && panel->IsOpened() ? panel : nullptr;
  }
  static int64_t StampedDay() {
    return platform::Storage::Protected().GetLong(SocialServicePanelController::SERVICES_OPENED_DATA, -1);
  }
  static bool GarageButtonShown() {
    platform::GameObject* button = platform::UI::Find(kGarageButton);
    return button && button->ActiveInHierarchy();
  }

  platform::TestWorld world;
};

TEST_F(GarageShellTest, ANewPlayerMeetsThePromptOncePerServerDayAndMayDeclineIt) {
  ASSERT_TRUE(VisitGarage()) << "no stored showing: the first visit prompts";
  EXPECT_EQ(StampedDay(), GetServerDateTime::dtm.Ticks()) << "opening stamps the day";
  EXPECT_TRUE(GarageButtonShown());
  ASSERT_TRUE(platform::UI::Click(kPrompt + SocialServicePanel::CloseButton));
  world.Step(3);
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(MenuController::Instance()->OpenedMenuCount(), 0);
  EXPECT_FALSE(platform::Storage::Protected().GetBool(SocialServicePanelController::PLAYER_CONECTED_TO_SERVICES));

  const int64_t firstDay = StampedDay();
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(23 * 3600 + 3599);
  EXPECT_FALSE(VisitGarage()) << "under a whole day after the last showing: no prompt";
  EXPECT_EQ(StampedDay(), firstDay);

  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(1);
  ASSERT_TRUE(VisitGarage()) << "a whole day later it prompts again";
  EXPECT_EQ(StampedDay(), GetServerDateTime::dtm.Ticks());

  // The garage button opens it at any time.
  Prompt()->HideSocialServicePanel();
  world.Step(3);
  ASSERT_EQ(Prompt(), nullptr);
  ASSERT_TRUE(platform::UI::Click(kGarageButton));
  world.Step(3);
  EXPECT_NE(Prompt(), nullptr);
}

TEST_F(GarageShellTest, ASignInThroughThePromptClosesItAndLaterVisitsOnlyReconnect) {
  platform::Application::Build().flags.android = true;
  platform::GamesService::SetAccount("g-77", "Phone Player");
  ASSERT_TRUE(VisitGarage());
  ASSERT_TRUE(platform::UI::Click(kPrompt + SocialServicePanel::ConnectButton));
  platform::GamesService::Update();
  world.Step(3);
  EXPECT_EQ(Prompt(), nullptr) << "the sign-in answers the prompt";
  EXPECT_TRUE(platform::Storage::Protected().GetBool(SocialServicePanelController::PLAYER_CONECTED_TO_SERVICES));
  EXPECT_FALSE(GarageButtonShown()) << "signed in: the garage button hides";

  // Days later, signed out: the check signs in again instead of prompting.
  SocialServicesConnection::instance().Disconnect();
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(3 * 24 * 3600);
  platform::ServiceCalls::Reset();
  EXPECT_FALSE(VisitGarage());
  int signIns = 0;
  for (const std::string& call : platform::ServiceCalls::Calls()) signIns += call.starts_with("GamesService.SignIn");
  EXPECT_EQ(signIns, 1);
}

TEST_F(GarageShellTest, TheWebPortalBuildNeitherPromptsNorShowsTheButton) {
  platform::Application::Build().flags.poki = true;
  EXPECT_FALSE(VisitGarage());
  EXPECT_FALSE(GarageButtonShown());
  EXPECT_FALSE(platform::Storage::Protected().HasKey(SocialServicePanelController::SERVICES_OPENED_DATA));
}

// A desktop sign-in attempt raises the success notice without signing in: the prompt stays.
TEST_F(GarageShellTest, TheDesktopConnectionsNoticeIsNoSignIn) {
  ASSERT_TRUE(VisitGarage());
  ASSERT_TRUE(platform::UI::Click(kPrompt + SocialServicePanel::ConnectButton));
  world.Step(3);
  EXPECT_NE(Prompt(), nullptr);
  EXPECT_FALSE(platform::Storage::Protected().GetBool(SocialServicePanelController::PLAYER_CONECTED_TO_SERVICES));
  EXPECT_TRUE(GarageButtonShown());
}

TEST_F(GarageShellTest, TheOptionsButtonOpensTheSettingsAtTheirDefaultResource) {
  testsupport::GamesServicePromptShownToday();
  ASSERT_FALSE(VisitGarage());
  platform::GameObject* object = platform::UI::Find("GarageUI/MainScreen/Main/ButtonOptions");
  ASSERT_NE(object, nullptr);
  auto* button = object->GetComponent<MenuButton>();
  ASSERT_NE(button, nullptr);
  button->TemplatePath = "menu/Elsewhere";
  ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Main/ButtonOptions"));
  world.Step(2);
  EXPECT_TRUE(MenuController::Instance()->IsMenuOpened(MenuType::Settings));
  EXPECT_EQ(button->TemplatePath, MenuData::GetDefaultPath(MenuType::Settings));
}

}  // namespace
