#pragma once
// The match controller of battle royale. It keeps the state the rest of the match reads (the
// start phase from the warm-up to the landing, the position relative to the storm, whether
// the player was reborn or watches after death), counts kills, decides after the own death
// between the rebirth offer and the end of the player's match, detects the last player
// alive, and at the end of the player's match chooses the Royale Tags reward stage by the
// place and raises the match's completion. The clock and schedule are BattleRoyaleTimer's,
// the flight BattleRoyaleScene's, the storm StormController's.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/EventHandler.h"
#include "match/MatchResult.h"
#include "match/TimeDependedMatchController.h"
#include "platform/data/JsonField.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

class BattleRoyaleController : public TimeDependedMatchController {
 public:
  enum class StartPlayerState { WARM_UP = 0, IN_UFO = 1, FLY_PARASHUTE = 2, FLY_FREE = 3, INBATTLE = 4 };
  enum class PlayerState {
    GAME_INSIDE_LITTLE_CIRCLE = 0,
    GAME_BETWEEN_CIRCLES = 1,
    GAME_OUTSIDE_BIG_CIRCLE = 2,
    DEAD = 3,
    MATCH_OVER = 4
  };
  enum class PlayerLiveState { NonRebirth = 0, Rebirth = 1 };

  struct WinnerStage {
    float percent = 0;  // the share of players beaten, 0 to 100
    int32_t reward = 0;  // Royale Tags
    static constexpr auto JsonFields() {
      return std::tuple{platform::JsonField("percent", &WinnerStage::percent),
                        platform::JsonField("reward", &WinnerStage::reward)};
    }
    bool operator==(const WinnerStage&) const = default;
  };

  static constexpr const char* START_WEAPON = "BR_Weapon_82";
  static constexpr const char* NONE_WEAPON = "None";
  static constexpr int32_t REBIRTH_PRICE = 50;
  static constexpr int MIN_PLAYERS_FOR_REBIRTH_COUNT = 5;
  static constexpr int MAX_PLAYERS_FOR_REBIRTH_COUNT = 15;
  static constexpr const char* jKeyWinners = "BattleRoyaleWinners";

  // The training hints for crafting and building; 0 while due.
  static inline int32_t BRTrainingCraft = 0;
  static inline int32_t BRTrainingBuild = 0;
  static inline PlayerState playerState = PlayerState::GAME_INSIDE_LITTLE_CIRCLE;
  static inline PlayerLiveState playerLiveState = PlayerLiveState::NonRebirth;
  static inline bool isObserve = false;
  static inline StartPlayerState startPlayerState = StartPlayerState::WARM_UP;
  static inline EventHandler<> onWarmUpEnd;
  static inline EventHandler<> onShowStorm;
  static inline platform::Ref<BattleRoyaleController> instance;

  int myKills = 0;
  int myCreatedProps = 0;
  int myMinedContainers = 0;
  int myPlace = 0;

  static constexpr const char* FinishPanelResource = "UI/Battle/Finish/PanelFinishBattleRoyale";
  std::string PanelPath() const override { return "UI/Battle/BattleRoyaleUI"; }
  std::string FinishPanelPath() const override { return FinishPanelResource; }
  MatchResult GetMatchResult() override;
  // The clock label of the HUD panel.
  platform::UILabel* GetTimerLabel() override;
  void StartMatch() override;
  void ShowFinishPanel(MatchResult result) override;
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) override;
  void OnDeath() override;

  void ResetMode();
  // The plan has arrived: the warm-up is over and the player boards the UFO.
  static void BattleRoyaleStart();
  void WarmUpOver();
  void EnableRebirth(int place);
  void AfterRebirth();
  // Ends the own player's match once (the observer countdown, a declined rebirth, the
  // pause watchdog). Without a live controller the result is only kept.
  static void MatchOver(MatchResult result);
  // The result given to MatchOver; none before it.
  static std::optional<MatchResult> Result() { return result_; }
  // The final view (the winner's end of the match for all): the finish panel comes back
  // without its spectate button.
  static void FinishPanelLastActivate();
  const WinnerStage& Reward() const { return _myReward; }
  // The finish panel's raises of the reward (video, VIP); saturates at the int range.
  void AddToReward(int32_t extra);
  // After a VIP purchase on the finish panel: the reward grows by the VIP extra of CoinsWin.
  const WinnerStage& VipPurchaseSuccess();
  int PlayersOnStart() const { return _playersOnStart; }
  bool RebirthPanelActive() const { return _isRebirthPanelActive; }

  static bool CraftTutorialActive();
  static bool BuildTutorialActive() { return BRTrainingBuild == 0; }
  static bool IsPlayerFly();
  static bool IsPlayerInUfo();

  // The stage of a finished match by the rules of the mode: P players at the start, place
  // p, the stages in configuration order; the share beaten comes back through `share`.
  static WinnerStage ChooseStage(MatchResult result, int playersOnStart, int place,
                                 const std::vector<WinnerStage>& stages, double& share);
  static std::vector<WinnerStage> ReadStages();

  static void ResetForTests();

 protected:
  void OnDestroy() override;

 private:
  void EndMyMatch(MatchResult result);
  platform::Task CheckPlayers();
  // The HUD panel's observer screen, or the observer countdown itself while there is none.
  void Observe(int place);

  static inline std::optional<MatchResult> result_;
  std::vector<WinnerStage> _winnerStages;
  MatchResult _matchResult = MatchResult::Lose;
  platform::TaskHandle _checkinPlayers;
  WinnerStage _myReward;
  int _playersOnStart = 0;
  bool _alreadyShowed = false;
  bool _isMatchOver = false;
  bool _isRebirthPanelActive = false;
};
