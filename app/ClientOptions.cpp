/*
 * Turns the command-line words into a ClientOptions record, or into one error text when they do
 * not fit. AddOptions holds the single table of options; both the usage text and the parser are
 * built from it. During a parse each value is first checked as text by the small parsers at the
 * top, then stored in the record the table was bound to. Rules between options are checked last,
 * over the filled record, because no single option can see the others.
 */
#include "app/ClientOptions.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/MatchModes.h"
#include "app/OfflineMatch.h"
#include "app/StoryRoad.h"
#include "platform/app/ParseArguments.h"

namespace {

// Succeeds only when the whole text is one number: "12x" stops at the x, so ptr is not end and it
// fails. Empty text, a leading "+" and a value too large for T fail too. After a failure `out`
// must not be used, since "12x" has already stored 12 in it.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool IsHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  for (char c : host) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// "http://" or "https://", a host, an optional port, an optional path; no query, fragment,
// user part or blanks. Ends in "/" afterwards, as the configuration root needs.
std::optional<std::string> ParseHostUrl(std::string_view url) {
  size_t schemeEnd = 0;
  if (url.starts_with("http://")) {
    schemeEnd = 7;
  } else if (url.starts_with("https://")) {
    schemeEnd = 8;
  } else {
    return std::nullopt;
  }
  const std::string_view rest = url.substr(schemeEnd);
  const size_t slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  const size_t colon = authority.rfind(':');
  const std::string_view host = authority.substr(0, colon);
  if (!IsHostName(host)) return std::nullopt;
  if (colon != std::string_view::npos) {
    int port = 0;
    // A colon promises a port: "host:" fails here because ParseNumber refuses the empty text. The
    // number is read as a signed int, so "-5" parses and is then turned down by the range.
    if (!ParseNumber(authority.substr(colon + 1), port) || port < 1 || port > 65535) return std::nullopt;
  }
  // The host and port have passed by now, so this matters for the path. The cast keeps bytes from
  // 0x80 up, which are negative where char is signed, from counting as below 0x21.
  for (char c : url) {
    if (c == '?' || c == '#' || c == '@' || c == ' ' || static_cast<unsigned char>(c) < 0x21) return std::nullopt;
  }
  std::string root(url);
  if (!root.ends_with('/')) root += '/';
  return root;
}

// Splits at the last colon, so "localhost:5055" gives "localhost" and 5055; the port is required.
// `host` and `port` are written only after every check has passed, so a failure leaves the
// caller's values alone.
bool ParseHostPort(std::string_view text, std::string& host, uint16_t& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  int number = 0;
  if (!ParseNumber(text.substr(colon + 1), number) || number < 1 || number > 65535) return false;
  if (!IsHostName(text.substr(0, colon))) return false;
  host = std::string(text.substr(0, colon));
  port = static_cast<uint16_t>(number);
  return true;
}

// The folder of `file` exists and this program may make files in it: a picture that could
// not be written at the end would lose the whole run's view.
bool CanWriteInto(const std::string& file) {
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare name such as "shot.png" has no parent path, and its folder is the current one.
  if (folder.empty()) folder = ".";
  std::error_code error;
  // The error_code overload answers false for a missing or unreadable path instead of throwing.
  // Making a file in a folder takes both the write and the search permission on it.
  return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

// A check of one option's value: the empty text when it is fine, else why not. A check may
// rewrite the value (the configuration root gets its "/").
CLI::Validator Check(std::function<std::string(std::string&)> check) { return CLI::Validator(std::move(check), ""); }

// The client's options, written into `o` as they are parsed.
void AddOptions(CLI::App& app, ClientOptions& o) {
  // Must come before the options are added, as each one copies these defaults when it is created.
  // With it "--frames 10 --frames 20" means 20 rather than an error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_help_flag("-h,--help", "show this text");

  // The check sees the raw text before the callback runs. The callback runs only when the option
  // is given, so `frames` otherwise stays empty, which the run reads as no frame limit.
  app.add_option_function<long long>("--frames", [&o](long long n) { o.frames = n; }, "stop after N frames")
      ->type_name("N")
      ->check(Check([](std::string& v) -> std::string {
        long long n = 0;
        if (ParseNumber(std::string_view(v), n) && n > 0) return {};
        return "needs a positive whole number, got '" + v + "'";
      }));
  // Shared by all options that take seconds. The isfinite test is needed because from_chars also
  // reads "inf" and "nan" as doubles.
  const auto seconds = Check([](std::string& v) -> std::string {
    double s = 0;
    if (ParseNumber(std::string_view(v), s) && std::isfinite(s) && s > 0) return {};
    return "needs a positive number of seconds, got '" + v + "'";
  });
  // Once this or --frames is given, those limits alone end the run in ClientRuntime::LimitReached;
  // a finished match or road no longer does.
  app.add_option_function<double>("--seconds", [&o](double s) { o.seconds = s; },
                                  "stop after S seconds of game time (without a limit: once the garage is "
                                  "reached and settled, at most 120 s)")
      ->type_name("S")
      ->check(seconds);
  app.add_flag("--unpaced", o.unpaced, "frames as fast as possible (default: paced to the target frame rate)");
  // The default; kept for older scripts.
  app.add_flag_callback("--realtime", [&o] { o.unpaced = false; })->group("");
  app.add_option("--frame-step", o.frameStep, "game seconds per unpaced frame (default 1/60)")
      ->type_name("S")
      ->check(seconds);
  // An empty value is refused because an empty `dataDir` stands for the default folder.
  app.add_option("--data-dir", o.dataDir, "application data folder (default under the user's data home)")
      ->type_name("DIR")
      ->check(Check([](std::string& v) -> std::string { return v.empty() ? "needs a folder" : ""; }));
  // This uses transform where the others use check: only a transform keeps what the validator
  // writes back, here the root with its "/".
  app.add_option("--config-host", o.configHost,
                 "outside configuration host and game server (default: one started in-process)")
      ->type_name("URL")
      ->transform(Check([](std::string& v) -> std::string {
        std::optional<std::string> root = ParseHostUrl(v);
        if (!root) return "needs an http:// or https:// address without query, got '" + v + "'";
        v = std::move(*root);
        return {};
      }));
  // The text is parsed twice. The check tries it on throwaway locals and reports the error, so the
  // callback can ignore the result of its own call.
  app.add_option_function<std::string>(
         "--room-server", [&o](const std::string& v) { ParseHostPort(v, o.roomServerHost, o.roomServerPort); },
         "outside room server (default: one started in-process)")
      ->type_name("HOST:PORT")
      ->check(Check([](std::string& v) -> std::string {
        std::string host;
        uint16_t port = 0;
        return ParseHostPort(v, host, port) ? "" : "needs HOST:PORT, got '" + v + "'";
      }));
  app.add_option("--check-host", o.checkHost, "host name the internet check resolves")
      ->type_name("NAME")
      ->check(Check([](std::string& v) -> std::string {
        return IsHostName(v) ? "" : "needs a host name, got '" + v + "'";
      }));
  app.add_flag("--log", o.printAllLog, "print every log line");

  app.add_option_function<std::string>(
         "--match", [&o](const std::string& v) { o.match = MatchModes::ByName(v); },
         "after start-up, play a match of this mode (" + MatchModes::Names() + ")")
      ->type_name("MODE")
      ->check(Check([](std::string& v) -> std::string {
        return MatchModes::ByName(v) ? "" : "needs one of " + MatchModes::Names() + ", got '" + v + "'";
      }));
  app.add_option("--opponents", o.opponents,
                 "with --match: start N more clients of this program that join the match (default 0)")
      ->type_name("N")
      ->check(Check([](std::string& v) -> std::string {
        int n = -1;
        if (ParseNumber(std::string_view(v), n) && n >= 0 && n <= ClientOptions::MaxOpponents) return {};
        return "needs a whole number from 0 to " + std::to_string(ClientOptions::MaxOpponents) + ", got '" + v + "'";
      }));
  // The empty group keeps this option out of the help text; ClientRuntime::StartOpponents passes
  // it to the processes it starts. The range begins at 1 because 0 marks the main process.
  app.add_option("--opponent", o.opponent, "this process is opponent N of a main job")
      ->group("")
      ->check(Check([](std::string& v) -> std::string {
        int n = 0;
        if (ParseNumber(std::string_view(v), n) && n >= 1 && n <= ClientOptions::MaxOpponents) return {};
        return "needs a whole number from 1 to " + std::to_string(ClientOptions::MaxOpponents) + ", got '" + v + "'";
      }));
  app.add_flag("--shop", o.shop, "after start-up, buy a coin pack and the cheapest affordable gun in the shop, and equip it");
  app.add_option("--build-map", o.buildMap, "after start-up, build a map of this name in the builder and save it")
      ->type_name("NAME")
      ->check(Check([](std::string& v) -> std::string {
        // Blanks are allowed here, unlike in the player name of --options: "Red Fox" is a valid
        // map name but not a valid player name.
        const bool printable = std::all_of(v.begin(), v.end(), [](char c) { return c >= ' ' && c <= '~'; });
        return v.size() >= 4 && v.size() <= 32 && printable ? "" : "needs 4 to 32 printable characters, got '" + v + "'";
      }));
  app.add_flag("--claim", o.claim, "after start-up, take every ready task reward through the task list and report it");
  app.add_flag("--vip", o.vip, "after start-up, buy VIP in the garage's VIP panel through the local store and report when it ends");
  app.add_flag("--social", o.social,
               "after start-up, chat, befriend and form a party with opponent 1 (with --opponents 1), who "
               "follows into the match of --match");
  app.add_flag("--training", o.training, "accept the training question and play the training level to its first match");
  app.add_option("--screenshot", o.screenshot, "write the picture of the scene (PNG) to FILE at the end of the run")
      ->type_name("FILE")
      ->check(Check([](std::string& v) -> std::string {
        // Tested before the folder, since CanWriteInto would take an empty name to mean the
        // current folder.
        if (v.empty()) return "needs a file name";
        return CanWriteInto(v) ? "" : "needs a file in a folder this program can write, got '" + v + "'";
      }));
  app.add_option("--audio-out", o.audioOut, "write the mixed sound of the run (16-bit PCM WAV) to FILE")
      ->type_name("FILE")
      ->check(Check([](std::string& v) -> std::string { return v.empty() ? "needs a file name" : ""; }));
  app.add_option("--analytics-out", o.analyticsOut, "write every analytics event of the run, one JSON line each, to FILE")
      ->type_name("FILE")
      ->check(Check([](std::string& v) -> std::string {
        if (v.empty()) return "needs a file name";
        return CanWriteInto(v) ? "" : "needs a file in a folder this program can write, got '" + v + "'";
      }));
  app.add_flag("--ads", o.ads, "after start-up, spin the garage's ads roulette after a rewarded video");
  app.add_option_function<double>("--screenshot-every", [&o](double s) { o.screenshotEvery = s; },
                                  "with --screenshot: also a numbered series, one picture every S seconds")
      ->type_name("S")
      ->check(seconds);
  app.add_option_function<double>("--leave-early", [&o](double s) { o.leaveEarly = s; },
                                  "with an online --match: leave it through the pause menu S seconds after it starts")
      ->type_name("S")
      ->check(seconds);
  app.add_option("--options", o.optionsRename,
                 "after start-up, change the sound volume and rename the player to NAME on the options screen")
      ->type_name("NAME")
      ->check(Check([](std::string& v) -> std::string {
        const bool printable = std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c <= '~'; });
        return v.size() >= 3 && v.size() <= 16 && printable ? "" : "needs 3 to 16 printable characters, got '" + v + "'";
      }));
}

// What the options mean together; empty when they fit.
std::string CheckCombination(const ClientOptions& o) {
  // The first broken rule is the one reported. Opponents need something to join, which may be the
  // social road alone, without a match.
  if (o.opponents > 0 && !o.match && !o.social) return "--opponents needs --match";
  if (o.opponents > 0 && o.match && OfflineMatch::Plays(*o.match)) return "--opponents needs an online --match";
  // An opponent process joins a match or the social road and may not start opponents of its own.
  if (o.opponent > 0 && ((!o.match && !o.social) || o.opponents > 0)) return "--opponent needs --match and no --opponents";
  // The leader needs exactly one opponent. The member is exempt: it is started with --social and
  // --opponent 1, so its own `opponents` is 0.
  if (o.social && (o.opponents != 1 && o.opponent == 0)) return "--social needs --opponents 1";
  if (o.social && o.match && OfflineMatch::Plays(*o.match)) return "--social needs an online --match";
  if (o.screenshotEvery && o.screenshot.empty()) return "--screenshot-every needs --screenshot FILE";
  if (o.ads && (o.match || !o.buildMap.empty())) return "--ads plays in the garage: no --match or --build-map";
  if (o.claim && (o.match || !o.buildMap.empty())) return "--claim runs without --match and --build-map";
  if (o.vip && (o.match || !o.buildMap.empty())) return "--vip runs in the garage: no --match or --build-map";
  if (o.leaveEarly && (!o.match || OfflineMatch::Plays(*o.match))) return "--leave-early needs an online --match";
  if (o.training && (o.match || !o.buildMap.empty())) return "--training plays alone (no --match or --build-map)";
  if (o.match && StoryRoad::Plays(*o.match) && (o.opponents > 0 || o.opponent > 0 || o.social || o.leaveEarly))
    return "--match story plays alone";
  return {};
}

}  // namespace

// Nothing is parsed here; `unused` only gives the option table a record to bind to.
std::string ClientOptionsUsage() {
  CLI::App app("The shooter client: start-up, garage and matches, headless.", "client");
  ClientOptions unused;
  AddOptions(app, unused);
  return app.help();
}

ClientOptionsResult ParseClientOptions(const std::vector<std::string>& args) {
  ClientOptionsResult result;
  CLI::App app("", "client");
  // The callbacks keep references into `result.options`, so `result` has to outlive the parse.
  AddOptions(app, result.options);
  const platform::ParsedArguments parsed = platform::ParseArguments(app, args);
  if (parsed.showHelp) result.options.help = true;
  result.error = parsed.error;
  // Runs only after a clean parse: an earlier error is kept rather than replaced, and a request
  // for help wins, so "--help --opponents 2" shows the help without complaining about the missing
  // match.
  if (result.error.empty() && !result.options.help) result.error = CheckCombination(result.options);
  return result;
}
