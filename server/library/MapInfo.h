#pragma once
// The player's stored map: its name, whether it is the active one, and the built map as
// JSON text.
#include <memory>
#include <string>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/BuildedMapData.h"

namespace Vantor::Legacy::DidArere {

class MapInfo {
 public:
  std::string Name;
  bool IsActive = false;
  std::string Data;

  // `Data` read on first use and then kept: later changes of `Data` do not renew it. Text
  // that is not a map (or null) reads as a new, empty map, with an error logged.
  const BuildedMapData& Map() const;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Name", &MapInfo::Name), platform::JsonField("IsActive", &MapInfo::IsActive),
                      platform::JsonField("Data", &MapInfo::Data)};
  }

 private:
  mutable std::shared_ptr<const BuildedMapData> map_;
};

}  // namespace Vantor::Legacy::DidArere
