#pragma once
// Where every direct request of the server library leaves it. With
// DAL::Settings::UseCustomTransport on (always, in the client) the request goes unchanged to
// ExternalRequestToServer, which the start controller sets; otherwise the library's own
// MyWebClient posts the form. Main thread only.
#include "server/library/CustomRequesterToServer.h"
#include "server/library/DataTransportTask.h"

namespace DAL::Transport {

class WebController {
 public:
  WebController() = delete;

  // The direct-request hook; empty until set.
  static inline CustomRequesterToServer ExternalRequestToServer;

  static void RequestToServerAsync(const DataTransportTask& task, ReplyCallback callback, FailCallback failResult);

  static void ResetForTests();
};

}  // namespace DAL::Transport
