#pragma once
// An operation that cannot be made (a setting it reads is missing) fails in the caller, as
// the pipeline does: logged, nothing sent, the handler returned completed with the reason.
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "server/library/BaseServerApi.h"

namespace DAL {

template <typename TResponse>
BaseServerApi::HandlerPtr<TResponse> FailedCall(std::string_view operation, std::string message) {
  platform::Log::Error("[{}] {}", operation, message);
  auto handler = Handler::ResponseHandler<TResponse>::Create();
  handler->SetException(std::move(message));
  return handler;
}

}  // namespace DAL
