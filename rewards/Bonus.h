#pragma once
// A VIP bonus: a percent added to one kind of reward. Each kind's name is also the float
// configuration key of its percent.
#include <array>
#include <string_view>

class Bonus {
 public:
  enum class Type {
    CoinsWin = 0,
    ExpWin = 1,
    CoinsLose = 2,
    ExpLose = 3,
    KeysWin = 14,
    KeysLose = 15,
    UpgradePointsWin = 16,
    UpgradePointsLose = 17,
  };
  // Every kind, in ascending order of its number.
  static constexpr std::array<Type, 8> All = {Type::CoinsWin, Type::ExpWin,   Type::CoinsLose,        Type::ExpLose,
                                              Type::KeysWin,  Type::KeysLose, Type::UpgradePointsWin, Type::UpgradePointsLose};

  Bonus() = default;
  Bonus(Type kind, float percent) : value(percent), type(kind) {}

  float value = 0;  // the percent
  Type type = Type::CoinsWin;

  // The value name ("CoinsWin"); empty for a number with no name.
  static std::string_view TypeName(Type type);
};
