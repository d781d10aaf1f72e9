#pragma once
// An owned armor piece: its legacy id and upgrade level. The catalog entry is filled by the
// client after a load and never travels.
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/data/JsonField.h"
#include "server/library/Item.h"
#include "server/library/catalogs/Armor.h"

namespace Vantor::Legacy::Armors {

class UserArmor : public Vantor::Common::Item {
 public:
  UserArmor() = default;
  // Id is left to the caller.
  UserArmor(std::shared_ptr<const Catalogs::Armor> entry, uint8_t level) : Level(level), armor(std::move(entry)) {}

  uint8_t Level = 0;
  std::shared_ptr<const Catalogs::Armor> armor;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Item::JsonFields(), std::tuple{platform::JsonField("Level", &UserArmor::Level)});
  }
};

}  // namespace Vantor::Legacy::Armors
