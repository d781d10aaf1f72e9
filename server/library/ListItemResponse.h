#pragma once
// A reply that carries a list under "Items". A reply without "Items" (or with null) leaves
// the list absent, which callers tell apart from an empty list: a load keeps what it had.
#include <optional>
#include <tuple>
#include <vector>

#include "platform/data/JsonField.h"
#include "server/library/Response.h"

namespace Vantor::Common::Responses {

template <typename T>
class ListItemResponse : public Response {
 public:
  std::optional<std::vector<T>> Items;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Response::JsonFields(), std::tuple{platform::JsonField("Items", &ListItemResponse::Items)});
  }
};

}  // namespace Vantor::Common::Responses
