#pragma once
// The realtime service's application settings: which application the client is, and where
// the service is hosted. Start-up fills them from the configuration; connecting reads them.
// Least form until the connection is built: the settings are kept, and a self-hosted server
// is handed to the program's room-service client as its address.
#include <cstdint>
#include <string>

class PhotonServerSettings {
 public:
  enum class HostingOption { PhotonCloud, SelfHosted };

  static inline std::string AppIdRealtime;
  static inline std::string AppIdChat;
  static inline HostingOption HostType = HostingOption::PhotonCloud;
  static inline std::string Server;
  static inline int32_t Port = 0;

  // Hands a self-hosted address to the room-service client; false (logged) when the port is
  // not a port number, the cloud is chosen or no server is named.
  static bool ApplyToClient();
  static void ResetForTests();
};
