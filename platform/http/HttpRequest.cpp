/*
 * Gives a request its single outcome: whichever of reply, network error or abort comes first sets
 * done_, and later calls change nothing.
 */
#include "platform/http/HttpRequest.h"

#include "platform/http/HttpStatus.h"

namespace platform {

HttpRequest::HttpRequest(HttpMethod method, std::string url) : method_(method), url_(std::move(url)) {}

void HttpRequest::Abort() {
  // Keeps aborted_ false on a request that had already ended.
  if (done_) return;
  aborted_ = true;
  FinishWithNetworkError("Request aborted");
}

void HttpRequest::FinishWithReply(long status, std::string body) {
  if (done_) return;
  done_ = true;
  statusCode_ = status;
  body_ = std::move(body);
  // Redirect statuses below 400 count as success here.
  isHttpError_ = status >= 400;
  if (isHttpError_) error_ = HttpStatusError(status);
}

void HttpRequest::FinishWithNetworkError(std::string text) {
  if (done_) return;
  done_ = true;
  isNetworkError_ = true;
  statusCode_ = 0;
  body_.clear();
  networkError_ = std::move(text);
  error_ = networkError_;
}

}  // namespace platform
