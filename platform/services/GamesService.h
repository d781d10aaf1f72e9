#pragma once
// The store's games service: sign-in, the player's id and display name, achievements and
// leaderboard scores. Locally an account exists only once SetAccount() names one (the main job
// and tests do); a sign-in without it fails, as on a device with no games account. Sign-in calls
// back on the next Update(). Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ServiceAchievement {
  std::string id;
  std::string title;
  std::string description;
  bool completed = false;
  double percent = 0;
};

class GamesService {
 public:
  static void SignIn(std::function<void(bool success)> done);
  static void SignOut();
  static bool SignedIn();
  static std::string PlayerId();  // empty when signed out
  // The signed-in player's display name; empty when it has none.
  static std::string PlayerDisplayName();
  static void SetPlayerDisplayName(std::string name);

  // Achievements: unlocking or reporting needs a signed-in player (else refused, false).
  static void RegisterAchievement(ServiceAchievement achievement);
  static bool Unlock(std::string_view id);
  static bool ReportProgress(std::string_view id, double percent);  // 100 completes it
  static std::vector<ServiceAchievement> Achievements();
  static bool ReportScore(std::string_view leaderboardId, long long score);
  static long long BestScore(std::string_view leaderboardId);  // 0 when none
  static void ShowAchievements();
  static void ShowLeaderboards();

  // The local service's account.
  static void SetAccount(std::string playerId, std::string displayName);
  static void Update();
  static void Reset();
};

}  // namespace platform
