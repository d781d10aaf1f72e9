#pragma once
// An owned weapon: its legacy id and upgrade level. The catalog entry is filled by the client
// after a load and never travels.
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/data/JsonField.h"
#include "server/library/Item.h"
#include "server/library/catalogs/Weapon.h"

namespace Vantor::Legacy::Weapons {

class UserWeapon : public Vantor::Common::Item {
 public:
  UserWeapon() = default;
  // Id is left to the caller.
  UserWeapon(std::shared_ptr<const Catalogs::Weapon> entry, uint8_t level) : Level(level), weapon(std::move(entry)) {}

  uint8_t Level = 0;
  std::shared_ptr<const Catalogs::Weapon> weapon;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Item::JsonFields(), std::tuple{platform::JsonField("Level", &UserWeapon::Level)});
  }
};

}  // namespace Vantor::Legacy::Weapons
