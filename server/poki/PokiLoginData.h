#pragma once
// The web-portal login the player attached the game to: the login name, the password and the
// account guid, all in the protected local store (the guid is the account id the client
// authorizes with, so it is kept like a credential), the login platform in the plain store,
// and whether a portal login is in effect this run (memory only, false at every start).
// Each stored value is cached once read or written. Neither the password nor the guid is
// ever logged. Main thread only; reset by CoreReset.
#include <string>

#include "server/library/Platform.h"

class PokiLoginData {
 public:
  PokiLoginData() = delete;

  static constexpr const char* AUTH_NAME_PREF_KEY = "PokiAuthName";
  static constexpr const char* AUTH_PASSWORD_PREF_KEY = "PokiAuthPassword";
  static constexpr const char* LOCAL_GUID_PREF_KEY = "PokiUserId";
  static constexpr const char* PLATFORM_PREF_KEY = "PokiPlatform";

  static std::string AuthName();
  static void SetAuthName(const std::string& value);
  static std::string AuthPass();
  static void SetAuthPass(const std::string& value);
  static std::string LocalGuid();
  static void SetLocalGuid(const std::string& value);
  // Native (1) when nothing is stored.
  static Vantor::Enums::Platform Platform();
  static void SetPlatform(Vantor::Enums::Platform value);

  static inline bool IsLogin = false;

  static void ResetForTests();

 private:
  static std::string Read(std::string& cache, const char* key);
  static void Write(std::string& cache, const char* key, const std::string& value);

  static inline std::string authName;
  static inline std::string authPass;
  static inline std::string localGuid;
  static inline int32_t platform = 0;
};
