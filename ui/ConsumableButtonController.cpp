/*
 * Ties a battle button to a logic object, the controller, for the equipped consumable. Init drops
 * the old controller and builds a new one from the stock record; it runs in Awake and again on
 * equip changes, stock increases and match restarts. The controller reports back through events
 * that lock the button, move the fill and check visibility, while presses and frame updates go to
 * it. Such a call can lead back into Init and replace the controller, so callers hold their own
 * shared pointer meanwhile.
 */
#include "ui/ConsumableButtonController.h"

#include <array>

#include "combat/consumables/ConsumableHealthController.h"
#include "combat/consumables/ConsumableWeaponController.h"
#include "core/Events.h"
#include "platform/resource/Resources.h"
#include "rooms/ModeController.h"
#include "server/storage.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/UserConsumables.h"

using Assets::Consumables::AbstractConsumableController;

void ConsumableButtonController::Awake() {
  // The count is static and outlives the component, so it has to be cleared when a button is
  // created.
  repairDuringTheMatch = 0;
  Init();
  if (container) Subscribe(true);
}

void ConsumableButtonController::Subscribe(bool on) {
  // Repeated calls with the same state do nothing, so no handler is added twice.
  if (on == subscribed_) return;
  subscribed_ = on;
  if (on) {
    ConsumableData::Instance().OnEquipItemUpdated += {this, &ConsumableButtonController::Init};
    UserConsumables::ItemAmountIncreased += {this, &ConsumableButtonController::OnItemAmountIncreased};
    Events::broadcastString += {this, &ConsumableButtonController::OnBroadcastString};
  } else {
    ConsumableData::Instance().OnEquipItemUpdated -= {this, &ConsumableButtonController::Init};
    UserConsumables::ItemAmountIncreased -= {this, &ConsumableButtonController::OnItemAmountIncreased};
    Events::broadcastString -= {this, &ConsumableButtonController::OnBroadcastString};
  }
}

void ConsumableButtonController::ReleaseController() {
  if (!_consumableController) return;
  // Released before it is dropped: a stock check on the way must not re-enter Init.
  auto released = std::move(_consumableController);
  released->onCheckEnable = EventHandler<bool>();
  released->Release();
}

void ConsumableButtonController::Init() {
  int numUse = 0;
  // The uses so far pass to the new controller: after 2 uses, switching to another consumable of
  // the kind starts at 2, not at 0.
  if (_consumableController) numUse = _consumableController->NumUse;
  ReleaseController();
  if (!container) {
    Subscribe(false);
    return;
  }
  const UserConsumables::Record* record = UserConsumables::Instance().GetByType(consType);
  // The subscriptions stay in place without stock, so a later increase runs Init again.
  if (!record || record->Amount <= 0) {
    Show(false);
    return;
  }
  _uiEventTrigger = container->GetComponent<platform::UIButton>();
  std::shared_ptr<AbstractConsumableController> controller;
  if (consType == ConsumableType::Grenades) {
    controller = std::make_shared<Assets::Consumables::ConsumableWeaponController>(numUse);
  } else {
    controller = std::make_shared<Assets::Consumables::ConsumableHealthController>(numUse);
  }
  // Stored and connected before its Init, which may already raise these events. A nested call of
  // this function must also find it here to release it and take over its use count.
  _consumableController = controller;
  controller->onApplyUnlocked += {this, &ConsumableButtonController::Activate};
  controller->onApplyLocked += {this, &ConsumableButtonController::Deactivate};
  controller->delayTimeUpdate += {this, &ConsumableButtonController::SetIndicator};
  controller->onCheckEnable += {this, &ConsumableButtonController::CheckVisibility};
  const UserConsumables::Record copy = *record;  // Init may change the stock
  controller->Init(copy);
  if (_consumableController != controller) return;  // Init equipped another and built again
  SetIcon();
  Activate();
}

// Only a disabled UIButton blocks use; a container without one does not.
bool ConsumableButtonController::IsUsable() const {
  const platform::UIButton* trigger = _uiEventTrigger.Get();
  return _consumableController && (!trigger || trigger->IsEnabled());
}

// A use may run out the stock and re-equip, which builds a new controller: the one in use
// lives until its call returns.
void ConsumableButtonController::OnButtonDown() {
  if (!IsUsable()) return;
  const auto controller = _consumableController;
  controller->OnButtonDown();
}

void ConsumableButtonController::OnButtonUp() {
  if (!IsUsable()) return;
  const auto controller = _consumableController;
  controller->OnButtonUp();
}

void ConsumableButtonController::Activate() {
  UpdateCount();
  SetIndicator(1.0f);
  if (platform::UIButton* trigger = _uiEventTrigger.Get()) trigger->SetIsEnabled(true);
}

// The fill is left to delayTimeUpdate; Activate sets it back to full.
void ConsumableButtonController::Deactivate() {
  UpdateCount();
  if (platform::UIButton* trigger = _uiEventTrigger.Get()) trigger->SetIsEnabled(false);
}

void ConsumableButtonController::SetIndicator(float fill) {
  if (platform::UISprite* indicator = waitIndicator.Get()) indicator->SetFillAmount(fill);
}

void ConsumableButtonController::UpdateCount() {
  if (platform::UILabel* label = countLabel.Get()) {
    label->SetText(std::to_string(_consumableController ? _consumableController->GetAmount() : 0));
  }
}

void ConsumableButtonController::SetIcon() {
  platform::UITexture* texture = ItemTexture.Get();
  if (!texture || !_consumableController) return;
  const std::string icon = _consumableController->GetIconPath();
  if (icon.empty()) return;
  // The first icon folder that holds it; the main one when neither does.
  for (const char* folder : {storage::Resources::Weapon_Icons_Simple, storage::Resources::Weapon_Icons_Royale}) {
    const std::string path = std::string(folder) + "/" + icon;
    if (platform::Resources::LoadTexture(path)) {
      texture->textureName = path;
      return;
    }
  }
  texture->textureName = std::string(storage::Resources::Weapon_Icons_Simple) + "/" + icon;
}

void ConsumableButtonController::Show(bool shown) {
  if (platform::GameObject* button = container.Get()) button->SetActive(shown);
}

void ConsumableButtonController::CheckVisibility(bool visible) {
  if (!visible) {
    // Equipping another stocked item of the kind rebuilds the button through OnEquipItemUpdated.
    // The return matters, because the widgets then belong to the new controller and must not be
    // changed for the old one.
    if (const UserConsumables::Record* other = UserConsumables::Instance().GetNotEmpty(consType)) {
      const std::array<int16_t, 1> ids{other->Id};
      ConsumableData::Instance().Equip(ids);
      return;
    }
  }
  bool shown = visible;
  // In the tutorial the kind alone decides: the grenade button shows even when visible is false,
  // and the health button stays hidden even when it is true.
  if (ModeController::Mode() == GameMode::Tutorial) shown = consType == ConsumableType::Grenades;
  Show(shown);
  if (shown) UpdateCount();
  SetIndicator(1.0f);
}

void ConsumableButtonController::OnBroadcastString(const std::string& message) {
  if (message != "YouDefeat" && message != "Replay" && message != "AfterWarmUp") return;
  // The count is reset before Init, which copies it into the next controller; the other way round,
  // the old uses would carry over into the new round.
  if (_consumableController) _consumableController->ResetNumUsings();
  Init();
}

void ConsumableButtonController::Update() {
  // The local copy keeps the controller alive if its own update causes a rebuild.
  if (const auto controller = _consumableController) controller->Update();
}

void ConsumableButtonController::OnDestroy() {
  // Unsubscribed first, so that an event raised during the release cannot build a new controller
  // for a component being destroyed.
  Subscribe(false);
  ReleaseController();
}
