#pragma once
// The look camera of the own avatar. Every frame it reads the platform's rotation source,
// scales it by the player's "Sensitivity" and the scope factor, adds the aim assist's
// correction and damps the player's own movement away from an assisted target, clamps the
// pitch to MIN_X..MAX_X and writes the angles to the rig transform. The yaw is not wrapped.
// The first one created is instance (the weapon scope writes its scope factor). Main thread only.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "rooms/AutoAim.h"
#include "rooms/CameraRotate.h"

class PlayerManager_2;

class CameraController : public platform::Component {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
  };

  static constexpr float MIN_X = -80.0f;
  static constexpr float MAX_X = 80.0f;

  // Set in the scene.
  platform::Ref<platform::Transform> transformToRotate;
  bool disableAutoAim = false;

  std::unique_ptr<CameraRotate> componentRotate;
  std::unique_ptr<AutoAim> autoAim;
  glm::vec3 currentViewRotation{0.0f};
  glm::vec3 inputRotationDelta{0.0f};
  static inline platform::Ref<CameraController> instance;
  static inline bool autoAimActivated = true;
  bool canControl = true;
  bool canControlRotate = true;
  float aimCoef = 1.0f;
  platform::Ref<platform::GameObject> joystickVisual;
  platform::Ref<platform::GameObject> joystickFsms;
  int currentTouchID = -1;
  glm::vec3 transformToRotateLocalEulerAngles{0.0f};
  float outBody = 0.0f;
  float outHead = 0.0f;
  float downHead = 0.0f;
  float upBody = 0.0f;

  // The display's current resolution in pixels.
  static Resolution curResolution();

  void EnablePlayerControls(bool on);
  void SetJoystickVisual(bool on);
  void BlockRotate(int fingerId);
  void UnblockRotate() { canControl = true; }
  void SetScopeCoef(float coef) { aimCoef = coef; }
  float GetScopeCoef() const { return aimCoef; }
  // Faces the given angles at once (a pitch in 0..360 is taken around zero), so what follows
  // the rig never takes the old angles first.
  void SetRotation(glm::vec3 angles);
  static void LoadStateFromPrefs();
  static void SetAutoAimState(bool on);
  void SetUpCameraRotate();
  static platform::Transform* GetInfantryAimSource();
  // The own avatar's weapon aims by itself and the player has aim assist on.
  static bool WeaponPass(const PlayerManager_2* mine);

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnStringMessage(const std::string& message);
  void OnMyDeath() { LoadStateFromPrefs(); }
  void TryUnblock();
  void AimAssist();
  void DampTowardTarget(const glm::vec3& correction, bool onHead);
  static bool AnyMenuOpen();

  bool subscribed_ = false;
  bool avatarReady_ = false;
  float avatarWait_ = 0.0f;
};
