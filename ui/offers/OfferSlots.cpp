/*
 * Fills prize slots from a Prize, tracks the selectable slots and the one picked, and looks up
 * store price texts. A selectable slot joins the static list in Awake and leaves it in OnDestroy.
 * A click moves the shared pick, refreshes every listed slot and then fires onSelected, so
 * listeners already read the new pick through Selected().
 */
#include "ui/offers/OfferSlots.h"

#include <algorithm>

#include "core/Defines.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Localization.h"
#include "rewards/Prize.h"
#include "rewards/PrizeManager.h"
#include "shop/PurchaseController.h"
#include "ui/MenuPanelFactory.h"

void UIItemSlot::Init(const Prize& prize) {
  if (auto* back = backBlueprint.Get()) back->SetActive(false);
  // The prize's own forced texture is not used here: the kind's icon shows.
  if (auto* texture = textureItem.Get()) texture->textureName = PrizeManager::GetTexture(prize.type, prize.itemKey, {});
  if (auto* title = labelTitle.Get()) title->SetText(PrizeManager::GetLocalizedTitle(prize.type, prize.itemKey));
  if (auto* count = labelCount.Get()) {
    count->SetText(std::to_string(prize.count));
    // A single item hides the count's object, while a count of 2 shows "2".
    count->GetGameObject().SetActive(prize.count > 1);
  }
}

UIItemSlot* UIItemSlot::Build(platform::GameObject& parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  auto* slot = object->AddComponent<UIItemSlot>();
  slot->labelTitle = MenuPanelFactory::AddLabel(object, "Title", "");
  slot->labelCount = MenuPanelFactory::AddLabel(object, "Count", "");
  platform::GameObject* icon = platform::GameObject::Create("Icon");
  icon->GetTransform().SetParent(&object->GetTransform(), false);
  slot->textureItem = icon->AddComponent<platform::UITexture>();
  return slot;
}

void UIItemSlotSelectable::Awake() {
  all.emplace_back(this);
  // The slot that wakes into an empty list becomes the pick, without firing onSelected; a later
  // one leaves the pick alone.
  if (all.size() == 1) selected = platform::Ref<UIItemSlotSelectable>(this);
  UpdateLook();
}

void UIItemSlotSelectable::OnDestroy() {
  // Drops this slot along with any reference whose slot is already gone.
  all.erase(std::remove_if(all.begin(), all.end(),
                           [this](const platform::Ref<UIItemSlotSelectable>& slot) { return !slot || slot.Get() == this; }),
            all.end());
}

void UIItemSlotSelectable::UpdateLook() {
  const bool picked = Selected() == this;
  if (auto* widget = _myWidget.Get()) widget->SetAlpha(picked ? 1.0f : 0.4f);
  if (auto* selector = _selector.Get()) selector->SetActive(picked);
}

void UIItemSlotSelectable::OnClickSelect() {
  selected = platform::Ref<UIItemSlotSelectable>(this);
  // Walks a copy of the list, so a change to it during UpdateLook can't break the loop.
  for (const auto& slot : std::vector<platform::Ref<UIItemSlotSelectable>>(all))
    if (slot) slot->UpdateLook();
  onSelected.Invoke();
}

void UIItemSlotSelectable::ResetForTests() {
  selected = {};
  all.clear();
  onSelected.Reset();
}

std::string PricesCollector::GetPriceLocalized(const std::string& productId) {
  if (!Defines::Android() && !Defines::IOS()) return {};
  std::string price = PurchaseController::GetPriceLocalized(productId);
  if (!price.empty()) return price;
  platform::Log::Warning("No localized price for product id:" + productId);
  return platform::Localization::Get("0049");
}
