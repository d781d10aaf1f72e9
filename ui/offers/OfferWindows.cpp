/*
 * Builds the offer windows and the garage banner's content and runs purchases from them. A
 * window's Start looks its offer up by _offerType, which therefore has to be set before Start, and
 * fills the labels and slots. The buy button passes the product id to PurchaseController, whose
 * answer comes back to BuySuccess or BuyFail. The base success path grants the prizes in _items,
 * and Finish then marks the offer bought and closes the panel; the kinds replace the parts that
 * differ. The label and visibility helpers skip empty references, so a window may lack parts that
 * another kind has.
 */
#include "ui/offers/OfferWindows.h"

#include <algorithm>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "rewards/OfferBaseInAppTimed.h"
#include "rewards/OfferKinds.h"
#include "rewards/OffersManager.h"
#include "rewards/PrizeItem.h"
#include "shop/PurchaseController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PanelGetPrize.h"
#include "ui/offers/PanelOffers.h"

namespace {

// A fourth prize would have no slot to show in, yet GrantAll would still grant it, since it walks
// the prizes and not the slots.
constexpr int kSlots = 3;

void SetLabel(const platform::Ref<platform::UILabel>& label, std::string text) {
  if (auto* shown = label.Get()) shown->SetText(std::move(text));
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (auto* target = object.Get()) target->SetActive(shown);
}

// A missing text shows its own key instead, for example "0691".
std::string Localized(const char* key) {
  return platform::Localization::Exists(key) ? platform::Localization::Get(key) : std::string(key);
}

// Describes one gun for the prize panel from its key alone. Callers apply the reward themselves
// before calling this.
void ShowGun(const std::string& key) {
  PrizeItem gun;
  gun.type = PrizeType::GUN;
  gun.extraType = static_cast<PrizeType>(0);
  gun.itemKey = key;
  gun.count = 1;
  PanelGetPrize::Show(gun);
}

void CloseOffersPanel() { MenuEvents::CloseMenuEvent(MenuType::OffersPanel); }

}  // namespace

// --- The base window.

OfferBaseInApp* OfferBaseInAppWindow::MyOffer() const { return _myOffer.Get(); }

void OfferBaseInAppWindow::AddCommon(platform::GameObject& root, OfferBaseInAppWindow& window, int slots) {
  window._labelSalePercent = MenuPanelFactory::AddLabel(&root, "SalePercent", "");
  // The sale object is the percentage label's own object, so hiding it hides the percentage.
  window._labelSale = &window._labelSalePercent->GetGameObject();
  window._labelPrice = MenuPanelFactory::AddLabel(&root, "Price", "");
  platform::GameObject* items = platform::CreateChild(root, "Items");
  for (int i = 0; i < slots; ++i) window._itemSlots.emplace_back(UIItemSlot::Build(*items, "Item_" + std::to_string(i)));
  // The button callbacks hold a reference that they test, so a click with the window gone does
  // nothing.
  platform::Ref<OfferBaseInAppWindow> self(&window);
  MenuPanelFactory::AddButton(&root, "ButtonBuy", "Buy", [self] {
    if (self) self->OnClickBuy();
  });
  window._closeButton = &MenuPanelFactory::AddButton(&root, "ButtonClose", "X", [self] {
                           if (self) self->OnClickClose();
                         })->GetGameObject();
}

void OfferBaseInAppWindow::BuildInApp(platform::GameObject& root) {
  AddCommon(root, *root.AddComponent<OfferBaseInAppWindow>(), kSlots);
}

void OfferBaseInAppWindow::Start() {
  // The cast gives null both for an unregistered offer and for one that is not an in-app offer. In
  // either case the labels stay empty and OnClickBuy returns at once.
  _myOffer = platform::Ref<OfferBaseInApp>(dynamic_cast<OfferBaseInApp*>(OffersManager::GetOffer(_offerType)));
  OfferBaseInApp* offer = _myOffer.Get();
  if (!offer) {
    platform::Log::Warning("offer window: no in-app offer {} registered", Offer::TypeName(_offerType));
    return;
  }
  SetLabel(_labelPrice, PricesCollector::GetPriceLocalized(offer->inAppId));
  SetLabel(_labelSalePercent, PropManager::GetConfigurationString(offer->ConfigKeyFakePercent()));
  // The window keeps its own copy of the list from here on. The success handlers grant from this
  // copy and don't ask the offer again, so what is shown and what is granted share one source.
  _items = offer->Prizes();
  // With two prizes and three slots, slots 0 and 1 are shown and filled and slot 2 is hidden.
  for (size_t i = 0; i < _itemSlots.size(); ++i) {
    UIItemSlot* slot = _itemSlots[i].Get();
    if (!slot) continue;
    slot->GetGameObject().SetActive(i < _items.size());
    if (i < _items.size()) slot->Init(_items[i]);
  }
}

void OfferBaseInAppWindow::OnClickBuy() {
  OfferBaseInApp* offer = _myOffer.Get();
  if (!offer) return;
  platform::Ref<OfferBaseInAppWindow> self(this);
  // The answers go through the virtual BuySuccess and BuyFail, so the kind's own version runs even
  // though the purchase starts in the base class.
  PurchaseController::Purchase(
      offer->inAppId,
      [self](const std::string&) {
        if (self) self->BuySuccess();
      },
      [self](const std::string&) {
        if (self) self->BuyFail();
      });
}

bool OfferBaseInAppWindow::GrantAll() const {
  bool all = true;
  for (const Prize& prize : _items) {
    // A prize that fails does not stop the loop; the ones after it are still tried.
    if (prize.ApplyReward(CurrencyLogCategory::PRIZE_MANAGER)) continue;
    platform::Log::Error("offer window: a prize of {} ({}) could not be granted", Offer::TypeName(_offerType), prize.count);
    all = false;
  }
  return all;
}

void OfferBaseInAppWindow::Finish() {
  // The offer is marked bought before the panel closes. Without an offer the panel closes all the
  // same.
  if (OfferBaseInApp* offer = _myOffer.Get()) offer->OfferPurchased();
  CloseOffersPanel();
}

void OfferBaseInAppWindow::BuySuccess() {
  GrantAll();
  MenuEvents::OpenMenuEvent(MenuType::Congratulation);
  Finish();
}

// Only a message is sent: the panel stays open and the offer is not marked, so the player can try
// again.
void OfferBaseInAppWindow::BuyFail() { PropManager::SendGlobalMessage(Localized("0691"), 3.0f); }

void OfferBaseInAppWindow::OnClickClose() { CloseOffersPanel(); }

// --- The timed window.

void OfferBaseInAppWindow::BuildTimed(platform::GameObject& root) {
  auto* window = root.AddComponent<OfferBaseInAppWindowTimed>();
  AddCommon(root, *window, kSlots);
  window->_labelTimer = MenuPanelFactory::AddLabel(&root, "Timer", "");
  // The timer object is the label's own object, so StartTimed hides the time text through it.
  window->_spriteTimer = &window->_labelTimer->GetGameObject();
}

void OfferBaseInAppWindowTimed::Start() {
  // The base fill has to come first: StartTimed hides parts of the window that has just been
  // filled.
  OfferBaseInAppWindow::Start();
  StartTimed();
}

// Does nothing unless the stored key is present. OfferCrystalWindow also calls it, after its own
// Fill in place of the base one.
void OfferBaseInAppWindowTimed::StartTimed() {
  platform::KeyValueStore& plain = platform::Storage::Plain();
  if (!plain.HasKey(AfterTutorKey)) return;
  // Straight after the match's offer button: the close button comes back after a while.
  SetShown(_closeButton, false);
  SetShown(_spriteTimer, false);
  SetShown(_labelSale, false);
  if (auto* tween = _lableSaleTween.Get()) tween->SetEnabled(true);
  StartTask(ShowCloseLater());
  // Turns on the panel's button for this offer, in case it was inactive.
  for (const auto& button : OfferButton::All())
    if (button && button->offerType == _offerType) button->GetGameObject().SetActive(true);
  // The key works once: the first timed window to start deletes it, and the save makes that last,
  // so windows opened later keep their close button.
  plain.DeleteKey(AfterTutorKey);
  plain.Save();
}

platform::Task OfferBaseInAppWindowTimed::ShowCloseLater() {
  // With the default delay of 3.0 the button returns three seconds after the start.
  co_await platform::WaitForSeconds(_delayForCloseButton);
  SetShown(_closeButton, true);
}

void OfferBaseInAppWindowTimed::Update() {
  auto* timed = dynamic_cast<OfferBaseInAppTimed*>(_myOffer.Get());
  // An offer that is absent or not of the timed kind leaves the timer label untouched.
  if (!timed) return;
  if (timed->TimeExpired()) {
    // Once: the rebuild destroys this window at the frame's end.
    if (_rebuilt) return;
    // Set before Rebuild is called, so an Update that still reaches this window returns early.
    _rebuilt = true;
    if (PanelOffers* panel = PanelOffers::Instance()) panel->Rebuild();
    return;
  }
  SetLabel(_labelTimer, timed->GetTimerString());
}

// --- The first-purchase pack.

void OfferBaseInAppWindow::BuildHamster(platform::GameObject& root) {
  auto* window = root.AddComponent<OfferHamsterWindow>();
  AddCommon(root, *window, kSlots);
  window->_buttonTest = &MenuPanelFactory::AddButton(&root, "ButtonTest", "Try", {})->GetGameObject();
  window->_buttonTestDisabled = platform::CreateChild(root, "ButtonTestDisabled");
}

void OfferHamsterWindow::Start() {
  OfferBaseInAppWindow::Start();
  const auto* hamster = dynamic_cast<OfferHamster*>(_myOffer.Get());
  // Exactly one of the two test objects shows. A missing offer, or one of another kind, counts as
  // no test gun.
  const bool test = hamster && hamster->TestGunAvailable();
  SetShown(_buttonTest, test);
  SetShown(_buttonTestDisabled, !test);
}

void OfferHamsterWindow::BuySuccess() {
  GrantAll();
  // The first prize is shown as a gun whatever its type, so the pack's list has to begin with the
  // gun. The gun display takes the place of the base window's congratulation menu.
  if (!_items.empty()) ShowGun(_items.front().itemKey);
  Finish();
}

// --- The pick-one pack.

void OfferBaseInAppWindow::BuildBlackmarket(platform::GameObject& root) {
  auto* window = root.AddComponent<OfferBlackmarketWindow>();
  // Zero slots makes AddCommon create an empty "Items" object and no plain slots; the selectable
  // ones are added to it below.
  AddCommon(root, *window, 0);
  platform::GameObject* items = root.GetTransform().Find("Items") ? &root.GetTransform().Find("Items")->GetGameObject() : &root;
  for (int i = 0; i < kSlots; ++i) {
    platform::GameObject* object = platform::CreateChild(*items, ("Item_" + std::to_string(i)).c_str());
    auto* slot = object->AddComponent<UIItemSlotSelectable>();
    // The index is the slot's position in _items. BuySuccess uses it to find the prize, so the
    // slots have to keep the order of the prize list.
    slot->index = i;
    slot->labelTitle = MenuPanelFactory::AddLabel(object, "Title", "");
    slot->labelCount = MenuPanelFactory::AddLabel(object, "Count", "");
    // The title label stands in as the slot's widget, so the fade of an unpicked slot acts on the
    // title.
    slot->_myWidget = slot->labelTitle.Get();
    slot->_selector = platform::CreateChild(*object, "Selector");
    platform::Ref<UIItemSlotSelectable> ref(slot);
    MenuPanelFactory::AddButton(object, "ButtonSelect", "Pick", [ref] {
      if (ref) ref->OnClickSelect();
    });
    // The widget and selector are set only after AddComponent, so the look has to be applied once
    // they are in place.
    slot->UpdateLook();
    window->_itemSlots.emplace_back(slot);
  }
  window->_buttonTest = &MenuPanelFactory::AddButton(&root, "ButtonTest", "Try", {})->GetGameObject();
  window->_buttonTestDisabled = platform::CreateChild(root, "ButtonTestDisabled");
}

int32_t OfferBlackmarketWindow::PickedIndex() {
  const UIItemSlotSelectable* picked = UIItemSlotSelectable::Selected();
  return picked ? picked->index : 0;
}

void OfferBlackmarketWindow::Start() {
  OfferBaseInAppWindow::Start();
  // Subscribes after the base Start, so _myOffer is already set when OnSelected first runs.
  UIItemSlotSelectable::onSelected.Add(Listener<>(this, &OfferBlackmarketWindow::OnSelected));
  _listening = true;
  // Called by hand because the first pick is made in the slots' Awake, which doesn't fire
  // onSelected. Without it the test button would wait for a click to get its state.
  OnSelected();
}

void OfferBlackmarketWindow::OnSelected() {
  const auto* market = dynamic_cast<OfferBlackmarket*>(_myOffer.Get());
  // Test guns are asked for by prize index, so the answer can change with each pick.
  const bool test = market && market->TestGunAvailable(PickedIndex());
  SetShown(_buttonTest, test);
  SetShown(_buttonTestDisabled, !test);
}

void OfferBlackmarketWindow::OnDestroy() {
  // The flag limits the removal to windows whose Start has subscribed; one destroyed earlier has
  // nothing to remove.
  if (_listening) UIItemSlotSelectable::onSelected.Remove(ListenerKey::Of(this, &OfferBlackmarketWindow::OnSelected));
}

void OfferBlackmarketWindow::OnClickBuy() {
  // The pick is fixed when the purchase starts, not when the store answers.
  OfferBaseInAppWindow::OnClickBuy();
}

void OfferBlackmarketWindow::BuySuccess() {
  const int32_t index = PickedIndex();
  // The list can be shorter than the three slots: index 2 with two prizes ends here, because 2 >=
  // 2. The sign is tested first, since a negative index would turn into a huge size_t.
  if (index < 0 || static_cast<size_t>(index) >= _items.size()) {
    platform::Log::Error("black market: picked prize {} is not in the list of {}", index, _items.size());
  } else {
    const Prize& prize = _items[static_cast<size_t>(index)];
    if (!prize.ApplyReward(CurrencyLogCategory::PRIZE_MANAGER)) platform::Log::Error("black market: the prize could not be granted");
    ShowGun(prize.itemKey);
  }
  Finish();
}

// --- The marathon.

void OfferBaseInAppWindow::BuildCrystal(platform::GameObject& root) {
  // Doesn't use AddCommon, so there are no prize slots and no sale percentage. Those references
  // stay empty, and so does _spriteTimer, which means StartTimed leaves the time text visible
  // here.
  auto* window = root.AddComponent<OfferCrystalWindow>();
  window->_labelPrice = MenuPanelFactory::AddLabel(&root, "Price", "");
  platform::GameObject* buy = platform::CreateChild(root, "BlockBuy");
  window->_blockBuyButton = buy;
  platform::Ref<OfferBaseInAppWindow> self(window);
  MenuPanelFactory::AddButton(buy, "ButtonBuy", "Buy", [self] {
    if (self) self->OnClickBuy();
  });
  window->_blockAlreadyPurchased = platform::CreateChild(root, "BlockPurchased");
  window->_labelForMaximumDays = MenuPanelFactory::AddLabel(&root, "MaximumDays", "");
  window->_labelGetNowCount = MenuPanelFactory::AddLabel(&root, "GetNow", "");
  window->_labelEverydayCount = MenuPanelFactory::AddLabel(&root, "Everyday", "");
  window->_labelFullPrizeCount = MenuPanelFactory::AddLabel(&root, "FullPrize", "");
  // Sits under the purchased block, so the days left are shown only when that block is.
  window->_labelDaysLeft = MenuPanelFactory::AddLabel(window->_blockAlreadyPurchased.Get(), "DaysLeft", "");
  window->_labelTimer = MenuPanelFactory::AddLabel(&root, "Timer", "");
  window->_closeButton = &MenuPanelFactory::AddButton(&root, "ButtonClose", "X", [self] {
                           if (self) self->OnClickClose();
                         })->GetGameObject();
}

void OfferCrystalWindow::Start() {
  // Replaces the base fill, which works with prize slots that this window doesn't have.
  Fill();
  StartTimed();
}

// Runs at the start and again after a purchase, so it looks the offer up anew and sets every label
// each time.
void OfferCrystalWindow::Fill() {
  _myOffer = platform::Ref<OfferBaseInApp>(dynamic_cast<OfferBaseInApp*>(OffersManager::GetOffer(_offerType)));
  auto* crystal = dynamic_cast<OfferCrystal*>(_myOffer.Get());
  if (!crystal) {
    platform::Log::Warning("marathon window: no marathon registered as {}", Offer::TypeName(_offerType));
    return;
  }
  crystal->ReadReward();
  const bool bought = crystal->ProductPurchased();
  // The two blocks exclude each other: either the buy button or the purchased state shows.
  SetShown(_blockAlreadyPurchased, bought);
  SetShown(_blockBuyButton, !bought);
  SetLabel(_labelFullPrizeCount, std::to_string(crystal->rewardFull()));
  SetLabel(_labelPrice, PricesCollector::GetPriceLocalized(crystal->inAppId));
  // Without the text "1336" the bare number shows, so a maximum of 30 days reads "30". The days
  // left below work the same way with "1337".
  SetLabel(_labelForMaximumDays, platform::Localization::Exists("1336") ? platform::Localization::Format("1336", crystal->daysMaximum())
                                                                       : std::to_string(crystal->daysMaximum()));
  SetLabel(_labelGetNowCount, std::to_string(crystal->rewardMain()));
  SetLabel(_labelEverydayCount, std::to_string(crystal->rewardDaily()));
  SetLabel(_labelDaysLeft, platform::Localization::Exists("1337") ? platform::Localization::Format("1337", crystal->daysLeft())
                                                                 : std::to_string(crystal->daysLeft()));
}

void OfferCrystalWindow::BuySuccess() {
  // The marathon grants its main prize itself; the window stays open and shows the purchase.
  if (OfferBaseInApp* offer = _myOffer.Get()) offer->OfferPurchased();
  // Asks ProductPurchased again, which swaps the buy block for the purchased one once the offer
  // reports the purchase.
  Fill();
}

// --- The garage banner.

OfferBaseInAppTimed* GarageOfferBanner::MyOffer() const { return myOffer.Get(); }

void GarageOfferBanner::Start() {
  myOffer = platform::Ref<OfferBaseInAppTimed>(dynamic_cast<OfferBaseInAppTimed*>(OffersManager::GetOffer(offerType)));
  OfferBaseInAppTimed* offer = myOffer.Get();
  if (!offer) return;
  offer->OfferActive();  // an active offer gets its record here
  SetLabel(labelSalePercent, PropManager::GetConfigurationString(offer->ConfigKeyFakePercent()));
  const std::vector<Prize> prizes = offer->Prizes();
  // Stops at the shorter of the two lists: three titles with two prizes leave the third title's
  // text as it was.
  for (size_t i = 0; i < itemTitles.size() && i < prizes.size(); ++i) SetLabel(itemTitles[i], prizes[i].GetLocalizedTitle());
}

void GarageOfferBanner::Update() {
  OfferBaseInAppTimed* offer = myOffer.Get();
  // An offer without a record has no countdown to show, so the banner stays as it is, neither
  // updated nor hidden.
  if (!offer || !offer->Data()) return;
  if (offer->TimeExpired()) {
    // Nothing in the banner's own code turns it back on afterwards.
    GetGameObject().SetActive(false);
    return;
  }
  SetLabel(labelTimer, offer->GetTimerString());
}
