#pragma once
// A reply that carries one value under "Value".
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/Response.h"

namespace Vantor::Common::Responses {

template <typename T>
class AloneValueResponse : public Response {
 public:
  T Value{};

  static constexpr auto JsonFields() {
    return std::tuple_cat(Response::JsonFields(), std::tuple{platform::JsonField("Value", &AloneValueResponse::Value)});
  }
};

}  // namespace Vantor::Common::Responses
