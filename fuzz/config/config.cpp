// A downloaded configuration document on its way to the key table and the typed reads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ConfigLoader.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string_view text(reinterpret_cast<const char *>(data), size);
  ConfigLoader::Table &table = ConfigLoader::ConfigData();
  table.clear();
  if (!ConfigLoader::CreateTable(text, table)) {
    if (!table.empty()) __builtin_trap();  // a broken document adds nothing
    return 0;
  }
  // Reading the same document again adds every leaf once more under a free name.
  const size_t once = table.size();
  if (!ConfigLoader::CreateTable(text, table) || table.size() != 2 * once) __builtin_trap();
  for (const auto &[key, value] : table) {
    (void)PropManager::GetValue<int32_t>(key);
    (void)PropManager::GetValue<float>(key);
    (void)PropManager::GetValue<double>(key);
    (void)PropManager::GetValue<bool>(key);
  }
  if (table.count("TierList")) {
    for (int level : {-1, 0, 1, 15, 1000}) {
      int tier = PropManager::GetTier(level);
      if (tier < 1) __builtin_trap();
    }
  }
  table.clear();
  return 0;
}
