#pragma once
// The battle-royale finish panel. It lives hidden in the match scene from the set-up on; the
// battle-royale controller initialises and shows it once the own match is over. It shows the
// place, kills, built props and opened containers, credits the Royale Tags reward of the
// controller's stage (queued server writes), offers a tag-multiplier video a few times a
// server day, a VIP purchase that raises the reward, and a spectate button that hands over to
// the HUD panel's way back. Leaving, the back key and the VIP menu are the base's.
#include <cstdint>

#include "platform/object/Ref.h"
#include "ui/finish/FinishPanelBase.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

class FinishPanelBattleRoyale : public FinishPanelBase {
 public:
  static constexpr const char* _jAdsCoef = "FinishAdsCoefBattleRoyale";
  static constexpr const char* _royaleAdsViewCount = "RoyaleAdsViewCount";
  static constexpr const char* _minRoyaleTagsForAdsKey = "MinRoyaleTagsForAds";
  static constexpr const char* _maxRoyaleTagsForAdsKey = "MaxRoyaleTagsForAds";
  static constexpr const char* _maxAdsViewCountKey = "MaxRoyaleAdsViewCount";
  static constexpr const char* _lastRoyaleAdsDate = "LastRoyaleAdsDate";

  // Set by the scene; a missing one is skipped.
  platform::Ref<platform::UILabel> _labelPosition;
  platform::Ref<platform::UILabel> _labelKills;
  platform::Ref<platform::UILabel> _labelCreated;
  platform::Ref<platform::UILabel> _labelMined;
  platform::Ref<platform::UILabel> _labelRoyaleTags;
  platform::Ref<platform::UILabel> _labelBonus;
  platform::Ref<platform::UILabel> _labelVipDayCount;
  platform::Ref<platform::GameObject> _buttonSpectate;
  platform::Ref<platform::GameObject> _bockRefundGem;
  platform::Ref<platform::GameObject> _bonusImageObject;
  platform::Ref<platform::GameObject> _vipImageObject;
  platform::Ref<platform::GameObject> _vipButtonObject;
  platform::Ref<platform::GameObject> _vipLabelsContainer;

  // The video window and the daily cap, read on every use; a missing or malformed key reads
  // as 0 (with the cap at 0 no video is offered).
  static int32_t MinRoyaleTagsForAds();
  static int32_t MaxRoyaleTagsForAds();
  static int32_t MaxAdsViewCount();

  // The tag reward is the only match reward of this screen.
  int32_t exp() override { return 0; }
  int32_t coins() override { return 0; }
  int32_t keys() override { return 0; }

  void OnShowAdsClick() override;
  void AdsViewSuccess() override;
  // The controller's call before it shows the panel: the VIP button, then the result.
  void InitPanel() override;
  void OnVipPurchaseSuccess() override;
  void CheckMatchResult() override;

  // The reward lies in the video window and today's videos are below the cap.
  bool IsAdsAvailable();
  void ActivateDeactivateVipLabels(bool vip);
  // The rebirth bonus block, for a player who came back through a rebirth.
  void WinAfterRebirth();
  // The spectate button: watch the match on, with the HUD's button back to this panel.
  void Observe();
  void HideObserve();

  // Videos counted on the current server day (the stored count of another day is 0).
  static int32_t TodayAdsViewCount();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowReward(int32_t reward);
};
