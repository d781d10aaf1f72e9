#pragma once
// What the claim road reports besides the task rewards: the daily gift the garage shows on its
// pack details menu (title and prizes, read off the screen while it is up) and the
// achievements the games service unlocked during the run.
#include <ostream>
#include <string>
#include <vector>

class ClaimGifts {
 public:
  // Once per frame with the visible widgets' paths.
  void Watch(const std::vector<std::string>& paths);
  void Print(std::ostream& out) const;

 private:
  bool started_ = false;
  std::vector<std::string> completedAtStart_;
  std::string giftTitle_;
  std::vector<std::string> giftPrizes_;
};
