// The soft tasks against the real grants and the recorder transport: progress reports, the
// lists and their daily rules, the stored record, the payouts and the server's daily count.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/ServiceCallLog.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UILabel.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "tasks/SoftTaskController.h"
#include "tasks/SoftTaskKinds.h"
#include "tasks/TaskHooks.h"
#include "tests/server/grants/GrantsFixture.h"
#include "server/userdata/LoadedParts.h"
#include "tests/support/CleanRun.h"
#include "ui/GlobalMessage.h"
#include "ui/MenuEvents.h"

namespace {

using DataTransfer::UserData;
using Type = SoftTask::Type;

// Adds to the grants fixture what the task controller needs: loaded user data, the task settings,
// a fixed day and a message object that can show the progress text. The tests work on the shared
// controller and mostly replace its lists with tasks of their own.
class SoftTaskTest : public GrantsFixture {
 protected:
  void SetUp() override {
    GrantsFixture::SetUp();
    // The user data has loaded: its writes go out at once.
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part) {
      // The loop goes by the enum's numeric order up to BattleStatistic, so a part placed after
      // that one would not be marked as loaded.
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
    }
    auto& config = ConfigLoader::ConfigData();
    config["SoftTask_TaskCountMain"] = "3";
    config["SoftTask_TaskCountDaily"] = "3";
    config["SoftTask_LimitInDay"] = "5";
    config["TierList"] = "1,10,20,30";
    config["NewMarathonPrizes"] =
        R"([{"prizeType":3,"rewardCount":500,"progressWin":1,"type":34},{"prizeType":4,"rewardCount":20,"progressWin":1,"type":34}])";
    // The fixed date is the same day as the LastUpdate in the reply below, so the server's count
    // of 0 belongs to today.
    GetServerDateTime::dtm = DateTime(2026, 3, 10, 12, 0, 0);
    UserData::Level = 1;
    // The server's count of the day, as the recorder answers the refresh.
    replies["api/Legacy/SoftTask/Get/Alone"] = R"({"Error":0,"Value":{"Count":0,"LastUpdate":"2026-03-10T08:00:00"}})";
    platform::GameObject* toast = platform::GameObject::Create("GlobalMessage");
    platform::GameObject* label = platform::GameObject::Create("Label");
    label->GetTransform().SetParent(&toast->GetTransform(), false);
    // The object stays switched off while its component and label are put together and is switched
    // on last, so GlobalMessage first becomes active with both fields set.
    toast->SetActive(false);
    auto* message = toast->AddComponent<GlobalMessage>();
    message->_messageObject = label;
    message->_message = label->AddComponent<platform::UILabel>();
    toast->SetActive(true);
  }

  static SoftTaskController& Tasks() { return SoftTaskController::Instance(); }
  // Replaces the main list with one task of a kind.
  template <typename Kind = SoftTask>
  static std::shared_ptr<Kind> OnlyMain(Type type, int32_t goal) {
    // The returned pointer shares the object that goes into the list, so a test can read the
    // progress from it directly after a report. The id 900 is the one that tests pass on when they
    // take the reward.
    auto task = std::make_shared<Kind>();
    task->id = 900;
    task->type = type;
    task->progressWin = goal;
    task->prizeType = PrizeType::GOLD;
    task->rewardCount = 10;
    task->localization = "task_title";
    Tasks().data.mainTasks = {task};
    // The daily list is emptied as well; otherwise a drawn daily task of the same kind could react
    // to the same report.
    Tasks().data.dailyTasks.clear();
    return task;
  }
  void Frames(int count) {
    for (int n = 0; n < count; ++n) world->Step();
  }
};

TEST_F(SoftTaskTest, AReportPastTheGoalStopsAtTheGoalAndTellsOnce) {
  auto task = OnlyMain(Type::KillEnemies, 3);
  // From 0, a report of 5 against a goal of 3 must end at 3, not at 5.
  SoftTaskController::ProgressTask(Type::KillEnemies, 5);
  EXPECT_EQ(task->progressCurrent, 3);
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // text begins with "1014: ".
  EXPECT_EQ(GlobalMessage::Instance()->_message->Text().rfind("1014: ", 0), 0u) << GlobalMessage::Instance()->_message->Text();
  const std::string shown = GlobalMessage::Instance()->_message->Text();
  SoftTaskController::ProgressTask(Type::KillEnemies, 1);
  EXPECT_EQ(task->progressCurrent, 3) << "a ready task takes no further progress";
  // The tally counts the calls, not their amounts: 5 and 1 make two reports. It also counts the
  // second one, although the finished task did not move.
  EXPECT_EQ(SoftTaskController::ProgressOf(Type::KillEnemies).reports, 2);
  EXPECT_FALSE(shown.empty());
}

TEST_F(SoftTaskTest, AValueTaskTakesTheValueEvenWhenLower) {
  auto task = OnlyMain(Type::GetScoreForBattle, 8);
  // With this flag a report replaces the progress instead of adding to it. The reports 6, 2 and 9
  // give 6, then 2, then 8, because the goal still caps the value; adding would already have
  // reached 8 at the second report.
  task->compareResult = true;
  SoftTaskController::ProgressTask(Type::GetScoreForBattle, 6);
  SoftTaskController::ProgressTask(Type::GetScoreForBattle, 2);
  EXPECT_EQ(task->progressCurrent, 2);
  SoftTaskController::ProgressTask(Type::GetScoreForBattle, 9);
  EXPECT_EQ(task->progressCurrent, 8);
}

TEST_F(SoftTaskTest, TheMatchStateFiltersReports) {
  // OnlyMain replaces both lists, so it has to run before the other two tasks are put in.
  auto grenade = OnlyMain(Type::ThrowGrenade, 5);
  auto kills = std::make_shared<SoftTask>();
  kills->type = Type::KillEnemies;
  kills->progressWin = 5;
  // This task has the same type as the ordinary kill task; only its class tells the two apart.
  auto royaleKills = std::make_shared<BattleRoyaleSoftTask>();
  royaleKills->type = Type::KillEnemies;
  royaleKills->progressWin = 5;
  Tasks().data.mainTasks.push_back(kills);
  Tasks().data.dailyTasks = {royaleKills};
  // The hooks are shared by the whole program, so the originals are kept and put back. The warm-up
  // hook is restored before the battle-royale one is replaced, so each rule is tested alone.
  const auto warmUp = TaskHooks::inTeamWarmUp;
  const auto royale = TaskHooks::inBattleRoyale;
  TaskHooks::inTeamWarmUp = [] { return true; };
  SoftTaskController::ProgressTask(Type::KillEnemies, 1);
  SoftTaskController::ProgressTask(Type::ThrowGrenade, 1);
  EXPECT_EQ(kills->progressCurrent, 0) << "the warm-up of a team match counts only grenades";
  EXPECT_EQ(grenade->progressCurrent, 1);
  TaskHooks::inTeamWarmUp = warmUp;
  TaskHooks::inBattleRoyale = [] { return true; };
  SoftTaskController::ProgressTask(Type::KillEnemies, 1);
  EXPECT_EQ(kills->progressCurrent, 0) << "battle royale moves only its own tasks";
  // The value of 1 also covers the warm-up: had the earlier kill report counted for this task, it
  // would now stand at 2.
  EXPECT_EQ(royaleKills->progressCurrent, 1);
  TaskHooks::inBattleRoyale = royale;
}

TEST_F(SoftTaskTest, NewDataListsTheRowsOfThePlayersLevelAndOneSpendingTaskOfEachCurrency) {
  UserData::Level = 5;
  // The level has to be set before the data is made, because the constructor picks its rows by the
  // player's current level.
  const SoftTasks::Data atFive(3, 3);
  ASSERT_EQ(atFive.mainTasks.size(), 3u);
  for (const SoftTaskPtr& task : atFive.mainTasks) EXPECT_EQ(task->level, 5) << task->id;

  // The limit is raised to 30 so that the list can take rows of several levels. The data is made
  // at level 4 and extended at level 8, which gives the range of 4 to 8 checked below.
  ConfigLoader::ConfigData()["SoftTask_TaskCountMain"] = "30";
  UserData::Level = 4;
  Tasks().data = SoftTasks::Data(30, 3);
  UserData::Level = 8;
  Tasks().AddMainTask();
  int spendCoins = 0;
  int spendGems = 0;
  for (const SoftTaskPtr& task : Tasks().data.mainTasks) {
    EXPECT_GE(task->level, 4) << "rows below the level the data was made at never come";
    EXPECT_LE(task->level, 8) << "nor rows above the player's level";
    // The comparison adds 1 for a match and 0 otherwise.
    spendCoins += task->type == Type::SpendCoins;
    spendGems += task->type == Type::SpendGems;
  }
  EXPECT_EQ(spendCoins, 1) << "row 31 waits while row 14 is listed";
  EXPECT_EQ(spendGems, 1);
  // This makes sure that the checks in the loop ran over a long list and did not pass merely
  // because few rows were added.
  EXPECT_GT(Tasks().data.mainTasks.size(), 10u);
}

TEST_F(SoftTaskTest, TheDailyDrawGivesOneTaskOfEachGroupOfTheTierAndReplacementsBringNewKinds) {
  const SoftTaskRows table = SoftTaskList::GetAllDailyTasks();
  ASSERT_EQ(table.size(), 100u);
  // Each row's id equals its index, from 0 to 99, so a row can be looked up by its id.
  for (size_t n = 0; n < table.size(); ++n) EXPECT_EQ(table[n]->id, static_cast<int32_t>(n));
  UserData::Level = 12;  // tier 2
  SoftTasks::Data data;
  data.NewDailyMissions(3);
  ASSERT_EQ(data.dailyTasks.size(), 3u);
  EXPECT_EQ(data.dailyTasks[0]->prizeType, PrizeType::GEM);
  EXPECT_EQ(data.dailyTasks[1]->prizeType, PrizeType::GOLD);
  EXPECT_EQ(data.dailyTasks[2]->prizeType, PrizeType::KEY);
  // The configured tiers start at 1, 10, 20 and 30. Level 12 falls between 10 and 20, so the drawn
  // rows carry 10, the start of the tier, not the player's own level.
  for (const SoftTaskPtr& task : data.dailyTasks) EXPECT_EQ(task->level, 10);
  Tasks().data = data;
  // The replacement is repeated many times, so that a draw that only sometimes repeats a kind is
  // likely to show up.
  for (int round = 0; round < 20; ++round) {
    const SoftTaskPtr before = Tasks().data.dailyTasks[0];
    // The set includes the replaced task's own type, so the new task must differ from the old one
    // as well as from the two that stay.
    std::set<Type> others{Tasks().data.dailyTasks[1]->type, Tasks().data.dailyTasks[2]->type, before->type};
    Tasks().ReplaceDailyTask(before->id);
    const SoftTaskPtr after = Tasks().data.dailyTasks[0];
    EXPECT_EQ(after->prizeType, PrizeType::GEM);
    EXPECT_FALSE(others.contains(after->type));
    EXPECT_TRUE(after->replaced);
  }
}

TEST_F(SoftTaskTest, TheThirdDailyRewardFinishesTheBlockAndItsPrizeShowsThreeSecondsLater) {
  SoftTaskController& tasks = Tasks();
  tasks.RefreshCount();
  Frames(5);  // the count refresh answers
  ASSERT_TRUE(tasks.CountRefreshed());
  for (const SoftTaskPtr& task : tasks.data.dailyTasks) task->progressCurrent = task->progressWin;
  // The ids are copied first because taking rewards changes the task data, and the third one
  // finishes the block.
  const std::vector<int32_t> ids{tasks.data.dailyTasks[0]->id, tasks.data.dailyTasks[1]->id, tasks.data.dailyTasks[2]->id};
  for (int32_t id : ids) tasks.GetDailyTaskReward(id);
  EXPECT_EQ(tasks.data.completedDailyBlocks, 1);
  // A task that can still be taken has activated set, so false means that the block's own reward
  // has been handed out.
  EXPECT_FALSE(tasks.data.dailyBlockTasks[0]->activated);
  EXPECT_EQ(tasks.CompletedToday(), 3);
  const auto counts = SentTo("api/Legacy/SoftTask/Set/Alone");
  ASSERT_FALSE(counts.empty());
  // Only the last request is checked, since it has to carry the full count of the day: 0 from the
  // server plus the three rewards.
  EXPECT_EQ(counts.back().Field("count"), "3");
  auto prizeScreens = [] {
    size_t n = 0;
    for (const auto& request : MenuEvents::Requests()) n += request.type == MenuType::GetPrize;
    return n;
  };
  // Requests from earlier steps stay in the list, so the test compares against this starting
  // count.
  const size_t shownBefore = prizeScreens();
  // The clock is moved by hand and the counters are checked directly. After 2.0 s the prize is not
  // yet due; a further 1.5 s makes 3.5 s, which is past the limit of 3 s.
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(2.0);
  DateManager::Instance()->CheckCountersImidiately();
  EXPECT_EQ(prizeScreens(), shownBefore);
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(1.5);
  DateManager::Instance()->CheckCountersImidiately();
  EXPECT_EQ(prizeScreens(), shownBefore + 1) << "the block's prize, 3 s after the block";
}

TEST_F(SoftTaskTest, AFailedGrantLeavesTheTaskToTakeAndTheCountsAlone) {
  auto task = OnlyMain(Type::OpenChest, 1);
  // The progress is set straight to the goal, so the task is ready without any report being made.
  task->progressCurrent = 1;
  NetworkReachability::SetReachable(false);
  Tasks().GetMainTaskReward(900);
  // The task must stay open after the failure, because the second attempt below takes the same
  // reward once the network is back.
  EXPECT_TRUE(task->activated);
  EXPECT_EQ(Tasks().CompletedToday(), 0);
  EXPECT_FALSE(Tasks().IsMainTaskComplete(900));
  NetworkReachability::SetReachable(true);
  Tasks().GetMainTaskReward(900);
  EXPECT_TRUE(Tasks().IsMainTaskComplete(900));
  EXPECT_EQ(UserData::Coins, 20);
}

TEST_F(SoftTaskTest, KindsAndTheirOwnMembersSurviveARestart) {
  // The task is made as its own class, since the list of counted modes exists only there.
  auto modes = OnlyMain<CompleteEveryMode>(Type::CompleteEveryMode, 5);
  Tasks().data.dailyTasks = {SoftTaskList::GetAllDailyTasks()[0]};  // a record without dailies is made anew
  SoftTaskController::ProgressTask(Type::CompleteEveryMode, 4);
  SoftTaskController::ProgressTask(Type::CompleteEveryMode, 4);
  SoftTaskController::ProgressTask(Type::CompleteEveryMode, 99);
  EXPECT_EQ(modes->progressCurrent, 1) << "a mode counts once, modes outside the five never";
  // The reset makes the next access build the controller from storage. The pointer held in modes
  // still refers to the old object, so the checks have to read the restored list.
  SoftTaskController::ResetForTests();  // a new run reads the stored record
  ASSERT_FALSE(Tasks().data.mainTasks.empty());
  // The cast succeeds only when the stored record brings back the right class and not just a plain
  // task with the same type.
  const auto* restored = dynamic_cast<const CompleteEveryMode*>(Tasks().data.mainTasks[0].get());
  ASSERT_NE(restored, nullptr) << platform::Storage::Protected().GetString(SoftTaskController::prefsToSave);
  EXPECT_EQ(restored->winnedModes, std::vector<int32_t>{4});
  EXPECT_EQ(restored->progressCurrent, 1);
}

TEST_F(SoftTaskTest, AnOwnedRewardItemGetsASubstitutePrize) {
  auto task = OnlyMain(Type::KillEnemiesWithHeavy, 5);
  task->prizeType = PrizeType::GUN;
  task->prizeId = "Weapon_5";
  // The weapon must be owned before the check runs, as ownership is what causes the prize to be
  // replaced.
  AddToPlayer::AddWeapon("Weapon_5");
  Tasks().CheckMarathonTasksForReplace();
  // Type and amount are compared as a pair, so 50 gold passes but 80 gold does not. Which of the
  // three comes is left open.
  const std::set<std::pair<PrizeType, int32_t>> substitutes{{PrizeType::GOLD, 50}, {PrizeType::KEY, 80}, {PrizeType::GEM, 40}};
  EXPECT_TRUE(substitutes.contains({task->prizeType, task->rewardCount}));
  EXPECT_TRUE(task->prizeId.empty());
}

}  // namespace
