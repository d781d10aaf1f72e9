#pragma once
// The local chat service: a Prosody XMPP server run as a child process, with a configuration
// written into its own data folder at start (loopback only, no TLS on loopback, a
// multi-user-chat component for the channels with a history of `historyLength` lines) and our
// own authentication module, which accepts a user id only with a token that the game-server
// peer's session check confirms. Tests and the client's main job start it on an ephemeral
// port; the `chatserver` executable runs it alone. Not thread-safe: start and stop it from one
// thread.
#include <sys/types.h>

#include <string>

namespace peers {

struct ChatServerOptions {
  int port = 0;  // 0: a free port, read back with Port()
  std::string host = "127.0.0.1";
  // Where Prosody keeps its configuration, data and log; created when missing.
  std::string dataDir;
  // The game-server peer's session check (a form POST of "userId" and "token" that answers
  // {"Error":0} for a valid pair). Empty: every login is refused.
  std::string sessionCheckUrl;
  std::string domain = "chat.local";
  int historyLength = 50;
  std::string prosodyProgram = "prosody";  // found on PATH unless a path is given
  double startTimeoutSeconds = 20;
};

class ChatServerPeer {
 public:
  ChatServerPeer() = default;
  ~ChatServerPeer();  // stops
  ChatServerPeer(const ChatServerPeer&) = delete;
  ChatServerPeer& operator=(const ChatServerPeer&) = delete;

  // Writes the configuration, starts Prosody and waits (up to the start time-out) until it
  // accepts connections; false (logged) when it cannot start or the options are unusable.
  bool Start(const ChatServerOptions& options);
  // Ends the server (SIGTERM, then SIGKILL after a few seconds) and reaps it.
  void Stop();
  bool IsRunning() const { return pid_ > 0; }
  int Port() const { return IsRunning() ? port_ : 0; }
  const std::string& Host() const { return options_.host; }
  // The users' domain ("<user id>@<domain>") and the channels' domain.
  const std::string& Domain() const { return options_.domain; }
  std::string ChannelDomain() const { return "rooms." + options_.domain; }
  // A port of that address that was free a moment ago (for a server that must be named in
  // another peer's configuration before this one starts); 0 when none could be found.
  static int FreePort(const std::string& host);
  // Prosody's own log, for tests that need to read why something failed.
  std::string LogPath() const;

 private:
  ChatServerOptions options_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// The text of our Prosody authentication module (mod_auth_gameserver.lua).
const char* ChatAuthModuleSource();

}  // namespace peers
