/*
 * Runs HTTP transfers side by side on one libcurl multi handle, which advances only inside Poll.
 * Start pairs a shared HttpRequest with a Transfer, configures the easy handle and adds it to the
 * multi handle. Poll first drops aborted requests, then lets curl work, then passes each finished
 * transfer to Complete, which gives the request its result, and to Remove, which destroys the
 * Transfer. Curl keeps raw pointers into a Transfer, so each one stays at a fixed heap address
 * until its handle has left the multi handle. A request that cannot start is still returned,
 * already finished with an error.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kLoopbackHosts = "127.0.0.1,localhost,::1";

bool InitCurlOnce() {
  // Global curl setup runs once per process; the stored result gives every later client the same
  // answer, including a failure.
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) Log::Error("HTTP: curl_global_init failed");
  });
  return ok;
}

const char* MethodName(HttpMethod method) { return method == HttpMethod::Get ? "GET" : "POST"; }

// Query strings and user info may carry secrets: logs show scheme, host and path only.
std::string UrlForLog(const std::string& url) {
  // For example "user:pw@host/a?k=1" is cut to "user:pw@host/a" here, and the erase below leaves
  // "host/a".
  std::string shown = url.substr(0, url.find_first_of("?#"));
  size_t hostStart = shown.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  size_t hostEnd = shown.find('/', hostStart);
  // The search stops at the first slash after the host, so an '@' in the path is kept.
  size_t at = shown.rfind('@', hostEnd == std::string::npos ? shown.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) shown.erase(hostStart, at + 1 - hostStart);
  return shown;
}

// Zero must not reach curl for the total timeout, body size or connections per host, because curl
// reads it as no limit. Redirects differ: zero is a valid choice that turns following off, and a
// negative count, which could mean unlimited to curl, becomes zero.
HttpClientOptions Sanitized(HttpClientOptions options) {
  const HttpClientOptions defaults;
  if (options.connectTimeout.count() <= 0) options.connectTimeout = defaults.connectTimeout;
  if (options.totalTimeout.count() <= 0) options.totalTimeout = defaults.totalTimeout;
  if (options.maxBodyBytes == 0) options.maxBodyBytes = defaults.maxBodyBytes;
  if (options.maxRedirects < 0) options.maxRedirects = 0;
  if (options.maxConnectionsPerHost <= 0) options.maxConnectionsPerHost = defaults.maxConnectionsPerHost;
  return options;
}

// One request in flight: the easy handle and everything curl points into while it runs.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;  // CURLOPT_POSTFIELDS does not copy
  std::string received;
  size_t maxBytes = 0;
  bool overLimit = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  // Curl holds this object's address, and a copy would free the same handle and header list twice.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle goes before the header list it refers to. By now it must already be out of
    // the multi handle.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Received never grows past maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a piece of 2 fits and a piece of 3 stops the transfer. Bytes are counted after
    // decoding, so a small compressed reply that unpacks too large is caught too.
    if (bytes > self->maxBytes - self->received.size()) {
      self->overLimit = true;
      return 0;  // anything but `bytes` makes curl stop with CURLE_WRITE_ERROR
    }
    self->received.append(data, bytes);
    return bytes;
  }
};

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  void Remove(Transfer* transfer) {
    // Detach first: erasing the entry destroys the Transfer, which cleans up the easy handle.
    curl_multi_remove_handle(multi, transfer->easy);
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [transfer](const auto& t) { return t.get() == transfer; });
    if (it != transfers.end()) transfers.erase(it);
  }

  static void Complete(Transfer& t, CURLcode result);
};

namespace {

bool Configure(Transfer& t, const HttpClientOptions& options, HttpMethod method) {
  CURL* e = t.easy;
  bool ok = curl_easy_setopt(e, CURLOPT_URL, t.request->Url().c_str()) == CURLE_OK;
  // Poll gets back from a finished easy handle to its Transfer through this pointer.
  ok &= curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  // Redirect targets are held to the same two schemes, so a reply cannot send curl to a local
  // file.
  ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;  // every coding curl decodes
  ok &= curl_easy_setopt(e, CURLOPT_NOPROXY, kLoopbackHosts) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count())) ==
        CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count())) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)) ==
        CURLE_OK;
  if (method == HttpMethod::Post) {
    // No "Expect: 100-continue" round trip before larger bodies.
    t.headers = curl_slist_append(nullptr, "Expect:");
    ok &= t.headers != nullptr;
    // Curl does not copy the list, so the Transfer keeps it until the easy handle is gone.
    ok &= curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
    // An explicit size lets the body hold zero bytes and makes an empty POST send a length of 0.
    ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size())) ==
          CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str()) == CURLE_OK;
  }
  return ok;
}

std::string NetworkErrorText(const Transfer& t, CURLcode result) {
  // Tested first because a stop by OnBody reaches here as a mere write error. Otherwise curl's
  // detailed text wins over the generic one for the code.
  if (t.overLimit || result == CURLE_FILESIZE_EXCEEDED)
    return fmt::format("Response body exceeds the limit of {} bytes", t.maxBytes);
  if (t.errorBuffer[0] != '\0') return t.errorBuffer;
  return curl_easy_strerror(result);
}

}  // namespace

// A nested type has the client's access to HttpRequest's finishing calls.
void HttpClient::Impl::Complete(Transfer& t, CURLcode result) {
  HttpRequest& request = *t.request;
  if (request.IsDone()) return;
  if (result == CURLE_OK) {
    // Any completed exchange lands here, a 404 included, since curl is not told to fail on HTTP
    // errors.
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    request.FinishWithReply(status, std::move(t.received));
    return;
  }
  request.FinishWithNetworkError(NetworkErrorText(t, result));
  Log::Warning("HTTP {} {} failed: {}", MethodName(request.Method()), UrlForLog(request.Url()),
               request.NetworkErrorText());
}

HttpClient::HttpClient(HttpClientOptions options) : options_(Sanitized(options)), impl_(std::make_unique<Impl>()) {
  if (InitCurlOnce()) impl_->multi = curl_multi_init();
  if (impl_->multi) curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, options_.maxConnectionsPerHost);
  // With no multi handle, Start finishes requests with an error and Poll returns at once.
  if (!impl_->multi) Log::Error("HTTP: could not create the transfer set; every request will fail");
}

HttpClient::~HttpClient() {
  for (auto& t : impl_->transfers) {
    // Nothing will poll these transfers again, so their requests are finished here for whoever
    // still waits. Handles then leave the multi handle, are destroyed, and the multi handle goes
    // last.
    t->request->FinishWithNetworkError("HTTP client closed");
    curl_multi_remove_handle(impl_->multi, t->easy);
  }
  impl_->transfers.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url) { return Start(HttpMethod::Get, std::move(url), nullptr); }

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const HttpForm& form) {
  std::string body = EncodeForm(form);
  // Start copies the body into the Transfer, so this local may end on return.
  return Start(HttpMethod::Post, std::move(url), &body);
}

std::shared_ptr<HttpRequest> HttpClient::PostEmpty(std::string url) {
  std::string body;
  return Start(HttpMethod::Post, std::move(url), &body);
}

std::shared_ptr<HttpRequest> HttpClient::Start(HttpMethod method, std::string url, const std::string* body) {
  auto request = std::make_shared<HttpRequest>(method, std::move(url));
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = options_.maxBodyBytes;
  if (body) transfer->postBody = *body;
  transfer->easy = impl_->multi ? curl_easy_init() : nullptr;
  // The tests run in this order, so Configure never sees a null handle. On failure the Transfer
  // was not added to the multi handle and is simply destroyed on return.
  if (!transfer->easy || !Configure(*transfer, options_, method) ||
      curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK) {
    request->FinishWithNetworkError("Could not start the request");
    Log::Error("HTTP {} {}: could not start the request", MethodName(method), UrlForLog(request->Url()));
    return request;
  }
  impl_->transfers.push_back(std::move(transfer));
  return request;
}

void HttpClient::Poll() {
  if (!impl_->multi) return;
  // Collected first because Remove erases from the vector this loop walks. Dropping them before
  // curl runs spares further work on unwanted replies.
  std::vector<Transfer*> aborted;
  for (auto& t : impl_->transfers)
    if (t->request->IsAborted()) aborted.push_back(t.get());
  for (Transfer* t : aborted) impl_->Remove(t);

  int running = 0;
  CURLMcode code = curl_multi_perform(impl_->multi, &running);
  if (code != CURLM_OK) Log::Error("HTTP: curl_multi_perform failed: {}", curl_multi_strerror(code));

  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    CURLcode result = message->data.result;  // the message dies with the handle's removal
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    if (!transfer) continue;
    // Complete must come first: it reads the easy handle, error text and body that Remove
    // destroys.
    Impl::Complete(*transfer, result);
    impl_->Remove(transfer);
  }
}

size_t HttpClient::InFlight() const { return impl_->transfers.size(); }

void HttpClient::AbortAll() {
  // Entries stay in the list, and InFlight still counts them, until the next Poll drops them.
  for (auto& t : impl_->transfers) t->request->Abort();
}

}  // namespace platform
