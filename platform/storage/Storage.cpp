#include "platform/storage/Storage.h"

#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace platform {

// Never destroyed: a static destructor could run after the log it writes to is gone. Close()
// at exit is what saves the last writes.
KeyValueStore& Storage::Plain() {
  static auto* store = new KeyValueStore;
  return *store;
}

KeyValueStore& Storage::Protected() {
  static auto* store = new KeyValueStore;
  return *store;
}

bool Storage::Open(const std::filesystem::path& folder) {
  Close();
  if (!FileSystem::CreateFolders(folder)) {
    Log::Error("Storage: no data folder at {}; settings are kept in memory only", folder.string());
    return false;
  }
  bool plainOpen = Plain().Open(folder / plainFileName);
  auto cipher = ValueCipher::FromKeyFile(folder / keyFileName);
  if (!cipher) {
    // Never fall back to writing protected values in the clear.
    Log::Error("Storage: no usable key; protected settings are kept in memory only");
    return false;
  }
  return Protected().Open(folder / protectedFileName, std::move(cipher)) && plainOpen;
}

void Storage::Close() {
  Plain().Close();
  Protected().Close();
}

void Storage::FlushAll() {
  Plain().Save();
  Protected().Save();
}

}  // namespace platform
