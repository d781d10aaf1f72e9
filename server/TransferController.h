#pragma once
// The client's HTTP layer. Stand-in until the transport is built: requests are kept as
// pending, and whoever plays the server (tests) answers or fails them; the sending task then
// calls the matching callback and ends, as the real sender does after its attempts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/task/Task.h"

class TransferController : public Singleton<TransferController> {
 public:
  using Callback = std::function<void(const std::string& text)>;
  using FailCallback = std::function<void(const std::string& error)>;
  using NotFoundCallback = std::function<void()>;

  static constexpr int DefaultRepeat = 50;
  static constexpr float DefaultTimeout = 5.0f;

  struct PendingRequest {
    std::string method;  // "EmptyPost" or "Get"
    std::string url;
    int attempts = 0;
    bool answered = false;
    bool succeeded = false;
    std::string text;  // the reply body, or the error text of a failure
  };

  // POST of the shared empty form; ends after at most one callback has been called.
  platform::Task RequestEmptyPost(std::string url, Callback callback, FailCallback failCallback, int attempts,
                                  NotFoundCallback notFoundCallback);

  const std::vector<std::shared_ptr<PendingRequest>>& Pending() const { return pending; }
  // Answers the oldest unanswered request; false when there is none.
  bool Answer(std::string text);
  bool Fail(std::string error);

 private:
  std::shared_ptr<PendingRequest> Oldest() const;

  std::vector<std::shared_ptr<PendingRequest>> pending;
};
