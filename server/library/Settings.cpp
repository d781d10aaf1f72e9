#include "server/library/Settings.h"

#include <algorithm>
#include <cctype>

#include "core/CoreReset.h"
#include "platform/log/Log.h"

namespace DAL {
namespace {

std::string& StoredWebHost() {
  static std::string host;
  return host;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const bool registered = CoreReset::Register(&Settings::ResetForTests);

}  // namespace

std::string Settings::WebHost() {
  if (IsBlank(StoredWebHost())) {
    platform::Log::Info("WebHost in DAL is NULL or Empty");
    return {};
  }
  return StoredWebHost();
}

void Settings::SetWebHost(std::string_view host) {
  if (IsBlank(host)) {
    platform::Log::Info("Value (from set) WebHost DAL is NULL or Empty");
    return;
  }
  StoredWebHost() = std::string(host);
  platform::Log::Info("WebHost in DAL changed on {}", host);
}

void Settings::ResetForTests() { StoredWebHost().clear(); }

}  // namespace DAL
