#pragma once
// The one shared instance of every perk kind, made on first use and kept for the whole run:
// a plain perk for None, the 20 gun perks, the 13 armor perks, in the order they were added
// (disarming all armor perks walks them in that order). Main thread only.
#include <memory>
#include <vector>

class Perk;

class PerkList {
 public:
  PerkList() = delete;

  static const std::vector<std::shared_ptr<Perk>>& All();
  // The instance of a perk number; null (logged) for a number that is no kind.
  static std::shared_ptr<Perk> Find(int number);

  static void ResetForTests();

 private:
  static inline std::vector<std::shared_ptr<Perk>> _all;
};
