#include "tasks/SocialServicesConnection.h"

#include <utility>

#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"

namespace {
const bool registered = CoreReset::Register(&SocialServicesConnection::ResetForTests);
}  // namespace

void SocialServicesConnection::Connect() { ServiceCallLog::Record("SocialServicesConnection.Connect"); }

void SocialServicesConnection::ConnectSucceeded(std::string playerId) {
  connected = true;
  id = std::move(playerId);
  onConnectSuccess.Invoke();
}

void SocialServicesConnection::ConnectFailed() {
  connected = false;
  onConnectFailed.Invoke();
}

void SocialServicesConnection::ResetForTests() {
  Singleton::ResetForTests();
  onConnectSuccess.Reset();
  onConnectFailed.Reset();
}
