#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The device's stable id: 32 lowercase hex digits (128 random bits), made on the first run and
// kept in the data folder, so every later run reports the same id.
class DeviceId {
 public:
  static constexpr const char* fileName = "device_id";

  // Reads the id kept in `folder`, or makes and keeps a new one when there is none or the file
  // holds no valid id. When the file cannot be written the new id still serves this run.
  static std::string LoadOrCreate(const std::filesystem::path& folder);

  // LoadOrCreate in the application data folder, handed to Application::DeviceUniqueIdentifier.
  static void Initialize();

  static bool IsValid(std::string_view id);
};

}  // namespace platform
