#pragma once
// The games-service sign-in: Connect signs in to the platform's games service and reports the
// result through onConnectSuccess / onConnectFailed.
#include <string>
#include <utility>

#include "core/EventHandler.h"
#include "core/Singleton.h"

class SocialServicesConnection : public Singleton<SocialServicesConnection> {
 public:
  static inline Event<SocialServicesConnection> onConnectSuccess{EventStart::EmptyHandler};
  static inline Event<SocialServicesConnection> onConnectFailed{EventStart::EmptyHandler};

  static SocialServicesConnection& instance() { return Instance(); }  // created on first use
  static bool isInstanceConnected() { return Exists() && Instance().connected; }

  void Connect();
  // Signs out of the games service; the connection no longer counts as connected.
  void Disconnect();
  bool IsConnected() const { return connected; }
  std::string GetId() const { return id; }
  // The player's display name on the games service; empty until a sign-in gave one.
  std::string GetName() const { return displayName; }
  void SetDisplayName(std::string name) { displayName = std::move(name); }

  // The service's answers.
  void ConnectSucceeded(std::string playerId);
  void ConnectFailed();

  static void ResetForTests();

 private:
  bool connected = false;
  std::string id;
  std::string displayName;
};
