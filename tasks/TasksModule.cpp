#include "tasks/TasksModule.h"

#include "core/GameModules.h"
#include "core/Utils.h"
#include "tasks/TaskHooks.h"
#include "tasks/AchievementController.h"
#include "tasks/GPGManager.h"
#include "tasks/LeaderboardController.h"
#include "tasks/SocialServicesConnection.h"
#include "tasks/SoftTaskController.h"
#include "tasks/SoftTaskKinds.h"
#include "tasks/TaskPad.h"

namespace TasksModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&GPGManager::ResetForTests);
  modules.AddReset(&AchievementController::ResetForTests);
  modules.AddReset(&LeaderboardController::ResetForTests);
  modules.AddReset(&SocialServicesConnection::ResetForTests);
  modules.AddReset(&SoftTaskController::ResetForTests);
  modules.AddReset(&TaskPad::ResetForTests);
  // The task kinds' names in the stored task record.
  SoftTaskKinds::RegisterJsonKinds();
  // A web task's link comes from the task table: only web addresses open.
  TaskHooks::openUrl = [](const std::string& url) { Tools::Utils::OpenExternalLink(url); };
}

}  // namespace TasksModule
