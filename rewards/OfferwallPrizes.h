#pragma once
// Rewards the player earned on the outside offer wall. The start-up load asks the game server
// for the pending ones, credits each as energy at once (with the currency notice and the coin
// sound) and keeps it as a GEM prize for the garage to reveal; the server hands each pending
// row out once, and the garage takes the list when it shows it, so a reward is credited and
// revealed once. A credit that is refused (offline) is not revealed. Main thread only.
#include <vector>

#include "platform/task/Task.h"
#include "rewards/PrizeItem.h"

class OfferwallPrizes {
 public:
  static platform::Task LoadData();
  // The prizes credited and not yet revealed.
  static const std::vector<PrizeItem>& Prizes() { return prizes; }
  // Hands the prizes to the reveal screen's caller and forgets them.
  static std::vector<PrizeItem> TakePrizes();

  static void ResetForTests() { prizes.clear(); }

 private:
  static inline std::vector<PrizeItem> prizes;
};
