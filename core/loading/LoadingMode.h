#pragma once
// Labels the loading screen with the mode being loaded: its child "Mode" shows the mode's
// name for a deathmatch or a team battle; for any other mode the whole object is hidden.
#include "platform/object/Component.h"

class LoadingMode : public platform::Component {
 public:
  static constexpr const char* ModeChildName = "Mode";
  static constexpr const char* DeathMatchKey = "0087";
  static constexpr const char* TeamBattleKey = "0088";

 protected:
  void Awake() override;
};
