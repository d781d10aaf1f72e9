#pragma once
// The stores a build can be made for, by the numbers the game server knows them by (one
// byte on the wire). The value name also names the store's configuration file.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vantor::Enums {

enum class Store : uint8_t {
  Unknown = 1,
  GooglePlay = 2,
  IOS = 3,
  Apptutti = 4,
  AuMarket = 10,
  Apptoid = 11,
  Editor = 13,
  Bazaar = 14,
  UDP = 15,
  Amazon = 16,
  FaceBook = 25,
  Poki = 35,
  YandexWeb = 37,
  CreaGamesWeb = 38,
  VK = 39,
  OK = 40,
};

// The value name ("GooglePlay"); empty for a number that names no store.
std::string_view StoreName(Store store);
// The store of that exact value name, or none.
std::optional<Store> StoreFromName(std::string_view name);

}  // namespace Vantor::Enums
