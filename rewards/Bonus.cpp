/*
 * Names a bonus kind through a switch without a default, so a number outside the enumerators, such
 * as 5, gets an empty view.
 */
#include "rewards/Bonus.h"

std::string_view Bonus::TypeName(Type type) {
  switch (type) {
    case Type::CoinsWin: return "CoinsWin";
    case Type::ExpWin: return "ExpWin";
    case Type::CoinsLose: return "CoinsLose";
    case Type::ExpLose: return "ExpLose";
    case Type::KeysWin: return "KeysWin";
    case Type::KeysLose: return "KeysLose";
    case Type::UpgradePointsWin: return "UpgradePointsWin";
    case Type::UpgradePointsLose: return "UpgradePointsLose";
  }
  return {};
}
