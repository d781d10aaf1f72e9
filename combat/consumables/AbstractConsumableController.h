#pragma once
// The logic shared by the HUD's consumable buttons (a grenade, a health or armor pack): the
// owned stock, the cool-down after a use and the per-match use limit. One controller per
// button; the button runs its per-frame step and carries the use count from one controller
// to the next. Main thread only.
#include <cstdint>
#include <string>

#include "core/EventHandler.h"

namespace Vantor::Legacy::Consumables {
class UserConsumable;
}

namespace Assets::Consumables {

class AbstractConsumableController {
 public:
  using UserConsumable = Vantor::Legacy::Consumables::UserConsumable;

  explicit AbstractConsumableController(int numUse) : NumUse(numUse) {}
  virtual ~AbstractConsumableController() = default;
  AbstractConsumableController(const AbstractConsumableController&) = delete;
  AbstractConsumableController& operator=(const AbstractConsumableController&) = delete;

  EventHandler<> onApplyLocked;
  EventHandler<> onApplyUnlocked;
  EventHandler<float> delayTimeUpdate;
  EventHandler<bool> onCheckEnable;
  int16_t consumableId = 0;
  bool _hasItems = false;
  bool _canApply = true;
  int _weaponLimitCount = 2;
  int _healthLimitCount = 2;
  int NumUse = 0;
  float delayToApply = 1.0f;
  float delayCompleteTime = 0.0f;
  float delayPercent = 1.0f;

  // The owned record in use, read live from the stock (null once it is gone).
  const UserConsumable* userConsumable() const;

  virtual void Init(const UserConsumable& record) = 0;
  virtual void OnButtonDown() = 0;
  virtual void OnButtonUp() = 0;
  virtual std::string GetIconPath() const = 0;
  virtual void OnRelease() = 0;
  virtual bool IsHealth() const = 0;

  void CheckHasItems();
  int _limitCount() const { return IsHealth() ? _healthLimitCount : _weaponLimitCount; }
  void LockApply();
  void Update();
  int GetAmount() const;
  static bool WorkingLimit();
  void ResetNumUsings() { NumUse = 0; }
  void Release();

 protected:
  bool hasRecord_ = false;
};

}  // namespace Assets::Consumables
