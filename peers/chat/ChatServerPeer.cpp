#include "peers/chat/ChatServerPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace peers {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A Lua string literal of any text (the paths and addresses we write into the configuration).
std::string LuaString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

bool ValidHost(const std::string& host) {
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

}  // namespace

// A port that was free a moment ago on that address (Prosody binds it right after).
int ChatServerPeer::FreePort(const std::string& host) {
  if (!ValidHost(host)) return 0;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  address.sin_port = 0;
  int port = 0;
  socklen_t length = sizeof(address);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

namespace {

bool Accepts(const std::string& host, int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return ok;
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string Configuration(const ChatServerOptions& options, int port, const fs::path& dir) {
  const std::string data = (dir / "data").string();
  return fmt::format(R"(-- Written by the chat peer at every start; edits are lost.
run_as_root = true
pidfile = {pidfile}
data_path = {data}
certificates = {certs}
plugin_paths = {{ {plugins} }}
modules_enabled = {{ "roster", "saslauth", "disco", "ping", "presence", "posix" }}
modules_disabled = {{ "s2s", "offline" }}
c2s_ports = {{ {port} }}
c2s_interfaces = {{ {host} }}
c2s_direct_tls_ports = {{ }}
legacy_ssl_ports = {{ }}
s2s_ports = {{ }}
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
authentication = "gameserver"
gameserver_session_check_url = {check}
log = {{ info = {log} }}

VirtualHost {domain}

Component {rooms} "muc"
  restrict_room_creation = false
  muc_room_locking = false
  muc_room_default_public = true
  muc_room_default_persistent = true
  muc_room_default_history_length = {history}
  max_history_messages = {history}
)",
                     fmt::arg("pidfile", LuaString((dir / "prosody.pid").string())), fmt::arg("data", LuaString(data)),
                     fmt::arg("certs", LuaString((dir / "certs").string())),
                     fmt::arg("plugins", LuaString((dir / "plugins").string())), fmt::arg("port", port),
                     fmt::arg("host", LuaString(options.host)), fmt::arg("check", LuaString(options.sessionCheckUrl)),
                     fmt::arg("log", LuaString((dir / "prosody.log").string())),
                     fmt::arg("domain", LuaString(options.domain)),
                     fmt::arg("rooms", LuaString("rooms." + options.domain)),
                     fmt::arg("history", options.historyLength));
}

// The program's path: as given when it names a folder, else the first match on PATH.
std::string ResolveProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t begin = 0;
  while (begin <= folders.size()) {
    const size_t end = std::min(folders.find(':', begin), folders.size());
    const std::string candidate = folders.substr(begin, end - begin) + "/" + program;
    if (end > begin && access(candidate.c_str(), X_OK) == 0) return candidate;
    begin = end + 1;
  }
  return "";
}

}  // namespace

ChatServerPeer::~ChatServerPeer() { Stop(); }

std::string ChatServerPeer::LogPath() const { return (fs::path(options_.dataDir) / "prosody.log").string(); }

bool ChatServerPeer::Start(const ChatServerOptions& options) {
  if (IsRunning()) {
    platform::Log::Error("chat server: already running");
    return false;
  }
  if (options.dataDir.empty() || !ValidHost(options.host) || options.port < 0 || options.port > 65535 ||
      options.historyLength < 0 || options.domain.empty() ||
      options.domain.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-") != std::string::npos) {
    platform::Log::Error("chat server: unusable options");
    return false;
  }
  options_ = options;
  const fs::path dir = fs::absolute(options.dataDir);
  std::error_code error;
  fs::create_directories(dir / "data", error);
  fs::create_directories(dir / "plugins", error);
  fs::create_directories(dir / "certs", error);
  port_ = options.port != 0 ? options.port : FreePort(options.host);
  const fs::path config = dir / "prosody.cfg.lua";
  if (port_ == 0 || !WriteFile(config, Configuration(options, port_, dir)) ||
      !WriteFile(dir / "plugins" / "mod_auth_gameserver.lua", ChatAuthModuleSource())) {
    platform::Log::Error(fmt::format("chat server: cannot write its configuration under {}", dir.string()));
    return false;
  }

  // Resolved here: between fork and exec the child calls only what is safe after a fork.
  const std::string program = ResolveProgram(options.prosodyProgram);
  if (program.empty()) {
    platform::Log::Error(fmt::format("chat server: {} not found", options.prosodyProgram));
    return false;
  }
  const std::string configPath = config.string();
  const std::string consoleLog = (dir / "console.log").string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("-F"),
                             const_cast<char*>("--config"), const_cast<char*>(configPath.c_str()), nullptr};
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    platform::Log::Error("chat server: cannot fork");
    return false;
  }
  if (pid == 0) {
    // The server ends with the process that started it, however that one ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(consoleLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in >= 0) dup2(in, STDIN_FILENO);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  pid_ = pid;

  const auto deadline = Clock::now() + std::chrono::duration<double>(options.startTimeoutSeconds);
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      platform::Log::Error(fmt::format("chat server: Prosody ended at start (see {})", LogPath()));
      return false;
    }
    if (Accepts(options.host, port_)) {
      platform::Log::Info(fmt::format("chat server: listening on {}:{}", options.host, port_));
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  platform::Log::Error("chat server: Prosody did not start listening in time");
  Stop();
  return false;
}

void ChatServerPeer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid_ = -1;
}

}  // namespace peers
