/*
 * Builds the garage's small panels in code and fills them when they are shown. Each static
 * BuildResource expects its panel component to be on the root already, adds labels and buttons
 * through the menu factory and keeps references to the parts that change later. OnShow then does
 * the work of each display: the message panel reads its texts from the menu parameters, and the
 * suit offer closes itself or refreshes its packs.
 */
#include "ui/garage/GaragePanels.h"

#include <any>
#include <string>

#include "core/PropManager.h"
#include "platform/anim/Animation.h"
#include "platform/log/Log.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/Localization.h"
#include "rewards/PrizeItem.h"
#include "ui/InterfaceBehaviours.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PanelGetPrize.h"
#include "ui/offers/SuitOffer.h"

namespace {

// Positional text parameter i; empty when it is missing, null or not text.
std::string TextParameter(const std::shared_ptr<MenuParams>& params, size_t i) {
  // Covers a call without parameters, a null list and an index past its end, so callers may pass
  // fewer texts than the panel has.
  if (!params || !params->Parameters || i >= params->Parameters->size()) return {};
  // The pointer form of any_cast gives null on another type instead of throwing. Both text types
  // are tried because a string literal put into an any is held as a const char*, not as a
  // std::string.
  const std::any& value = (*params->Parameters)[i];
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* chars = std::any_cast<const char*>(&value)) return *chars ? *chars : "";
  return {};
}

// The handler holds a Ref and tests it at the click, so a panel that is gone by then is skipped.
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
  // The factory returns the button, not its caption, so the label is fetched from the button's
  // children for OnShow to write.
  panel->_buttonText = platform::Ref<platform::UILabel>(button->GetComponentInChildren<platform::UILabel>(true));
}

void PanelInfo::OnShow() {
  const auto text = [this](size_t i, const char* fallbackKey) {
    // An empty text counts as missing, so a caller cannot blank a label by passing "": the text of
    // the fallback key appears instead.
    std::string value = TextParameter(Params(), i);
    return value.empty() ? platform::Localization::Get(fallbackKey) : value;
  };
  if (_text) _text->SetText(text(0, "0074"));
  if (_headerText) _headerText->SetText(text(1, "0050"));
  if (_buttonText) _buttonText->SetText(text(2, "0073"));
}

// Builds from the outside in: the clipped list, the row for the page buttons, the selector that
// joins the two, then one pack and one page button per entry of Packs.
void PanelSuitOffer::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<PanelSuitOffer>();
  MenuPanelFactory::AddLabel(&root, "Title", "Suits");
  // The packs side by side, one page wide each, in a view that settles on one pack.
  platform::GameObject* list = platform::GameObject::Create(SuitList);
  list->GetTransform().SetParent(&root.GetTransform(), false);
  auto* area = list->AddComponent<platform::UISprite>();
  // A window of 600 by 300, exactly one page wide; with the clipping below, neighbouring packs
  // stay out of sight.
  area->SetSize(PageWidth, PageWidth / 2);
  list->AddComponent<platform::UIPanel>()->clipping = platform::UIPanel::Clipping::Clip;
  auto* scroll = list->AddComponent<platform::UIScrollView>();
  scroll->movement = platform::UIScrollView::Movement::Horizontal;
  scroll->centerOnChild = true;
  auto* grid = list->AddComponent<platform::UIGrid>();
  // Must equal the window's width, or a pack centred by the scroll view would show part of its
  // neighbour.
  grid->cellWidth = static_cast<float>(PageWidth);
  platform::GameObject* buttons = platform::GameObject::Create(PageButtons);
  buttons->GetTransform().SetParent(&root.GetTransform(), false);
  // A quarter of the page width is 150, half the list's height of 300; 40 more puts the buttons at
  // y = -190, just under the list.
  buttons->GetTransform().SetLocalPosition({0.0f, -static_cast<float>(PageWidth) / 4.0f - 40.0f, 0.0f});
  auto* selector = root.AddComponent<ScrollViewButtons>();
  selector->_scrollViewTransform = platform::Ref<platform::GameObject>(list);
  selector->_buttonsParent = platform::Ref<platform::GameObject>(buttons);
  panel->scrollViewButtons = platform::Ref<ScrollViewButtons>(selector);
  platform::Ref<ScrollViewButtons> selectorRef(selector);
  // One pack per store product of the suits.
  for (size_t i = 0; i < Packs.size(); ++i) {
    const Pack& pack = Packs[i];
    platform::GameObject* object = platform::GameObject::Create(pack.purchaseId);
    object->GetTransform().SetParent(&list->GetTransform(), false);
    auto* offer = object->AddComponent<OfferSuits>();
    // The offer gets its own copy of the pack's product and suits, and later decides from them
    // whether it shows.
    offer->PurchaseId = pack.purchaseId;
    offer->SuitIds = pack.suits;
    offer->ConditionalSuits = pack.conditional;
    offer->_priceLabel = MenuPanelFactory::AddLabel(object, "Price", "");
    platform::Ref<OfferSuits> ref(offer);
    MenuPanelFactory::AddButton(object, "ButtonBuy", "Buy", [ref] {
      if (ref) ref->onPurchase();
    });
    // Made without a handler, because the handler needs the animation that is added further down.
    // Names and captions count from 1: "Page1" belongs to the pack at index 0.
    platform::UIButton* page = MenuPanelFactory::AddButton(buttons, "Page" + std::to_string(i + 1), std::to_string(i + 1), nullptr);
    // The row starts at its parent's origin and grows to the right: three packs give x = 0, 60 and
    // 120.
    page->GetTransform().SetLocalPosition({static_cast<float>(i) * 60.0f, 0.0f, 0.0f});
    auto* animation = page->GetGameObject().AddComponent<platform::Animation>();
    // The clips should run only when the selector asks for one, not as soon as the button appears.
    animation->playAutomatically = false;
    for (const char* clip : {ScrollViewButtons::SelectedAnimationKey, ScrollViewButtons::DeselectedAnimationKey})
      animation->AddClip({clip, 0.2f, platform::WrapMode::ClampForever});
    // Assigning the list replaces all handlers at once. The page's animation doubles as its
    // identity: the selector is told which button was pressed by the animation it receives.
    page->onClick = {[selectorRef, button = platform::Ref<platform::Animation>(animation)] {
      if (selectorRef) selectorRef->OnButtonClick(button.Get());
    }};
  }
  AddCloseButton(root, platform::Ref<MenuBase>(panel));
}

void PanelSuitOffer::Start() {
  // Left until Start, when BuildResource has already created the page buttons the selector works
  // with.
  if (auto* selector = scrollViewButtons.Get()) selector->Init();
}

void PanelSuitOffer::OnShow() {
  if (!GarageSuitOffer::IsActive()) {
    Close();
    return;
  }
  // Each pack hides itself when it is not offered.
  for (OfferSuits* pack : GetGameObject().GetComponentsInChildren<OfferSuits>(true)) {
    // Switching off and on makes a pack go through its enabling again even if it was already
    // active. The search includes inactive objects, so packs that hid themselves at an earlier
    // showing get another chance.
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

// Wraps the three values in a temporary prize for the shared prize panel; the id and the extra
// type are fixed at zero, so only kind, count and item vary.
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
