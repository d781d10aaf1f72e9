/*
 * Runs a sign-in as one chain: SignIn registers the app's achievements once, asks the service,
 * stores the player, then LoadAchievements hands the service's list to AchievementsLoaded. State
 * is written before the matching event is raised, so listeners can read it at once. Listeners of
 * the achievement load run ahead of those of the sign-in.
 */
#include "tasks/GPGManager.h"

#include "core/ConfigLoader.h"
#include "core/DebugZK.h"
#include "server/storage.h"
#include "platform/scene/SceneManager.h"
#include "tasks/AchievementIds.h"
#include "tasks/SoftTask.h"
#include "tasks/SoftTaskController.h"

namespace {

void Log(std::string_view message) { DebugZK::Log(DebugZK::Type::GOOGLE_PLAY, message); }

// The app's registration with the service: its achievements, locked until unlocked.
void RegisterAppAchievements() {
  // For idKill20 the service gets the title idKill20Title and the description idKill20Description.
  for (const AchievementIds::Entry& entry : AchievementIds::All()) {
    platform::GamesService::RegisterAchievement({std::string(entry.id), std::string(entry.name) + "Title",
                                                 std::string(entry.name) + "Description", false, 0});
  }
}

}  // namespace

std::string GPGManager::GetPlayerName() { return platform::GamesService::PlayerDisplayName(); }

void GPGManager::SignIn() {
  if (!initialized) {
    Log("GOOGLE PLAY GAMES: config builded...");
    RegisterAppAchievements();
    Log("GOOGLE PLAY GAMES: Initialized");
    initialized = true;
  }
  Log("GOOGLE PLAY GAMES: Prepare for sign in...");
  platform::GamesService::SignIn([](bool success) {
    if (!success) {
      Log("GOOGLE PLAY GAMES: User sign in failed!");
      onSignInFail.Invoke();
      return;
    }
    // Set before the steps below, because GetPlayerId answers empty while this is false.
    userSigned = true;
    userId = platform::GamesService::PlayerId();
    Log("GOOGLE PLAY GAMES: User sucefully signed");
    if (ConfigLoader::Ready() && platform::SceneManager::GetActiveScene().Name() == storage::Scene::GARAGE_PLAYER) {
      SoftTaskController::ProgressTask(SoftTask::Type::ConnectGooglePlay, 1);
    }
    // The list is filled within this call, so a listener of onSignInSuccess finds achievements
    // complete.
    LoadAchievements();
    onSignInSuccess.Invoke();
  });
}

void GPGManager::SignOut() {
  platform::GamesService::SignOut();
  // userId keeps its value after a sign-out; GetPlayerId hides it through this flag.
  userSigned = false;
}

void GPGManager::LoadAchievements() {
  achievementsLoaded = false;
  achievements.clear();
  Log("GOOGLE PLAY GAMES: Loading achievements list...");
  // The local service answers at once.
  AchievementsLoaded(platform::GamesService::Achievements());
}

void GPGManager::AchievementsLoaded(const std::vector<platform::ServiceAchievement>& records) {
  achievements = records;
  Log("GOOGLE PLAY GAMES: Done loading achievements. Loaded count: " + std::to_string(achievements.size()));
  // Turns true between the copy and the event, so a listener that tests the flag may read the
  // list.
  achievementsLoaded = true;
  onAchievementsLoadSuccess.Invoke();
}

void GPGManager::ResetForTests() {
  onSignInSuccess.Reset();
  onSignInFail.Reset();
  onAchievementsLoadSuccess.Reset();
  achievements.clear();
  userSigned = false;
  initialized = false;
  achievementsLoaded = false;
  userId.clear();
}
