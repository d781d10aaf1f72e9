#pragma once
// The one-byte identity of an offer (Offer::Type): the name part of its configuration keys and
// the parameter with which the offers panel opens at it.
#include <cstdint>

enum class OfferType : uint8_t {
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
