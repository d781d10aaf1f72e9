#pragma once
// Base of the panels that need the games service: shows its `connected` object while the
// player is signed in (Android) and its `disconnected` object otherwise; Connect asks the
// service to sign in. It follows the end of every sign-in once a subclass listens for it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

class ConnectionDependedObject : public platform::Component {
 public:
  platform::Ref<platform::GameObject> connected;
  platform::Ref<platform::GameObject> disconnected;
  bool IsConnected = false;

  virtual void UpdatePanelsActivity();
  void Connect();

 protected:
  void OnDestroy() override;
  void ListenForSignIn();
  void StopListeningForSignIn();
};
