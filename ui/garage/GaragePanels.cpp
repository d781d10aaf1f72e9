#include "ui/garage/GaragePanels.h"

#include <any>
#include <string>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "rewards/PrizeItem.h"
#include "ui/InterfaceBehaviours.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PanelGetPrize.h"
#include "ui/offers/SuitOffer.h"

namespace {

// Positional text parameter i; empty when it is missing, null or not text.
std::string TextParameter(const std::shared_ptr<MenuParams>& params, size_t i) {
  if (!params || !params->Parameters || i >= params->Parameters->size()) return {};
  const std::any& value = (*params->Parameters)[i];
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* chars = std::any_cast<const char*>(&value)) return *chars ? *chars : "";
  return {};
}

void AddCloseButton(platform::GameObject& root, platform::Ref<MenuBase> self) {
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

}  // namespace

void PanelInfo::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<PanelInfo>();
  platform::Ref<PanelInfo> self(panel);
  // Pops in when shown over the garage.
  root.AddComponent<InterfaceAnimationOnEnable>();
  panel->_headerText = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Header", ""));
  panel->_text = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Text", ""));
  platform::UIButton* button = MenuPanelFactory::AddButton(&root, Button, "", [self] {
    if (self) self->OnButtonClick();
  });
  panel->_buttonText = platform::Ref<platform::UILabel>(button->GetComponentInChildren<platform::UILabel>(true));
}

void PanelInfo::OnShow() {
  const auto text = [this](size_t i, const char* fallbackKey) {
    std::string value = TextParameter(Params(), i);
    return value.empty() ? platform::Localization::Get(fallbackKey) : value;
  };
  if (_text) _text->SetText(text(0, "0074"));
  if (_headerText) _headerText->SetText(text(1, "0050"));
  if (_buttonText) _buttonText->SetText(text(2, "0073"));
}

void PanelSuitOffer::BuildResource(platform::GameObject& root) {
  MenuPanelFactory::AddLabel(&root, "Title", "Suits");
  // One pack per store product of the suits.
  for (const Pack& pack : Packs) {
    platform::GameObject* object = platform::GameObject::Create(pack.purchaseId);
    object->GetTransform().SetParent(&root.GetTransform(), false);
    auto* offer = object->AddComponent<OfferSuits>();
    offer->PurchaseId = pack.purchaseId;
    offer->SuitIds = pack.suits;
    offer->ConditionalSuits = pack.conditional;
    offer->_priceLabel = MenuPanelFactory::AddLabel(object, "Price", "");
    platform::Ref<OfferSuits> ref(offer);
    MenuPanelFactory::AddButton(object, "ButtonBuy", "Buy", [ref] {
      if (ref) ref->onPurchase();
    });
  }
  AddCloseButton(root, platform::Ref<MenuBase>(root.GetComponent<PanelSuitOffer>()));
}

void PanelSuitOffer::OnShow() {
  if (!GarageSuitOffer::IsActive()) {
    Close();
    return;
  }
  // Each pack hides itself when it is not offered.
  for (OfferSuits* pack : GetGameObject().GetComponentsInChildren<OfferSuits>(true)) {
    pack->GetGameObject().SetActive(false);
    pack->GetGameObject().SetActive(true);
  }
}

void PanelSuitOffer::Close() {
  platform::Log::Info("PanelSuitOffer Close");
  MenuBase::Close();
}

void Panel_PromoCode::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<Panel_PromoCode>();
  MenuPanelFactory::AddLabel(&root, "Title", "Promo code");
  platform::GameObject* field = platform::GameObject::Create("InputCode");
  field->GetTransform().SetParent(&root.GetTransform(), false);
  panel->input = platform::Ref<platform::UIInput>(field->AddComponent<platform::UIInput>());
  AddCloseButton(root, platform::Ref<MenuBase>(panel));
}

void Panel_PromoCode::ShowPrize(PrizeType type, int count, const std::string& itemKey) {
  PrizeItem prize;
  prize.id = 0;
  prize.type = type;
  prize.extraType = static_cast<PrizeType>(0);
  prize.itemKey = itemKey;
  prize.count = count;
  PanelGetPrize::Show(prize);
}

void CongratulationPanel::BuildResource(platform::GameObject& root) {
  MenuPanelFactory::AddLabel(&root, "Text", "Congratulations on your purchase!");
  AddCloseButton(root, platform::Ref<MenuBase>(root.GetComponent<CongratulationPanel>()));
}
