#pragma once
// The question of how many units to buy, opened with [question, unit Price, action taking the
// count, close action, one-unit flag]. A slider offers 1 to N units, N being what the balance
// pays for (callers open it only once one unit is affordable); a one-unit good offers only 1.
// Yes runs the count action, then the close action; the back key runs only the close action.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "shop/Price.h"
#include "ui/menu/MenuBase.h"

class QuestionBuyPanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_QuestionBuy";
  static constexpr const char* BuyButton = "ButtonBuy";

  platform::Ref<platform::UILabel> _labelQuestion;
  platform::Ref<platform::UILabel> _labelPrice;  // one child per currency, named after its CurrencyType
  platform::Ref<platform::UILabel> _labelCount;
  platform::Ref<platform::UISlider> _scrollBar;
  platform::Ref<platform::GameObject> _buttonBuy;

  static void Show(const std::string& question, const Price& price, std::function<void(int32_t)> onYes,
                   std::function<void()> onClose, bool NonConsumable);
  static void BuildResource(platform::GameObject& root);

  void OnPressYes();
  void Close() override;
  int32_t Count() const { return _count; }
  int32_t MaxCount() const { return _maxCount; }

  MenuType Type() const override { return MenuType::QuestionBuy; }

 protected:
  void OnShow() override;
  void Update() override;

 private:
  Price _price;
  std::function<void(int32_t)> _onYes = [](int32_t) {};
  std::function<void()> _onClose = [] {};
  int32_t _count = 1;
  int32_t _maxCount = 1;
};
