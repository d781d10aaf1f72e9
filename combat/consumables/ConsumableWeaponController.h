#pragma once
// A grenade button's logic: pressing takes the consumable grenade in hand, releasing throws
// it (a one-frame fire pulse the grenade in hand throws on) and, once the throw has taken
// its time, resets the grenade's ammunition and redraws the slot bar. Each throw spends one
// grenade of the stock and counts against the match limit. The pulse and the completion run
// on the persistent host, so they end even when the HUD is gone.
#include <memory>
#include <vector>

#include "combat/consumables/AbstractConsumableController.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

namespace Data::Items::Consumables {
class GrenadeItem;
}

namespace Assets::Consumables {

class ConsumableWeaponController : public AbstractConsumableController,
                                   public std::enable_shared_from_this<ConsumableWeaponController> {
 public:
  explicit ConsumableWeaponController(int numUse);
  ~ConsumableWeaponController() override;

  static inline bool IsUsingConsumableWeapon = false;
  std::shared_ptr<const Data::Items::Consumables::GrenadeItem> _grenade;

  void Init(const UserConsumable& record) override;
  void InitWeapon();
  void OnButtonDown() override;
  void OnButtonUp() override;
  std::string GetIconPath() const override;
  void OnRelease() override;
  bool IsHealth() const override { return false; }

  // Stops the pulses and completions these controllers started, nothing else of the host.
  static void StopAll();

  static void ResetForTests();

 private:
  // What a pending pulse or completion still has to do; shared with its task.
  struct Pending {
    int step = 0;
    bool done = false;
  };

  void OnAmmoChanged(const std::string& weapon);
  void OnBroadcastString(const std::string& message);
  void Subscribe(bool on);
  void CompleteThrow();
  static platform::Task FirePulse(std::shared_ptr<Pending> pending);
  static platform::Task ThrowCompletion(std::weak_ptr<ConsumableWeaponController> owner, float delay,
                                        std::shared_ptr<Pending> pending);
  static void Track(const platform::TaskHandle& task);

  std::shared_ptr<Pending> _fireTask;
  std::shared_ptr<Pending> _onApplyTask;
  bool subscribed_ = false;
  static inline std::vector<platform::TaskHandle> started_;
};

}  // namespace Assets::Consumables
