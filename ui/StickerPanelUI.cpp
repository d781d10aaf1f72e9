/*
 * Fills the chat's sticker panel, where the player browses packs, sends stickers, picks a text
 * style and buys packs. OnShow builds one tab per set and opens the most suitable one; a tab press
 * empties the grids and calls OpenPack, which fills the grid that fits the set's type and then
 * updates the style marks and the buy buttons. Buttons carry an item or set number that their
 * handlers look up again in ChatCustomization. Both ways of paying end in Bought, except that a
 * store purchase outliving the panel grants the pack directly.
 */
#include "ui/StickerPanelUI.h"

#include <charconv>
#include <string>

#include "builder/SoundPlayer.h"
#include "core/Defines.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UISprite.h"
#include "server/CurrencyType.h"
#include "server/userdata/catalog/ChatCustomizationItem.h"
#include "shop/Price.h"
#include "shop/PurchaseController.h"
#include "shop/ShopPurchaseManager.h"
#include "social/ChatCustomization.h"
#include "social/ChatPanel.h"
#include "ui/MenuPanelFactory.h"
#include "ui/WidgetLayout.h"

namespace {

constexpr float kCell = 80.0f;
constexpr int kColumns = 6;

// A button carrying a number, with a marker (hidden) and a picture.
OnButtonID* NumberedButton(platform::GameObject& parent, const std::string& name, int32_t id, std::function<void(OnButtonID&)> onTap) {
  // Created without a handler, because the handler needs the OnButtonID that is added below;
  // onClick is filled in last.
  platform::UIButton* button = MenuPanelFactory::AddButton(&parent, name, "", nullptr);
  platform::GameObject& object = button->GetGameObject();
  auto* numbered = object.AddComponent<OnButtonID>();
  numbered->ID = id;
  platform::GameObject* marker = platform::CreateChild(object, "Marker");
  marker->SetActive(false);
  numbered->marker = platform::Ref<platform::GameObject>(marker);
  platform::CreateChild(object, "Picture")->AddComponent<platform::UISprite>();
  platform::Ref<OnButtonID> self(numbered);
  button->onClick = {[self, onTap = std::move(onTap)] {
    if (self) onTap(*self);
  }};
  return numbered;
}

void SetPicture(OnButtonID& button, const std::string& name) {
  // Relies on the child name given in NumberedButton; a button without that child or its sprite is
  // left as it is.
  platform::Transform* picture = button.GetGameObject().GetTransform().Find("Picture");
  if (auto* sprite = picture ? picture->GetGameObject().GetComponent<platform::UISprite>() : nullptr) sprite->spriteName = name;
}

void DestroyChildren(platform::GameObject& parent) {
  platform::Transform& transform = parent.GetTransform();
  while (transform.ChildCount() > 0) platform::Object::DestroyImmediate(&transform.GetChild(transform.ChildCount() - 1)->GetGameObject());
}

// Lays the children of a row or grid out left to right, kColumns a row.
void LayOut(platform::GameObject& grid, int columns) {
  platform::Transform& transform = grid.GetTransform();
  // With 6 columns, index 8 lands in column 8 % 6 = 2 of row 8 / 6 = 1, so at x 160, y -80: rows
  // grow downwards. The column count must not be 0.
  for (int index = 0; index < transform.ChildCount(); ++index)
    WidgetLayout::Place(transform.GetChild(index)->GetGameObject(),
                        {kCell * static_cast<float>(index % columns), -kCell * static_cast<float>(index / columns)});
}

void ShowNotOwned() { PropManager::SendGlobalMessage(platform::Localization::Get(StickerPanelUI::NotOwnedKey), StickerPanelUI::MessageSeconds); }

}  // namespace

void StickerPanelUI::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<StickerPanelUI>();
  platform::Ref<StickerPanelUI> self(panel);
  panel->_tabs = platform::Ref<platform::GameObject>(platform::CreateChild(root, "Tabs"));
  panel->_stickerTitle = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "StickerTitle", ""));
  panel->_stickerGrid = platform::Ref<platform::GameObject>(platform::CreateChild(root, "Stickers"));
  panel->_styleTitle = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "StyleTitle", ""));
  panel->_styleGrid = platform::Ref<platform::GameObject>(platform::CreateChild(root, "Styles"));
  // Both buy buttons start with number 0; SetBuyButtons gives them the open set's number each time
  // a pack opens.
  OnButtonID* buy = NumberedButton(root, "ButtonBuy", 0, [self](OnButtonID& button) {
    if (self) self->OnButtonBuyClick(button);
  });
  panel->_buttonBuy = platform::Ref<OnButtonID>(buy);
  // The price label is a child of its button, so it is hidden and shown along with it.
  panel->_storePrice = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&buy->GetGameObject(), "Price", ""));
  OnButtonID* gems = NumberedButton(root, "ButtonBuyGems", 0, [self](OnButtonID& button) {
    if (self) self->OnButtonBuyGemsClick(button);
  });
  panel->_buttonBuyGems = platform::Ref<OnButtonID>(gems);
  panel->_gemPrice = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&gems->GetGameObject(), "Price", ""));
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

void StickerPanelUI::OnShow() {
  // Chosen before the tabs are built, since each tab is marked by comparing its set with this one.
  openSet = ChatCustomization::GetMostSuitableSet();
  if (_tabs) DestroyChildren(*_tabs);
  // The list must be emptied along with the destroyed buttons, or it would keep stale references
  // next to the new ones.
  tabs.clear();
  ClearGrids();
  if (!_tabs) return;
  for (int32_t setId : ChatCustomization::SetIds) {
    OnButtonID* tab = NumberedButton(*_tabs, "Tab" + std::to_string(setId), setId, [self = platform::Ref<StickerPanelUI>(this)](OnButtonID& button) {
      if (self) self->OnBotoomButtonClick(button);
    });
    if (const auto first = ChatCustomization::GetFirstBySetId(setId)) SetPicture(*tab, first->Key);
    tab->SetMarked(setId == openSet);
    tabs.emplace_back(tab);
  }
  // One column more than there are tabs keeps them all in a single row and the divisor above 0: 4
  // tabs get 5 columns and stand at x 0, 80, 160 and 240.
  LayOut(*_tabs, static_cast<int>(tabs.size()) + 1);
  OpenPack(openSet);
}

void StickerPanelUI::ClearGrids() {
  for (platform::GameObject* grid : {_stickerGrid.Get(), _styleGrid.Get()})
    if (grid) DestroyChildren(*grid);
  // The style buttons were just destroyed with their grid, so MarkStyles must not find them in the
  // list any more.
  styles.clear();
}

OnButtonID* StickerPanelUI::AddItemButton(platform::GameObject& grid, const char* prefix, int32_t id,
                                          void (StickerPanelUI::*onTap)(OnButtonID&)) {
  // The handler comes as a member pointer and is called through a tested Ref, so one helper serves
  // stickers and styles alike.
  return NumberedButton(grid, prefix + std::to_string(id), id, [self = platform::Ref<StickerPanelUI>(this), onTap](OnButtonID& button) {
    if (self) (self.Get()->*onTap)(button);
  });
}

void StickerPanelUI::OpenPack(int32_t setId) {
  // OpenPack only adds buttons, so the grids must be empty when it is called; OnShow and the tab
  // handler both run ClearGrids first, and without that the previous pack's items would stay.
  openSet = setId;
  const auto first = ChatCustomization::GetFirstBySetId(setId);
  // The first item decides the type of the whole set. For a set without items both flags are
  // false: the title is empty, both halves are hidden and no button is added.
  const bool stickers = first && first->Type.Value == ChatCustomizationType::Sticker;
  const bool textStyles = first && first->Type.Value == ChatCustomizationType::TextColor;
  const std::string title = first ? platform::Localization::Get(first->LocalizationKey.Value) : std::string();
  for (const auto& label : {_stickerTitle, _styleTitle})
    if (label) label->SetText(title);
  if (_stickerTitle) _stickerTitle->GetGameObject().SetActive(stickers);
  if (_stickerGrid) _stickerGrid->SetActive(stickers);
  if (_styleTitle) _styleTitle->GetGameObject().SetActive(textStyles);
  if (_styleGrid) _styleGrid->SetActive(textStyles);
  for (const auto& item : ChatCustomization::GetAllInSet(setId)) {
    if (stickers && _stickerGrid) {
      OnButtonID* button = AddItemButton(*_stickerGrid, "Sticker", item->Id.Value, &StickerPanelUI::OnStickerClick);
      SetPicture(*button, item->Key);
    } else if (textStyles && _styleGrid) {
      OnButtonID* button = AddItemButton(*_styleGrid, "Style", item->Id.Value, &StickerPanelUI::OnTextMessClick);
      // The values go by position: the first is parsed as the button's background colour, the
      // second and third are passed as text into the label's format. Missing ones become empty
      // strings, and an unreadable colour leaves the sprite as it was.
      const auto& colors = item->Colors.Values();
      glm::vec4 back;
      if (!colors.empty() && ChatCustomization::ReadColor(colors[0], back))
        if (auto* sprite = button->GetGameObject().GetComponent<platform::UISprite>()) sprite->color = back;
      const std::string name = colors.size() > 1 ? colors[1] : std::string();
      const std::string text = colors.size() > 2 ? colors[2] : std::string();
      MenuPanelFactory::AddLabel(&button->GetGameObject(), "Label", platform::Localization::Format("1201", name, text));
      styles.emplace_back(button);
    }
  }
  // Runs after the loop, because it marks only the buttons already collected in the styles list.
  MarkStyles();
  SetBuyButtons();
  if (_stickerGrid) LayOut(*_stickerGrid, kColumns);
  if (_styleGrid) LayOut(*_styleGrid, kColumns);
}

void StickerPanelUI::MarkStyles() {
  for (const platform::Ref<OnButtonID>& style : styles)
    if (style) style->SetMarked(style->ID == ChatCustomization::TextId);
}

void StickerPanelUI::SetBuyButtons() {
  const auto first = ChatCustomization::GetFirstBySetId(openSet);
  const std::string product = first ? first->PackInfo.Value : std::string();
  const bool forSale = first && !ChatCustomization::IsUserHaveSet(openSet);
  // Picks one way of paying per build, so at most one of the two buttons shows: gems on Poki and
  // iOS, the store price elsewhere.
  const bool gems = Defines::Poki() || Defines::IOS();
  if (_buttonBuy) {
    _buttonBuy->ID = openSet;
    const std::string price = product.empty() ? std::string() : PurchaseController::GetPriceLocalized(product);
    if (_storePrice) _storePrice->SetText(price);
    // On a WebGL build that sells through the store, the button also stays hidden while the
    // localized price is empty; other store builds show it even without a price.
    _buttonBuy->GetGameObject().SetActive(!gems && forSale && !(Defines::WebGL() && price.empty()));
  }
  if (_buttonBuyGems) {
    _buttonBuyGems->ID = openSet;
    if (_gemPrice) _gemPrice->SetText(product.empty() ? std::string() : PropManager::GetConfigurationString(GemPricePrefix + product));
    _buttonBuyGems->GetGameObject().SetActive(gems && forSale);
  }
}

void StickerPanelUI::OnBotoomButtonClick(OnButtonID& button) {
  ClearGrids();
  for (const platform::Ref<OnButtonID>& tab : tabs)
    if (tab) tab->SetMarked(tab.Get() == &button);
  OpenPack(button.ID);
}

void StickerPanelUI::OnStickerClick(OnButtonID& button) {
  const auto item = ChatCustomization::GetData(button.ID);
  if (!item) return;
  // For a pack the player lacks, the message appears and the panel stays open, leaving the buy
  // button within reach.
  if (!ChatCustomization::IsUserHaveSet(item->SetId.Value)) {
    ShowNotOwned();
    return;
  }
  // The sticker travels as its number in decimal text. With no open chat nothing is sent, but the
  // panel still closes.
  if (ChatPanel::instance && ChatPanel::instance->IsOpen()) ChatPanel::instance->SendNewSticker(std::to_string(button.ID));
  Close();
}

void StickerPanelUI::OnTextMessClick(OnButtonID& button) {
  const auto item = ChatCustomization::GetData(button.ID);
  if (!item) return;
  if (!ChatCustomization::IsUserHaveSet(item->SetId.Value)) {
    ShowNotOwned();
    return;
  }
  // A second press takes the style off: with style 12 in use, pressing 12 sets 0, while pressing
  // 15 sets 15. The marks are redrawn afterwards because they are read from TextId.
  ChatCustomization::SetupTextId(ChatCustomization::TextId == button.ID ? 0 : button.ID);
  MarkStyles();
}

void StickerPanelUI::OnButtonBuyClick(OnButtonID& button) {
  // Copied now because the purchase may finish later, when the button could be gone or carry
  // another set's number.
  const int32_t setId = button.ID;
  const auto first = ChatCustomization::GetFirstBySetId(setId);
  if (!first || ChatCustomization::IsUserHaveSet(setId)) return;
  platform::Ref<StickerPanelUI> self(this);
  platform::Ref<OnButtonID> used(&button);
  // If the panel no longer exists when the purchase completes, the pack is still granted, just
  // without the sound and without putting on a style.
  PurchaseController::Purchase(first->PackInfo.Value, [self, used, setId](const std::string&) {
    if (self) self->Bought(setId, used.Get());
    else ChatCustomization::BuyPack(setId);
  });
}

void StickerPanelUI::OnButtonBuyGemsClick(OnButtonID& button) {
  const int32_t setId = button.ID;
  const auto first = ChatCustomization::GetFirstBySetId(setId);
  // An owned set is turned away before any gems are spent, so a repeated press does not charge
  // twice.
  if (!first || ChatCustomization::IsUserHaveSet(setId)) return;
  const std::string text = PropManager::GetConfigurationString(GemPricePrefix + first->PackInfo.Value);
  int32_t amount = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // The whole text has to be one positive number: "250" gives 250, while an empty text, "250
  // gems", "0" or "-5" ends here with a warning and no charge.
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || amount <= 0) {
    platform::Log::Warning("STICKER PANEL: no gem price for " + first->PackInfo.Value);
    return;
  }
  // Payment comes before the grant; when Buy returns false the handler stops and the set stays
  // unowned.
  if (!ShopPurchaseManager::Buy(Price::GetPrice(amount, CurrencyType::ENERGY, 1.0f), CurrencyLogCategory::CHAT_VISUAL_PACK, first->PackInfo.Value)) return;
  Bought(setId, &button);
}

void StickerPanelUI::Bought(int32_t setId, OnButtonID* usedButton) {
  // The pack is granted before a style from it is put on below. The button may be null, as the
  // store callback passes whatever is left of its Ref.
  ChatCustomization::BuyPack(setId);
  if (usedButton) usedButton->GetGameObject().SetActive(false);
  SoundPlayer::Play(Sound::Track::Coins);
  const auto first = ChatCustomization::GetFirstBySetId(setId);
  // A bought text style pack is put to use at once with its first item, which also moves the mark;
  // a sticker pack needs no such step.
  if (first && first->Type.Value == ChatCustomizationType::TextColor) {
    ChatCustomization::SetupTextId(first->Id.Value);
    MarkStyles();
  }
}
