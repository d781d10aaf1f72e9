/*
 * Chooses the ids a player logs in with. GetLogin starts from the device id and replaces the outer
 * id when a connected platform account can supply one. The editor build takes test overrides
 * instead, and the portal store uses a stored guid, made on first use.
 */
#include "server/AccountHelper.h"

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "platform/app/Application.h"
#include "platform/data/Guid.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "server/TestParams.h"
#include "server/poki/PokiLoginData.h"
#include "server/library/Settings.h"
#include "tasks/GPGManager.h"
#include "tasks/SocialServicesConnection.h"

using Vantor::Enums::Platform;
using Vantor::Enums::Store;

std::string AccountHelper::Login::ToString() const {
  return fmt::format("OuterID:{} Platform:{} DeviceID:{}", OuterID,
                     EnumNames<Vantor::Enums::Platform>::ToString(Platform), DeviceID);
}

AccountHelper::Login AccountHelper::GetLogin() {
  const std::string &device = platform::Application::DeviceUniqueIdentifier();
  // The fallback for every early return below: the device id serves as both ids.
  Login login{device, Platform::Native, device};
  if (platform::Application::Build().flags.editor) {
    InitTestParams(login);
    return login;
  }
  auto store = DAL::Settings::Store();
  if (!store) return login;
  if (store.Value() == Store::Poki) return GetPokiLogin();
  // A store whose service is not connected falls through and keeps the device login.
  if (store.Value() == Store::IOS && SocialServicesConnection::isInstanceConnected()) {
    login.OuterID = SocialServicesConnection::instance().GetId();
    login.Platform = Platform::GameCenter;
  } else if (store.Value() == Store::GooglePlay && GPGManager::userSigned) {
    login.OuterID = GPGManager::userId;
    login.Platform = Platform::GooglePlayGames;
  }
  return login;
}

AccountHelper::Login AccountHelper::GetPokiLogin() {
  // The guid is the portal account's id: it stays in the protected store and out of the log.
  std::string id = PokiLoginData::LocalGuid();
  Platform loginPlatform = PokiLoginData::Platform();
  // Only a new guid resets the platform to Native; a stored one keeps its saved platform.
  if (id.empty()) {
    platform::Log::Info("<color=red>Generate new GUID</color>");
    id = GetPokiGuid();
    loginPlatform = Platform::Native;
  }
  // Saved on both paths, so the next start finds the same id.
  PokiLoginData::SetLocalGuid(id);
  PokiLoginData::SetPlatform(loginPlatform);
  return Login{id, loginPlatform, id};
}

std::string AccountHelper::GetPokiGuid() { return PokiGuidPrefix + platform::Guid::NewGuid().ToString(); }

void AccountHelper::InitTestParams(Login &login) {
  // The two overrides are independent: forcing only the device id leaves the outer id unchanged.
  if (!TestParams::ForceOutherID.empty()) {
    login.Platform = Platform::Native;
    login.OuterID = TestParams::ForceOutherID;
  }
  if (!TestParams::ForceDeviceID.empty()) login.DeviceID = TestParams::ForceDeviceID;
}
