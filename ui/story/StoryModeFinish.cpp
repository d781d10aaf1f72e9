/*
 * Rates a finished mission from the static counters of HamsterInvasionController, then shows, pays
 * and stores the outcome. SetupPanel is the way in and needs the instance that Awake registers.
 * SetupHamsterInvasion fills the labels and resets the task blocks, ProcessResult marks the earned
 * ones and pays, and SaveResult counts the marks and keeps the best count. The complete flag of
 * each block carries the result between those steps. RestartMission leaves the screen by way of
 * LoadNextScene, which waits before it loads.
 */
#include "ui/story/StoryModeFinish.h"

#include <algorithm>

#include "ads/AfterMatchAdsController.h"
#include "bots/story/HamsterInvasionController.h"
#include "core/ServiceCallLog.h"
#include "core/GlobalVariables.h"
#include "core/loading/LevelLoader.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rooms/ModeController.h"
#include "server/userdata/AddToPlayer.h"
#include "tasks/SoftTaskController.h"
#include "ui/LoadingPanel.h"
#include "ui/ExitBattlePanel.h"
#include "ui/PauseController.h"
#include "ui/story/SelectMissionPanel.h"

using StoryMode::HamsterInvasionController;

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

void Star(StoryModeFinish::TaskBlock& block, const glm::vec4& colour) {
  if (block.star.Get()) block.star->color = colour;
}
void Text(const platform::Ref<platform::UILabel>& label, std::string text) {
  if (label.Get()) label->SetText(std::move(text));
}
// Names work as a mark here: finished blocks become "a" and the rest stay "z". Reposition runs
// after the renaming, so a grid that sorts by name puts the finished tasks first.
void Rename(StoryModeFinish::TaskBlock& block, const char* name) {
  if (block.obj.Get()) block.obj->SetName(name);
}
}  // namespace

void StoryModeFinish::Awake() { instance = this; }

void StoryModeFinish::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool StoryModeFinish::IsVictory() { return HamsterInvasionController::currentResult == MatchResult::Win; }

// The entries match taskBlocks by index. Only the third needs a win, so the first two can hold in
// a lost match. The time limit is strict: 300 seconds give 5.0 minutes and pass, 306 give 5.1 and
// fail. With no hostages at the start and none saved, the second holds as well. A developer flag
// can add a star but cannot take an earned one away.
std::array<bool, 3> StoryModeFinish::VictoryCondition() const {
  const double minutes = HamsterInvasionController::timeOfMatch / 60.0;
  return {HamsterInvasionController::allCards == 3 || _devSuccesTask[0],
          HamsterInvasionController::allSaved == HamsterInvasionController::allHostagesOnStart || _devSuccesTask[1],
          (minutes < WinMinutes && IsVictory()) || _devSuccesTask[2]};
}

void StoryModeFinish::SetupPanel(MissionType type) {
  // Without a live instance nothing happens at all, and the soft tasks below make no progress
  // either.
  if (type != MissionType::HAMSTER_INVASION || !instance) return;
  instance->GetGameObject().SetActive(true);
  instance->SetupHamsterInvasion();
  if (platform::GameObject* pause = platform::GameObject::Find("PauseButton")) pause->SetActive(false);
  const int mode = static_cast<int>(ModeController::ModeGame());
  SoftTaskController::ProgressTask(SoftTask::Type::CompleteEveryMode, mode);
  // Finishing the mode counts with either result, while these two tasks need a win.
  if (IsVictory()) {
    SoftTaskController::ProgressTask(SoftTask::Type::Win, 1);
    SoftTaskController::ProgressTask(SoftTask::Type::WinInMode, mode);
  }
}

void StoryModeFinish::SetupHamsterInvasion() {
  Text(hamsterInvasion.labelSaved, std::to_string(HamsterInvasionController::allSaved));
  Text(hamsterInvasion.labelKidnapped, std::to_string(HamsterInvasionController::allKidnapped));
  Text(hamsterInvasion.labelCards, std::to_string(HamsterInvasionController::allCards));
  Text(hamsterInvasion.labelKills, std::to_string(HamsterInvasionController::allKills));
  Text(hamsterInvasion.labelTime, HamsterInvasionController::GetTimeOfRound());
  for (size_t i = 0; i < taskBlocks.size(); ++i) {
    TaskBlock& block = taskBlocks[i];
    // A block with no matching entry in taskLocs gets an empty label.
    std::string text = i < hamsterInvasion.taskLocs.size() ? platform::Localization::Get(hamsterInvasion.taskLocs[i]) : "";
    // Replaces each "$$" with the minutes and resumes the search behind the inserted digits. With
    // 5 minutes, "Win in $$ min" has its mark at 7, becomes "Win in 5 min", and the search goes on
    // from 8.
    for (size_t at = text.find("$$"); at != std::string::npos; at = text.find("$$", at)) {
      const std::string minutes = std::to_string(hamsterInvasion.minutesToWin);
      text.replace(at, 2, minutes);
      at += minutes.size();
    }
    Text(block.label, text);
    // Each block goes back to the unfinished state, since ProcessResult only marks successes and
    // would otherwise leave marks from an earlier call.
    Rename(block, "z");
    Star(block, kBlack);
    block.complete = false;
  }
  // The order matters: SaveResult counts the complete flags that ProcessResult sets.
  ProcessResult();
  SaveResult();
}

void StoryModeFinish::ProcessResult() {
  const bool victory = IsVictory();
  int stars = 0;
  for (size_t i = 0; i < taskBlocks.size(); ++i) {
    if (!VictoryCondition()[i]) continue;
    TaskBlock& block = taskBlocks[i];
    Star(block, kWhite);
    // In a lost match a fulfilled condition still turns its star white, but the block stays
    // incomplete, so it earns no coins and adds nothing to the stored count.
    if (!victory) continue;
    Rename(block, "a");
    block.complete = true;
    ++stars;
  }
  // Cleared before the early return, so a defeat reports 0 coins and not those of a previous win.
  lastCoins = 0;
  if (!victory) {
    Text(titleLabel, platform::Localization::Get("0565"));
    return;
  }
  Text(titleLabel, platform::Localization::Get("0566"));
  if (tasksGrid.Get()) tasksGrid->Reposition();
  const int record = SelectMissionPanel::lastRecord;
  // Stars beyond the record pay the big reward and those already held the small one. With the
  // default rewards, a record of 1 and 3 stars now give 2 * 5 + 1 * 1 = 11 coins and a score of
  // 22. A record of 3 and 2 stars now give 2 coins.
  const int coins = record < stars ? (stars - record) * _rewardBig + record * _rewardSmall : stars * _rewardSmall;
  AddToPlayer::AddScore(2 * coins);
  // The currency log is kept by AddCoins' own road (a stub here).
  AddToPlayer::AddCoins(coins, true);
  lastCoins = coins;
  Text(rewardLabel, std::to_string(coins));
}

void StoryModeFinish::SaveResult() {
  _result = static_cast<int>(std::count_if(taskBlocks.begin(), taskBlocks.end(), [](const TaskBlock& b) { return b.complete; }));
  platform::KeyValueStore& store = platform::Storage::Plain();
  // The first finish writes its count even when it is 0, which makes the key exist and turns the
  // menu's stars from grey to black. After that only a higher count replaces the stored one.
  if (!store.HasKey(QUEST_PROGRESS) || store.GetInt(QUEST_PROGRESS, 0) < _result) store.SetInt(QUEST_PROGRESS, _result);
}

void StoryModeFinish::OnQuitClick() {
  ServiceCallLog::Record("ExitBattlePanel.ExitBattle");
  ExitBattlePanel::ExitBattle();
}

void StoryModeFinish::RestartMission(bool quit) {
  // The target is stored before the task starts, because LoadNextScene reads it after its wait.
  _nextSceneName = quit ? "GaragePlayer" : platform::SceneManager::GetActiveScene().Name();
  PauseController::UnPause();
  if (platform::GameObject* me = GlobalVariables::myPlayer.Get()) platform::Object::Destroy(me);
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  StartTask(LoadNextScene());
}

platform::Task StoryModeFinish::LoadNextScene() {
  co_await QuelYielders::WaitForSeconds(2.0f);
  // One request: the interstitial's continuation asks the loader for the same scene, which
  // it takes as the first request.
  const std::string next = _nextSceneName;
  // The lambda owns its copy of the name, so it can run after this component and its coroutine are
  // gone.
  AfterMatchAdsController::Instance().Show([next] { LevelLoader::LoadLevel(next); });
}

bool StoryModeFinish::DevComplete(bool win, const std::array<bool, 3>& stars) {
  // A developer cheat: never in a run without the debug flag.
  if (!GlobalVariables::debug) {
    platform::Log::Warning("StoryModeFinish: the developer result needs the debug flag");
    return false;
  }
  // IsVictory reads this value, so the forced result goes through the same rating as a real one.
  // With win false, the forced stars turn white but pay nothing. Both settings count from the next
  // SetupPanel on.
  HamsterInvasionController::currentResult = win ? MatchResult::Win : MatchResult::Lose;
  if (instance) instance->_devSuccesTask = stars;
  return true;
}
