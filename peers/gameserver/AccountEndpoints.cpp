#include "peers/gameserver/AccountEndpoints.h"

#include <sodium.h>

#include "peers/gameserver/EndpointFields.h"
#include "peers/gameserver/LoginLimits.h"
#include "peers/gameserver/ProfileEndpoints.h"
#include "platform/data/DateTimeTicks.h"
#include "platform/data/Guid.h"
#include "platform/log/Log.h"

namespace peers {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS qlogins(
  login TEXT PRIMARY KEY COLLATE NOCASE,
  passwordHash TEXT NOT NULL,
  uid TEXT NOT NULL);
)sql";

constexpr size_t kMaxUidBytes = 256;
constexpr size_t kMaxLoginBytes = 35 * 4;     // 35 characters of up to four UTF-8 bytes
constexpr size_t kMaxPasswordBytes = 50 * 4;

// The server's id of every client version in this local setup.
constexpr int kVersionId = 1;

// The QLoginState numbers the server answers with.
constexpr int kUserIsExists = 1;
constexpr int kPasswordOrLoginInvalid = 2;
constexpr int kSuccess = 7;

EndpointReply AuthorizationReply(const AccountRecord& account) {
  platform::JsonValue members;
  members.Set("IsBanned", false);
  members.Set("IsNewUser", account.isNewUser);
  members.Set("UserId", account.userId);
  members.Set("BanReason", 0);
  members.Set("VersionId", kVersionId);
  members.Set("IsNewAccount", account.isNewUser);
  members.Set("IsNewDevice", account.isNewUser);
  members.Set("LastEnter", platform::DateTime::UtcNow().ToIsoString());
  members.Set("Token", account.token);
  members.Set("IsMigratedNow", false);
  return EndpointReply::Json(OkBody(std::move(members)));
}

EndpointReply Authorization(const EndpointRequest& request, UserDatabase& db) {
  auto data = DataObject(request);
  if (Failed(data)) return std::get<EndpointReply>(data);
  const platform::JsonValue& info = std::get<platform::JsonValue>(data);
  const std::string* device = info["DeviceUid"].GetString();
  const std::string* account = info["AccountUid"].GetString();
  if (!device || device->empty() || device->size() > kMaxUidBytes || (account && account->size() > kMaxUidBytes))
    return EndpointReply::Error(PeerError::NotCorrectParams);
  // The account, its token and its profile are written together.
  std::optional<AccountRecord> record;
  bool ok = db.Transaction([&] {
    record = db.Authorize(*device, account ? *account : std::string());
    return record && EnsureProfile(db, record->userId);
  });
  if (!ok) return EndpointReply::Error(PeerError::NotCorrectData);
  return AuthorizationReply(*record);
}

EndpointReply CreateUser(const EndpointRequest& request, UserDatabase& db) {
  auto token = request.Find("token");
  if (!token) return EndpointReply::Error(PeerError::TokenNotValid);
  std::optional<AccountRecord> record;
  bool ok = db.Transaction([&] {
    record = db.CreateUserInstead(*token);
    return record && EnsureProfile(db, record->userId);
  });
  if (!ok) return EndpointReply::Error(record ? PeerError::NotCorrectData : PeerError::TokenNotValid);
  return AuthorizationReply(*record);
}

EndpointReply QLoginReply(int state, const std::string& uid) {
  platform::JsonValue members;
  members.Set("Uid", uid.empty() ? platform::Guid().ToString() : uid);
  members.Set("State", state);
  return EndpointReply::Json(OkBody(std::move(members)));
}

struct Credentials {
  std::string login;
  std::string password;
};

std::optional<Credentials> ReadCredentials(const EndpointRequest& request) {
  auto data = DataObject(request);
  if (Failed(data)) return std::nullopt;
  const platform::JsonValue& info = std::get<platform::JsonValue>(data);
  const std::string* login = info["Login"].GetString();
  const std::string* password = info["Password"].GetString();
  if (!login || !password || login->empty() || password->empty() || login->size() > kMaxLoginBytes ||
      password->size() > kMaxPasswordBytes)
    return std::nullopt;
  return Credentials{*login, *password};
}

EndpointReply Registration(const EndpointRequest& request, UserDatabase& db) {
  auto credentials = ReadCredentials(request);
  if (!credentials) return QLoginReply(kPasswordOrLoginInvalid, "");
  if (db.QueryText("SELECT uid FROM qlogins WHERE login = ?", {credentials->login}))
    return QLoginReply(kUserIsExists, "");
  char hash[crypto_pwhash_STRBYTES];
  bool hashed = LoginLimits::WithHashSlot([&] {
    return crypto_pwhash_str(hash, credentials->password.data(), credentials->password.size(),
                             crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
  });
  if (!hashed) {
    platform::Log::Error("gameserver: cannot hash a password (out of memory)");
    return EndpointReply::Error(PeerError::NotCorrectData);
  }
  std::string uid = platform::Guid::NewGuid().ToString();
  if (!db.Execute("INSERT INTO qlogins(login, passwordHash, uid) VALUES(?, ?, ?)",
                  {credentials->login, std::string(hash), uid}))
    return QLoginReply(kUserIsExists, "");
  return QLoginReply(kSuccess, uid);
}

EndpointReply Enter(const EndpointRequest& request, UserDatabase& db) {
  auto credentials = ReadCredentials(request);
  if (!credentials) return QLoginReply(kPasswordOrLoginInvalid, "");
  // Past the limit of failures the password is not even checked, right or wrong.
  if (LoginLimits::Blocked(db, credentials->login, request.remoteAddress))
    return QLoginReply(kPasswordOrLoginInvalid, "");
  auto rows = db.QueryRows("SELECT passwordHash, uid FROM qlogins WHERE login = ?", {credentials->login});
  bool known = !rows.empty() && rows.front().size() == 2 && rows.front()[0] && rows.front()[1];
  bool verified = known && LoginLimits::WithHashSlot([&] {
    return crypto_pwhash_str_verify(rows.front()[0]->c_str(), credentials->password.data(),
                                    credentials->password.size()) == 0;
  });
  if (!verified) {
    LoginLimits::NoteFailure(db, credentials->login, request.remoteAddress);
    return QLoginReply(kPasswordOrLoginInvalid, "");
  }
  LoginLimits::NoteSuccess(db, credentials->login);
  return QLoginReply(kSuccess, *rows.front()[1]);
}

// For the other services (the room server's seats, the chat login): whether "token" is the
// current token of "userId". The answer says no more than yes or no.
EndpointReply CheckToken(const EndpointRequest& request, UserDatabase& db) {
  auto userId = NumberField(request, "userId", 1, INT64_MAX);
  if (Failed(userId)) return std::get<EndpointReply>(userId);
  auto token = request.Find("token");
  if (!token || token->empty() || !db.TokenBelongsTo(std::get<int64_t>(userId), *token))
    return EndpointReply::Error(PeerError::TokenNotValid);
  return EndpointReply::Json(OkBody());
}

}  // namespace

void RegisterAccountEndpoints(EndpointTable& table) {
  table.AddSchema(kSchema);
  table.AddSchema(LoginLimits::kSchema);
  table.Add("api/Account/Authorization", Authorization);
  table.Add("api/Account/Create/", CreateUser);
  table.Add("api/QLogin/Registration", Registration);
  table.Add("api/QLogin/Enter", Enter);
  table.Add("api/Account/CheckToken", CheckToken);
  RegisterProfileEndpoints(table);
  RegisterFriendEndpoints(table);
  RegisterMapCacheEndpoints(table);
  RegisterNewsAndQuestEndpoints(table);
}

}  // namespace peers
