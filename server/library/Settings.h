#pragma once
// The one settings record of the server library: who the client and the signed-in account
// are, where the game server is, and how requests leave the library. The start controller
// initialises it once per run, the server choice sets the web host, the login identity sets
// the device, account and platform, and the authorization reply stores the account values.
// Every server operation reads it.
//
// A setting that must be known before use reads as a failure naming it while it is absent,
// so a call made before start-up or authorization has filled it fails loudly instead of
// sending an empty value. Reads that can fail return a DataResult (the failure text is the
// message the caller passes on); writes that can be refused return false and change nothing.
// Each refusal, and each read failure the rules name a log line for, is logged here.
// Main thread only; nothing is kept on the device.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/DataResult.h"
#include "platform/data/Guid.h"
#include "server/library/CustomRequesterToServer.h"
#include "server/library/IInnerLogger.h"
#include "server/library/Language.h"
#include "server/library/Platform.h"
#include "server/library/Store.h"

namespace DAL {

class Settings {
 public:
  // The first call of the library: stores the store and the version (unchanged, blank
  // allowed), gives the library's log its sink, and marks the library initialised. A second
  // call logs "DAL is already inited !!!" and changes nothing.
  static bool Init(Vantor::Enums::Store store, std::string version,
                   std::shared_ptr<Vantor::InnerLog::IInnerLogger> innerLogger);
  static bool IsInited() { return isInited; }

  // Written only by the authorization reply. A value of 0 or less is refused.
  static platform::DataResult<int64_t> UserId();
  static bool SetUserId(int64_t value);

  static platform::DataResult<Vantor::Enums::Platform> Platform();
  static void SetPlatform(Vantor::Enums::Platform value) { loginPlatform = value; }

  // Absent: logs "No AccountId in DAL" as an error and gives nothing (no failure).
  static std::optional<std::string> AccountId();
  static bool SetAccountId(std::string_view value);

  // Written only by the authorization reply.
  static bool IsBan() { return isBan; }
  static void SetIsBan(bool value) { isBan = value; }
  static uint8_t BanReason() { return banReason; }
  static void SetBanReason(uint8_t value) { banReason = value; }

  // The access token; absent until authorized. Never logged.
  static const std::optional<std::string>& Token() { return token; }
  static void SetToken(std::optional<std::string> value) { token = std::move(value); }

  static platform::DataResult<std::string> DeviceId();
  static bool SetDeviceId(std::string_view value);

  // Set only by Init.
  static platform::DataResult<Vantor::Enums::Store> Store();

  static platform::DataResult<Vantor::Enums::Language> Language();
  static void SetLanguage(Vantor::Enums::Language value) { language = value; }

  // "N/A" while blank.
  static std::string Version();
  static void SetVersion(std::string value) { version = std::move(value); }

  // Written only by the authorization reply.
  static platform::DataResult<int16_t> VersionId();
  static void SetVersionId(int16_t value) { versionId = value; }

  // The library itself never reads it.
  static bool AnalyticsEnable() { return analyticsEnable; }
  static void SetAnalyticsEnable(bool value) { analyticsEnable = value; }

  static platform::DataResult<std::string> SessionServerHost();
  static bool SetSessionServerHost(std::string_view host);

  // The base address of every server call; the action path is appended to it as it is, so
  // it ends in "/".
  static platform::DataResult<std::string> WebHost();
  static bool SetWebHost(std::string_view host);

  // True: direct requests go through WebController's hook instead of the library's own client.
  static bool UseCustomTransport() { return useCustomTransport; }
  static void SetUseCustomTransport(bool value) { useCustomTransport = value; }

  // Receives every postponed request; while absent, a postponed request is built and dropped.
  static inline Transport::CustomRequesterToServer DataTaskToWorker;

  // Stays the empty id in this program.
  static const platform::Guid& SessionID() { return sessionId; }
  static void SetSessionID(const platform::Guid& value) { sessionId = value; }

  static void ResetForTests();

 private:
  static inline std::optional<int64_t> userId;
  static inline std::optional<Vantor::Enums::Platform> loginPlatform;
  static inline std::optional<std::string> accountId;
  static inline bool isBan = false;
  static inline uint8_t banReason = 0;
  static inline std::optional<std::string> token;
  static inline std::optional<std::string> deviceId;
  static inline std::optional<Vantor::Enums::Store> store;
  static inline std::optional<Vantor::Enums::Language> language;
  static inline std::string version;
  static inline std::optional<int16_t> versionId;
  static inline bool analyticsEnable = false;
  static inline std::optional<std::string> sessionServerHost;
  static inline bool isInited = false;
  static inline std::optional<std::string> webHost;
  static inline bool useCustomTransport = false;
  static inline platform::Guid sessionId;
};

}  // namespace DAL
