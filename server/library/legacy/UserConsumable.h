#pragma once
// An owned consumable: its legacy id, upgrade level and count. Unlike weapon and armor rows
// its catalog entry travels too, as {"Id","Name"} or null.
#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/Item.h"
#include "server/library/catalogs/Consumable.h"

namespace Vantor::Legacy::Consumables {

class UserConsumable : public Vantor::Common::Item {
 public:
  UserConsumable() = default;
  // Id is left to the caller.
  UserConsumable(std::optional<Catalogs::Consumable> entry, uint8_t level, int32_t amount = 0)
      : Level(level), Amount(amount), consumable(std::move(entry)) {}

  uint8_t Level = 0;
  int32_t Amount = 0;
  std::optional<Catalogs::Consumable> consumable;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Item::JsonFields(),
                          std::tuple{platform::JsonField("Level", &UserConsumable::Level),
                                     platform::JsonField("Amount", &UserConsumable::Amount),
                                     platform::JsonField("consumable", &UserConsumable::consumable)});
  }
};

}  // namespace Vantor::Legacy::Consumables
