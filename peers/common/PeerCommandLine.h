#pragma once
// What the peer programs' command lines share: parsing into a result that carries the options,
// the error or the request for help; the usage text; the port check. Each program gives the
// function that adds its options to a CLI11 app (the same one for parsing and for the usage).
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/app/ParseArguments.h"

namespace peers {

// A port number 0..65535 (0 asks for a free one).
inline CLI::Validator PortNumber() {
  return CLI::Validator(
      [](std::string& text) {
        int value = -1;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 65535)
          return fmt::format("needs a number from 0 to 65535, not '{}'", text);
        return std::string();
      },
      "");
}

template <typename Result, typename AddOptions>
Result ParsePeerCommandLine(const char* program, std::span<const std::string_view> args, AddOptions addOptions) {
  Result result;
  CLI::App app("", program);
  addOptions(app, result.options);
  const platform::ParsedArguments parsed = platform::ParseArguments(app, args);
  result.showHelp = parsed.showHelp;
  result.error = parsed.error;
  return result;
}

template <typename Options, typename AddOptions>
std::string PeerUsage(const char* program, const char* description, AddOptions addOptions) {
  CLI::App app(description, program);
  Options unused;
  addOptions(app, unused);
  return app.help();
}

}  // namespace peers
