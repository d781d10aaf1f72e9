/*
 * Keeps running totals of the match rewards and draws them in a common and a VIP column. Awake
 * takes the base amounts and adds the VIP extra, and from then on the overridden getters return
 * these totals. A watched video or a VIP purchase raises the totals first and then calls FillUI,
 * which redraws everything from them. The tutorial match gets a reduced layout with an offer
 * button that leads out of the panel.
 */
#include "ui/finish/FinishPanelCommon.h"

#include <any>
#include <memory>
#include <vector>

#include "ads/AdvertisingViewer.h"
#include "ads/AfterMatchAdsController.h"
#include "ads/AnalyticsManager.h"
#include "builder/Sound.h"
#include "builder/SoundPlayer.h"
#include "core/DateManager.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "rewards/Offer.h"
#include "rewards/VipController.h"
#include "rooms/ModeController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuParams.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelCommonBlock.h"

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}
void Layout(const platform::Ref<platform::UIGrid>& grid) {
  if (platform::UIGrid* g = grid.Get()) g->Reposition();
}
bool HaveVip() { return VipController::Instance().HaveVip(); }
}  // namespace

bool FinishPanelCommon::isTutorBattle() {
  return ModeController::Mode() == GameMode::Death_Match && AnalyticsManager::Instance().GetMatchCount() == 1;
}

// The bonus types are set from the match result first, because the ApplyBonus calls below use
// them.
void FinishPanelCommon::Awake() {
  SetBonusTypes(BattleResults::MatchResult);
  // The base versions are named explicitly: this class overrides the getters to return the sums,
  // so a plain exp() would only read back the 0 that is being replaced.
  sumExp = FinishPanelBase::exp();
  sumCoins = FinishPanelBase::coins();
  sumUpgradePoints = FinishPanelBase::upgradePoints();
  sumKeys = FinishPanelBase::keys();
  if (HaveVip()) {
    // ApplyBonus gives the extra alone, not the new total, hence the addition: a sum of 100 with
    // an extra of 50 becomes 150.
    sumExp += VipController::ApplyBonus(sumExp, expBonusType);
    sumCoins += VipController::ApplyBonus(sumCoins, coinsBonusType);
    sumUpgradePoints += VipController::ApplyBonus(sumUpgradePoints, upgradePointsBonusType);
    sumKeys += VipController::ApplyBonus(sumKeys, keyBonusType);
  }
  const bool tutor = isTutorBattle();
  Show(_offerButton, tutor);
  Show(_closeButton, !tutor);
}

// Can be called again after each change of the sums, since it sets visibility and text afresh and
// adds nothing up.
void FinishPanelCommon::FillUI() {
  FinishPanelBase::FillUI();
  const bool vip = HaveVip();
  if (platform::UILabel* timer = _vipTimer.Get()) {
    if (platform::Ref<DateManager> dates = DateManager::Instance()) dates->WriteTimerOnLabel(timer, TimeCounterType::VipEnd);
    timer->GetGameObject().SetActive(vip);
  }
  if (platform::UILabel* label = _rewardLabel.Get())
    label->SetText(platform::Localization::Get(vip ? "ui.finishpanel.vipreward" : "0350"));
  Show(_buttonVipBuy, !vip);
  if (platform::UIGrid* grid = _vipGrid.Get()) grid->GetGameObject().SetActive(!vip);
  Show(_withVipLabel, !vip);
  Layout(_titleGrid);

  SetBlock(CurrencyType::EXPERIENCE, exp(), exp() + vipExp(), true);
  SetBlock(CurrencyType::COINS, coins(), coins() + vipCoins(), true);
  SetBlock(CurrencyType::UPGRADE_POINTS, upgradePoints(), upgradePoints() + vipUpgradePoints(), true);
  SetBlock(CurrencyType::KEY, keys(), keys() + vipKeys(), true);
  // Build modules have no VIP amount and are the one currency hidden at zero; the four above stay
  // visible even when they show 0.
  SetBlock(CurrencyType::BUILD_MODULES, buildModules(), 0, false);

  Show(_battleChestBlockVip, _isHaveAnyChest);
  Show(_battleChestBlockCommon, _isHaveAnyChest);
  // The grids are arranged after the blocks have been switched on or off, so that the layout
  // follows their final visibility.
  Layout(_vipGrid);
  Layout(_commonGrid);

  // The tutorial changes come last because they undo visibility set above, such as the VIP button;
  // placed earlier they would be overwritten.
  if (!isTutorBattle()) return;
  for (const auto& vipBlock : _vipBlocks)
    if (FinishPanelCommonBlock* b = vipBlock.Get()) b->SetData(false);
  Show(_buttonVipBuy, false);
  Show(_buttonAds, false);
  Show(_withVipLabel, false);
  if (platform::UILabel* title = _labelResult.Get()) title->GetGameObject().SetActive(false);
}

// Leaves the first block of the wanted currency in the shared member, or null if there is none.
// The next call replaces it, so callers must use it at once.
bool FinishPanelCommon::TryGetBlock(const std::vector<platform::Ref<FinishPanelCommonBlock>>& blocks, CurrencyType kind) {
  block = nullptr;
  for (const auto& candidate : blocks) {
    FinishPanelCommonBlock* b = candidate.Get();
    if (b && b->currencyType == kind) {
      block = b;
      return true;
    }
  }
  return false;
}

void FinishPanelCommon::SetBlock(CurrencyType kind, int32_t value, int32_t vipValue, bool alwaysShown) {
  const bool shown = value != 0 || vipValue != 0 || alwaysShown;
  if (TryGetBlock(_commonBlocks, kind)) block->SetData(value, shown);
  if (TryGetBlock(_vipBlocks, kind)) block->SetData(vipValue, shown);
}

// Each extra is worked out from the running sum, which may already hold a VIP extra. Only the
// extras go to SaveReward: a sum of 100 with an extra of 50 becomes 150 on screen and 50 is saved.
void FinishPanelCommon::AdsViewSuccess() {
  AdvertisingViewer::SendAdsAnalyticsWithParameters(ModeController::ModeGame() == GameMode::Team_Battle ? 203 : 204);
  AfterMatchAdsController::Instance().RegisterRewardedAd();
  Show(_buttonAds, false);
  const float c = AdsViewCoef();
  const int32_t extraExp = AdsExtra(c, sumExp);
  sumExp += extraExp;
  const int32_t extraCoins = AdsExtra(c, sumCoins);
  sumCoins += extraCoins;
  const int32_t extraUpgradePoints = AdsExtra(c, sumUpgradePoints);
  sumUpgradePoints += extraUpgradePoints;
  const int32_t extraKeys = AdsExtra(c, sumKeys);
  sumKeys += extraKeys;
  // Build modules have no running sum here, so their extra is passed straight on.
  SaveReward(extraExp, extraCoins, extraUpgradePoints, extraKeys, AdsExtra(c, buildModules()));
  SoundPlayer::Play(Sound::Track::Coins);
  FillUI();
}

// GainingVipReward runs while the getters still return the amounts from before the purchase. The
// sums are raised afterwards for display, including any video extra already in them.
void FinishPanelCommon::OnVipPurchaseSuccess() {
  GainingVipReward();
  sumExp += VipController::ApplyBonus(sumExp, expBonusType);
  sumCoins += VipController::ApplyBonus(sumCoins, coinsBonusType);
  sumUpgradePoints += VipController::ApplyBonus(sumUpgradePoints, upgradePointsBonusType);
  sumKeys += VipController::ApplyBonus(sumKeys, keyBonusType);
  FillUI();
}

void FinishPanelCommon::OnButtonOfferClick() {
  if (platform::Ref<DateManager> dates = DateManager::Instance()) {
    // The offer is queued as a garage action, not opened here. The lambda captures nothing, so it
    // does not depend on this panel still existing.
    dates->AddGarageAction([] {
      MenuEvents::OpenMenuEvent(MenuType::OffersPanel,
                                std::make_shared<MenuParams>(std::vector<std::any>{Offer::Type::Hamster4}));
    });
  }
  platform::Storage::Plain().SetString(HAMSTER_OFFER_KEY, "True");
  OnExitClick();
}
