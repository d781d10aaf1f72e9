#pragma once
// The set preview that the object preview window shows for an armor set: a plain character
// dressed in the whole set, the price of the parts the player does not own yet and a button
// that buys them all at once. Its character wears the previewed set through TempArmorOnPlayer
// instead of the player's own.
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "combat/ArmorItem.h"
#include "combat/ArmorOnPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "shop/Price.h"
#include "ui/PreviewObjectWindow.h"

class PriceLabel;

// The armor wearer of a preview character: offline or as a shop dummy it wears the preview
// set; on the own avatar in an online battle, the set in play (and tells the others).
class TempArmorOnPlayer : public ArmorOnPlayer {
 public:
  void UpdateArmor(bool updateCurrentArmorAndHealth) override;
};

class PreviewCharacterPanel : public platform::Component, public IPreviewPanel {
 public:
  platform::Ref<platform::GameObject> character;
  platform::Ref<platform::UIButton> buyButton;
  platform::Ref<PriceLabel> buttonPrice;
  std::vector<ArmorSystem::ArmorItem> _armorItems;  // the set's pieces the player lacks

  void Init(const std::vector<std::any>& parameters, std::function<void()> onClosePanel) override;
  platform::Transform* GetPreviewObject() override { return character ? &character->GetTransform() : nullptr; }
  platform::Transform* GetPanelTransform() override { return &GetTransform(); }

  // The price of the missing pieces; none when nothing is missing or when they are priced in
  // more than one currency (a sum in one currency would charge the wrong money).
  std::optional<Price> GetAllSetPrice() const;
  void OnButtonPay();
  void ClosePanel();
  const std::optional<Price>& SetPrice() const { return _price; }

  static void BuildResource(platform::GameObject& root);

 private:
  std::function<void()> _onClosePanel;
  std::optional<Price> _price;
};
