#include "server/PostponeController.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "server/TaskListJson.h"
#include "server/library/Settings.h"

namespace DataTransfer::Postpone {
namespace {

using DAL::Transport::DataTransportTask;

const bool registered = CoreReset::Register(&PostponeController::ResetForTests);

}  // namespace

void PostponeController::AddToTaskToSync(const DataTransportTask& task) {
  std::lock_guard lock(DataTasksLocker);
  needSave = true;
  dataTasks.push_back(task.Without(DataTransportTask::TokenField));
}

void PostponeController::LoadFromPrefs() {
  platform::KeyValueStore& store = platform::Storage::Protected();
  std::vector<DataTransportTask> stored;
  if (store.HasKey(PREFS_TASKS_LIST)) {
    stored = TaskListJson::Read(store.GetString(PREFS_TASKS_LIST));
    // Lists written before tokens were kept out may still hold one.
    for (DataTransportTask& task : stored) task = task.Without(DataTransportTask::TokenField);
  }
  std::lock_guard lock(DataTasksLocker);
  dataTasks = std::move(stored);
}

bool PostponeController::NeedUpdate() {
  std::lock_guard lock(DataTasksLocker);
  return !dataTasks.empty();
}

std::vector<DataTransportTask> PostponeController::GetTasksToSync() {
  std::lock_guard lock(DataTasksLocker);
  return dataTasks;
}

bool PostponeController::RemoveTask(const DataTransportTask& task) {
  const DataTransportTask stored = task.Without(DataTransportTask::TokenField);
  std::lock_guard lock(DataTasksLocker);
  auto found = std::find(dataTasks.begin(), dataTasks.end(), stored);
  if (found == dataTasks.end()) return false;
  dataTasks.erase(found);
  needSave = true;
  return true;
}

std::optional<DataTransportTask> PostponeController::PrepareToSend(const DataTransportTask& task) {
  const auto& token = DAL::Settings::Token();
  if (!token || token->empty()) {
    platform::Log::Warning("PostponeController: no token yet; the stored write to {} waits", task.Address());
    return std::nullopt;
  }
  return task.WithToken(*token);
}

void PostponeController::StopPostpone() {
  if (auto instance = Instance()) instance->StopAllTasks();
}

void PostponeController::DeleteAllPrefs() { platform::Storage::Protected().DeleteKey(PREFS_TASKS_LIST); }

void PostponeController::ResetForTests() {
  std::lock_guard lock(DataTasksLocker);
  dataTasks.clear();
  needSave = false;
}

void PostponeController::Awake() {
  SingletonComponent<PostponeController>::Awake();
  if (Instance().Get() != this) return;
  LoadFromPrefs();
}

void PostponeController::Start() {
  if (Instance().Get() == this) StartTask(PostponeVisorTasks());
}

platform::Task PostponeController::PostponeVisorTasks() {
  for (;;) {
    const platform::WaitUntil changed([] { return needSave.load(); });
    co_await changed;
    Save();
  }
}

void PostponeController::Save() {
  std::lock_guard lock(DataTasksLocker);
  platform::Log::Info(SaveLogLine);
  platform::Storage::Protected().SetString(PREFS_TASKS_LIST, TaskListJson::Write(dataTasks));
  needSave = false;
}

}  // namespace DataTransfer::Postpone
