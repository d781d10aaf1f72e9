#include "peers/chat/ChatServerCommandLine.h"

#include "peers/common/PeerCommandLine.h"

namespace peers {
namespace {

void AddOptions(CLI::App& app, ChatServerOptions& options) {
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_help_flag("-h,--help", "this text");
  app.add_option("--port", options.port, "TCP port on 127.0.0.1 (0: a free port, printed at start; default 0)")
      ->type_name("N")
      ->check(PortNumber());
  app.add_option("--data-dir", options.dataDir, "folder for the server's configuration, data and log")
      ->type_name("DIR")
      ->required();
  app.add_option("--session-check", options.sessionCheckUrl,
                 "the game server's session check address (without it every login is refused)")
      ->type_name("URL");
}

}  // namespace

ChatServerCommandLine ChatServerCommandLine::Parse(std::span<const std::string_view> args) {
  return ParsePeerCommandLine<ChatServerCommandLine>("chatserver", args, AddOptions);
}

std::string ChatServerCommandLine::Usage() {
  return PeerUsage<ChatServerOptions>("chatserver", "The chat service peer (Prosody with the game server's login check).", AddOptions);
}

}  // namespace peers
