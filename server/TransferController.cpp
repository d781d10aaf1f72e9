#include "server/TransferController.h"

#include <utility>

#include "core/ServiceCallLog.h"

platform::Task TransferController::RequestEmptyPost(std::string url, Callback callback, FailCallback failCallback,
                                                    int attempts, NotFoundCallback /*notFoundCallback*/) {
  ServiceCallLog::Record("TransferController.RequestEmptyPost", url, attempts);
  auto request = std::make_shared<PendingRequest>();
  request->method = "EmptyPost";
  request->url = std::move(url);
  request->attempts = attempts;
  pending.push_back(request);
  // A named wait: g++ 12 may destroy a non-trivial temporary of a co_await expression twice.
  const platform::WaitUntil answered([request] { return request->answered; });
  co_await answered;
  if (request->succeeded) {
    if (callback) callback(request->text);
  } else if (failCallback) {
    failCallback(request->text.empty() ? "Unknown Error" : request->text);
  }
}

std::shared_ptr<TransferController::PendingRequest> TransferController::Oldest() const {
  for (const auto& request : pending) {
    if (!request->answered) return request;
  }
  return nullptr;
}

bool TransferController::Answer(std::string text) {
  auto request = Oldest();
  if (!request) return false;
  request->answered = true;
  request->succeeded = true;
  request->text = std::move(text);
  return true;
}

bool TransferController::Fail(std::string error) {
  auto request = Oldest();
  if (!request) return false;
  request->answered = true;
  request->succeeded = false;
  request->text = std::move(error);
  return true;
}
