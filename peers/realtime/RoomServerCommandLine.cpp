#include "peers/realtime/RoomServerCommandLine.h"

#include <charconv>

#include <fmt/format.h>

namespace peers {

RoomServerCommandLine RoomServerCommandLine::Parse(std::span<const std::string_view> args) {
  RoomServerCommandLine result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg.substr(0, arg.find('='));
    if (name == "--help" || name == "-h") {
      result.showHelp = true;
      continue;
    }
    if (name != "--port") {
      result.error = fmt::format("unknown option '{}'", arg);
      break;
    }
    std::string_view value;
    if (name.size() < arg.size()) {
      value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      result.error = "--port needs a value";
      break;
    }
    int port = -1;
    auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), port);
    if (failure != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
      result.error = fmt::format("--port needs a number from 0 to 65535, not '{}'", value);
      break;
    }
    result.options.port = port;
  }
  return result;
}

const char* RoomServerCommandLine::Usage() {
  return "usage: roomserver [--port N]\n"
         "  --port N   UDP port on 127.0.0.1 (0: an ephemeral port, printed at start; default 0)\n"
         "  --help     this text\n";
}

}  // namespace peers
