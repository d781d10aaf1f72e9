#include "app/ClientOptions.h"

#include <charconv>
#include <cmath>

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string ClientOptionsUsage() {
  return "usage: client [options]\n"
         "  --frames N      stop after N frames\n"
         "  --seconds S     stop after S seconds of game time (default 10 when no limit is given)\n"
         "  --realtime      pace frames to the wall clock (default: as fast as possible)\n"
         "  --frame-step S  game seconds per unpaced frame (default 1/60)\n"
         "  --data-dir DIR  application data folder (default under the user's data home)\n"
         "  --log           print every log line\n"
         "  --help          show this text\n";
}

ClientOptionsResult ParseClientOptions(const std::vector<std::string>& args) {
  ClientOptionsResult result;
  ClientOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--realtime") {
      o.realtime = true;
    } else if (arg == "--log") {
      o.printAllLog = true;
    } else if (arg == "--frames") {
      long long n = 0;
      if (!value(v)) return result;
      if (!ParseNumber(v, n) || n <= 0) {
        result.error = "--frames needs a positive whole number, got '" + v + "'";
        return result;
      }
      o.frames = n;
    } else if (arg == "--seconds" || arg == "--frame-step") {
      double s = 0;
      if (!value(v)) return result;
      if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0) {
        result.error = arg + " needs a positive number of seconds, got '" + v + "'";
        return result;
      }
      if (arg == "--seconds") {
        o.seconds = s;
      } else {
        o.frameStep = s;
      }
    } else if (arg == "--data-dir") {
      if (!value(v)) return result;
      if (v.empty()) {
        result.error = "--data-dir needs a folder";
        return result;
      }
      o.dataDir = v;
    } else {
      result.error = "unknown option '" + arg + "'";
      return result;
    }
  }
  return result;
}
