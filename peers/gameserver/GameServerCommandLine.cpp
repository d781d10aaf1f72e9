#include "peers/gameserver/GameServerCommandLine.h"

#include <charconv>

#include <fmt/format.h>

namespace peers {
namespace {

bool ParsePort(std::string_view text, int& port) {
  int value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 65535) return false;
  port = value;
  return true;
}

}  // namespace

GameServerCommandLine GameServerCommandLine::Parse(std::span<const std::string_view> args) {
  GameServerCommandLine result;
  for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg.substr(0, arg.find('='));
    bool inlineValue = name.size() < arg.size();
    if (name == "--help" || name == "-h") {
      result.showHelp = true;
      continue;
    }
    if (name != "--port" && name != "--data-dir" && name != "--assets-dir" && name != "--realtime-host" &&
        name != "--realtime-port") {
      result.error = fmt::format("unknown option '{}'", arg);
      break;
    }
    std::string_view value;
    if (inlineValue) {
      value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      result.error = fmt::format("{} needs a value", name);
      break;
    }
    if (name == "--port" || name == "--realtime-port") {
      int& port = name == "--port" ? result.options.port : result.options.realtimePort;
      if (!ParsePort(value, port)) result.error = fmt::format("{} needs a number from 0 to 65535, not '{}'", name, value);
    } else if (value.empty()) {
      result.error = fmt::format("{} needs a {}", name, name == "--realtime-host" ? "host" : "folder");
    } else if (name == "--data-dir") {
      result.options.dataDir = std::string(value);
    } else if (name == "--assets-dir") {
      result.options.assetsDir = std::string(value);
    } else {
      result.options.realtimeHost = std::string(value);
    }
  }
  return result;
}

const char* GameServerCommandLine::Usage() {
  return "usage: gameserver [--port N] [--data-dir DIR] [--assets-dir DIR] [--realtime-host H]\n"
         "                  [--realtime-port N] [--help]\n"
         "  --port N            listen on 127.0.0.1:N (0, the default, picks a free port)\n"
         "  --data-dir DIR      keep gameserver.sqlite in DIR (default: in memory)\n"
         "  --assets-dir DIR    also host the configuration, game data and localisation from DIR\n"
         "  --realtime-host H   the realtime peer's address in the configuration (default 127.0.0.1)\n"
         "  --realtime-port N   the realtime peer's port in the configuration (default 5055)\n"
         "  --help              show this text\n";
}

}  // namespace peers
