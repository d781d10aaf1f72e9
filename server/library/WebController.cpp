#include "server/library/WebController.h"

#include <utility>

#include "server/library/InnerLogger.h"
#include "server/library/MyWebClient.h"
#include "server/library/Settings.h"

namespace DAL::Transport {
void WebController::RequestToServerAsync(const DataTransportTask& task, ReplyCallback callback,
                                         FailCallback failResult) {
  if (Settings::UseCustomTransport()) {
    if (!ExternalRequestToServer) {
      // The start controller sets the hook with the switch; without it the caller must still
      // learn that its request is over.
      InnerLogger::Error("ExternalRequestToServer is not set");
      if (failResult) failResult("ExternalRequestToServer is not set");
      return;
    }
    ExternalRequestToServer(task, std::move(callback), std::move(failResult));
    return;
  }
  MyWebClient::UploadValuesAsync(task, std::move(callback), std::move(failResult));
}

void WebController::ResetForTests() { ExternalRequestToServer = nullptr; }

}  // namespace DAL::Transport
