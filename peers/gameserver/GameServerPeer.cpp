#include "peers/gameserver/GameServerPeer.h"

#include <httplib.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "peers/gameserver/BodyEncoder.h"
#include "peers/gameserver/ConfigurationHost.h"
#include "peers/gameserver/ConnectionWatch.h"
#include "peers/gameserver/GameServerEndpoints.h"
#include "peers/gameserver/FormStore.h"
#include "peers/gameserver/ServerTime.h"
#include "peers/gameserver/UrlEncodedForm.h"
#include "platform/log/Log.h"

namespace peers {
namespace {

using platform::Log;

constexpr size_t kMaxRequestBodyBytes = size_t{8} << 20;
// A body that trickles in holds its worker: it must be whole within this time.
constexpr auto kBodyDeadline = std::chrono::seconds(10);
// Each open connection (idle keep-alive ones too) holds a worker, and held answers hold theirs.
constexpr size_t kWorkerThreads = 64;

std::string NormalizePath(std::string path) {
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsUrlEncoded(const httplib::Request& request) {
  return StartsWith(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
}

std::string_view QueryOf(const std::string& target) {
  size_t question = target.find('?');
  return question == std::string::npos ? std::string_view() : std::string_view(target).substr(question + 1);
}

// The whole body within the size cap and the deadline; the status to answer otherwise
// (httplib's own when it refused the body itself, e.g. by its length).
std::variant<std::string, int> ReadBody(const httplib::Request& request, const httplib::ContentReader& reader,
                                        const httplib::Response& response) {
  // httplib's multipart path needs callbacks of its own; no operation takes such a body.
  if (request.is_multipart_form_data()) return 415;
  std::string body;
  const auto start = std::chrono::steady_clock::now();
  int refusal = 0;
  bool read = reader([&](const char* data, size_t size) {
    if (std::chrono::steady_clock::now() - start > kBodyDeadline) {
      refusal = 408;
      return false;
    }
    if (size > kMaxRequestBodyBytes - body.size()) {
      refusal = 413;
      return false;
    }
    body.append(data, size);
    return true;
  });
  if (!read) return refusal != 0 ? refusal : response.status >= 400 ? response.status : 400;
  return body;
}

struct Answer {
  int status;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

}  // namespace

struct GameServerPeer::Impl {
  mutable std::mutex settingsMutex;  // behaviours and defaultBody
  std::map<std::string, Behaviour> behaviours;
  std::optional<std::string> defaultBody;
  FormStore store;
  GameServerEndpoints endpoints;
  // Filled by Start before the listener runs, then only read.
  ConfigurationHost configurationHost;

  mutable std::mutex lifecycleMutex;  // server, listener, host; never taken by handlers
  std::unique_ptr<ConnectionWatch> watch;  // outlives the server's task queue
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  std::string host;
  std::atomic<int> port{0};
  std::atomic<int64_t> noAnswerLimitMs{0};

  // Delayed and held answers wait here so that Stop releases them at once.
  std::mutex holdMutex;
  std::condition_variable holdWake;
  bool stopping = false;

  void Hold(std::chrono::milliseconds duration) {
    std::unique_lock lock(holdMutex);
    holdWake.wait_for(lock, duration, [this] { return stopping; });
  }

  std::optional<Behaviour> BehaviourFor(const std::string& path) const {
    std::lock_guard lock(settingsMutex);
    auto it = behaviours.find(path);
    if (it == behaviours.end()) return std::nullopt;
    return it->second;
  }

  // The fields of a GET's query or of a form body; a body of another type is no form. None
  // when there are more fields than any form has.
  std::optional<FormFields> FieldsOf(const httplib::Request& request, std::string_view body,
                                     const std::string& path) const {
    if (request.method == "GET") return ParseUrlEncoded(QueryOf(request.target));
    if (IsUrlEncoded(request)) return ParseUrlEncoded(body);
    if (!body.empty())
      Log::Warning("gameserver: {} {} with a body of type \"{}\": recorded without fields", request.method, path,
                   request.get_header_value("Content-Type"));
    return FormFields{};
  }

  void Record(const std::string& method, const std::string& path, const FormFields& fields) {
    store.Record(RecordedForm{path, method, fields, std::chrono::system_clock::now()});
  }

  Answer EndpointAnswer(const std::string& path, FormFields fields, const std::string& remoteAddress) {
    if (path == "api/time") return {200, FormatServerTime(std::chrono::system_clock::now())};
    if (auto reply = endpoints.Answer(EndpointRequest{path, std::move(fields), remoteAddress}))
      return {reply->status, std::move(reply->body)};
    if (StartsWith(path, "api/")) {
      std::lock_guard lock(settingsMutex);
      if (defaultBody) return {200, *defaultBody};
      Log::Warning("gameserver: no operation has the path {}", path);
      return {404, ""};
    }
    if (const HostedFile* file = configurationHost.Find(path)) return {200, file->body, file->contentType};
    return {404, ""};
  }

  void Handle(const httplib::Request& request, std::string_view body, httplib::Response& response) {
    std::string path = NormalizePath(request.path);
    FormFields fields;
    if (StartsWith(path, "api/")) {
      auto parsed = FieldsOf(request, body, path);
      if (!parsed) {
        Log::Warning("gameserver: {} {} with more than {} fields: refused", request.method, path, kMaxFormFields);
        response.status = 413;
        return;
      }
      fields = std::move(*parsed);
      Record(request.method, path, fields);
    }

    std::optional<Behaviour> behaviour = BehaviourFor(path);
    if (behaviour && behaviour->noAnswer) {
      Hold(std::chrono::milliseconds(noAnswerLimitMs.load()));
      response.status = 504;
      return;
    }
    if (behaviour && behaviour->delayMs > 0)
      Hold(std::chrono::milliseconds(std::min(behaviour->delayMs, kMaxDelayMs)));

    // A behaviour that sets the body stands in for the server: the operation does not run.
    Answer answer =
        behaviour && behaviour->body ? Answer{200, ""} : EndpointAnswer(path, std::move(fields), request.remote_addr);
    BodyEncoding encoding = BodyEncoding::Identity;
    if (behaviour) {
      answer.status = behaviour->status;
      if (behaviour->body) answer.body = *behaviour->body;
      encoding = behaviour->encoding;
    }
    response.status = answer.status;
    if (encoding == BodyEncoding::Identity) {
      response.set_content(answer.body, answer.contentType);
      return;
    }
    std::optional<std::string> encoded = EncodeBody(answer.body, encoding);
    if (!encoded) {
      Log::Error("gameserver: cannot encode the body for {}", path);
      response.status = 500;
      return;
    }
    // A type httplib does not compress again on its own.
    response.set_header("Content-Encoding", ContentEncodingName(encoding));
    response.set_content(*encoded, "application/octet-stream");
  }
};

GameServerPeer::GameServerPeer() : impl_(std::make_unique<Impl>()) {}

GameServerPeer::~GameServerPeer() { Stop(); }

bool GameServerPeer::Start(const GameServerOptions& options) {
  std::lock_guard lock(impl_->lifecycleMutex);
  if (impl_->server) {
    Log::Error("gameserver: already running on port {}", impl_->port.load());
    return false;
  }
  if (options.port < 0 || options.port > 65535) {
    Log::Error("gameserver: port {} is out of range", options.port);
    return false;
  }
  if (!options.dataDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
      Log::Error("gameserver: cannot create data folder {}: {}", options.dataDir.string(), error.message());
      return false;
    }
  }
  if (!impl_->store.Open(options.dataDir, options.recordLimit) || !impl_->endpoints.Open(options.dataDir)) return false;

  auto server = std::make_unique<httplib::Server>();
  server->set_payload_max_length(kMaxRequestBodyBytes);
  impl_->watch = std::make_unique<ConnectionWatch>(std::max(options.requestDeadline, std::chrono::milliseconds(1)));
  server->new_task_queue = [watch = impl_->watch.get()] { return watch->NewTaskQueue(kWorkerThreads); };
  server->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    ConnectionWatch::RequestRead();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server->set_logger([](const httplib::Request&, const httplib::Response&) { ConnectionWatch::Answered(); });
  // httplib's default adds SO_REUSEPORT, which would let a second peer share a taken port.
  // TCP_NODELAY (inherited by accepted sockets): headers and body leave in separate writes,
  // which otherwise meet the client's delayed acknowledgement.
  server->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
  });
  server->set_keep_alive_timeout(2);  // an idle client connection delays Stop by at most this
  server->set_read_timeout(5);  // for each read; the body also has kBodyDeadline as a whole
  server->Get(".*", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
    impl->Handle(request, request.body, response);
  });
  // The peer reads bodies itself: httplib caps a form body it reads at 8 KB, far below ours.
  server->Post(".*", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& reader) {
    auto body = ReadBody(request, reader, response);
    if (const int* status = std::get_if<int>(&body)) {
      Log::Warning("gameserver: POST {}: body refused with {}", request.path, *status);
      response.status = *status;
      response.set_header("Connection", "close");
      return;
    }
    impl->Handle(request, std::get<std::string>(body), response);
  });

  int port = options.port;
  if (port == 0) {
    port = server->bind_to_any_port(options.host);
  } else if (!server->bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port <= 0) {
    Log::Error("gameserver: cannot bind {}:{}", options.host, options.port);
    return false;
  }

  impl_->configurationHost = ConfigurationHost();
  if (!options.assetsDir.empty()) {
    HostAddresses addresses{fmt::format("http://{}:{}/", options.host, port), options.realtimeHost,
                            options.realtimePort};
    impl_->configurationHost.Load(options.assetsDir, options.gameDataVersions, addresses, options.configValues);
  }

  {
    std::lock_guard holdLock(impl_->holdMutex);
    impl_->stopping = false;
  }
  impl_->noAnswerLimitMs = std::max<int64_t>(0, options.noAnswerLimit.count());
  httplib::Server* raw = server.get();
  auto listenerDone = std::make_shared<std::atomic<bool>>(false);
  impl_->listener = std::thread([raw, listenerDone] {
    raw->listen_after_bind();
    *listenerDone = true;
  });
  // stop() before the accept loop runs is lost, so Start returns only once it runs (or ended).
  while (!raw->is_running() && !*listenerDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (*listenerDone) {
    Log::Error("gameserver: the listener on {}:{} ended at once", options.host, port);
    impl_->listener.join();
    return false;
  }
  impl_->server = std::move(server);
  impl_->host = options.host;
  impl_->port = port;
  return true;
}

void GameServerPeer::Stop() {
  std::lock_guard lock(impl_->lifecycleMutex);
  if (!impl_->server) return;
  {
    std::lock_guard holdLock(impl_->holdMutex);
    impl_->stopping = true;
  }
  impl_->holdWake.notify_all();
  impl_->server->stop();
  impl_->listener.join();
  impl_->server.reset();
  impl_->watch.reset();
  impl_->port = 0;
}

bool GameServerPeer::IsRunning() const {
  std::lock_guard lock(impl_->lifecycleMutex);
  return impl_->server != nullptr;
}

int GameServerPeer::Port() const { return impl_->port; }

std::string GameServerPeer::BaseUrl() const {
  std::lock_guard lock(impl_->lifecycleMutex);
  return fmt::format("http://{}:{}/", impl_->host, impl_->port.load());
}

std::vector<std::string> GameServerPeer::HostedPaths() const {
  std::lock_guard lock(impl_->lifecycleMutex);
  return impl_->configurationHost.Paths();
}

void GameServerPeer::SetBehaviour(std::string path, Behaviour behaviour) {
  std::lock_guard lock(impl_->settingsMutex);
  impl_->behaviours[NormalizePath(std::move(path))] = std::move(behaviour);
}

void GameServerPeer::ClearBehaviour(std::string path) {
  std::lock_guard lock(impl_->settingsMutex);
  impl_->behaviours.erase(NormalizePath(std::move(path)));
}

void GameServerPeer::ClearBehaviours() {
  std::lock_guard lock(impl_->settingsMutex);
  impl_->behaviours.clear();
}

void GameServerPeer::SetDefaultBody(std::optional<std::string> body) {
  std::lock_guard lock(impl_->settingsMutex);
  impl_->defaultBody = std::move(body);
}

std::vector<RecordedForm> GameServerPeer::RecordedForms() const { return impl_->store.All(); }

void GameServerPeer::ClearRecordedForms() { impl_->store.Clear(); }

}  // namespace peers
