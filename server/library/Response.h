#pragma once
// The base of every reply record. A reply that does not carry "Error" keeps NotQuery, so it
// counts as failed.
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/ErrorCode.h"

namespace Vantor::Common::Responses {

class Response {
 public:
  Vantor::Enums::ErrorCode Error = Vantor::Enums::ErrorCode::NotQuery;

  bool NoError() const { return Error == Vantor::Enums::ErrorCode::NotError; }
  bool IsError() const { return !NoError(); }

  static constexpr auto JsonFields() { return std::tuple{platform::JsonField("Error", &Response::Error)}; }
};

}  // namespace Vantor::Common::Responses
