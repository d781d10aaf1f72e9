#pragma once
// An offer of the shop. Its kind names the offer's configuration keys ("Offer{0}Level" ...).
#include <cstdint>
#include <string_view>

class Offer {
 public:
  enum class Type : uint8_t {
    None = 0,
    Champion = 1,
    ItemsSale = 2,
    SuperSale = 3,
    Hamster = 4,
    Blackmarket = 5,
    Crystal = 6,
    UndeadRise = 7,
    ForgottenEvil = 8,
    Champion2 = 9,
    SuperSale2 = 10,
    Hamster2 = 11,
    Hamster3 = 12,
    Hamster4 = 13,
    Necromancer = 14,
    Necromancer2 = 15,
    HamsterTutorial = 16,
    Christmas = 17,
  };

  // The value name ("Champion"); empty for a number with no name.
  static std::string_view TypeName(Type type);
};
