#pragma once
// One object placed on a built map: what it is (`id`), where, and turned how (three angles).
// Each kind names itself from its id.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::DidArere {

class MapPosition {
 public:
  int32_t id = 0;
  float pX = 0, pY = 0, pZ = 0;
  float rX = 0, rY = 0, rZ = 0;

  virtual ~MapPosition() = default;
  virtual std::string Name() const = 0;
  // False, with `id` unchanged, when the text names nothing of this kind.
  virtual bool SetName(std::string_view name) = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("id", &MapPosition::id), platform::JsonField("pX", &MapPosition::pX),
                      platform::JsonField("pY", &MapPosition::pY), platform::JsonField("pZ", &MapPosition::pZ),
                      platform::JsonField("rX", &MapPosition::rX), platform::JsonField("rY", &MapPosition::rY),
                      platform::JsonField("rZ", &MapPosition::rZ)};
  }

 protected:
  MapPosition() = default;
  MapPosition(const MapPosition&) = default;
  MapPosition& operator=(const MapPosition&) = default;
};

}  // namespace Vantor::Legacy::DidArere
