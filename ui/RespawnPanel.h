#pragma once
// The own player's respawn screen in the modes with respawns: a countdown until the respawn
// button works, an automatic respawn after a configured delay, and a button that moves the
// death camera to the next player. Respawning is the "Replay" broadcast.
#include <string>

#include "platform/object/Component.h"

namespace platform {
class UILabel;
}

class RespawnPanel : public platform::Component {
 public:
  static constexpr const char* TIME_TO_BUTTON_ACTIVE_KEY = "RespawnTimeToButtonActive";
  static constexpr const char* FORCE_RESPAWN_DELAY_KEY = "ForceTimeToRespawn";

  platform::UILabel* _timer = nullptr;     // set by the scene
  platform::UILabel* _nickName = nullptr;  // set by the scene
  platform::Component* _forceRespawn = nullptr;  // the respawn button's hit area
  float _timeLeft = 0;

  static int TIME_TO_BUTTON_ACTIVE();
  static int FORCE_RESPAWN_DELAY();

  void StartRespawn();
  void HideRespawn();
  void ForceRespawn();
  void OnNextPlayerClick();
  bool ButtonActive() const;
  // "mm:ss" of the seconds until the button works.
  static std::string CountdownText(float timeLeft, int buttonDelay);

 protected:
  void Update() override;
  void OnDestroy() override { StopListening(); }

 private:
  void StopListening();
  bool listening_ = false;
};
