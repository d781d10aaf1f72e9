#include "tasks/SocialServicesConnection.h"

#include <memory>
#include <utility>

#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"

namespace {
std::unique_ptr<SocialServicesConnection>& Storage() {
  static std::unique_ptr<SocialServicesConnection> connection;
  return connection;
}
const bool registered = CoreReset::Register(&SocialServicesConnection::ResetForTests);
}  // namespace

SocialServicesConnection& SocialServicesConnection::instance() {
  if (!Storage()) Storage() = std::make_unique<SocialServicesConnection>();
  return *Storage();
}

bool SocialServicesConnection::isInstanceConnected() { return Storage() && Storage()->connected; }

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
  Storage().reset();
  onConnectSuccess.Reset();
  onConnectFailed.Reset();
}
