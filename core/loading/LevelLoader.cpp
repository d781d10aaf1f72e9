#include "core/loading/LevelLoader.h"

#include "core/DateManager.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/Waits.h"
#include "server/storage.h"

namespace {

constexpr float ActivationProgress = 0.9f;

}  // namespace

void LevelLoader::LoadLevel(std::string_view sceneName) {
  if (sceneName == storage::Scene::GARAGE_PLAYER) {
    DateManager::Instance()->StartTask(LoadGarage());
    return;
  }
  RaiseLevelChanging();
  _currentLevelLoad = platform::SceneManager::LoadSceneAsync(sceneName);
  HoldMessagesDuring(_currentLevelLoad);
}

void LevelLoader::LoadLevel(int buildIndex) {
  RaiseLevelChanging();
  _currentLevelLoad = platform::SceneManager::LoadSceneAsync(buildIndex);
  HoldMessagesDuring(_currentLevelLoad);
}

void LevelLoader::HoldMessagesDuring(std::shared_ptr<platform::AsyncOperation> load) {
  platform::RealtimeClient& client = platform::SharedRealtime();
  // Outside a room nothing is addressed to the scene's objects; a load that failed at once
  // changes no scene.
  if (!client.InRoom() || load->IsDone()) return;
  client.SetMessageQueueRunning(false);
  DateManager::Instance()->StartTask(ReleaseMessagesAfter(std::move(load), ++_messageHold));
}

platform::Task LevelLoader::ReleaseMessagesAfter(std::shared_ptr<platform::AsyncOperation> load, int hold) {
  co_await load;
  // The scene's objects have woken and started during this frame; what was held reaches
  // them from the next frame's service step on, in the order it arrived.
  co_await platform::WaitForEndOfFrame{};
  if (hold == _messageHold) platform::SharedRealtime().SetMessageQueueRunning(true);
}

platform::Task LevelLoader::LoadGarage() {
  while (_isLoading) co_await nullptr;
  _isLoading = true;
  const std::shared_ptr<platform::AsyncOperation> loading =
      platform::SceneManager::LoadSceneAsync(storage::Scene::LOADING);
  RaiseLevelChanging();
  // Our resources hold no memory of their own to free: the scene change itself releases
  // what the previous scene built, so there is nothing to wait for before the next step.
  co_await loading;

  std::shared_ptr<platform::AsyncOperation> garage =
      platform::SceneManager::LoadSceneAsync(storage::Scene::GARAGE_PLAYER);
  garage->SetAllowSceneActivation(false);
  _currentLevelLoad = garage;
  while (garage->Progress() < ActivationProgress && !garage->IsDone()) co_await nullptr;
  garage->SetAllowSceneActivation(true);
  // A failed load is done without reaching 1; it must not hold every later garage load.
  while (garage->Progress() != 1.0f && !garage->IsDone()) co_await nullptr;
  _isLoading = false;
}

platform::Task LevelLoader::BundleLoading(std::string sceneName) {
  while (_isLoading) co_await nullptr;
  _isLoading = true;
  RaiseLevelChanging();
  std::shared_ptr<platform::AsyncOperation> load = platform::SceneManager::LoadSceneAsync(sceneName);
  _currentLevelLoad = load;
  while (load->Progress() != 1.0f && !load->IsDone()) co_await nullptr;
  _isLoading = false;
}

void LevelLoader::RaiseLevelChanging() {
  if (onLevelChanging.Count() > 0) onLevelChanging.Invoke();
}

void LevelLoader::ResetForTests() {
  onLevelChanging.Reset();
  _currentLevelLoad.reset();
  _isLoading = false;
  _messageHold = 0;
}
