#pragma once
// The reply rules of a direct server call: how a reply text becomes its typed response.
//   blank text         a fresh response with EmptyResponse (7000)
//   readable JSON      the record, members matched by name ignoring case, unknown members
//                      skipped, missing ones left at their defaults (so no "Error" gives 3)
//   anything else      a fresh response with NotCorrectData (10), and the reader's message;
//                      the literal null counts as unreadable, since a result must exist
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/Json.h"
#include "server/library/BlankText.h"
#include "server/library/ErrorCode.h"

namespace DAL {

template <typename TResponse>
struct ReplyReading {
  TResponse response{};
  bool readable = true;
  std::string message;  // why the text could not be read; empty when readable

  static ReplyReading From(std::string_view text) {
    ReplyReading reading;
    if (IsBlank(text)) {
      reading.response.Error = Vantor::Enums::ErrorCode::EmptyResponse;
      return reading;
    }
    auto read = platform::Json::Deserialize<TResponse>(text);
    if (read) {
      reading.response = std::move(read).Value();
      return reading;
    }
    reading.response.Error = Vantor::Enums::ErrorCode::NotCorrectData;
    reading.readable = false;
    reading.message = read.Error();
    return reading;
  }
};

}  // namespace DAL
