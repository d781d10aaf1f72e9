#pragma once
// A VIP bonus. Each kind's name is also the float configuration key of its percent.
#include <string_view>

class Bonus {
 public:
  enum class Type {
    CoinsWin = 0,
    ExpWin = 1,
    CoinsLose = 2,
    ExpLose = 3,
    KeysWin = 4,
    KeysLose = 5,
    UpgradePointsWin = 6,
    UpgradePointsLose = 7,
  };

  // The value name ("CoinsWin"); empty for a number with no name.
  static std::string_view TypeName(Type type);
};
