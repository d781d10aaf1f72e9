#pragma once
// The worn skin as a value; sent as the two custom fields of the worn-skin write, never as
// JSON.
#include <cstdint>

#include "server/library/SkinType.h"
#include "server/library/legacy/SkinCurrentResponse.h"

namespace Vantor::Legacy::Skins {

class SkinState {
 public:
  constexpr SkinState(int16_t skinId, SkinType type) : skinId(skinId), type(type) {}
  explicit constexpr SkinState(const SkinCurrentResponse& response) : SkinState(response.SkinId, response.Type) {}

  constexpr int16_t SkinId() const { return skinId; }
  constexpr SkinType Type() const { return type; }

 private:
  int16_t skinId;
  SkinType type;
};

}  // namespace Vantor::Legacy::Skins
