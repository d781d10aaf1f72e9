#pragma once
// The local stand-in for the game server and the configuration host: an event-driven HTTP
// server (one event loop thread over epoll, a few workers for the operations; a peer, not part
// of the client), bound to loopback unless told otherwise. A slow or idle connection costs a
// socket, never a thread.
// Tests and the client's main job start it in-process on an ephemeral port; the `gameserver`
// executable runs it alone. Every call is thread-safe.
//   "api/time"  (GET or POST) the UTC time as "yyyy-MM-dd HH:mm:ss"
//   "api/..."   records the form (body fields, or query fields of a GET, in arrival order); the
//               operations of the endpoint table (accounts, profile, ...; see EndpointTable)
//               answer from the user database; any other path is not found (404), as on the
//               real server, unless a test sets a default body
//   with an assets folder, also the configuration host's files (ConfigurationHost): the
//   configuration documents with the peer's own addresses filled in, the packed game data,
//   the localisation file and the bad-word list
// A Behaviour set for a path overrides its answer (status, body, delay, no answer, encoding).
// Limits: a body up to 8 MB (413), whole within 10 s (else the connection is closed); a form of
// at most kMaxFormFields fields (413); a connection silent for requestDeadline (rounded up to
// whole seconds) while its request or its next one is due is closed; only the latest
// recordLimit forms recorded, secret values hidden.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "peers/gameserver/Behaviour.h"
#include "peers/gameserver/RecordedForm.h"

namespace peers {

struct GameServerOptions {
  int port = 0;  // 0: an ephemeral port, read back with Port()
  std::string host = "127.0.0.1";
  std::filesystem::path dataDir{};  // empty: the database lives in memory
  // How many of the latest received forms the record keeps.
  size_t recordLimit = 10'000;
  // How long a connection may stay silent while a request is due (from the connection's start
  // or the previous answer; whole seconds, rounded up); a slower connection is closed.
  std::chrono::milliseconds requestDeadline{10'000};
  // How long a noAnswer path holds its connection at most.
  std::chrono::milliseconds noAnswerLimit{60'000};
  // The configuration host's files; empty: the peer hosts no configuration.
  std::filesystem::path assetsDir{};
  // Values that replace those of the served configuration documents, by key.
  std::map<std::string, std::string, std::less<>> configValues{};
  // The game versions whose game data is served; empty: those of the assets' GameSettings.json.
  std::vector<std::string> gameDataVersions{};
  // The realtime peer's address, written into the configuration documents.
  std::string realtimeHost = "127.0.0.1";
  int realtimePort = 5055;
  // The chat peer's address and users' domain, written into the configuration documents; port
  // 0: no chat service.
  std::string chatHost = "127.0.0.1";
  int chatPort = 0;
  std::string chatDomain = "chat.local";
};

class GameServerPeer {
 public:
  static constexpr int kMaxDelayMs = 30'000;
  static constexpr const char* kDefaultBody = R"({"Error":0})";

  GameServerPeer();
  ~GameServerPeer();  // stops
  GameServerPeer(const GameServerPeer&) = delete;
  GameServerPeer& operator=(const GameServerPeer&) = delete;

  // Binds, (re)opens the database and returns once the listener accepts connections; an
  // in-memory database starts empty each time. False (and logged) when the port is taken, the
  // folder or database cannot be opened, or the peer already runs.
  bool Start(const GameServerOptions& options = {});
  // Releases held connections, stops the listener and joins it. Recorded forms stay readable.
  void Stop();
  bool IsRunning() const;
  int Port() const;               // 0 when not running
  std::string BaseUrl() const;    // "http://127.0.0.1:PORT/"
  // The paths of the configuration host's files (empty without an assets folder).
  std::vector<std::string> HostedPaths() const;

  // Paths are taken with or without the leading '/'.
  void SetBehaviour(std::string path, Behaviour behaviour);
  void ClearBehaviour(std::string path);
  void ClearBehaviours();
  // For transport tests on made-up paths: the body every unknown "api/..." path answers with
  // (none, the default: 404).
  void SetDefaultBody(std::optional<std::string> body);

  std::vector<RecordedForm> RecordedForms() const;
  void ClearRecordedForms();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace peers
