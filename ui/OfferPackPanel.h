#pragma once
// The pack details menu: a title and the prizes of one pack, one slot each. Opened with (pack
// kind, title, the pack's record); the daily gift opens it with its day's prizes, and closing
// it shows them on the prize screen (the promo granted them before it opened this panel).
#include <cstdint>
#include <string>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIGrid.h"
#include <vector>

#include "rewards/Prize.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
}

class OfferPackPanel : public MenuBase {
 public:
  enum class PackType : int32_t { BR_PRINT_PACK = 0, BR_PRINT_PACK_SHOW = 1, PROMO_DAILY_GIFTS = 2 };
  static constexpr int SmallHeight = 240;
  static constexpr int LargeHeight = 380;

  platform::Ref<platform::UILabel> _title;
  platform::Ref<platform::UIGrid> _list;
  platform::Ref<platform::UIWidget> _mainWidget;
  platform::Ref<platform::GameObject> _buttonBuy;
  platform::Ref<platform::GameObject> _buttonOk;
  platform::Ref<platform::GameObject> _scrollBar;

  MenuType Type() const override { return MenuType::OfferPackDetails; }
  void Close() override;
  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;

 private:
  platform::Task Fill();
  PackType _packType = PackType::PROMO_DAILY_GIFTS;
  std::string _titleStr;
  std::vector<Prize> _dailyGiftsPrizes;  // the prizes of the daily gift's day record
};
