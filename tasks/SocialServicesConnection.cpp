#include "tasks/SocialServicesConnection.h"

#include <utility>

#include "platform/services/GamesService.h"

void SocialServicesConnection::Connect() {
  platform::GamesService::SignIn([](bool success) {
    if (!Exists()) return;
    if (success) {
      Instance().ConnectSucceeded(platform::GamesService::PlayerId());
    } else {
      Instance().ConnectFailed();
    }
  });
}

void SocialServicesConnection::Disconnect() {
  platform::GamesService::SignOut();
  connected = false;
  id.clear();
}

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
