#pragma once
// The platform an account signs in with (one byte on the wire, written as a number).
#include <cstdint>

namespace Vantor::Enums {

enum class Platform : uint8_t {
  Native = 1,
  GooglePlayGames = 2,
  GameCenter = 3,
  ApptuttiID = 4,
  AuMarketID = 10,
  Bazaar = 14,
  UDP_QL = 15,
  Amazon = 16,
  FaceBookID = 25,
  PokiID = 35,
  PokiGuest = 36,
  YandexWeb = 37,
  CreaGamesWeb = 38,
  VK = 39,
  OK = 40,
};

}  // namespace Vantor::Enums
