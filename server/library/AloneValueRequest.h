#pragma once
// A request whose "data" is an object with the single member "Value".
#include <string>
#include <tuple>
#include <utility>

#include "platform/data/JsonField.h"
#include "server/library/SimpleRequest.h"

namespace Vantor::Common::Requests {

template <typename T>
class AloneValueRequest : public SimpleRequest {
 public:
  AloneValueRequest(std::string path, T value) : SimpleRequest(std::move(path)), Value(std::move(value)) {}

  T Value;

  static constexpr auto JsonFields() {
    return std::tuple_cat(SimpleRequest::JsonFields(), std::tuple{platform::JsonField("Value", &AloneValueRequest::Value)});
  }
};

}  // namespace Vantor::Common::Requests
