#pragma once
// The finish panel's shared base: it turns the match in BattleResults into rewards by the
// reward formulas, credits them at its start (queued server writes), records the result
// (rating, tasks, wins), offers the reward-multiplier video and the VIP purchase, and leads
// back to the garage on the exit button or the back key. A scene component of
// "FinishBattle"; the battle-royale finish panel derives from it too.
#include <cstdint>

#include "match/MatchResult.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "rewards/Bonus.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

class FinishPanelBase : public platform::Component {
 public:
  static constexpr const char* FINISH_ADS_RATIO = "FinishAdsCoef";

  platform::Ref<platform::UILabel> _labelResult;
  // Optional: every use tests that it is there.
  platform::Ref<platform::GameObject> _buttonAds;
  bool _isHaveAnyChest = false;
  Bonus::Type coinsBonusType = Bonus::Type::CoinsWin;
  Bonus::Type expBonusType = Bonus::Type::ExpWin;
  Bonus::Type keyBonusType = Bonus::Type::KeysWin;
  Bonus::Type upgradePointsBonusType = Bonus::Type::UpgradePointsWin;

  // The reward amounts: by the formulas of the match in BattleResults here.
  virtual int32_t exp();
  virtual int32_t coins();
  virtual int32_t keys();
  virtual int32_t upgradePoints();
  virtual int32_t buildModules();
  // The VIP extra of each (not the total), by the current amount.
  virtual int32_t vipExp();
  virtual int32_t vipCoins();
  virtual int32_t vipKeys();
  virtual int32_t vipUpgradePoints();

  virtual void OnShowAdsClick();
  virtual void AdsViewSuccess();
  virtual void InitPanel();
  virtual void GainingReward();
  virtual void GainingVipReward();
  virtual void OnVipPurchaseSuccess() {}
  virtual void FillUI();
  virtual void CheckMatchResult();
  virtual void GainingAdsReward() {}

  // Configuration "FinishAdsCoef".
  float AdsViewCoef() const;
  void OnVipPurchase();
  void OnExitClick();
  void TryClose() { OnExitClick(); }
  void QuitBattleAccepted();
  // Credits each amount above 0 (experience, coins with their sound and currency log,
  // upgrade points, keys, build modules); refused grants (no network) are lost.
  static void SaveReward(int32_t exp, int32_t coins, int32_t upgradePoints, int32_t keys, int32_t builds);
  void MatchWin();
  void MatchLose();
  void MatchDraw();

  // The four bonus kinds of a result: Win kinds for a win, Lose kinds otherwise.
  void SetBonusTypes(MatchResult result);
  // What a video with coefficient c adds to an amount: ceil(c x amount) - amount, never below
  // 0 (a coefficient under 1 takes nothing back) and 0 when the product leaves the int range.
  static int32_t AdsExtra(float coefficient, int32_t amount);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
