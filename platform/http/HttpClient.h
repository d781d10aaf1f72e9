#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/HttpForm.h"
#include "platform/http/HttpRequest.h"

namespace platform {

struct HttpClientOptions {
  // Both end the attempt as a network error; zero or negative values mean the defaults.
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{60'000};
  // A decoded body beyond this many bytes ends the request as a network error.
  size_t maxBodyBytes = size_t{64} << 20;
  long maxRedirects = 10;
  // Further requests to the same host wait in the client for a free connection.
  long maxConnectionsPerHost = 6;
};

// Runs any number of requests at once, all on the calling (main) thread: every bit of network
// work happens inside Poll(). Only http and https URLs are fetched, redirects included; proxies
// from the environment are used except for loopback.
class HttpClient {
 public:
  explicit HttpClient(HttpClientOptions options = {});
  // Requests still running end as a network error "HTTP client closed".
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(std::string url);
  // Body: EncodeForm(form), sent as application/x-www-form-urlencoded.
  std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpForm& form);
  std::shared_ptr<HttpRequest> PostEmpty(std::string url);

  // Advances every transfer without blocking and completes those that ended. Call once per frame.
  void Poll();
  // Requests started and not yet completed by Poll (aborted ones count until the next Poll).
  size_t InFlight() const;
  void AbortAll();

  const HttpClientOptions& Options() const { return options_; }

 private:
  struct Impl;
  std::shared_ptr<HttpRequest> Start(HttpMethod method, std::string url, const std::string* body);

  HttpClientOptions options_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
