#include "peers/realtime/RoomServerCommandLine.h"

#include <charconv>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/app/ParseArguments.h"

namespace peers {
namespace {

void AddOptions(CLI::App& app, RoomServerOptions& options) {
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_help_flag("-h,--help", "this text");
  app.add_option("--port", options.port, "UDP port on 127.0.0.1 (0: an ephemeral port, printed at start; default 0)")
      ->type_name("N")
      ->check(CLI::Validator(
          [](std::string& v) {
            int port = -1;
            auto [end, failure] = std::from_chars(v.data(), v.data() + v.size(), port);
            if (failure != std::errc() || end != v.data() + v.size() || port < 0 || port > 65535) {
              return fmt::format("needs a number from 0 to 65535, not '{}'", v);
            }
            return std::string();
          },
          ""));
  app.add_option("--game-server", options.tokenCheckUrl,
                 "take a user id only with a token the game server at URL confirms (default: any user id)")
      ->type_name("URL");
}

}  // namespace

RoomServerCommandLine RoomServerCommandLine::Parse(std::span<const std::string_view> args) {
  RoomServerCommandLine result;
  CLI::App app("", "roomserver");
  AddOptions(app, result.options);
  const platform::ParsedArguments parsed = platform::ParseArguments(app, args);
  result.showHelp = parsed.showHelp;
  result.error = parsed.error;
  return result;
}

std::string RoomServerCommandLine::Usage() {
  CLI::App app("The room and chat service peer.", "roomserver");
  RoomServerOptions unused;
  AddOptions(app, unused);
  return app.help();
}

}  // namespace peers
