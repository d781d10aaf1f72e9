#pragma once
// The battle HUD root of a match scene, reached through Instance: match, combat and avatar
// code show and hide its groups and give feedback through it (sight and spread, hit marker,
// centre message, sniper ring, camera shake and switch, the edge effects). Its objects are
// set by the scene; fields left empty are skipped. Without a HUD in the scene Instance gives a
// headless root made on first use, so callers never test for one.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "ui/Sight.h"
#include "ui/hud/HudTween.h"
#include "ui/hud/InterfaceEffectAngles.h"

class InterfaceController : public platform::Component {
 public:
  static constexpr const char* JKEY_VALUE_BAR = "BreakingValueBar";
  static constexpr const char* HudName = "InterfaceController";
  static constexpr float ThirdPersonShakeSeconds = 0.2f;

  // The edge effects of the HUD, counted as they are shown.
  struct AnglesMarks {
    platform::Ref<InterfaceEffectAngles> effects;
    int blood = 0;   // blood flashes
    int health = 0;  // healing flashes
    void ShowBlood(platform::GameObject* attacker = nullptr);
    void ShowHealth();
  };

  static InterfaceController& Instance();

  static inline bool meleeIndicator = false;
  platform::Ref<platform::GameObject> hitIndicator;
  platform::Ref<Sight> sight;
  platform::Ref<platform::GameObject> scopeButton;
  platform::Ref<platform::GameObject> JumpButton;
  platform::Ref<platform::UILabel> _gameMessage;
  platform::Ref<HudTween> _gameMessageTween;
  platform::Ref<platform::GameObject> InGamePlayerPanel;
  platform::Ref<platform::GameObject> mainPanel;
  platform::Ref<platform::UISprite> sniperRifleLoading;
  platform::Ref<platform::GameObject> BuildButton;
  platform::Ref<platform::GameObject> PauseButton;
  platform::Ref<platform::GameObject> minimap;
  platform::Ref<platform::GameObject> _padInventory;
  platform::Ref<platform::GameObject> _hPBarBack;
  platform::Ref<platform::GameObject> AnchorTopRight;
  AnglesMarks Angles;

  // What the HUD shows, also kept where no widget is set.
  bool panelPlayerShown = false;
  bool gameUiShown = true;
  bool sightCentred = true;
  bool scopeButtonShown = false;
  float spread = 0.0f;
  float sniperLoading = 0.0f;
  std::string message;
  int hitIndicators = 0;
  int hapticTicks = 0;
  int hitShakes = 0;
  int cameraChanges = 0;

  void SetMessage(const std::string& text, bool isActive);
  void ActivatePanelPlayer(bool shown);
  void ActivateInventory(bool shown);
  void ActivateMinimap(bool shown);
  void ActivateGameUI(bool shown);
  // Battle royale before landing, and after it.
  void ActiveJumpUFOUI();
  void ActiveLandUI();
  // A test walk on a built map: only the movement controls stay.
  void HideMainPanelExcludeControls();
  void HitIndicator();
  void SetSightPos(bool isCenter);
  void SniperRifleLoading(float progress);
  void SetSpread(float factor);
  void ShowScopeButton(bool shown);
  // Shakes the view when the own player is hit: in first person the main camera tilts and
  // comes back within about 0.2 s.
  void HitCamera();
  // Re-applies a camera mode on the own avatar; 0: the mode it is in.
  void ChangeCamera(int mode);

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task HitShake();
  platform::TaskHandle _hitShake;
  void OnMatchCompleted();
  void OnMyPlayerDeath();
  static void Show(const platform::Ref<platform::GameObject>& object, bool shown);
};
