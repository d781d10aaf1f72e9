#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

enum class HttpMethod { Get, Post };

// One request and, once IsDone(), its outcome. Made by HttpClient and shared with the caller:
// a caller may drop its handle at any time; the client finishes the transfer and lets it go.
// Read it on the main thread only (the client writes it inside Poll).
class HttpRequest {
 public:
  HttpRequest(HttpMethod method, std::string url);

  HttpMethod Method() const { return method_; }
  const std::string& Url() const { return url_; }

  bool IsDone() const { return done_; }
  // Done, with a status below 400 and no network error.
  bool IsSuccess() const { return done_ && !isNetworkError_ && !isHttpError_; }
  // No reply could be had: refused, unresolved, timed out, TLS failure, body over the limit,
  // aborted. Status and body are then meaningless.
  bool IsNetworkError() const { return isNetworkError_; }
  // A reply arrived with a status >= 400; its body is kept.
  bool IsHttpError() const { return isHttpError_; }
  bool IsAborted() const { return aborted_; }

  // 0 until a reply's status is known.
  long StatusCode() const { return statusCode_; }
  // Empty on success; HttpStatusError(status) ("HTTP/1.1 404 Not Found") on an HTTP error;
  // NetworkErrorText() on a network error.
  const std::string& Error() const { return error_; }
  // curl's description of the failure; empty unless IsNetworkError().
  const std::string& NetworkErrorText() const { return networkError_; }

  // The decoded (gzip and deflate undone) body.
  const std::string& Text() const { return body_; }
  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
  }

  // Ends the request at once as a network error "Request aborted"; the client drops the
  // transfer at its next Poll. Does nothing once done.
  void Abort();

 private:
  friend class HttpClient;
  void FinishWithReply(long status, std::string body);
  void FinishWithNetworkError(std::string text);

  HttpMethod method_;
  std::string url_;
  bool done_ = false;
  bool isNetworkError_ = false;
  bool isHttpError_ = false;
  bool aborted_ = false;
  long statusCode_ = 0;
  std::string error_;
  std::string networkError_;
  std::string body_;
};

}  // namespace platform
