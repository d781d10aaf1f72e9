/*
 * Shows a price by switching on the label of its currency and writing the value there, or replaces
 * the value with a level notice. SetPrice picks the label from the price's currency type and lifts
 * coins and energy values while a sale is on, measuring from the height stored in _startYPos.
 * BlockByLevel hides the value labels and shows the notice instead. Create wires the labels by
 * hand and sets the stored height itself; a widget whose labels are already assigned when it wakes
 * gets it from Awake.
 */
#include "ui/shop/PriceLabel.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "rewards/ShardCurrency.h"
#include "rooms/ModeController.h"
#include "ui/MenuPanelFactory.h"

namespace {

// Accepts an empty reference, so a widget may be built without some of its labels.
void Show(const platform::Ref<platform::UILabel>& label, bool shown) {
  if (label) label->GetGameObject().SetActive(shown);
}

}  // namespace

void PriceLabel::Awake() {
  if (_coins) _startYPos = _coins->GetTransform().LocalPosition().y;
}

// The height is worked out from _startYPos, not from the label's present position, so repeated
// calls do not add up: from a start of 10, a sale puts the value at 15 and the next full price
// puts it back at 10.
void PriceLabel::SetPrice(const Price& price, bool specials) {
  const CurrencyType type = price.Type();
  Show(_coins, type == CurrencyType::COINS);
  Show(_energy, type == CurrencyType::ENERGY);
  Show(_shards, type == CurrencyType::SHARDS);
  Show(_free, type == CurrencyType::FREE);
  // A value of 80 against 100 is a sale; equal values are not, and then the old price is hidden.
  const bool onSale = price.Value < price.ValueWithoutSale;
  const float height = _startYPos + (onSale ? SaleLift : 0.0f);
  switch (type) {
    case CurrencyType::COINS:
      if (_coins) {
        _coins->SetText(std::to_string(price.Value));
        glm::vec3 position = _coins->GetTransform().LocalPosition();
        position.y = height;
        _coins->GetTransform().SetLocalPosition(position);
      }
      if (_priceOldCoins) {
        _priceOldCoins->SetText(std::to_string(price.ValueWithoutSale));
        Show(_priceOldCoins, onSale);
      }
      return;
    case CurrencyType::ENERGY:
      if (_energy) {
        _energy->SetText(std::to_string(price.Value));
        // Energy borrows the x and z of the coins label when there is one, so both currencies
        // appear in the same place.
        glm::vec3 position = _coins ? _coins->GetTransform().LocalPosition() : _energy->GetTransform().LocalPosition();
        position.y = height;
        _energy->GetTransform().SetLocalPosition(position);
      }
      if (_priceOldEnergy) {
        _priceOldEnergy->SetText(std::to_string(price.ValueWithoutSale));
        Show(_priceOldEnergy, onSale);
      }
      return;
    case CurrencyType::FREE:
      return;
    case CurrencyType::SHARDS: {
      if (!_shards) return;
      // The currency type alone does not prove the object's class; when the cast fails, the plain
      // value is written.
      auto shards = std::dynamic_pointer_cast<ShardCurrency>(price.Currency);
      if (!shards) {
        _shards->SetText(std::to_string(price.Value));
        return;
      }
      // The wording depends on CanGet and is used just when specials is set and no battle is
      // running; otherwise the count string is shown.
      if (!specials || ModeController::IsInBattle) _shards->SetText(shards->GetCountString());
      else _shards->SetText(platform::Localization::Get(shards->CanGet() ? "0120" : "1006"));
      return;
    }
    // The four currency labels were hidden above, so an unknown type leaves none of them showing.
    default:
      platform::Log::Warning("Wrong Currency type");
      return;
  }
}

// Hides the value labels before looking for the notice label, so without that label no value stays
// visible either.
void PriceLabel::BlockByLevel(int level) {
  for (const auto* label : {&_coins, &_energy, &_shards, &_free, &_vipPoints}) Show(*label, false);
  if (!_blockedByLevel) return;
  _blockedByLevel->SetText(platform::Localization::Get("0103") + " " + std::to_string(level));
  Show(_blockedByLevel, true);
}

PriceLabel* PriceLabel::Create(platform::GameObject& parent, const char* name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  auto add = [object](const char* label) { return platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, label, "")); };
  // Built before the component wakes, so that it takes the coins label's height.
  platform::Ref<platform::UILabel> coins = add("Coins"), energy = add("Gems"), shards = add("Shards"), free = add("Free");
  platform::Ref<platform::UILabel> locked = add("Locked"), oldCoins = add("OldCoins"), oldEnergy = add("OldGems");
  free->SetText("Free");
  auto* price = object->AddComponent<PriceLabel>();
  price->_coins = coins;
  price->_energy = energy;
  price->_shards = shards;
  price->_free = free;
  price->_blockedByLevel = locked;
  price->_priceOldCoins = oldCoins;
  price->_priceOldEnergy = oldEnergy;
  // The coins label is assigned after AddComponent, so an Awake run inside that call would find no
  // label to measure; the height is therefore taken here.
  price->_startYPos = coins->GetTransform().LocalPosition().y;
  // Nothing shows until SetPrice or BlockByLevel chooses what to reveal.
  for (const auto* label : {&coins, &energy, &shards, &free, &locked, &oldCoins, &oldEnergy}) Show(*label, false);
  return price;
}
