#pragma once
// The outcome code of every server reply (32-bit on the wire). Callers compare it with
// NotError; the client gives no other code a treatment of its own.
#include <cstdint>
#include <string>

namespace Vantor::Enums {

enum class ErrorCode : int32_t {
  NotError = 0,          // success; also every completed postponed write
  NotQuery = 3,          // a reply without "Error": the default of every response
  NotCorrectData = 10,   // a reply that is not the expected record; a handler without a result
  ItemNotExist = 214,
  UserNotExist = 803,
  TokenNotValid = 1000,
  ServerTimeout = 6001,
  NotCorrectParams = 6110,
  NullOutputParams = 6120,
  EmptyResponse = 7000,  // a blank reply
};

// The value's name ("EmptyResponse"), or its number in decimal when it has none.
std::string ErrorCodeText(ErrorCode code);

}  // namespace Vantor::Enums
