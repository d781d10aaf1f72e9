#pragma once
// Developer switches of the build settings.
#include <string>

class DebugSettings {
 public:
  bool isLocalPhotonIdEnabled = false;  // in the editor, use localPhotonId instead of the configured one
  std::string localPhotonId;
  bool isLocalBlocksParamsEnabled = false;  // use the built-in game data instead of downloading it

  bool IsLocalPhotonIdEnabled() const { return isLocalPhotonIdEnabled; }
  const std::string& LocalPhotonId() const { return localPhotonId; }
  bool IsLocalBlocksParamsEnabled() const { return isLocalBlocksParamsEnabled; }
};
