#pragma once
// The action paths of the operation families that are not legacy inventory families (those
// are in legacy/api/RoutePathLegacy.h). Paths stand exactly as the server has them.
namespace DAL::RoutePath {

struct Account {
  static constexpr const char* Authorization = "api/Account/Authorization";
  static constexpr const char* CreateUser = "api/Account/Create/";
};

struct QLogin {
  static constexpr const char* Registration = "api/QLogin/Registration";
  static constexpr const char* Enter = "api/QLogin/Enter";
};

struct Friend {
  static constexpr const char* GetAll = "api/Friend/Get";
  static constexpr const char* GetFatAlone = "api/Friend/Get/Alone";
  static constexpr const char* Clear = "api/Friend/Clear";
  static constexpr const char* Act = "api/Friend/Act";
};

struct MapCache {
  static constexpr const char* Load = "api/MapCache/Load";
  static constexpr const char* Save = "api/MapCache/Save";
  static constexpr const char* Clear = "api/MapCache/Clear";
};

struct News {
  static constexpr const char* Info = "api/News/Get/Alone";
};

struct Quests {
  static constexpr const char* Stat = "api/Legacy/Quests/Stat";
  static constexpr const char* End = "api/Legacy/Quests/End";
};

struct User {
  static constexpr const char* Setup = "api/User/Setup";
  static constexpr const char* GetAdsTier = "api/User/GetAdsTier";
};

// The profile paths outside the "api/Legacy/" prefix.
struct UserData {
  static constexpr const char* GetProfile = "api/UserData/Profile/Get";
  static constexpr const char* GetDeleteGuid = "api/UserData/DeleteGuid/Get";
  static constexpr const char* SetName = "api/UserData/Name/Set";
};

// The server clock's request (sent by GetServerDateTime); GetTimeDb is used by nothing.
struct Time {
  static constexpr const char* GetTime = "api/time";
  static constexpr const char* GetTimeDb = "api/time/db";
};

// Used by nothing.
struct Promo {
  static constexpr const char* GetPromo = "Promo/Get";
};

}  // namespace DAL::RoutePath
