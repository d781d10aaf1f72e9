#pragma once
// The row of balance counters at the top of the garage, the shop, the bank, the upgrade menu
// and the chests panel. Each counter shows one currency's balance with its icon, abbreviates
// balances above 10000 with "K", shows the last change of its currency and opens the bank on
// that currency's tab when tapped. The bar hears the currency-change notification while it is
// enabled.
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "server/CurrencyType.h"

class Price;

class UserCurrencyFrame : public platform::Component {
 public:
  static constexpr int32_t MAX_VISUAL_COUNT = 10000;

  struct IconSettings {
    std::string name;
    glm::vec2 position{-22.5f, -2.5f};
    float rotationDegrees = 0.0f;  // about the view axis
    glm::vec2 size{26.0f, 26.0f};
  };

  UserCurrencyFrame();
  UserCurrencyFrame(const UserCurrencyFrame& other);

  platform::Ref<platform::UISprite> _currencySprite;
  platform::Ref<platform::UILabel> _valueLabel;
  platform::Ref<platform::UILabel> _changeLabel;

  static const std::map<CurrencyType, IconSettings>& SpriteSettings();
  // The balance text: in full up to 10000, else thousands with one decimal below 100 and a "K"
  // for every factor of a thousand.
  static std::string FormatBalance(int32_t balance);

  void Init(CurrencyType currency);
  void Reset();
  int32_t GetCurrencyValue() const;
  void UpdateValue();
  void ChangeCurrency(int32_t value);
  void TryChangeValue(const Price& price);
  void OnClick();
  bool IsVisible() const { return _isVisible; }
  CurrencyType Currency() const { return _currentCurrency; }

 private:
  void RegisterHandlers();

  CurrencyType _currentCurrency = CurrencyType::COINS;
  bool _isVisible = false;
};

class PanelUserCurrency : public platform::Component {
 public:
  static constexpr const char* ResourcePath = "UI/PanelUserCurrency";
  static constexpr int CounterCount = 3;

  std::vector<platform::Ref<UserCurrencyFrame>> _currencyFrames;

  // The new bar under the parent, on a panel of that depth; an empty list gives gems, coins
  // and upgrade points.
  static PanelUserCurrency* Add(platform::Transform& parent, int depth, std::vector<CurrencyType> currencies = {});
  void Init(const std::vector<CurrencyType>& currencies);
  void Reset();
  void OnChangeCurrency(const Price& price);
  // The currencies of the counters in use, in display order.
  std::vector<CurrencyType> Shown() const;

  static void RegisterResource();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
