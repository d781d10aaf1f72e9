/*
 * Builds the pack menu's widgets and fills them with the prizes passed in the menu parameters.
 * OnShow reads the parameters into members and starts Fill, which lays out the slots over two
 * frames; Close reads the same prize list again to hand it to the prize screen.
 */
#include "ui/OfferPackPanel.h"

#include <any>
#include <string>

#include "core/PropManager.h"
#include "platform/object/ChildObject.h"
#include "platform/object/GameObject.h"
#include "platform/task/Waits.h"
#include "platform/ui/UISprite.h"
#include "rewards/PromoDailyGifts.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PanelGetPrize.h"
#include "ui/menu/MenuParameter.h"
#include "ui/offers/OfferSlots.h"

namespace {

}  // namespace

void OfferPackPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<OfferPackPanel>();
  // The button's callback holds this Ref and tests it, so a click after the panel is gone does
  // nothing.
  platform::Ref<OfferPackPanel> self(panel);
  platform::GameObject* main = platform::CreateChild(root, "Main");
  panel->_mainWidget = main->AddComponent<platform::UISprite>();
  panel->_title = MenuPanelFactory::AddLabel(&root, "Title", "");
  platform::GameObject* prizes = platform::CreateChild(root, "Prizes");
  panel->_list = prizes->AddComponent<platform::UIGrid>();
  panel->_list->arrangement = platform::UIGrid::Arrangement::Horizontal;
  panel->_list->cellWidth = 160.0f;
  panel->_scrollBar = platform::CreateChild(root, "ScrollBar");
  panel->_buttonBuy = &MenuPanelFactory::AddButton(&root, "ButtonBuy", "Buy", {})->GetGameObject();
  panel->_buttonOk = &MenuPanelFactory::AddButton(&root, "ButtonClose", "OK", [self] {
                        if (self) self->Close();
                      })->GetGameObject();
}

void OfferPackPanel::OnShow() {
  // Stands in when the menu is opened without parameters, so that the defaults below apply: the
  // daily gift kind, an empty title and no prizes.
  static const std::vector<std::any> none;
  const std::vector<std::any>& parameters = Params() && Params()->Parameters ? *Params()->Parameters : none;
  _packType = MenuParameter::Get<PackType>(parameters, 0, PackType::PROMO_DAILY_GIFTS);
  _titleStr = MenuParameter::Get<std::string>(parameters, 1, {});
  // Cleared for every kind, or prizes from an earlier opening would remain in the list.
  _dailyGiftsPrizes.clear();
  if (_packType == PackType::PROMO_DAILY_GIFTS)
    _dailyGiftsPrizes = MenuParameter::Get<PromoDailyGifts::DailyPrize>(parameters, 2, {}).prizes;
  StartTask(Fill());
}

platform::Task OfferPackPanel::Fill() {
  if (_list) PropManager::DestroyAllChildren(&_list->GetTransform());
  co_await platform::WaitForEndOfFrame();
  // The panel's widgets may have gone during the wait, so each Ref is tested again before use.
  if (auto* title = _title.Get()) title->SetText(_titleStr);
  if (_packType == PackType::PROMO_DAILY_GIFTS) {
    const std::vector<Prize>& prizes = _dailyGiftsPrizes;
    if (auto* buy = _buttonBuy.Get()) buy->SetActive(false);
    if (auto* ok = _buttonOk.Get()) ok->SetActive(true);
    // The height and the scroll bar switch at the same count: 5 prizes give 240 without a bar, 6
    // give 380 with one.
    if (auto* main = _mainWidget.Get()) main->height = prizes.size() < 6 ? SmallHeight : LargeHeight;
    if (auto* bar = _scrollBar.Get()) bar->SetActive(prizes.size() > 5);
    if (_list) {
      for (size_t i = 0; i < prizes.size(); ++i) {
        UIItemSlot* slot = UIItemSlot::Build(_list->GetGameObject(), "Prize_" + std::to_string(i));
        slot->GetGameObject().SetActive(true);
        slot->Init(prizes[i]);
      }
    }
  }
  if (_list) _list->Reposition();
  co_await platform::WaitForEndOfFrame();
  // Laid out a second time once the new slots have been through the end of a frame.
  if (_list) _list->Reposition();
}

void OfferPackPanel::Close() {
  // The prizes are converted and handed over before the base class closes the menu; an empty list
  // opens no prize screen.
  if (_packType == PackType::PROMO_DAILY_GIFTS && !_dailyGiftsPrizes.empty()) {
    std::vector<PrizeItem> shown;
    for (const Prize& prize : _dailyGiftsPrizes) shown.push_back(prize.ToPrizeItem());
    PanelGetPrize::Show(shown);
  }
  MenuBase::Close();
}
