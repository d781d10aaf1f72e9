#pragma once
// Small panels of the garage: a message with a header and one button, the suit offer, the
// promo-code screen with its prize display, and the congratulation after a purchase. Each is closable by the back key. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "rewards/PrizeType.h"
#include "ui/InterfaceWidgets.h"
#include "ui/menu/MenuBase.h"

class PanelInfo : public MenuBase {
 public:
  static constexpr const char* Button = "Button";

  platform::Ref<platform::UILabel> _text;
  platform::Ref<platform::UILabel> _headerText;
  platform::Ref<platform::UILabel> _buttonText;

  MenuType Type() const override { return MenuType::InfoPanel; }
  static void BuildResource(platform::GameObject& root);
  void OnButtonClick() { Close(); }

 protected:
  // Parameters: text, header, button text; a missing or empty one shows its default text.
  void OnShow() override;
};

class PanelSuitOffer : public MenuBase {
 public:
  // The configuration switch of the suit offer.
  static constexpr const char* ActiveKey = "SuitsOfferActive";
  // The packs the panel sells: store product, the suits it grants, the suits it asks for.
  struct Pack {
    std::string purchaseId;
    std::vector<int16_t> suits;
    std::vector<int16_t> conditional;
  };
  static inline const std::vector<Pack> Packs = {
      {"suits_pack_1", {1, 2}, {}}, {"suits_pack_2", {3}, {1}}, {"suits_pack_3", {4, 6}, {}}};
  // The suits the garage's suit advert sells.
  static inline const std::vector<int16_t> GarageSuits = {1, 2, 3, 4, 6};
  // The packs are the pages of a paged list, one selector button per pack below it.
  static constexpr const char* SuitList = "SuitList";
  static constexpr const char* PageButtons = "PageButtons";
  static constexpr int PageWidth = 600;

  platform::Ref<ScrollViewButtons> scrollViewButtons;

  MenuType Type() const override { return MenuType::OfferSuit; }
  static void BuildResource(platform::GameObject& root);
  void Close() override;

 protected:
  // The selector buttons follow the packs offered when the panel first showed.
  void Start() override;
  // Closes at once while the offer is switched off.
  void OnShow() override;
};

class Panel_PromoCode : public MenuBase {
 public:
  platform::Ref<platform::UIInput> input;

  MenuType Type() const override { return MenuType::PromoCode; }
  static void BuildResource(platform::GameObject& root);
  // The prize display for one prize of the given kind, count and item.
  static void ShowPrize(PrizeType type, int count, const std::string& itemKey);
};

// Shown after a paid purchase went through (an offer, the builder's module pack, the character
// preview's set): a message and a close button.
class CongratulationPanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_Congrats";
  static constexpr const char* CloseButton = "ButtonClose";

  MenuType Type() const override { return MenuType::Congratulation; }
  static void BuildResource(platform::GameObject& root);
};
