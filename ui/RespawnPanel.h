#pragma once
// The own player's respawn screen in the modes with respawns: a countdown until the respawn
// button works, an automatic respawn after a configured delay, the killer's name and a card
// of his equipment, and a button that moves the death camera to the next player. Respawning
// is the "Replay" broadcast. The match controller opens it on the own death.
#include <functional>
#include <optional>
#include <string>

#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Transform;
class UILabel;
}  // namespace platform
class RespawnEquipInfoPanel;

class RespawnPanel : public platform::Component {
 public:
  static constexpr const char* TIME_TO_BUTTON_ACTIVE_KEY = "RespawnTimeToButtonActive";
  static constexpr const char* FORCE_RESPAWN_DELAY_KEY = "ForceTimeToRespawn";
  // The panel's object and its respawn button's, as the battle scene names them.
  static constexpr const char* PanelName = "RespawnPanel";
  static constexpr const char* RespawnButton = "Button_Respawn";

  platform::UILabel* _timer = nullptr;     // set by the scene
  platform::UILabel* _nickName = nullptr;  // set by the scene
  platform::Ref<RespawnEquipInfoPanel> _panelEquip;
  // The match's record of the player with that actor number, if he is in the match; set by
  // the battle scene.
  std::function<std::optional<VirtualPlayer>(int actor)> findPlayer;
  platform::Component* _forceRespawn = nullptr;  // the respawn button's hit area
  float _timeLeft = 0;

  static int TIME_TO_BUTTON_ACTIVE();
  static int FORCE_RESPAWN_DELAY();

  void StartRespawn();
  void HideRespawn();
  void ForceRespawn();
  void OnNextPlayerClick();
  // The killer's name and equipment card: a bot's record, or a player's entry of the match
  // found by the owner of the killer's network view. No killer hides the card; a killer no
  // longer in the match leaves the previous name and card.
  void SetUpKillerEquip(platform::Transform* killer);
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
