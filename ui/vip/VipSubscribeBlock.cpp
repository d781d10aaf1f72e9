/*
 * Presents one VIP product and passes a click on its buy button to a callback given by the owner.
 * Build makes the widgets with empty labels, and Init fills them and stores the callback. Between
 * OnEnable and OnDisable the block listens to VipController, so the button vanishes as soon as VIP
 * becomes active.
 */
#include "ui/vip/VipSubscribeBlock.h"

#include <string>

#include <fmt/format.h>

#include "platform/ui/Localization.h"
#include "rewards/VipController.h"
#include "ui/MenuPanelFactory.h"

void VipSubscribeBlock::Init(const VipSystem::VipProduct& product, std::function<void()> buyCallback) {
  _buyCallback = std::move(buyCallback);
  // Uses the translated pattern if there is one, otherwise plain English, so 30 days read "30
  // DAYS".
  const std::string days = platform::Localization::Exists("1093") ? platform::Localization::Format("1093", product.Days)
                                                                  : fmt::format("{} DAYS", product.Days);
  if (auto* label = _labelCountDays.Get()) label->SetText(days);
  if (auto* label = _labelRealPrice.Get()) label->SetText(product.Price);
  if (auto* label = _labelEnergyPrice.Get()) label->SetText(product.Price);
  // Sets the button at once, since the status may have changed while the block was disabled and
  // not listening.
  OnVipStatusChanged(VipController::Instance().HaveVip());
}

void VipSubscribeBlock::OnVipStatusChanged(bool haveVip) {
  if (auto* button = _buttonBuy.Get()) button->SetActive(!haveVip);
}

void VipSubscribeBlock::OnClick() {
  // The button exists from Build on, but a click before Init finds no callback and does nothing.
  if (_buyCallback) _buyCallback();
}

void VipSubscribeBlock::OnEnable() {
  // Pairs with the removal in OnDisable, so hiding and showing the block again does not leave it
  // registered twice.
  VipController::Instance().VipStatusChanged.Add(Listener<bool>(this, &VipSubscribeBlock::OnVipStatusChanged));
}

void VipSubscribeBlock::OnDisable() {
  if (VipController::Exists())
    VipController::Instance().VipStatusChanged.Remove(ListenerKey::Of(this, &VipSubscribeBlock::OnVipStatusChanged));
}

VipSubscribeBlock* VipSubscribeBlock::Build(platform::GameObject& parent, int index) {
  platform::GameObject* object = platform::GameObject::Create("Block_" + std::to_string(index));
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  auto* block = object->AddComponent<VipSubscribeBlock>();
  block->_labelCountDays = MenuPanelFactory::AddLabel(object, "Days", "");
  block->_labelRealPrice = MenuPanelFactory::AddLabel(object, "RealPrice", "");
  block->_labelEnergyPrice = MenuPanelFactory::AddLabel(object, "EnergyPrice", "");
  platform::Ref<VipSubscribeBlock> self(block);
  // Keeps the button's whole object, because OnVipStatusChanged hides it rather than greying it
  // out.
  block->_buttonBuy = &MenuPanelFactory::AddButton(object, "ButtonBuy", "Buy", [self] {
    if (self) self->OnClick();
  })->GetGameObject();
  return block;
}
