/*
 * Keeps the player's task lists alive over days and runs, feeds them with reported progress and
 * pays them out. The constructor loads the stored state, or builds a new one, and then brings the
 * main, daily and marathon lists up to date. A report goes from ProgressTask through Report to the
 * matching unfinished tasks, while the reward methods grant a prize, change the lists and raise
 * the day's count. Changes to data have to be followed by SaveData, which stores the whole state
 * at once. The day's count reaches the server only after LoadCount has had an answer, so that the
 * server's number is not overwritten.
 */
#include "tasks/SoftTaskController.h"

#include <algorithm>
#include <map>
#include <random>

#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "rewards/PrizeManager.h"
#include "tasks/SoftTaskKinds.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskPad.h"

namespace {

// These totals live outside the controller and are not part of the saved data, so they start empty
// in each run.
std::map<SoftTask::Type, SoftTaskController::Progress>& Reported() {
  static std::map<SoftTask::Type, SoftTaskController::Progress> reported;
  return reported;
}

std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// The list must not be empty: size() - 1 would wrap to the largest size_t and the index would run
// past the end. Callers test for this first.
template <typename List>
auto PickAny(const List& list) {
  return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(Random())];
}

// An empty or unreadable setting counts as 0. For the two list sizes this means that no main task
// is added and no daily task is drawn beyond the one for each prize group.
int32_t ConfigCount(const char* key) {
  const std::string text = PropManager::GetConfigurationString(key);
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (...) {
    return 0;
  }
}

// The date is today on the server clock (a missing or unreadable date counts as today).
bool IsToday(const std::string& text) {
  if (text.empty()) return true;
  DateTime date;
  if (!GetServerDateTime::TryParseDateTimeSQL(text, date)) return true;
  // Both parts are needed, since the same day number comes back every year.
  return date.Year() == GetServerDateTime::dtm.Year() && date.DayOfYear() == GetServerDateTime::dtm.DayOfYear();
}

SoftTaskPtr FindById(const SoftTaskRows& list, int32_t id) {
  for (const SoftTaskPtr& task : list) {
    if (task && task->id == id) return task;
  }
  return nullptr;
}

bool Lists(const SoftTaskRows& list, SoftTask::Type type) {
  return std::any_of(list.begin(), list.end(), [type](const SoftTaskPtr& task) { return task && task->type == type; });
}

}  // namespace

namespace SoftTasks {

// Takes only main tasks of exactly the player's present level. That level is kept as
// startPlayerLevel, and AddMainTask later uses it as the lower bound, so tasks of levels passed
// before this state began are not offered.
Data::Data(int32_t mainCount, int32_t dailyCount) {
  startPlayerLevel = TaskHooks::Level();
  for (const SoftTaskPtr& row : SoftTaskList::GetAllMainTasks()) {
    if (static_cast<int32_t>(mainTasks.size()) >= mainCount) break;
    if (row->level == startPlayerLevel) mainTasks.push_back(row);
  }
  NewDailyMissions(dailyCount);
  completedDailyBlocks = 0;
  NewDailyBlocks();
  NewMarathonBlocks();
}

void Data::NewDailyMissions(int32_t count) {
  dailyTasks.clear();
  const int tier = PropManager::GetTier(TaskHooks::Level());
  SoftTaskRows pool;
  for (const SoftTaskPtr& row : SoftTaskList::GetAllDailyTasks()) {
    if (PropManager::GetTier(row->level) == tier) pool.push_back(row);
  }
  if (!pool.empty()) {
    // One task is drawn for each prize group that has rows in the player's tier, whatever count
    // says; the rest is filled from the whole pool. With a count of 5 and all three groups
    // present, 3 come from the groups and 2 from the fill. With a count of 2 the list still gets
    // 3.
    for (PrizeType group : {PrizeType::GEM, PrizeType::GOLD, PrizeType::KEY}) {
      SoftTaskRows ofGroup;
      for (const SoftTaskPtr& row : pool) {
        if (row->prizeType == group) ofGroup.push_back(row);
      }
      if (!ofGroup.empty()) dailyTasks.push_back(PickAny(ofGroup));
    }
    // The fill may pick a task already listed; each entry is its own object so the two
    // never share progress.
    while (static_cast<int32_t>(dailyTasks.size()) < count) {
      const SoftTaskPtr pick = PickAny(pool);
      // The second object is found by using the id as an index, so the id of a daily row must
      // equal its position in the configured list.
      auto again = std::find(dailyTasks.begin(), dailyTasks.end(), pick) == dailyTasks.end()
                       ? pick
                       : SoftTaskList::GetAllDailyTasks()[static_cast<size_t>(pick->id)];
      dailyTasks.push_back(again);
    }
  }
  dailyDate = GetServerDateTime::DateForSQL();
}

// Leaves completedDailyBlocks as it is; the caller must set it to 0, since it is the index of the
// current block in this list.
void Data::NewDailyBlocks() { dailyBlockTasks = SoftTaskList::GetAllDailyBlockTasks(); }

void Data::NewMarathonBlocks() {
  marathonDay = 1;
  marathonDate = GetServerDateTime::DateForSQL();
  marathonTasks = SoftTaskList::GetAllMarathonTasks();
}

}  // namespace SoftTasks

SoftTaskController::SoftTaskController() {
  _tasksCountMain = ConfigCount("SoftTask_TaskCountMain");
  _tasksCountDaily = ConfigCount("SoftTask_TaskCountDaily");
  _tasksLimitInDay = ConfigCount("SoftTask_LimitInDay");
  platform::KeyValueStore& store = platform::Storage::Protected();
  if (!store.HasKey(prefsToSave)) {
    NewData();
  } else {
    const std::string text = store.GetString(prefsToSave);
    if (text.empty()) {
      NewData();
    } else {
      auto read = platform::Json::Deserialize<SoftTasks::Data>(text);
      if (!read) {
        platform::Log::Error("SOFT TASK DATA: JSON Deserializing error! {}", read.Error());
      } else {
        data = std::move(read.Value());
      }
      // One empty list among these three is enough to rebuild the whole state. An empty main list
      // is no such sign, because the player may have finished all the main tasks open to them.
      if (data.dailyTasks.empty() || data.marathonTasks.empty() || data.dailyBlockTasks.empty()) NewData();
    }
    AddMainTask();
    CheckDailyTasks();
    CheckMarathonTasks();
  }
}

void SoftTaskController::RefreshCount() {
  if (countRequested) return;
  // Set before the task starts, so that further calls, also those made while the answer is
  // pending, do not add the server's count a second time.
  countRequested = true;
  if (platform::Ref<DateManager> dates = DateManager::Instance()) dates->StartTask(LoadCount());
}

void SoftTaskController::NewData() {
  data = SoftTasks::Data(_tasksCountMain, _tasksCountDaily);
  newMarathonDay = true;
  SaveData();
}

platform::Task SoftTaskController::LoadCount() {
  if (!TaskHooks::loadCount) co_return;
  int32_t count = 0;
  int64_t dayTicks = 0;
  bool answered = false;
  co_await TaskHooks::loadCount(count, dayTicks, answered);
  // The controller may have been destroyed or replaced during the wait. Exists is asked first
  // because Instance would create a new controller. Without an answer countRefreshed stays false,
  // and this run sends no count.
  if (!Exists() || &Instance() != this || !answered) co_return;
  const DateTime day = DateTime::FromTicks(dayTicks);
  const DateTime now = GetServerDateTime::dtm;
  // Must be set before the saves below, or SaveData would keep the count back.
  countRefreshed = true;
  if (day.Day() != now.Day() || day.Month() != now.Month() || day.Year() != now.Year()) {
    // The server's count is of another day: today's is what this run has taken so far.
    SaveData();
  } else {
    // Rewards taken before the answer came are added to the server's count.
    _tasksCompletedToday += count;
    // With 2 rewards taken before an answer of 5, the sum is 7 and has to be sent. With none taken
    // the sum equals the answer and there is nothing to write.
    if (_tasksCompletedToday != count) SaveData();
  }
}

void SoftTaskController::SaveData() {
  platform::Storage::Protected().SetString(prefsToSave, platform::Json::Serialize(data));
  // Until the server's count has been read, a write would replace the day's count with this
  // run's own: the count goes to the server once the refresh has answered.
  if (countRefreshed && TaskHooks::saveCount) TaskHooks::saveCount(_tasksCompletedToday, GetServerDateTime::dtm.Ticks());
}

void SoftTaskController::ProgressTask(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra) {
  // Recorded before Instance is called and before Report filters anything, so ProgressOf also
  // counts reports that reach no task.
  Progress& progress = Reported()[type];
  progress.amount += amount;
  ++progress.reports;
  progress.lastExtra = extra;
  Instance().Report(type, amount, extra);
}

// Gives the full amount to each unfinished task of the kind in both lists, not to the first one
// only. In a team warm-up all kinds but ThrowGrenade are dropped, and in a battle-royale match
// only tasks whose kind counts there move on.
void SoftTaskController::Report(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra) {
  if (type != SoftTask::Type::ThrowGrenade && TaskHooks::Ask(TaskHooks::inTeamWarmUp)) return;
  const bool royale = TaskHooks::Ask(TaskHooks::inBattleRoyale);
  bool touched = false;
  for (SoftTaskRows* list : {&data.mainTasks, &data.dailyTasks}) {
    // The matching tasks are collected first, so that AddProgress runs on a separate list and not
    // inside the walk over the stored one.
    SoftTaskRows selected;
    for (const SoftTaskPtr& task : *list) {
      if (task && task->type == type && !task->IsReady()) selected.push_back(task);
    }
    touched = touched || !selected.empty();
    for (const SoftTaskPtr& task : selected) {
      if (royale && !task->IsBattleRoyaleKind()) continue;
      task->AddProgress(amount, extra);
    }
  }
  TaskPad::UpdatePad();
  if (touched) SaveData();
}

void SoftTaskController::ResetProgress(SoftTask::Type type) {
  Reported().erase(type);
  SoftTaskController& self = Instance();
  for (SoftTaskRows* list : {&self.data.mainTasks, &self.data.dailyTasks}) {
    for (const SoftTaskPtr& task : *list) {
      if (task && task->type == type && !task->IsReady()) {
        task->ResetProgress();
        break;
      }
    }
  }
  TaskPad::UpdatePad();
  self.SaveData();
}

SoftTaskController::Progress SoftTaskController::ProgressOf(SoftTask::Type type) {
  // Uses find rather than the index operator, so that asking about a kind does not create an entry
  // for it.
  auto found = Reported().find(type);
  return found == Reported().end() ? Progress{} : found->second;
}

bool SoftTaskController::IsMainTaskComplete(int32_t id) const {
  return std::find(data.completedMainTasks.begin(), data.completedMainTasks.end(), id) != data.completedMainTasks.end();
}

// Looks for a reward to take in the order marathon, main, daily. The marathon day counts from 1,
// so day 3 is entry 2, and it needs no progress, only to be untaken. On false, tab is still set to
// a list worth opening.
bool SoftTaskController::TryGetPanelStateForReward(PanelTab& tab) const {
  const int32_t day = data.MarathonDaySafe();
  if (day >= 1 && day <= static_cast<int32_t>(data.marathonTasks.size()) && data.marathonTasks[day - 1]->activated) {
    tab = PanelTab::Marathon;
    return true;
  }
  auto readyUntaken = [](const SoftTaskRows& list) {
    return std::any_of(list.begin(), list.end(), [](const SoftTaskPtr& task) { return task->IsReady() && task->activated; });
  };
  if (readyUntaken(data.mainTasks)) {
    tab = PanelTab::Tasks;
    return true;
  }
  if (readyUntaken(data.dailyTasks)) {
    tab = PanelTab::Daily;
    return true;
  }
  tab = data.mainTasks.empty() ? PanelTab::Daily : PanelTab::Tasks;
  return false;
}

// Adds one task per pass and starts over, because each addition changes what may follow: the new
// row counts as listed, and a spending task blocks others of its kind. The loop ends when the list
// is full or no row fits. Level tasks are brought up to date at the start of each pass, so one
// added in the pass before is credited at once if the player already has the level.
void SoftTaskController::AddMainTask() {
  for (;;) {
    const int32_t level = TaskHooks::Level();
    for (const SoftTaskPtr& task : data.mainTasks) {
      if (auto* reach = dynamic_cast<ReachLevel*>(task.get()); reach && level >= reach->desiredLvl) {
        reach->AddProgress(level, {});
      }
    }
    if (static_cast<int32_t>(data.mainTasks.size()) >= _tasksCountMain) return;
    const bool spendCoins = Lists(data.mainTasks, SoftTask::Type::SpendCoins);
    const bool spendGems = Lists(data.mainTasks, SoftTask::Type::SpendGems);
    SoftTaskPtr candidate;
    for (const SoftTaskPtr& row : SoftTaskList::GetAllMainTasks()) {
      if (row->level > level || row->level < data.startPlayerLevel) continue;
      if (IsMainTaskComplete(row->id) || FindById(data.mainTasks, row->id)) continue;
      // A row that waits for another task stays out until that task's id is among the completed
      // ones.
      if (auto* after = dynamic_cast<ReachLevelAfterTask*>(row.get()); after && !IsMainTaskComplete(after->WaitForCompleteId)) {
        continue;
      }
      if (spendCoins && row->type == SoftTask::Type::SpendCoins) continue;
      if (spendGems && row->type == SoftTask::Type::SpendGems) continue;
      candidate = row;
      break;
    }
    if (!candidate) return;
    data.mainTasks.push_back(candidate);
    SaveData();
  }
}

void SoftTaskController::CheckDailyTasks() {
  // A short list is drawn again even on the same day, for example after the configured count was
  // raised.
  if (IsToday(data.dailyDate) && static_cast<int32_t>(data.dailyTasks.size()) >= _tasksCountDaily) return;
  if (data.completedDailyBlocks < static_cast<int32_t>(data.dailyBlockTasks.size())) {
    // completedDailyBlocks is the index of the block in progress, so with 2 blocks done entry 2
    // starts again from zero. Once all blocks are done, a new set begins.
    data.dailyBlockTasks[static_cast<size_t>(data.completedDailyBlocks)]->progressCurrent = 0;
  } else {
    data.NewDailyBlocks();
    data.completedDailyBlocks = 0;
  }
  data.NewDailyMissions(_tasksCountDaily);
  SaveData();
}

void SoftTaskController::CheckMarathonTasks() {
  CheckMarathonTasksForReplace();
  if (IsToday(data.marathonDate)) return;
  const int32_t index = data.marathonDay - 1;
  // The marathon waits on an untaken day, however many calendar days pass. A day taken on Monday
  // gives way to the next one on Tuesday or at the first check after that. marathonDate is not
  // moved here; the new day, still untaken, is what stops the next check from stepping again.
  if (index >= 0 && index < static_cast<int32_t>(data.marathonTasks.size()) && data.marathonTasks[index]->activated) return;
  ++data.marathonDay;
  if (data.marathonDay > static_cast<int32_t>(data.marathonTasks.size())) data.NewMarathonBlocks();
  newMarathonDay = true;
  SaveData();
}

// Copies the configured prizes into the saved days first and looks for prizes the player already
// owns afterwards. In the reverse order the copy would undo the substitutes.
void SoftTaskController::CheckMarathonTasksForReplace() {
  const SoftTaskRows configured = SoftTaskList::GetAllMarathonTasks();
  for (size_t n = 0; n < data.marathonTasks.size() && n < configured.size(); ++n) {
    data.marathonTasks[n]->prizeType = configured[n]->prizeType;
    data.marathonTasks[n]->prizeId = configured[n]->prizeId;
    data.marathonTasks[n]->rewardCount = configured[n]->rewardCount;
  }
  if (data.marathonTasks.size() > configured.size() && !configured.empty()) {
    platform::Log::Warning("tasks: the saved marathon has {} days, the configured one {}; the later days keep their prizes",
                           data.marathonTasks.size(), configured.size());
  }
  for (SoftTaskPtr& day : data.marathonTasks) {
    if (day->activated && PrizeManager::CheckWeHaveThis(day->prizeType, day->prizeId)) {
      // The whole day is exchanged here, whereas a main task below changes only its prize and
      // keeps its id, goal and progress.
      day = SoftTaskList::ReplaceMarathonTask();
      SaveData();
    }
  }
  for (const SoftTaskPtr& task : data.mainTasks) {
    if (task->activated && PrizeManager::CheckWeHaveThis(task->prizeType, task->prizeId)) {
      const SoftTaskPtr substitute = SoftTaskList::ReplaceMarathonTask();
      task->prizeType = substitute->prizeType;
      task->prizeId = substitute->prizeId;
      task->rewardCount = substitute->rewardCount;
      SaveData();
    }
  }
}

void SoftTaskController::GetMainTaskReward(int32_t id) {
  RefreshCount();
  const SoftTaskPtr task = FindById(data.mainTasks, id);
  // A reward is taken once, and only when the task is done.
  if (!task || !task->activated || !task->IsReady() || !task->GetReward(true)) return;
  std::erase_if(data.mainTasks, [id](const SoftTaskPtr& listed) { return listed->id == id; });
  // The id has to be recorded before AddMainTask runs, which otherwise could offer the same row
  // again and would still hold back the tasks waiting for it.
  data.completedMainTasks.push_back(id);
  ++_tasksCompletedToday;
  SaveData();
  AddMainTask();
  TaskPad::UpdatePad();
}

// Unlike a main task, a paid daily task stays in the list with activated cleared, so the list
// keeps its length and CheckDailyTasks does not draw a new one the same day.
void SoftTaskController::GetDailyTaskReward(int32_t id) {
  RefreshCount();
  const SoftTaskPtr task = FindById(data.dailyTasks, id);
  if (!task || !task->activated || !task->IsReady() || !task->GetReward(true)) return;
  if (data.completedDailyBlocks < static_cast<int32_t>(data.dailyBlockTasks.size())) {
    // The block may finish with this step and move completedDailyBlocks on through
    // OnDailyBlockDone, so the save must come after it.
    data.dailyBlockTasks[static_cast<size_t>(data.completedDailyBlocks)]->AddProgress(1, {});
  }
  ++_tasksCompletedToday;
  SaveData();
  TaskPad::UpdatePad();
}

void SoftTaskController::GetMarathonTaskReward() {
  RefreshCount();
  const int32_t index = data.marathonDay - 1;
  if (index < 0 || index >= static_cast<int32_t>(data.marathonTasks.size())) return;
  SoftTask& day = *data.marathonTasks[static_cast<size_t>(index)];
  if (!day.activated || !day.GetReward(true)) return;
  // Holds the marathon on this day until the server date changes, as CheckMarathonTasks returns
  // early while the date is today.
  data.marathonDate = GetServerDateTime::DateForSQL();
  ++_tasksCompletedToday;
  SaveData();
  TaskPad::UpdatePad();
}

// The substitute has the same tier and prize type but a kind not yet in the daily list, which also
// rules out the kind being replaced. If no row fits, the old task stays.
void SoftTaskController::ReplaceDailyTask(int32_t id) {
  auto listed = std::find_if(data.dailyTasks.begin(), data.dailyTasks.end(),
                             [id](const SoftTaskPtr& task) { return task->id == id; });
  if (listed == data.dailyTasks.end()) return;
  const int tier = PropManager::GetTier(TaskHooks::Level());
  SoftTaskRows pool;
  for (const SoftTaskPtr& row : SoftTaskList::GetAllDailyTasks()) {
    if (PropManager::GetTier(row->level) != tier || row->prizeType != (*listed)->prizeType) continue;
    if (Lists(data.dailyTasks, row->type)) continue;
    pool.push_back(row);
  }
  if (!pool.empty()) {
    SoftTaskPtr pick = PickAny(pool);
    pick->replaced = true;
    *listed = pick;
  }
  SaveData();
}

void SoftTaskController::ResetForTests() {
  // The totals are not a member of the controller, so resetting the singleton alone would leave
  // them standing.
  Reported().clear();
  Singleton::ResetForTests();
}
