/*
 * Turns the id file in a folder into one usable id string. LoadOrCreate tries the kept file first;
 * only when that gives nothing does it draw new random digits and store them, by replacement if a
 * file was there, else by exclusive creation. Initialize runs this on the data folder and hands
 * the result to Application, so DataFolders must be configured before it.
 */
#include "platform/files/DeviceId.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/app/Application.h"
#include "platform/files/DataFolders.h"
#include "platform/files/FileSystem.h"
#include "platform/files/SecureRandom.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr size_t idBytes = 16;

std::optional<std::string> ReadValidId(const std::filesystem::path& file) {
  auto text = FileSystem::ReadText(file);
  if (!text) return std::nullopt;
  while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
  if (DeviceId::IsValid(*text)) return text;
  Log::Warning("DeviceId: {} holds no valid id; making a new one", file.string());
  return std::nullopt;
}

std::span<const uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

bool DeviceId::IsValid(std::string_view id) {
  // 16 bytes make 32 digits; uppercase hex is refused, as HexString writes lowercase.
  return id.size() == idBytes * 2 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string DeviceId::LoadOrCreate(const std::filesystem::path& folder) {
  const auto file = folder / fileName;
  const bool present = FileSystem::Exists(file);
  if (present) {
    if (auto id = ReadValidId(file)) return *id;
  }
  std::string id = SecureRandom::HexString(idBytes);
  // The random source did not start: the caller gets an empty id and nothing is written.
  if (id.empty()) return id;
  // CreateNew would only answer AlreadyExists here, so a file that was present takes the replacing
  // path.
  if (present) {
    // The file is damaged: replace it.
    if (!FileSystem::WriteAtomic(file, id)) Log::Error("DeviceId: the new id is not kept; it serves this run only");
    return id;
  }
  // Another process may have made the file since the Exists check, so creation must not overwrite
  // it.
  switch (FileSystem::CreateNew(file, AsBytes(id))) {
    case CreateResult::Created: return id;
    case CreateResult::AlreadyExists:  // another process made one first: use that one
      if (auto kept = ReadValidId(file)) return *kept;
      return id;
    case CreateResult::Failed: Log::Error("DeviceId: the new id is not kept; it serves this run only"); return id;
  }
  return id;
}

void DeviceId::Initialize() { Application::SetDeviceUniqueIdentifier(LoadOrCreate(DataFolders::PersistentDataPath())); }

}  // namespace platform
