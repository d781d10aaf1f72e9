#include "rewards/Offer.h"

#include <array>

std::string_view Offer::TypeName(Type type) {
  static constexpr std::array<std::string_view, 18> names = {
      "None",     "Champion", "ItemsSale", "SuperSale",   "Hamster",      "Blackmarket",     "Crystal",
      "UndeadRise", "ForgottenEvil", "Champion2", "SuperSale2", "Hamster2", "Hamster3", "Hamster4",
      "Necromancer", "Necromancer2", "HamsterTutorial", "Christmas"};
  const auto index = static_cast<size_t>(type);
  return index < names.size() ? names[index] : std::string_view();
}
