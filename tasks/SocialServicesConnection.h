#pragma once
// The sign-in to the platform's games service: one connection object per run, chosen by the
// platform the program runs on (Google Play Games on Android, Game Center on iOS, none
// elsewhere). Others read its state and identity and call Connect; onConnectSuccess and
// onConnectFailed tell the waiting code that a sign-in ended (listeners re-read isConnected).
// Main thread only.
#include <memory>
#include <string>

#include "core/EventHandler.h"

class SocialServicesConnection {
 public:
  // The protected local key of the player's refusal of the sign-in (iOS).
  static constexpr const char* PREF_CONNECT_DENY = "isDenySocialServicesConnect";

  static inline Event<SocialServicesConnection> onConnectSuccess{EventStart::EmptyHandler};
  static inline Event<SocialServicesConnection> onConnectFailed{EventStart::EmptyHandler};

  virtual ~SocialServicesConnection() = default;

  // Created on the first read, for the platform, and kept for the run.
  static SocialServicesConnection& instance();
  // False while no instance exists (and creates none).
  static bool isInstanceConnected();
  // Connects unless the player has refused; a refusal lets the waiting code go on.
  static void AutoConnect();
  static void SetDenyConnection(bool value);

  virtual void Connect() = 0;
  virtual bool isConnected() const = 0;
  virtual void Disconnect() = 0;
  virtual std::string GetId() const = 0;
  virtual std::string GetName() = 0;
  virtual const char* ClassName() const = 0;

  static void ResetForTests();

 protected:
  // Runs once the new instance is stored, so that its notices may read it.
  virtual void OnCreated() {}
  static void RaiseConnectSuccess() { onConnectSuccess.Invoke(); }
  static void RaiseConnectFailed() { onConnectFailed.Invoke(); }

 private:
  static inline std::unique_ptr<SocialServicesConnection> created;
};

class GooglePlaySocialServiceConnection : public SocialServicesConnection {
 public:
  GooglePlaySocialServiceConnection();
  ~GooglePlaySocialServiceConnection() override;
  void Connect() override;
  bool isConnected() const override;
  void Disconnect() override;
  std::string GetId() const override;
  std::string GetName() override;
  const char* ClassName() const override { return "GooglePlaySocialServiceConnection"; }

 private:
  static void SignedIn() { RaiseConnectSuccess(); }
  static void SignInFailed() { RaiseConnectFailed(); }
};

class GameCenterSocialServiceConnection : public SocialServicesConnection {
 public:
  // The end of an authentication: success, and the service's error code on failure.
  static inline Event<GameCenterSocialServiceConnection, bool, int> onAuthFinished{EventStart::EmptyHandler};
  // Registers the achievement templates with the service before it authenticates (set by the
  // iOS achievement controller).
  static inline void (*registerAchievements)() = nullptr;
  static void ResetNotices() { onAuthFinished.Reset(); }

  void Connect() override;
  bool isConnected() const override;
  void Disconnect() override {}
  std::string GetId() const override;
  std::string GetName() override;
  const char* ClassName() const override { return "GameCenterSocialServiceConnection"; }
  // The sign-in view was dismissed without an authentication.
  static void SignInViewDismissed() { RaiseConnectFailed(); }
};

class DefaultSocialServicesConnection : public SocialServicesConnection {
 public:
  // The placeholder nickname that counts as no name.
  static constexpr const char* DefaultDBName = "Some Name";

  void Connect() override {}
  bool isConnected() const override { return false; }
  void Disconnect() override {}
  std::string GetId() const override;
  // The profile nickname, or a new name that becomes the profile nickname.
  std::string GetName() override;
  const char* ClassName() const override { return "DefaultSocialServicesConnection"; }

 protected:
  // No service to wait for: whoever waits for a sign-in goes on.
  void OnCreated() override { RaiseConnectSuccess(); }
};
