/*
 * Looks a name up in three places in turn, the values set during this run, the environment and a
 * file, and returns the first hit. The file is opened again on each lookup that gets that far, so
 * an edit shows without a restart.
 */
#include "ads/ServiceKeys.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/files/DataFolders.h"

namespace {
std::map<std::string, std::string, std::less<>>& Overrides() {
  static std::map<std::string, std::string, std::less<>> values;
  return values;
}

std::string FromFile(std::string_view name) {
  std::ifstream file(platform::DataFolders::PersistentDataPath() / "service-keys.cfg");
  std::string line;
  while (std::getline(file, line)) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || std::string_view(line).substr(0, equals) != name) continue;
    // Only the first '=' splits the line, so a value may hold more: "A=b=c" gives "b=c".
    std::string value = line.substr(equals + 1);
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    return value;
  }
  return {};
}
}  // namespace

std::string ServiceKeys::Get(std::string_view name) {
  if (auto it = Overrides().find(name); it != Overrides().end()) return it->second;
  const std::string variable = "CLIENT_" + std::string(name);
  // A variable that is set but empty counts as missing, so the file still gets its turn.
  if (const char* value = std::getenv(variable.c_str()); value && *value) return value;
  return FromFile(name);
}

void ServiceKeys::Set(std::string_view name, std::string value) { Overrides()[std::string(name)] = std::move(value); }

void ServiceKeys::ResetForTests() { Overrides().clear(); }
