#pragma once
// Asks the game server whether a user id's token is its current one ("api/Account/CheckToken"),
// off the room server's thread: one worker thread posts the checks in turn and keeps the
// answers until the service thread takes them. A token never reaches a log. Thread-safe.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peers/realtime/RoomOutbox.h"

namespace peers {

class TokenVerifier {
 public:
  // Checks waiting at once; a connection beyond them is refused at once (a flood of sign-ins
  // must not queue without bound).
  static constexpr size_t kMaxPending = 256;

  // `baseUrl` is the game server's, e.g. "http://127.0.0.1:PORT/".
  explicit TokenVerifier(std::string baseUrl);
  ~TokenVerifier();  // stops the worker; unanswered checks are dropped
  TokenVerifier(const TokenVerifier&) = delete;
  TokenVerifier& operator=(const TokenVerifier&) = delete;

  void Check(SessionId session, const std::string& userId, const std::string& token);
  // The answers since the last call, in the order they came.
  void TakeAnswers(const std::function<void(SessionId, bool)>& answer);

 private:
  struct Request {
    SessionId session;
    std::string userId;
    std::string token;
  };
  void Work();
  bool Ask(void* curl, const Request& request) const;

  const std::string url_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::deque<Request> pending_;
  std::vector<std::pair<SessionId, bool>> answers_;
  std::thread worker_;
};

}  // namespace peers
