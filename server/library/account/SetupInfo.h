#pragma once
// What the name-entry panel sets up: the name, the chosen skin and the gender.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/SkinType.h"

namespace Vantor::Profiles {

class SetupInfo {
 public:
  std::string Name;
  int16_t SkinId = 0;
  ::SkinType SkinType{};
  uint8_t Gender = 0;  // a Gender number

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Name", &SetupInfo::Name), platform::JsonField("SkinId", &SetupInfo::SkinId),
                      platform::JsonField("SkinType", &SetupInfo::SkinType),
                      platform::JsonField("Gender", &SetupInfo::Gender)};
  }
};

}  // namespace Vantor::Profiles
