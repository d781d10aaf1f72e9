#pragma once
// Auto-fire of the own player: while the crosshair rests on an enemy it sets the shared flag
// GlobalVariables::isFireAuto, which the weapons treat like a held fire button. Rifles wait
// AutoFireDelay first; sniper weapons fire only scoped, after a charge shown as a HUD ring.
// The switch is the player's own ("AutoFire" in protected local storage, default on) and is
// read again at every own death. A battle-scene component; main thread only.
#include "platform/object/Component.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

class AutofireController : public platform::Component {
 public:
  static constexpr const char* PREFS_NAME = "AutoFire";
  static constexpr float RifleProbeInterval = 0.1f;

  static inline bool activated = true;
  uint32_t mask = 0;  // the layers of the enemy probe; the scene sets it
  float timer = 0.0f;
  platform::TaskHandle _sniperTimer;
  platform::TaskHandle _rifleTimer;
  float sniperTimer = 0.0f;
  float rifleTimer = 0.0f;
  float AutoFireDelay = 0.0f;

  static void LoadStateFromPrefs();
  static void SaveStateToPrefs(bool newState);
  static bool WeaponPass();
  void StopSniperMode();

  static void ResetForTests() { activated = true; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task RifleTimer();
  platform::Task SniperTimer();
  void Probe();
};
