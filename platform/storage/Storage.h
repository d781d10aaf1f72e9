#pragma once
// Key-value settings kept on the device, in two process-wide stores: Plain() and Protected().
// Protected() seals every value at rest with a key kept in the data folder (owner-only file);
// both behave as plain settings to their callers. Game code reads and writes them at any time
// on the main thread; reads see writes at once. The client opens the stores at start in the
// application data folder, the frame loop calls FlushAll() once at the end of every frame
// (all writes of the frame in one transaction per store), and Close() runs at exit. A write
// that FlushAll committed survives a crash of the process. Failures are logged; a store that
// cannot open keeps working in memory.
#include <filesystem>

#include "platform/storage/KeyValueStore.h"

namespace platform {

class Storage {
 public:
  static constexpr const char* plainFileName = "prefs.db";
  static constexpr const char* protectedFileName = "prefs_protected.db";
  static constexpr const char* keyFileName = "prefs.key";

  // Opens both stores in `folder` (created when missing), closing any open before. False,
  // with errors logged, when either store could not open; that store then lives in memory.
  static bool Open(const std::filesystem::path& folder);
  // Flushes and closes both stores; they are empty afterwards. Also the reset between tests.
  static void Close();
  static void FlushAll();

  static KeyValueStore& Plain();
  static KeyValueStore& Protected();
};

}  // namespace platform
