// The garage's reward screens in the real garage scene: the task panel (its layout, its tabs,
// the daily replacement paid by an ad, the balloon over the tasks button), the level-up window
// of the popup queue and the daily gift handed out at the garage's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "match/LevelController.h"
#include "platform/object/GameObject.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "rewards/PromoDailyGifts.h"
#include "rewards/UserItemSale.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "tasks/SoftTaskController.h"
#include "tasks/SoftTaskKinds.h"
#include "tasks/SoftTaskList.h"
#include "tests/server/grants/GrantsFixture.h"
#include "tests/support/CleanRun.h"
#include "tests/support/GamesServicePrompt.h"
#include "tests/support/LocalAds.h"
#include "ui/GlobalMessage.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuParams.h"
#include "ui/OfferPackPanel.h"
#include "ui/SoftTaskChecker.h"
#include "ui/TaskPadItems.h"
#include "ui/TaskPanel.h"
#include "ui/popup/LevelUpWindow.h"
#include "ui/popup/PopupWindowsController.h"

namespace {

using DataTransfer::UserData;
using Scripts::UI::LevelUpWindowController;
using Scripts::UI::PopupWindow;
using Scripts::UI::PopupWindowsController;

// The full path from the scene's root object, as UI::Click takes it; OpenTasks clicks it.
constexpr const char* kTasksButton = "GarageUI/MainScreen/Main/ButtonTasks";

// Transform::Find works relative to a node while UI::Click wants the whole path, so this climbs
// the parents and puts each name in front: "Pad", then "Tasks/Pad", then "Rows/Tasks/Pad" and so
// on up to the root. Only names go in, so siblings sharing a name share a path.
std::string PathOf(const platform::Transform& node) {
  std::string path = node.GetGameObject().Name();
  for (const platform::Transform* up = node.Parent(); up; up = up->Parent()) path = up->GetGameObject().Name() + "/" + path;
  return path;
}

// A task paying 10 gold. It is finished once progress reaches goal: Task(11, SpendCoins, 100, 100)
// is ready to be taken, while Task(12, SpendGems, 10) stands at 0 of 10.
SoftTaskPtr Task(int32_t id, SoftTask::Type type, int32_t goal, int32_t progress = 0) {
  auto task = std::make_shared<SoftTask>();
  task->id = id;
  task->type = type;
  task->progressWin = goal;
  task->progressCurrent = progress;
  task->prizeType = PrizeType::GOLD;
  task->rewardCount = 10;
  task->localization = "task_title";
  return task;
}

// SetUp prepares the config, the clock and the player but doesn't load the scene. Tests call
// LoadGarage themselves, because much of what they check happens at the garage's start and depends
// on values that must be set before it.
class GarageRewardsTest : public GrantsFixture {
 protected:
  void SetUp() override {
    GrantsFixture::SetUp();
    GameModules::Installed().RegisterRun();
    NetworkReachability::SetReachable(true);
    // Marks the user data parts from 0 up to and including BattleStatistic as loaded. A part
    // placed after BattleStatistic in the enum would not be covered.
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part) {
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
    }
    auto& config = ConfigLoader::ConfigData();
    config["SoftTask_TaskCountMain"] = "4";
    config["SoftTask_TaskCountDaily"] = "3";
    config["SoftTask_LimitInDay"] = "5";
    config["TierList"] = "1,10,20,30";
    // Off by default, so the garage's start hands out no daily gift and changes no balances;
    // DailyGiftTest switches it on.
    config["PromoDailyGifts"] = "0";
    // The server clock is pinned, so "same day" and "day before" give the same answer on every
    // run.
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    UserData::Level = 1;
    testsupport::GamesServicePromptShownToday();
    // The reply reports a count of 0 and a last update four hours before the pinned clock, on the
    // same server day.
    replies["api/Legacy/SoftTask/Get/Alone"] = R"({"Error":0,"Value":{"Count":0,"LastUpdate":"2026-12-28T08:00:00"}})";
  }

  void LoadGarage() {
    // A failed load ends only this helper. The three frames let the scene's objects start before a
    // test looks for them.
    ASSERT_TRUE(platform::SceneManager::LoadScene("GaragePlayer"));
    world->Step(3);
  }
  // What the garage opened by itself (the task panel on a new marathon day, the daily gift) goes.
  void CloseMenus() {
    // The controller may be absent, in which case there is nothing to close; the frames run either
    // way.
    if (platform::Ref<MenuController> menus = MenuController::Instance()) menus->CloseAll();
    world->Step(2);
  }
  // Three marathon days (the first current), four main tasks (the first ready) and the day's tasks.
  static void ThreeDaysAndFourTasks() {
    // Replaces the marathon and main lists outright but leaves dailyTasks as it stands. A test
    // whose result depends on the daily tasks has to set or clear them itself.
    SoftTasks::Data& data = SoftTaskController::Instance().data;
    data.marathonTasks = {Task(1, SoftTask::Type::MarathonTask, 1), Task(2, SoftTask::Type::MarathonTask, 1),
                          Task(3, SoftTask::Type::MarathonTask, 1)};
    data.marathonDay = 1;
    data.mainTasks = {Task(11, SoftTask::Type::SpendCoins, 100, 100), Task(12, SoftTask::Type::SpendGems, 10),
                      Task(13, SoftTask::Type::OpenChest, 1), Task(14, SoftTask::Type::KillEnemies, 5)};
    // Writing to the data alone doesn't refresh what is shown; this call has to follow the change.
    TaskPad::UpdatePad();
  }
  // Uses EXPECT because ASSERT can't be used in a function that returns a value. The result is
  // null when no panel opened, so callers assert on it.
  TaskPanel* OpenTasks() {
    EXPECT_TRUE(platform::UI::Click(kTasksButton));
    world->Step(3);
    return platform::Object::FindObjectOfType<TaskPanel>();
  }
  void Frames(int count) {
    for (int n = 0; n < count; ++n) world->Step();
  }
};

TEST_F(GarageRewardsTest, TheTaskPanelLaysItsTabsOutByTheListSizes) {
  const struct {
    int32_t marathon, main;
    float tasksX, dailyX;
    int32_t border0, border1;
  } cases[] = {{3, 4, 437, 1153, -417, -953}, {0, 0, 80, 320, -60, -120}, {7, 1, 913, 1272, -893, -1072}};
  // The expected numbers fit 119 units per item. tasksX is 80 + 119 per marathon day, 437 for
  // three days; dailyX is tasksX + 240 + 119 per main task, 437 + 240 + 476 = 1153 for four. The
  // borders are the scroll offsets at which the tab changes: 20 - 437 = -417 and 200 - 1153 =
  // -953.
  for (const auto& c : cases) {
    const TaskPanel::Layout layout = TaskPanel::LayoutFor(c.marathon, c.main);
    EXPECT_FLOAT_EQ(layout.tasksX, c.tasksX);
    EXPECT_FLOAT_EQ(layout.dailyX, c.dailyX);
    EXPECT_EQ(layout.offsets[0], c.border0);
    EXPECT_EQ(layout.offsets[1], c.border1);
  }

  LoadGarage();
  CloseMenus();
  ThreeDaysAndFourTasks();
  TaskPanel* panel = OpenTasks();
  ASSERT_NE(panel, nullptr);
  // The live panel has three marathon days and four main tasks, so it must give the numbers of the
  // first case above.
  EXPECT_FLOAT_EQ(panel->_widgetTasks->GetTransform().LocalPosition().x, 437.0f);
  EXPECT_FLOAT_EQ(panel->_widgetDaily->GetTransform().LocalPosition().x, 1153.0f);
  EXPECT_EQ(panel->_offsets[0], -417);
  EXPECT_EQ(panel->_offsets[1], -953);
  // A ready reward on the marathon opens that tab; the pads hold one item per task.
  EXPECT_EQ(panel->State(), TaskPanel::TaskState::Marathon);
  EXPECT_NE(panel->GetTransform().Find("Rows/Tasks/Pad/Main_11/ButtonTake"), nullptr);
  // Main_12 is unfinished at 0 of 10. Its take button exists but is inactive, and the mode button
  // shows instead.
  EXPECT_FALSE(panel->GetTransform().Find("Rows/Tasks/Pad/Main_12/ButtonTake")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(panel->GetTransform().Find("Rows/Tasks/Pad/Main_12/ButtonMode")->GetGameObject().ActiveSelf());
  EXPECT_NE(panel->GetTransform().Find("Rows/Marathon/Marathon_1/ButtonTake"), nullptr);

  // The tab follows the scroll, a border keeping the current one.
  panel->_scrollView->ResetPosition();
  // From 0, the first move reaches -500, between the borders -417 and -953, which is the main
  // tasks' tab. The second reaches -1000, past -953, which is the daily tab. Each move needs a
  // frame before State() follows.
  panel->_scrollView->MoveRelative({-500.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(panel->State(), TaskPanel::TaskState::Tasks);
  panel->_scrollView->MoveRelative({-500.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(panel->State(), TaskPanel::TaskState::Daily);
  EXPECT_EQ(panel->namePanel->Text(), platform::Localization::Get("1013"));

  // Taking the main reward rebuilds the pad.
  ASSERT_TRUE(platform::UI::Click(PathOf(*panel->GetTransform().Find("Rows/Tasks/Pad/Main_11/ButtonTake"))));
  Frames(3);
  EXPECT_EQ(panel->GetTransform().Find("Rows/Tasks/Pad/Main_11"), nullptr) << "paid out and off the list";
}

TEST_F(GarageRewardsTest, AMarathonDayShowsARentPrizesSaleAndASkinPrizeInItsSkin) {
  // Registered before the scene loads, under "Skins/" plus the prize id used below, so that the
  // figure has a material to find.
  platform::MaterialLibrary::Register("Skins/skin_7", platform::Material{.name = "skin_7"});
  LoadGarage();
  CloseMenus();
  ThreeDaysAndFourTasks();
  SoftTasks::Data& data = SoftTaskController::Instance().data;
  // The prizes are changed before the panel is opened, as no refresh follows. Day 3 keeps the
  // plain gold prize for comparison.
  data.marathonTasks[0]->prizeType = PrizeType::OFFER_GUN;
  data.marathonTasks[1]->prizeType = PrizeType::SKIN;
  data.marathonTasks[1]->prizeId = "skin_7";
  TaskPanel* panel = OpenTasks();
  ASSERT_NE(panel, nullptr);
  // Days count from 1 here, following the task ids, while the list counts from 0: part(2, ...)
  // shows marathonTasks[1].
  const auto part = [&](int day, const char* name) -> platform::GameObject& {
    platform::Transform* found = panel->GetTransform().Find("Rows/Marathon/Marathon_" + std::to_string(day) + "/" + name);
    EXPECT_NE(found, nullptr) << day << " " << name;
    return found->GetGameObject();
  };
  EXPECT_TRUE(part(1, "Sale").ActiveSelf());
  EXPECT_EQ(part(1, "Sale").GetComponent<platform::UILabel>()->Text(), UserItemSale::GetDecorationText());
  EXPECT_FALSE(part(1, "SkinFigure").ActiveSelf());

  platform::GameObject& figure = part(2, "SkinFigure");
  EXPECT_TRUE(figure.ActiveSelf());
  EXPECT_FALSE(part(2, "Icon").ActiveSelf()) << "the figure takes the icon's place";
  EXPECT_FALSE(part(2, "Sale").ActiveSelf());
  platform::Transform* model = figure.GetTransform().Find("Model");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetGameObject().Layer(), MarathonItem::SkinFigureLayer);
  // The material pointer is checked first, as the next line reads its name.
  ASSERT_NE(model->GetGameObject().GetComponent<platform::MeshRenderer>()->SharedMaterial(), nullptr);
  EXPECT_EQ(model->GetGameObject().GetComponent<platform::MeshRenderer>()->SharedMaterial()->name, "skin_7");

  EXPECT_FALSE(part(3, "Sale").ActiveSelf()) << "a plain prize has neither";
  EXPECT_FALSE(part(3, "SkinFigure").ActiveSelf());
}

TEST_F(GarageRewardsTest, TheDeveloperFlagOffersAViewOfEveryConfiguredTask) {
  LoadGarage();
  CloseMenus();
  ThreeDaysAndFourTasks();
  TaskPanel* plain = OpenTasks();
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->_buttonTest->ActiveSelf()) << "no developer flag, no test button";
  // Without the flag the debug pad isn't filled at all, rather than filled and hidden.
  EXPECT_EQ(plain->_debugTaskPad->GetTransform().ChildCount(), 0);
  // The plain panel is closed before the flag changes, so the second one is opened with the flag
  // already set.
  plain->Close();
  Frames(3);

  GlobalVariables::debug = true;
  TaskPanel* panel = OpenTasks();
  ASSERT_NE(panel, nullptr);
  // The debug pad shows the configured lists, not the player's tasks: one child for each row of
  // the three lists together, whatever ThreeDaysAndFourTasks put in.
  const int all = static_cast<int>(SoftTaskList::GetAllMarathonTasks().size() + SoftTaskList::GetAllMainTasks().size() +
                                   SoftTaskList::GetAllDailyTasks().size());
  EXPECT_EQ(panel->_debugTaskPad->GetTransform().ChildCount(), all);
  ASSERT_TRUE(panel->_buttonTest->ActiveSelf());
  const std::string test = PathOf(panel->_buttonTest->GetTransform());
  ASSERT_TRUE(platform::UI::Click(test));
  Frames(1);
  EXPECT_TRUE(panel->_debugScrollView->GetGameObject().ActiveSelf());
  EXPECT_FALSE(panel->_scrollView->GetGameObject().ActiveSelf()) << "one view at a time";
  // The same button toggles: a second click brings the normal view back.
  ASSERT_TRUE(platform::UI::Click(test));
  Frames(1);
  EXPECT_FALSE(panel->_debugScrollView->GetGameObject().ActiveSelf());
  EXPECT_TRUE(panel->_scrollView->GetGameObject().ActiveSelf());
}

TEST_F(GarageRewardsTest, OpenedOnTheDailyTabItShowsItWhateverIsReadyElsewhere) {
  LoadGarage();
  CloseMenus();
  ThreeDaysAndFourTasks();
  // Opened by a menu event because the tab travels as its first parameter. The ready marathon
  // prize would otherwise open the marathon tab, as the layout test shows.
  MenuEvents::OpenMenuEvent(MenuType::TaskPanel,
                            std::make_shared<MenuParams>(std::vector<std::any>{std::any(TaskPanel::TaskState::Daily)}));
  Frames(3);
  auto* panel = platform::Object::FindObjectOfType<TaskPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->State(), TaskPanel::TaskState::Daily);
  // State alone wouldn't be enough: the tab follows the scroll, so the content must really lie
  // past the second border. Offsets are negative, so past means smaller.
  EXPECT_LT(panel->_scrollView->ContentOffset().x, static_cast<float>(panel->_offsets[1]));
}

TEST_F(GarageRewardsTest, AWatchedAdReplacesTheDailyTaskInItsPlaceAndNoAdSaysSo) {
  LoadGarage();
  CloseMenus();
  SoftTasks::Data& data = SoftTaskController::Instance().data;
  // A daily task whose kind has another of the same reward and tier to replace it.
  const int tier = PropManager::GetTier(1);
  SoftTaskRows pool;
  for (const SoftTaskPtr& row : SoftTaskList::GetAllDailyTasks()) {
    if (PropManager::GetTier(row->level) == tier && row->prizeType == PrizeType::GOLD) pool.push_back(row);
  }
  // One row becomes the player's task and at least one more must be left to replace it.
  ASSERT_GE(pool.size(), 2u);
  data.dailyTasks = {pool[0]};
  TaskPad::UpdatePad();
  // Kept aside, because the list's entry is about to be replaced and both the item's name and the
  // final comparison need the old id.
  const int32_t oldId = pool[0]->id;
  TaskPanel* panel = OpenTasks();
  ASSERT_NE(panel, nullptr);
  const std::string item = "Rows/Daily/Pad/Daily_" + std::to_string(oldId);
  ASSERT_NE(panel->GetTransform().Find(item + "/ButtonReplace"), nullptr);

  // No ad service: nothing changes and the player reads "0094" for 2 s.
  AdvertisingViewer::Instance().SetServicesForTests({});
  ASSERT_TRUE(platform::UI::Click(PathOf(*panel->GetTransform().Find(item + "/ButtonReplace"))));
  world->RunFor(6.0);
  ASSERT_NE(GlobalMessage::Instance(), nullptr);
  // This checks the label's text, not whether the message is still visible after the six seconds.
  EXPECT_EQ(GlobalMessage::Instance()->_message->Text(), platform::Localization::Get("0094"));
  EXPECT_EQ(data.dailyTasks.front()->id, oldId);

  auto ads = testsupport::StartLocalAds();
  // The item is still found under its old id, since the failed attempt left the task alone.
  ASSERT_TRUE(platform::UI::Click(PathOf(*panel->GetTransform().Find(item + "/ButtonReplace"))));
  // The callback steps the world, so frames go on running while the video plays.
  testsupport::PlayVideo([this] { world->Step(); });
  Frames(3);
  // Still one task: the new one takes the old one's place and isn't added beside it.
  ASSERT_EQ(data.dailyTasks.size(), 1u);
  const int32_t newId = data.dailyTasks.front()->id;
  EXPECT_NE(newId, oldId);
  platform::Transform* pad = panel->GetTransform().Find("Rows/Daily/Pad");
  ASSERT_NE(pad, nullptr);
  ASSERT_EQ(pad->ChildCount(), 1) << "the whole pad was rebuilt";
  EXPECT_EQ(pad->GetChild(0)->GetGameObject().Name(), "Daily_" + std::to_string(newId));
}

TEST_F(GarageRewardsTest, AWebTaskOpensItsLinkOnlyWhenItIsAWebAddress) {
  LoadGarage();
  CloseMenus();
  SoftTasks::Data& data = SoftTaskController::Instance().data;
  data.mainTasks.clear();
  // Two web addresses and two links of other kinds. The last one has its scheme in capitals, which
  // must be accepted too.
  const std::pair<int32_t, const char*> links[] = {
      {31, "https://community.example/page"}, {32, "javascript:alert(1)"}, {33, "file:///etc/passwd"}, {34, "HTTP://shop.example/x"}};
  for (const auto& [id, url] : links) {
    // Built by hand because Task() makes a plain SoftTask, which has no url to set.
    auto web = std::make_shared<GoToWeb>();
    web->id = id;
    web->type = SoftTask::Type::GoToWeb;
    web->progressWin = 1;
    web->url = url;
    web->localization = "task_title";
    data.mainTasks.push_back(web);
  }
  TaskPad::UpdatePad();
  TaskPanel* panel = OpenTasks();
  ASSERT_NE(panel, nullptr);
  for (const auto& [id, url] : links) {
    platform::Transform* go = panel->GetTransform().Find("Rows/Tasks/Pad/Main_" + std::to_string(id) + "/ButtonGo");
    ASSERT_NE(go, nullptr) << url;
    // The button shows for each of the four links, also for those that won't open. The decision
    // falls at the click.
    ASSERT_TRUE(go->GetGameObject().ActiveSelf()) << url;
    ASSERT_TRUE(platform::UI::Click(PathOf(*go))) << url;
    Frames(2);
  }
  // Exactly the two web addresses, in click order and with their spelling unchanged.
  EXPECT_EQ(platform::UrlOpener::Opened(),
            (std::vector<std::string>{"https://community.example/page", "HTTP://shop.example/x"}));
}

TEST_F(GarageRewardsTest, TheBalloonBouncesWhileTheMarathonDayIsUntaken) {
  LoadGarage();
  ThreeDaysAndFourTasks();
  SoftTasks::Data& data = SoftTaskController::Instance().data;
  // The single main task is unfinished and the daily list is emptied, so only the marathon day is
  // left to raise the balloon.
  data.mainTasks = {Task(12, SoftTask::Type::SpendGems, 10)};
  data.dailyTasks.clear();
  auto* checker = platform::Object::FindObjectOfType<SoftTaskChecker>();
  ASSERT_NE(checker, nullptr);
  checker->Check();
  EXPECT_TRUE(checker->BalloonShown()) << "no task is ready, the day's prize is there";
  for (const SoftTaskPtr& day : data.marathonTasks) day->activated = false;
  // Check() isn't called this time: updating the pad must be enough for the checker to lower the
  // balloon.
  TaskPad::UpdatePad();
  EXPECT_FALSE(checker->BalloonShown());
}

TEST_F(GarageRewardsTest, TheLevelUpWindowCreditsItsLevelOnceAndOnlyWhatItShows) {
  // Going by the checks below, level 5 pays 500 coins and no energy, and level 6 pays 300 coins
  // and 4 energy.
  LevelController::levelDataProtected = {{5, 1000, 500, 0, 0}, {6, 2000, 300, 4, 0}};
  UserData::Level = 5;  // reached already: the garage's own level-up check has nothing to show
  LoadGarage();
  CloseMenus();
  // Set after the garage has loaded, so nothing credited at its start can blur the sums below.
  UserData::Coins = 100;
  UserData::Energy = 20;
  PopupWindowsController* queue = PopupWindowsController::Instance();
  ASSERT_NE(queue, nullptr);
  queue->ShowWindow(PopupWindow::NewLevel);
  Frames(2);
  auto* window = platform::Object::FindObjectOfType<LevelUpWindowController>(true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->GetGameObject().ActiveSelf());
  EXPECT_EQ(window->_levelText->Text(), "5");
  EXPECT_EQ(window->_coinsPlusText->Text(), "+500");
  EXPECT_FALSE(window->_energyBlock->ActiveSelf()) << "no gems: the gem group hides";
  // With the gem group hidden, the coin group has its own position at x = 40.
  EXPECT_FLOAT_EQ(window->_coinsBlock->GetTransform().LocalPosition().x, 40.0f);
  EXPECT_EQ(UserData::Coins, 600);
  EXPECT_EQ(UserData::Energy, 20);
  // The credited level is stored, and this is what keeps a repeat from paying again. Coins went
  // from 100 to 600.
  EXPECT_EQ(platform::Storage::Protected().GetInt(LevelUpWindowController::LastRewardedLevelKey), 5);
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::ReachLevel).amount, 5);

  // Closing has to release the queue as well as hide the window, or AnyPopupOpened would stay
  // true.
  ASSERT_TRUE(platform::UI::Click(PathOf(*window->GetTransform().Find("ButtonClose"))));
  Frames(2);
  EXPECT_FALSE(window->GetGameObject().ActiveSelf());
  EXPECT_FALSE(PopupWindowsController::AnyPopupOpened());

  queue->ShowWindow(PopupWindow::NewLevel);
  Frames(2);
  EXPECT_EQ(UserData::Coins, 600) << "the same level shown again credits nothing";
  // The window still shows the level's reward even though the balance doesn't move.
  EXPECT_EQ(window->_coinsPlusText->Text(), "+500");
  ASSERT_TRUE(platform::UI::Click(PathOf(*window->GetTransform().Find("ButtonClose"))));
  Frames(2);

  // Offline the writes are refused: nothing is credited and the level stays to be credited.
  UserData::Level = 6;
  NetworkReachability::SetReachable(false);
  // Called directly, without the queue. The refused write must leave the stored level at 5; were 6
  // stored here, the retry below would pay nothing.
  EXPECT_FALSE(window->SetLevelBonusToPlayer(6));
  EXPECT_EQ(UserData::Coins, 600);
  EXPECT_EQ(platform::Storage::Protected().GetInt(LevelUpWindowController::LastRewardedLevelKey), 5);
  NetworkReachability::SetReachable(true);
  // The retry pays in full: 600 + 300 = 900 coins and 20 + 4 = 24 energy.
  EXPECT_TRUE(window->SetLevelBonusToPlayer(6));
  EXPECT_EQ(UserData::Coins, 900);
  EXPECT_EQ(UserData::Energy, 24);
}

// The same garage with daily gifts switched on and a week of them configured. The tests set the
// stored day and date and then load the garage, which hands out the gift at its start.
class DailyGiftTest : public GarageRewardsTest {
 protected:
  void SetUp() override {
    GarageRewardsTest::SetUp();
    // Must come after the base SetUp, which sets the same switch to "0".
    auto& config = ConfigLoader::ConfigData();
    config["PromoDailyGifts"] = "1";
    // Builds a JSON list of seven days, 0 to 6, with one prize each. Day n gives 100 * (n + 1):
    // day 0 gives 100, day 2 gives 300, day 6 gives 700. The comma goes before each day but the
    // first.
    std::string days = "[";
    for (int day = 0; day < 7; ++day) {
      days += (day ? "," : "") + std::string(R"({"dayIndex":)") + std::to_string(day) +
              R"(,"prizes":[{"type":3,"prizeId":"","forcedTexture":"","count":)" + std::to_string(100 * (day + 1)) + "}]}";
    }
    config["PromoDailyGiftsConfig"] = days + "]";
  }
  // Copies the pack menu's requests out of the recorded ones, so a test can count them and read
  // their parameters.
  std::vector<MenuEvents::Request> PackOpenings() const {
    std::vector<MenuEvents::Request> found;
    for (const auto& request : MenuEvents::Requests())
      if (request.type == MenuType::OfferPackDetails) found.push_back(request);
    return found;
  }
};

TEST_F(DailyGiftTest, TheDayAfterTheLastGiftGivesTheNextDayAndStoresItOnce) {
  UserData::Coins = 10;
  // The index names the day to give next, not the last one given. Day 2 is paid now, 10 + 300 =
  // 310 coins, and the index moves on to 3.
  PromoDailyGifts::PromoDailyGiftsIndex = 2;
  // 27 hours before the pinned clock, on the day before it, so a new gift is due.
  PromoDailyGifts::PromoDailyGiftsDate = DateTime(2026, 12, 27, 9, 0, 0).Ticks();
  LoadGarage();
  EXPECT_EQ(UserData::Coins, 310) << "day 2's prize";
  const auto openings = PackOpenings();
  ASSERT_EQ(openings.size(), 1u);
  const auto& parameters = *openings[0].params->Parameters;
  // Players count days from 1, so index 2 is shown as day 3. The cast throws unless the parameter
  // holds exactly a std::string.
  EXPECT_EQ(std::any_cast<std::string>(parameters[1]), platform::Localization::Format("1169", 3));
  const auto writes = SentTo("api/Legacy/PromoDailyGifts/Set");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].Field("index"), "3");
  // The stored date is the server clock's, not the device's; the next start is measured against
  // it.
  EXPECT_EQ(writes[0].Field("date"), std::to_string(GetServerDateTime::dtm.Ticks()));
  EXPECT_EQ(PromoDailyGifts::PromoDailyGiftsIndex, 3);

  // The pack details menu shows the day's prize.
  auto* pack = platform::Object::FindObjectOfType<OfferPackPanel>();
  ASSERT_NE(pack, nullptr);
  EXPECT_NE(pack->GetTransform().Find("Prizes/Prize_0"), nullptr);

  // A second start on the same server day gives nothing.
  LoadGarage();
  EXPECT_EQ(UserData::Coins, 310);
  EXPECT_EQ(SentTo("api/Legacy/PromoDailyGifts/Set").size(), 1u);
}

TEST_F(DailyGiftTest, TheLastDayLoopsAndSwitchingOffResetsTheStoredDayOnce) {
  // Day 6 is the last of the seven, so giving it takes the index back to 0 and not to 7. This
  // makes the first write.
  PromoDailyGifts::PromoDailyGiftsIndex = 6;
  LoadGarage();
  EXPECT_EQ(PromoDailyGifts::PromoDailyGiftsIndex, 0) << "the layout's loop starts again at day 0";

  ConfigLoader::ConfigData()["PromoDailyGifts"] = "0";
  // A day other than 0 while the gifts are off: the start has to store 0 with the cleared date.
  // That is the second write, hence writes[1].
  PromoDailyGifts::PromoDailyGiftsIndex = 4;
  LoadGarage();
  auto writes = SentTo("api/Legacy/PromoDailyGifts/Set");
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[1].Field("index"), "0");
  EXPECT_EQ(writes[1].Field("date"), std::to_string(GetServerDateTime::ParseDateTimeSQL(PromoDailyGifts::ClearedDate).Ticks()));
  // The index is 0 by now, so the reset has nothing to do and must not write on each start.
  LoadGarage();
  EXPECT_EQ(SentTo("api/Legacy/PromoDailyGifts/Set").size(), 2u) << "already at 0: nothing written";

  // A broken day list gives nothing and stores nothing.
  ConfigLoader::ConfigData()["PromoDailyGifts"] = "1";
  ConfigLoader::ConfigData()["PromoDailyGiftsConfig"] = "{broken";
  // The date is cleared so that it can't be what holds the gift back; only the unreadable list
  // can. The count stays at the two earlier writes.
  PromoDailyGifts::PromoDailyGiftsDate = 0;
  LoadGarage();
  EXPECT_EQ(SentTo("api/Legacy/PromoDailyGifts/Set").size(), 2u);
}

}  // namespace
