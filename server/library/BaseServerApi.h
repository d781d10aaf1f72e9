#pragma once
// The request pipeline every server operation goes through. CallServerAsync turns a request
// record into a form POST to the web host plus the record's action path, sends it directly
// or hands it to the postponed-request hook, reads the reply into the typed response and
// completes the handler it returned at once.
//
// The form carries the record's custom fields, then as its Params ask "data" (the record as
// JSON), "token" and "userId". A setting the call needs that is missing (the web host, the
// user id), or a custom field named like a standard one, fails the call in the caller: the
// handler is returned already completed with that exception, the failure is logged, and
// nothing is sent.
//
// Direct replies: see ReplyReading.h. Every reply that arrives reaches the success callbacks,
// whatever its code; only a transport failure reaches the failure callbacks. Postponed writes
// complete with an empty NotError response when the hook calls either callback.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/TypeName.h"
#include "platform/data/DataResult.h"
#include "platform/data/Json.h"
#include "server/library/CustomRequesterToServer.h"
#include "server/library/DataTransportTask.h"
#include "server/library/ReplyReading.h"
#include "server/library/Request.h"
#include "server/library/Response.h"
#include "server/library/ResponseHandler.h"
#include "server/library/SimpleRequest.h"

namespace DAL {

class BaseServerApi {
 public:
  template <typename TResponse>
  using HandlerPtr = std::shared_ptr<Handler::ResponseHandler<TResponse>>;
  template <typename TResponse>
  using AfterAction = std::function<void(const TResponse&)>;

  BaseServerApi() = delete;

  // afterAction runs with every read reply before any subscriber (authorization stores the
  // account values there); not for an unreadable one.
  template <std::derived_from<Vantor::Common::Responses::Response> TResponse,
            std::derived_from<Vantor::Common::Requests::Request> TRequest>
  static HandlerPtr<TResponse> CallServerAsync(const TRequest& request, AfterAction<TResponse> afterAction = {}) {
    auto handler = Handler::ResponseHandler<TResponse>::Create();
    std::optional<std::string> data;
    if (HasParam(request.Params, Vantor::Common::Requests::Param::Data)) data = platform::Json::Serialize(request);
    auto task = BuildTask(request, std::move(data));
    if (!task) {
      FailInCaller(request.ActionPath(), task.Error());
      handler->SetException(task.Error());
      return handler;
    }
    if (request.IsPostpone) {
      handler->SetTransportTask(task.Value());
      auto complete = [handler](const std::string&) { handler->SetResult(NotErrorResponse<TResponse>()); };
      Postpone(task.Value(), complete, complete);
      return handler;
    }
    SendDirect(
        task.Value(),
        [handler, afterAction = std::move(afterAction)](const std::string& text) {
          OnReply<TResponse>(*handler, afterAction, text);
        },
        [handler](const std::string& error) { handler->SetException(error); });
    return handler;
  }

  // A direct call to route with the one custom field "itemId" (decimal) and no standard field.
  template <std::derived_from<Vantor::Common::Responses::Response> TResponse, std::integral TId>
  static HandlerPtr<TResponse> ItemOperation(TId itemId, std::string route) {
    Vantor::Common::Requests::SimpleRequest request(std::move(route));
    request.CustomValues = platform::HttpForm{{"itemId", std::to_string(itemId)}};
    return CallServerAsync<TResponse>(request);
  }

  static HandlerPtr<Vantor::Common::Responses::Response> GetEmptyVistaHandler() {
    return Handler::ResponseHandler<Vantor::Common::Responses::Response>::GetEmptyVistaHandler();
  }

  // The task a request makes: the address and the form in send order, or why it cannot be
  // made. `data` is the record's JSON when its Params ask for it.
  static platform::DataResult<Transport::DataTransportTask> BuildTask(const Vantor::Common::Requests::Request& request,
                                                                     std::optional<std::string> data);

 private:
  template <typename TResponse>
  static TResponse NotErrorResponse() {
    TResponse response{};
    response.Error = Vantor::Enums::ErrorCode::NotError;
    return response;
  }

  template <typename TResponse>
  static void OnReply(Handler::ResponseHandler<TResponse>& handler, const AfterAction<TResponse>& afterAction,
                      std::string_view text) {
    auto reading = ReplyReading<TResponse>::From(text);
    if (!reading.readable) {
      LogUnreadable(TypeName<TResponse>(), text, reading.message);
      handler.SetResult(std::move(reading.response));
      return;
    }
    if (afterAction) afterAction(reading.response);
    LogFinish(TypeName<TResponse>(), platform::Json::Serialize(reading.response));
    handler.SetResult(std::move(reading.response));
  }

  static void SendDirect(const Transport::DataTransportTask& task, Transport::ReplyCallback callback,
                         Transport::FailCallback failCallback);
  static void Postpone(const Transport::DataTransportTask& task, Transport::ReplyCallback callback,
                       Transport::FailCallback failCallback);
  static void FailInCaller(std::string_view actionPath, std::string_view message);
  static void LogUnreadable(std::string_view typeName, std::string_view text, std::string_view message);
  static void LogFinish(std::string_view typeName, const std::string& json);
};

}  // namespace DAL
