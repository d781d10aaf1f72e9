#pragma once
// The restore-account button of the main menu and the garage, with a two-step confirmation:
// its first child is the button, its second the confirmation. Hidden elsewhere, and once
// the player's data came from the server.
#include "platform/object/Component.h"

class ButtonRestoreAccount : public platform::Component {
 public:
  static constexpr const char* LoadedDataKey = "LoadedDataFromServer";  // protected local value

  void Restore();
  void NoRestore();
  void RestoreConfirm();

 protected:
  void Start() override;

 private:
  void ShowStep(bool confirmation);
};
