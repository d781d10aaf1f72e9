#pragma once
// One consumable button of the battle HUD (a grenade or a health pack): it builds the logic
// for the equipped consumable of its kind, shows the uses left and the cool-down fill, hides
// itself (or switches to another owned consumable of its kind) when the stock runs out, and
// restarts the per-match use count on "YouDefeat", "Replay" and "AfterWarmUp". The press and
// release of the button reach OnButtonDown and OnButtonUp. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "server/userdata/catalog/ConsumableType.h"

namespace Assets::Consumables {
class AbstractConsumableController;
}

class ConsumableButtonController : public platform::Component {
 public:
  platform::Ref<platform::GameObject> container;
  platform::Ref<platform::UISprite> waitIndicator;
  platform::Ref<platform::UILabel> countLabel;
  platform::Ref<platform::UITexture> ItemTexture;
  ConsumableType consType = ConsumableType::Health;

  static inline int repairDuringTheMatch = 0;
  static inline bool isGrenadeInHand = false;  // read by the desktop fire key

  platform::Ref<platform::UIButton> _uiEventTrigger;
  std::shared_ptr<Assets::Consumables::AbstractConsumableController> _consumableController;

  void OnButtonDown();
  void OnButtonUp();
  void Init();
  // The button takes presses: a use is possible now.
  bool IsUsable() const;

  static void ResetForTests() {
    isGrenadeInHand = false;
    repairDuringTheMatch = 0;
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { isGrenadeInHand = false; }
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  void Activate();
  void Deactivate();
  void SetIndicator(float fill);
  void UpdateCount();
  void CheckVisibility(bool visible);
  void SetIcon();
  void Show(bool shown);
  void ReleaseController();
  void OnItemAmountIncreased(int16_t) { Init(); }
  void OnBroadcastString(const std::string& message);

  bool subscribed_ = false;
};
