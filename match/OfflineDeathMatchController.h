#pragma once
// The deathmatch against bots, offline: the offline clock starts at once, there is no warm-up,
// the own player is seated alone and one bot joins for each bot definition of the player's
// level, each in a team of its own; a bot that dies comes back 7 s later. The victim's deaths
// are counted here since no room carries them, and the bots go when the match completes.
#include "match/DeathMatchController.h"

class OfflineDeathMatchController : public DeathMatchController {
 public:
  // The pause before the bots join, so that the registry and the avatar are in place.
  static constexpr float BotSetUpDelay = 0.1f;

  void StartMatch() override;
  void CheckPlayerCount() override {}
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) override;
  void HandleMatchComplete() override;

 private:
  platform::Task SetUpBots();
};
