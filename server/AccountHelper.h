#pragma once
// The identity the client authorizes with: outer account id, login platform and device id, by the
// build's store and the games services' sign-in; the web-portal build keeps an id of its own in
// plain local storage, made once. No state of its own; main thread only.
#include <string>

#include "server/library/Platform.h"
#include "server/poki/PokiLoginData.h"

class AccountHelper {
 public:
  AccountHelper() = delete;

  static constexpr const char *PokiUserIdKey = PokiLoginData::LOCAL_GUID_PREF_KEY;
  static constexpr const char *PokiPlatformKey = PokiLoginData::PLATFORM_PREF_KEY;
  static constexpr const char *PokiGuidPrefix = "POKI_";

  struct Login {
    std::string OuterID;
    Vantor::Enums::Platform Platform = Vantor::Enums::Platform::Native;
    std::string DeviceID;

    // "OuterID:{0} Platform:{1} DeviceID:{2}", the platform by name.
    std::string ToString() const;
  };

  static Login GetLogin();
  // The stored web-portal identity (PokiLoginData); the first call makes and stores a new id.
  static Login GetPokiLogin();
  // "POKI_" and a new random GUID in its 36-character form.
  static std::string GetPokiGuid();
  // The editor's forced account id (platform Native) and device id, where set.
  static void InitTestParams(Login &login);
};
