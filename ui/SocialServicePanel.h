#pragma once
// The daily prompt to sign in to the platform's games service, and the garage button that
// leads to it. The garage's automatic chain opens the prompt once a day (the day counted from
// its last showing or the last sign-in through it) until the player signs in through it; a
// player who did is only reconnected. The web-portal build has no games service to prompt for.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
}

class SocialServicePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "SocialServicesPanel";
  static constexpr const char* ConnectButton = "ButtonConnect";
  static constexpr const char* CloseButton = "ButtonClose";

  MenuType Type() const override { return MenuType::SocialServicesPanel; }

  static void BuildResource(platform::GameObject& root);

  // The connect button: asks the games service to sign in.
  void Connected();
  // The close button.
  void HideSocialServicePanel() { Close(); }

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void OnConnectSuccess();
};

class SocialServicePanelController : public platform::Component {
 public:
  // Protected-store keys: the server time (ticks) of the last showing or sign-in, and whether
  // the player signed in through the prompt or the settings.
  static constexpr const char* SERVICES_OPENED_DATA = "ServicesOnDay";
  static constexpr const char* PLAYER_CONECTED_TO_SERVICES = "ConnectedToServices";

  // The garage button that opens the prompt; shown while not signed in.
  platform::Ref<platform::GameObject> _socialPanelButton;

  static bool IsActive();
  // The daily check of the garage's automatic chain.
  static void CheckPlayerIsConnectedToServices();
  // Stamps today's showing and opens the prompt.
  static void OpenMenu();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ConnectSuccess();
};
