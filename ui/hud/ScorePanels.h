#pragma once
// The score panels of a running match: one row per player with kills and deaths, rebuilt on
// every arrival and departure of a player while the panel is enabled, and after the property
// changes of a frame (once, however many came: a full match brings hundreds a second, and
// the HUD kinds fill their rows only when what they show has changed). The
// free-for-all kind lists everybody in one grid, the team kind each side in its own grid, and
// the pause kind refreshes the pause table on its object in place. A row is named by its kills
// ("0007/Name") so that a grid ordering children by name orders the rows. Main thread only.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

namespace platform {
class RealtimePlayer;
}

class ScoreItem : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _playerName;
  platform::Ref<platform::UILabel> _playerKills;
  platform::Ref<platform::UILabel> _playerDeaths;
  platform::Ref<platform::GameObject> _myBack;
  int _playerKillsValue = 0;
  VirtualPlayer _myPlayer;

  void Init(const VirtualPlayer& player);
  void SetPlayerKills(const std::string& text);
  void SetPlayerDeaths(const std::string& text);
  void UpdateName();

  // The row template's widgets under `row`.
  static ScoreItem* Build(platform::GameObject& row);

 private:
  void FindWidgets();
};

class ScoreBase : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> ScoreObjects;

  virtual void CreatePanel() = 0;
  void RefreshView(platform::RealtimePlayer* player);
  void OnPlayerUpdate(const std::vector<std::any>& playerAndChanges);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // A row under grid for each record, in the given order: a row of the table before when one
  // is left, else a copy of the row template.
  void AddRows(const std::vector<VirtualPlayer>& players, platform::GameObject* grid, const platform::GameObject* rowTemplate);
  // Notes what the rows now show of these players; a later property change that leaves it as
  // it is (health, ammunition: most of them) fills nothing again.
  void RememberShown(const std::vector<VirtualPlayer>& players);

 private:
  // What a HUD row shows of a player, and what decides its side and its own-row mark.
  struct ShownPlayer {
    std::string id;
    std::string nickname;
    int kills = 0;
    int deaths = 0;
    int team = 0;
    bool dead = false;
    static ShownPlayer Of(const VirtualPlayer& player);
    bool Shows(const VirtualPlayer& player) const;
  };
  struct Shown {
    std::vector<ShownPlayer> players;
    int myTeam = 0;
    int myActor = -1;
  };
  static int OwnActor();
  bool ShowsCurrentPlayers() const;

  // The rows of the table before a refresh, for the new table to take again.
  std::vector<platform::Ref<platform::GameObject>> spareRows_;
  bool refreshDue_ = false;  // a property change came since the last refresh
  std::optional<Shown> shown_;  // what the rows show, for the kinds that note it
};

class ScoreDeathMatch : public ScoreBase {
 public:
  platform::Ref<platform::GameObject> _grid;
  platform::Ref<platform::GameObject> _template;

  void CreatePanel() override;
  // A panel named name under parent, with its grid and row template.
  static ScoreDeathMatch* Create(platform::GameObject& parent, const char* name);
};

class ScoreTeamFight : public ScoreBase {
 public:
  platform::Ref<platform::GameObject> _leftGrid;
  platform::Ref<platform::GameObject> _rightGrid;
  platform::Ref<platform::GameObject> _template;

  void CreatePanel() override;
  static ScoreTeamFight* Create(platform::GameObject& parent, const char* name);
};

class ScorePanelPlayer : public ScoreBase {
 public:
  platform::Ref<platform::GameObject> panelPlayer;

  void CreatePanel() override;
};
