#pragma once
// The games-service panels of the statistics menu: the achievements list (per group the next
// achievement to reach, with its stars, progress and reward), the leaderboard buttons, and
// the piece that shows them only while signed in (else the "not connected" notice with its
// connect button). GamesServicePanels::Register gives the menu its template and hands the
// tasks the statistics panel's closing and the win counter's notice.
#include <string>

#include "builder/ConnectionDependedObject.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

#include <glm/vec4.hpp>
#include <vector>

class GameModules;

namespace platform {
class GameObject;
}

class AchievementsPanel : public ConnectionDependedObject {
 public:
  platform::Ref<platform::GameObject> achievementBlock;  // template, hidden
  platform::Ref<platform::GameObject> achievementGrid;
  glm::vec4 starActiveColor{1.0f, 0.85f, 0.1f, 1.0f};
  glm::vec4 starInactiveColor{0.3f, 0.3f, 0.3f, 1.0f};

  void UpdatePanelsActivity() override;
  void ForceConnect();
  void ShowAchievementsUI();
  void FillAchivementsUI();

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool listensForFirstLoad = false;
};

class LeaderboardPanel : public ConnectionDependedObject {
 public:
  void ShowTeamBattleLeaderBoardUI();
  void ShowDeathMatchLeaderBoardUI();
  void ShowArenaLeaderBoardUI();
  void ForceConnect();
  void UpdateLeaderboards();

 protected:
  void Start() override;
  void OnDestroy() override;
};

// Shows `goActive` only while connected and `goDeactive` only while not.
class ConnectionCheckForPanelsActivity : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> goActive;
  platform::Ref<platform::GameObject> goDeactive;

  void UpdatePanelsActivity();
  void Connect();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FindPieces();
};

namespace GamesServicePanels {
void Register(GameModules& modules);
// Puts the leaderboard buttons, the achievements list and the "not connected" notice with its
// connect button under a panel's root, shown by the sign-in state.
void AddTo(platform::GameObject& root);
}
