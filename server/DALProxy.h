#pragma once
// The client's adapter over a server call's completion: waits on the persistent task host
// for the handler to complete, then calls onSuccess or onFail by the response's error code.
// A handler that completed with an exception (the transport failed) calls neither.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/task/Task.h"
#include "server/library/ErrorCode.h"
#include "server/library/ResponseHandler.h"

class DALProxy {
 public:
  template <typename T>
  using Callback = std::function<void(const T&)>;

  // Starts the wait and returns at once. onSuccess must be given; onFail may be empty.
  template <typename T>
  static void Request(std::shared_ptr<DAL::Handler::IResponseHandler<T>> handler, Callback<T> onSuccess,
                      Callback<T> onFail = {}) {
    if (!handler || !onSuccess) {
      platform::Log::Error("[DALProxy::Request] needs a handler and a success callback");
      return;
    }
    StartOnHost(WaitResponse<T>(std::move(handler), std::move(onSuccess), std::move(onFail)));
  }

 private:
  template <typename T>
  static platform::Task WaitResponse(std::shared_ptr<DAL::Handler::IResponseHandler<T>> handler,
                                     Callback<T> onSuccess, Callback<T> onFail) {
    const platform::WaitUntil complete = handler->WaitUntilComplete();
    co_await complete;
    std::shared_ptr<const T> result = handler->Result();
    if (!result) co_return;
    if (result->IsError()) {
      platform::Log::Info("[DALProxy::WaitResponse] Fail with error: {}", Vantor::Enums::ErrorCodeText(result->Error));
      if (onFail) onFail(*result);
    } else {
      platform::Log::Info("[DALProxy::WaitResponse] Success");
      onSuccess(*result);
    }
  }

  // On DateManager, so that the wait outlives the scene that asked.
  static void StartOnHost(platform::Task task);
};
