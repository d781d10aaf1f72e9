#pragma once
// The chat items' picker (menu StickerPanel), opened from the chat window: one tab per pack of
// the catalogue, the stickers of a sticker pack (a tap sends one to the open chat window), the
// styles of a text-style pack (a tap chooses or clears the style) and the buy buttons of a pack
// not owned yet (gems on the web portal and iOS builds, the store elsewhere).
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "ui/menu/MenuBase.h"

// A picker button's number (a pack id for tabs and buy buttons, an item id for stickers and
// styles) and its selection marker.
class OnButtonID : public platform::Component {
 public:
  int32_t ID = 0;
  platform::Ref<platform::GameObject> marker;

  void SetMarked(bool marked) {
    if (marker) marker->SetActive(marked);
  }
};

class StickerPanelUI : public MenuBase {
 public:
  static constexpr float MessageSeconds = 3.0f;
  static constexpr const char* NotOwnedKey = "1152";
  static constexpr const char* GemPricePrefix = "ChatPrice_";

  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::StickerPanel; }

  int32_t OpenSet() const { return openSet; }

  void OnBotoomButtonClick(OnButtonID& button);
  void OnStickerClick(OnButtonID& button);
  void OnTextMessClick(OnButtonID& button);
  void OnButtonBuyClick(OnButtonID& button);
  void OnButtonBuyGemsClick(OnButtonID& button);

  platform::Ref<platform::GameObject> _tabs;
  platform::Ref<platform::GameObject> _stickerGrid;
  platform::Ref<platform::GameObject> _styleGrid;
  platform::Ref<platform::UILabel> _stickerTitle;
  platform::Ref<platform::UILabel> _styleTitle;
  platform::Ref<OnButtonID> _buttonBuy;
  platform::Ref<OnButtonID> _buttonBuyGems;
  platform::Ref<platform::UILabel> _storePrice;
  platform::Ref<platform::UILabel> _gemPrice;

 protected:
  void OnShow() override;

 private:
  void OpenPack(int32_t setId);
  void SetBuyButtons();
  void ClearGrids();
  void MarkStyles();
  void Bought(int32_t setId, OnButtonID* usedButton);
  OnButtonID* AddItemButton(platform::GameObject& grid, const char* prefix, int32_t id, void (StickerPanelUI::*onTap)(OnButtonID&));

  int32_t openSet = 0;
  std::vector<platform::Ref<OnButtonID>> tabs;
  std::vector<platform::Ref<OnButtonID>> styles;
};
