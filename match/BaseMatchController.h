#pragma once
// The base of every mode's match controller: the players of the match, kill, death and
// experience accounting, the own health and armor mirrored into the room, and the one-time
// completion that fills the battle results and leaves for the finish scene. Each mode
// overrides the steps of the life cycle it needs. A scene component added by BattleController.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchResult.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimePlayer.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class RespawnPanel;

class BaseMatchController : public platform::Component {
 public:
  using PlayerListType = std::vector<std::shared_ptr<VirtualPlayer>>;

  struct Streak {
    int current = 0;
    int CurrentValue() const { return current; }
    void Reset() { current = 0; }
    void Add(int value) { current += value; }
  };

  static constexpr int WAITING_FOR_NAME = 20;

  PlayerListType ActivePlayerList;
  PlayerListType AllPlayerList;
  bool IsActive = false;
  platform::GameObject* BattlePanelObject = nullptr;
  platform::GameObject* FinishPanelObject = nullptr;
  // The scene's death screen, handed over by BattleController before Init; none where the
  // mode has no respawns.
  platform::Ref<RespawnPanel> respawnPanel;
  int ExpPerKill = 0;
  int MyKills = 0;
  int MyDeaths = 0;
  Streak DeathStreak;
  Streak KillStreak;
  int useGrenadeCount = 0;
  int useHealCount = 0;
  int TotalExp = 0;

  // The players in the match while it runs; everyone who took part once it is over.
  PlayerListType& PlayerList() { return IsActive ? ActivePlayerList : AllPlayerList; }
  virtual std::string PanelPath() const = 0;
  virtual std::string FinishPanelPath() const { return "UI/Battle/Finish/PanelFinish"; }
  // Takes the mode's panel component from the panel created at set-up (null without one).
  virtual void GetPanel(platform::GameObject* panel) { (void)panel; }
  virtual MatchResult GetMatchResult() = 0;
  virtual void Init(platform::Transform* container);
  virtual void StartMatch();
  virtual void ResetMatch();
  virtual void OnMatchComplete();
  virtual void HandleMatchComplete();
  virtual void ShowFinishPanel(MatchResult result);
  virtual void FillBattleResults(MatchResult result);
  virtual void OnMatchAbandoned() { IsActive = false; }
  virtual void OnRealPlayerConnected(platform::RealtimePlayer* player);
  virtual void OnRealPlayerDisconnected(platform::RealtimePlayer* player);
  virtual void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon);
  // A bot of the offline modes died; by default it comes back 7 s later.
  virtual void OnBotDie(VirtualPlayer* bot);
  // A bot record of the match (id "<botId>#<n>"), spawned at once when asked.
  std::shared_ptr<VirtualPlayer> AddBot(const std::string& botId, bool spawn, int team, bool canBeVip);
  // The offline modes' start: the own player alone in the active list, on team 1, named as
  // the user and numbered as the local actor (1 without a room).
  void SeatOwnPlayerAlone();
  virtual void IncrementDeaths();
  virtual void OnDeath();
  virtual void OnMyHealthChanged();
  virtual void OnMyArmorChanged();
  virtual bool HavePlayersForStart() { return ActivePlayerList.size() > 1; }
  virtual void CheckPlayerCount() {}
  virtual void EndWarmUp() {}
  virtual void ForceCompleteMatch();

  // The room's warm-up flag; false offline. Written from any client.
  static bool warmUp();
  static void SetWarmUp(bool value);
  std::string BattleUID();
  int GetNumAlivePlayers() const;
  void OnPlayerUpdate(const std::vector<std::any>& playerAndUpdatedProps);
  // The entry of this actor in the active list; null when absent.
  std::shared_ptr<VirtualPlayer> FindActive(const std::string& id) const;

 protected:
  void OnEnable() override { AddListeners(); }
  void OnDisable() override { RemoveListeners(); }
  virtual void AddListeners();
  virtual void RemoveListeners();
  void FillAllPlayerList();

 private:
  platform::Task WaitForName(int actorNumber);
  platform::Task RespawnBot(std::shared_ptr<VirtualPlayer> bot);
  // The panel resource under the container, active or not; null when there is none.
  static platform::GameObject* InstantiatePanel(const std::string& path, platform::Transform* container, bool active);
  std::string _battleUID;
};
