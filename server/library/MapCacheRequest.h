#pragma once
// Saves or loads a user-built map in the server's map cache under a name; Value is the map's
// JSON text.
#include <string>
#include <tuple>
#include <utility>

#include "platform/data/JsonField.h"
#include "server/library/AloneValueRequest.h"

namespace Vantor::Common::Requests {

class MapCacheRequest : public AloneValueRequest<std::string> {
 public:
  MapCacheRequest(std::string path, std::string value, std::string name)
      : AloneValueRequest(std::move(path), std::move(value)), MapName(std::move(name)) {}

  std::string MapName;

  static constexpr auto JsonFields() {
    return std::tuple_cat(AloneValueRequest::JsonFields(),
                          std::tuple{platform::JsonField("MapName", &MapCacheRequest::MapName)});
  }
};

}  // namespace Vantor::Common::Requests
