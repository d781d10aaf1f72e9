#pragma once
// The finish panel of the ordinary matches: the amounts the player gets from this screen so
// far (base plus the VIP extra for a VIP player, grown by the video and by a VIP purchase),
// the common and the VIP grid of amounts, the VIP offer, and on the first deathmatch the
// offer button in place of the close button.
#include <cstdint>
#include <vector>

#include "server/CurrencyType.h"
#include "ui/finish/FinishPanelBase.h"

class FinishPanelCommonBlock;
namespace platform {
class UIGrid;
}

class FinishPanelCommon : public FinishPanelBase {
 public:
  static constexpr const char* HAMSTER_OFFER_KEY = "HamsterOfferAfterTutor";

  platform::Ref<platform::GameObject> _buttonVipBuy;
  platform::Ref<platform::UIGrid> _vipGrid;
  platform::Ref<platform::UILabel> _vipTimer;
  std::vector<platform::Ref<FinishPanelCommonBlock>> _vipBlocks;
  platform::Ref<platform::GameObject> _battleChestBlockVip;
  platform::Ref<platform::GameObject> _withVipLabel;
  platform::Ref<platform::UIGrid> _titleGrid;
  platform::Ref<platform::UILabel> _rewardLabel;
  platform::Ref<platform::UIGrid> _commonGrid;
  std::vector<platform::Ref<FinishPanelCommonBlock>> _commonBlocks;
  platform::Ref<platform::GameObject> _battleChestBlockCommon;
  platform::Ref<platform::GameObject> _closeButton;
  platform::Ref<platform::GameObject> _offerButton;
  FinishPanelCommonBlock* block = nullptr;
  int32_t sumExp = 0;
  int32_t sumCoins = 0;
  int32_t sumUpgradePoints = 0;
  int32_t sumKeys = 0;

  // The first deathmatch (match counter 1).
  static bool isTutorBattle();

  int32_t exp() override { return sumExp; }
  int32_t coins() override { return sumCoins; }
  int32_t keys() override { return sumKeys; }
  int32_t upgradePoints() override { return sumUpgradePoints; }
  void AdsViewSuccess() override;
  void OnVipPurchaseSuccess() override;
  void FillUI() override;

  void OnButtonOfferClick();

 protected:
  void Awake() override;

 private:
  void SetBlock(CurrencyType kind, int32_t value, int32_t vipValue, bool alwaysShown);
  bool TryGetBlock(const std::vector<platform::Ref<FinishPanelCommonBlock>>& blocks, CurrencyType kind);
};
