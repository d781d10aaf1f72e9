/*
 * Gives the client one connection object, whichever games service the platform has. The first
 * instance() call creates the variant, and AutoConnect goes through it unless the player has
 * denied connecting. The Google Play variant forwards to GPGManager and turns its sign-in events
 * into its own notices, the Game Center variant talks to the service directly, and the default one
 * takes id and name from the TaskHooks functions.
 */
#include "tasks/SocialServicesConnection.h"

#include <cctype>

#include "core/Defines.h"
#include "platform/log/Log.h"
#include "platform/services/GamesService.h"
#include "platform/storage/Storage.h"
#include "tasks/GPGManager.h"
#include "tasks/TaskHooks.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Besides being a quick answer, equal sizes keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

SocialServicesConnection& SocialServicesConnection::instance() {
  if (!created) {
    if (Defines::IOS()) {
      created = std::make_unique<GameCenterSocialServiceConnection>();
    } else if (Defines::Android()) {
      created = std::make_unique<GooglePlaySocialServiceConnection>();
    } else {
      created = std::make_unique<DefaultSocialServicesConnection>();
    }
    platform::Log::Info("[SocialServicesConnection::Instance] {}", created->ClassName());
    // Called once created is set, so an instance() call made from within gets this same object
    // instead of building another.
    created->OnCreated();
  }
  return *created;
}

// Answers false without creating the connection, unlike a question asked through instance().
bool SocialServicesConnection::isInstanceConnected() { return created && created->isConnected(); }

void SocialServicesConnection::AutoConnect() {
  platform::KeyValueStore& store = platform::Storage::Protected();
  if (store.HasKey(PREF_CONNECT_DENY) && store.GetBool(PREF_CONNECT_DENY)) {
    // A denial is reported as success, so whoever waits for the connect step goes on without a
    // sign-in. No connection object is created on this path.
    onConnectSuccess.Invoke();
    return;
  }
  instance().Connect();
}

void SocialServicesConnection::SetDenyConnection(bool value) {
  platform::Storage::Protected().SetBool(PREF_CONNECT_DENY, value);
  // The panel closes just when denying. A connection that is already up is not ended here.
  if (value && TaskHooks::closeStatsPanel) TaskHooks::closeStatsPanel();
}

void SocialServicesConnection::ResetForTests() {
  // Goes first so that the Google Play variant's destructor can take its listeners off the
  // GPGManager events.
  created.reset();
  onConnectSuccess.Reset();
  onConnectFailed.Reset();
  GameCenterSocialServiceConnection::ResetNotices();
}

// GPGManager reports the outcome through static events, so Connect returns nothing and the result
// arrives in these two handlers. The destructor must remove the same pair.
GooglePlaySocialServiceConnection::GooglePlaySocialServiceConnection() {
  GPGManager::onSignInSuccess += Listener<>(&GooglePlaySocialServiceConnection::SignedIn);
  GPGManager::onSignInFail += Listener<>(&GooglePlaySocialServiceConnection::SignInFailed);
}

GooglePlaySocialServiceConnection::~GooglePlaySocialServiceConnection() {
  GPGManager::onSignInSuccess -= Listener<>(&GooglePlaySocialServiceConnection::SignedIn);
  GPGManager::onSignInFail -= Listener<>(&GooglePlaySocialServiceConnection::SignInFailed);
}

void GooglePlaySocialServiceConnection::Connect() {
  if (!isConnected()) GPGManager::SignIn();
}
bool GooglePlaySocialServiceConnection::isConnected() const { return GPGManager::userSigned; }
void GooglePlaySocialServiceConnection::Disconnect() {
  if (isConnected()) GPGManager::SignOut();
}
std::string GooglePlaySocialServiceConnection::GetId() const { return GPGManager::GetPlayerId(); }
std::string GooglePlaySocialServiceConnection::GetName() { return GPGManager::GetPlayerName(); }

void GameCenterSocialServiceConnection::Connect() {
  platform::Log::Info("//!! GameCenterSocialServiceConnection connect");
  if (isConnected()) return;
  platform::Log::Info("//!! GameCenterSocialServiceConnection !isConnect");
  // Runs ahead of SignIn, so the achievements are registered before the onAuthFinished listeners
  // react to the outcome.
  if (registerAchievements) registerAchievements();
  platform::GamesService::SignIn([](bool success) {
    // Code 2: the player cancelled the sign-in.
    onAuthFinished.Invoke(success, success ? 0 : 2);
    RaiseConnectSuccess();
  });
}
bool GameCenterSocialServiceConnection::isConnected() const { return platform::GamesService::SignedIn(); }
std::string GameCenterSocialServiceConnection::GetId() const { return platform::GamesService::PlayerId(); }
std::string GameCenterSocialServiceConnection::GetName() { return platform::GamesService::PlayerDisplayName(); }

std::string DefaultSocialServicesConnection::GetId() const {
  return TaskHooks::loginOuterId ? TaskHooks::loginOuterId() : std::string();
}

// A usable profile name is returned as it is. An empty one, or DefaultDBName in whatever letter
// case, is replaced by a generated name.
std::string DefaultSocialServicesConnection::GetName() {
  std::string name = TaskHooks::profileName ? TaskHooks::profileName() : std::string();
  if (!name.empty() && !SameIgnoringCase(name, DefaultDBName)) return name;
  name = TaskHooks::generateName ? TaskHooks::generateName() : std::string();
  // Hands the new name to the profile, so that later calls can find it there instead of generating
  // another.
  if (TaskHooks::setProfileName) TaskHooks::setProfileName(name);
  return name;
}
