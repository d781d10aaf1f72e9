#pragma once
// The arena (mode -2): the player alone against endless waves of 15 bots; every kill scores
// 100 + 20 x the wave, a cleared wave pays "ExpForWave", and the run ends when the player
// dies and declines the revive. The result is always a loss; what counts are the waves, kills
// and points. Dead bots are not respawned.
#include <string>
#include <vector>

#include "match/BaseMatchController.h"

class ArenaPanel;

class ArenaController : public BaseMatchController {
 public:
  static constexpr float SPAWN_TIME = 5.0f;
  static constexpr int FIRST_BOTS = 4;
  static constexpr int BOTS_PER_WAVE = 15;
  // Waves past this one take the bots of this one.
  static constexpr int LAST_BOT_WAVE = 9;

  ArenaPanel* _panel = nullptr;
  int _displayedBotCount = 0;
  int _kills = 0;
  int _score = 0;
  int _currentWave = 0;
  std::vector<std::string> _possibleBots;
  bool _lastBots = false;

  // The live bots: every entry of the list but the own one.
  int BotCount() const { return static_cast<int>(ActivePlayerList.size()) - 1; }

  std::string PanelPath() const override { return "UI/Battle/ArenaUI"; }
  std::string FinishPanelPath() const override { return "UI/Battle/Finish/PanelFinishArena"; }
  MatchResult GetMatchResult() override { return MatchResult::Lose; }
  void GetPanel(platform::GameObject* panel) override;
  void StartMatch() override;
  void ResetMatch() override;
  void ShowFinishPanel(MatchResult result) override;
  void FillBattleResults(MatchResult result) override;
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) override;
  void OnDeath() override;
  void OnBotDie(VirtualPlayer* bot) override;

 private:
  platform::Task StartNewWave(float delay);
  platform::Task TimedSpawner();
  void SpawnOne();
};
