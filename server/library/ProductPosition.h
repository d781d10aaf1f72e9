#pragma once
// A placed building block; its name is the block's game-data key, "BuildElement_<id>".
#include <string>
#include <string_view>

#include "server/library/MapPosition.h"

namespace Vantor::Legacy::DidArere {

class ProductPosition : public MapPosition {
 public:
  static constexpr std::string_view PREFIX_BUILD_ELEMENT = "BuildElement_";

  std::string Name() const override;
  // Takes the decimal number after the last '_'.
  bool SetName(std::string_view name) override;
};

}  // namespace Vantor::Legacy::DidArere
