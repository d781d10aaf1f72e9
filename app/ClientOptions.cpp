#include "app/ClientOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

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
    if (!ParseNumber(authority.substr(colon + 1), port) || port < 1 || port > 65535) return std::nullopt;
  }
  for (char c : url) {
    if (c == '?' || c == '#' || c == '@' || c == ' ' || static_cast<unsigned char>(c) < 0x21) return std::nullopt;
  }
  std::string root(url);
  if (!root.ends_with('/')) root += '/';
  return root;
}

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

}  // namespace

std::string ClientOptionsUsage() {
  return "usage: client [options]\n"
         "  --frames N              stop after N frames\n"
         "  --seconds S             stop after S seconds of game time\n"
         "                          (without a limit: once the garage is reached and settled, at most 120 s)\n"
         "  --unpaced               frames as fast as possible (default: paced to the target frame rate)\n"
         "  --frame-step S          game seconds per unpaced frame (default 1/60)\n"
         "  --data-dir DIR          application data folder (default under the user's data home)\n"
         "  --config-host URL       outside configuration host and game server (default: one started in-process)\n"
         "  --room-server HOST:PORT outside room server (default: one started in-process)\n"
         "  --check-host NAME       host name the internet check resolves\n"
         "  --log                   print every log line\n"
         "  --help                  show this text\n";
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
    } else if (arg == "--unpaced") {
      o.unpaced = true;
    } else if (arg == "--realtime") {
      o.unpaced = false;  // the default; kept for older scripts
    } else if (arg == "--log") {
      o.printAllLog = true;
    } else if (arg == "--frames") {
      long long n = 0;
      if (!value(v)) return result;
      if (!ParseNumber(std::string_view(v), n) || n <= 0) {
        result.error = "--frames needs a positive whole number, got '" + v + "'";
        return result;
      }
      o.frames = n;
    } else if (arg == "--seconds" || arg == "--frame-step") {
      double s = 0;
      if (!value(v)) return result;
      if (!ParseNumber(std::string_view(v), s) || !std::isfinite(s) || s <= 0) {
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
    } else if (arg == "--config-host") {
      if (!value(v)) return result;
      auto root = ParseHostUrl(v);
      if (!root) {
        result.error = "--config-host needs an http:// or https:// address without query, got '" + v + "'";
        return result;
      }
      o.configHost = *root;
    } else if (arg == "--room-server") {
      if (!value(v)) return result;
      if (!ParseHostPort(v, o.roomServerHost, o.roomServerPort)) {
        result.error = "--room-server needs HOST:PORT, got '" + v + "'";
        return result;
      }
    } else if (arg == "--check-host") {
      if (!value(v)) return result;
      if (!IsHostName(v)) {
        result.error = "--check-host needs a host name, got '" + v + "'";
        return result;
      }
      o.checkHost = v;
    } else {
      result.error = "unknown option '" + arg + "'";
      return result;
    }
  }
  return result;
}
