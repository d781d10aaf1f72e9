#include "rewards/Bonus.h"

#include <array>

std::string_view Bonus::TypeName(Type type) {
  static constexpr std::array<std::string_view, 8> names = {"CoinsWin", "ExpWin",  "CoinsLose",        "ExpLose",
                                                            "KeysWin",  "KeysLose", "UpgradePointsWin", "UpgradePointsLose"};
  const auto index = static_cast<size_t>(type);
  return index < names.size() ? names[index] : std::string_view();
}
