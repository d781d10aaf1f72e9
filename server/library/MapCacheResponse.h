#pragma once
// The map cache's answer: the map's JSON text and its name, besides the error code.
#include <string>
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/AloneValueResponse.h"

namespace Vantor::Common::Responses {

class MapCacheResponse : public AloneValueResponse<std::string> {
 public:
  std::string MapName;

  static constexpr auto JsonFields() {
    return std::tuple_cat(AloneValueResponse::JsonFields(),
                          std::tuple{platform::JsonField("MapName", &MapCacheResponse::MapName)});
  }
};

}  // namespace Vantor::Common::Responses
