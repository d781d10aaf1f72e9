#pragma once
// A placed special point (respawn, bonus, capture point); its name is the SpecialPoint name.
#include <string>
#include <string_view>

#include "server/library/MapPosition.h"

namespace Vantor::Legacy::DidArere {

class SpecialPosition : public MapPosition {
 public:
  // The SpecialPoint name of `id`, or `id` in decimal when no point has that number.
  std::string Name() const override;
  // A SpecialPoint name (exact letter case) or a decimal number.
  bool SetName(std::string_view name) override;
  // A respawn of either team or of deathmatch.
  bool IsRespawn() const;
};

}  // namespace Vantor::Legacy::DidArere
