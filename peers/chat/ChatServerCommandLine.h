#pragma once
#include <span>
#include <string>
#include <string_view>

#include "peers/chat/ChatServerPeer.h"

namespace peers {

// The `chatserver` executable's options: --port N (0: a free port, printed at start),
// --data-dir DIR (required), --session-check URL (the game-server peer's session check),
// --help. The value follows as the next argument or after '='.
struct ChatServerCommandLine {
  ChatServerOptions options;
  bool showHelp = false;
  std::string error;  // non-empty: the arguments are unusable; says why

  static ChatServerCommandLine Parse(std::span<const std::string_view> args);
  static std::string Usage();
};

}  // namespace peers
