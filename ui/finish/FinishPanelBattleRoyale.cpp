/*
 * Fills the battle-royale result screen from the controller's counters and credits its tag reward,
 * which a video or a VIP purchase can raise later. InitPanel leads into CheckMatchResult, which
 * writes the labels, adds the reward and decides whether the video button shows. The current
 * reward is kept in the controller rather than here, so each later step reads it there and credits
 * only the difference. The daily video count lives in protected storage as a date and a number
 * that are valid only together. Showing and hiding the panel switches the HUD panel the opposite
 * way.
 */
#include "ui/finish/FinishPanelBattleRoyale.h"

#include <any>
#include <limits>
#include <string>

#include "ads/AdvertisingViewer.h"
#include "ads/AfterMatchAdsController.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/Realtime.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "rewards/VipController.h"
#include "rooms/ModeController.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/UserStatistic.h"
#include "tasks/SoftTask.h"
#include "tasks/SoftTaskController.h"
#include "ui/InterfaceController.h"
#include "ui/finish/BattleResults.h"

namespace {
using Controller = BattleRoyaleController;

constexpr int kStartAdsEvent = 255;
constexpr int kWatchedAdsEvent = 205;

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}
void SetNumber(const platform::Ref<platform::UILabel>& label, int value) { SetText(label, std::to_string(value)); }

bool HaveVip() { return VipController::Instance().HaveVip(); }
// Without a controller the reward reads as 0, and then CheckMatchResult credits nothing and
// AdsViewSuccess stops before it counts a view.
int32_t CurrentReward() {
  const Controller* controller = Controller::instance.Get();
  return controller ? controller->Reward().reward : 0;
}
bool Landed() { return Controller::startPlayerState == Controller::StartPlayerState::INBATTLE; }

// The HUD panel's object: hidden while this panel is up.
void ShowHudPanel(bool shown) {
  if (BattleRoyalePanel* hud = BattleRoyalePanel::Instance().Get()) hud->GetGameObject().SetActive(shown);
}
}  // namespace

int32_t FinishPanelBattleRoyale::MinRoyaleTagsForAds() { return PropManager::GetValue<int32_t>(_minRoyaleTagsForAdsKey); }
int32_t FinishPanelBattleRoyale::MaxRoyaleTagsForAds() { return PropManager::GetValue<int32_t>(_maxRoyaleTagsForAdsKey); }
int32_t FinishPanelBattleRoyale::MaxAdsViewCount() { return PropManager::GetValue<int32_t>(_maxAdsViewCountKey); }

// Registers the panel's object with the HUD panel; without a HUD panel nothing is registered.
void FinishPanelBattleRoyale::Start() {
  // Replaces the base start: the controller initialises this panel itself.
  if (BattleRoyalePanel* hud = BattleRoyalePanel::Instance().Get()) hud->SetFinishPanel(&GetGameObject());
}

void FinishPanelBattleRoyale::OnEnable() { ShowHudPanel(false); }
void FinishPanelBattleRoyale::OnDisable() { ShowHudPanel(true); }

void FinishPanelBattleRoyale::InitPanel() {
  Show(_vipButtonObject, !HaveVip());
  CheckMatchResult();
}

void FinishPanelBattleRoyale::ShowReward(int32_t reward) { SetNumber(_labelRoyaleTags, reward); }

// Credits the reward and may count a win on each call, so it must run once per match; a second
// call would add both again.
void FinishPanelBattleRoyale::CheckMatchResult() {
  FinishPanelBase::CheckMatchResult();
  SetText(_labelResult, platform::Localization::Get("1279"));
  const Controller* controller = Controller::instance.Get();
  const int place = controller ? controller->myPlace : 0;
  const int32_t reward = CurrentReward();
  SetNumber(_labelPosition, place);
  SetNumber(_labelKills, controller ? controller->myKills : 0);
  SetNumber(_labelCreated, controller ? controller->myCreatedProps : 0);
  SetNumber(_labelMined, controller ? controller->myMinedContainers : 0);
  ShowReward(reward);
  Show(_buttonAds, IsAdsAvailable());
  if (reward > 0) AddToPlayer::AddRoyaleTags(reward);
  const bool vip = HaveVip();
  Show(_vipImageObject, !vip);
  ActivateDeactivateVipLabels(vip);
  // Place 0 is a match that ended with no place given (the idle watchdog): no win.
  if (place >= 1 && place <= 2) {
    WinAfterRebirth();
    // The bound keeps the signed counter from overflowing; at the maximum it stays where it is.
    if (DataTransfer::UserStatistic::Wins < std::numeric_limits<int32_t>::max()) ++DataTransfer::UserStatistic::Wins;
  }
  // For a player whose start state never became INBATTLE, zeros replace the numbers written above,
  // so this block has to stay after them.
  if (!Landed()) {
    for (const auto* label : {&_labelPosition, &_labelKills, &_labelCreated, &_labelMined, &_labelRoyaleTags})
      SetNumber(*label, 0);
    Show(_buttonSpectate, false);
  }
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_GetPlaceinMode,
                                   static_cast<int32_t>(ModeController::ModeGame()), {std::any(place)});
}

// Both the year and the day of the year must match, so a date from the same day of another year
// does not count as today. A date that is missing or cannot be parsed also gives 0, whatever
// number is stored.
int32_t FinishPanelBattleRoyale::TodayAdsViewCount() {
  const platform::KeyValueStore& prefs = platform::Storage::Protected();
  DateTime last;
  const bool today = GetServerDateTime::TryParseDateTimeSQL(prefs.GetString(_lastRoyaleAdsDate), last) &&
                     last.Year() == GetServerDateTime::dtm.Year() &&
                     last.DayOfYear() == GetServerDateTime::dtm.DayOfYear();
  return today ? prefs.GetInt(_royaleAdsViewCount, 0) : 0;
}

// Not a pure query: it stores today's date when none exists and writes the count back as 0 when
// today has no views.
bool FinishPanelBattleRoyale::IsAdsAvailable() {
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  if (!prefs.HasKey(_lastRoyaleAdsDate)) prefs.SetString(_lastRoyaleAdsDate, GetServerDateTime::DateForSQL());
  const int32_t count = TodayAdsViewCount();
  // Another day's count starts again.
  if (count == 0) prefs.SetInt(_royaleAdsViewCount, 0);
  const int32_t reward = CurrentReward();
  // Both ends of the window are inclusive, while the cap is not. With a window of 10 to 50 and a
  // cap of 3, a reward of 50 is offered a video at counts 0, 1 and 2, and no longer at 3.
  return MinRoyaleTagsForAds() <= reward && reward <= MaxRoyaleTagsForAds() && count < MaxAdsViewCount();
}

void FinishPanelBattleRoyale::OnShowAdsClick() {
  AdvertisingViewer::SendAdsStartAnalytics(kStartAdsEvent);
  // The callback may run after the panel is gone, so it holds a Ref and checks it instead of
  // capturing the raw pointer.
  platform::Ref<FinishPanelBattleRoyale> self(this);
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::MultiplyBRReward, [self] {
    if (FinishPanelBattleRoyale* panel = self.Get()) panel->AdsViewSuccess();
  });
}

void FinishPanelBattleRoyale::AdsViewSuccess() {
  AdvertisingViewer::SendAdsAnalyticsWithParameters(kWatchedAdsEvent);
  Show(_buttonAds, false);
  AfterMatchAdsController::Instance().RegisterRewardedAd();
  const float coefficient = PropManager::GetConfigFloat(_jAdsCoef);
  // From here on an early return leaves the daily count untouched, though the button is already
  // hidden and the ad registered.
  if (coefficient <= 0) return;
  Controller* controller = Controller::instance.Get();
  const int32_t reward = CurrentReward();
  if (!controller || reward <= 0) return;
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  // The count must be read before today's date is stored. With yesterday's date and a count of 3
  // this gives 0 and stores 1; with the date written first, the 3 would pass as today's and become
  // 4.
  const int32_t count = TodayAdsViewCount();
  prefs.SetString(_lastRoyaleAdsDate, GetServerDateTime::DateForSQL());
  prefs.SetInt(_royaleAdsViewCount, count < std::numeric_limits<int32_t>::max() ? count + 1 : count);
  // A coefficient below 1 takes nothing back, as on the ordinary finish screen.
  const int32_t extra = AdsExtra(coefficient, reward);
  ShowReward(reward + extra);
  // The view has been counted by now, even when it brings no extra tags.
  if (extra <= 0) return;
  // The controller gets the extra too, since later reads of the reward, such as the one in
  // OnVipPurchaseSuccess, go to it and not to the label.
  controller->AddToReward(extra);
  AddToPlayer::AddRoyaleTags(extra);
}

// CheckMatchResult has already credited the earlier amount, so only the rise is added: a reward
// going from 20 to 30 shows 30 and credits 10. The old value is copied before the controller
// applies the purchase.
void FinishPanelBattleRoyale::OnVipPurchaseSuccess() {
  if (Controller* controller = Controller::instance.Get()) {
    const int32_t before = controller->Reward().reward;
    const int32_t after = controller->VipPurchaseSuccess().reward;
    ShowReward(after);
    if (after > before) AddToPlayer::AddRoyaleTags(after - before);
  }
  Show(_vipButtonObject, false);
  Show(_vipImageObject, false);
  ActivateDeactivateVipLabels(true);
}

// The timer is started only for a VIP player and needs both the date manager and the label; the
// container is switched in either case.
void FinishPanelBattleRoyale::ActivateDeactivateVipLabels(bool vip) {
  Show(_vipLabelsContainer, vip);
  if (!vip) return;
  platform::UILabel* label = _labelVipDayCount.Get();
  if (platform::Ref<DateManager> dates = DateManager::Instance(); dates && label)
    dates->WriteTimerOnLabel(label, TimeCounterType::VipEnd);
}

void FinishPanelBattleRoyale::WinAfterRebirth() {
  if (Controller::playerLiveState != Controller::PlayerLiveState::Rebirth) return;
  SetText(_labelBonus, platform::Localization::Get("0475") + " " + platform::Localization::Get("0476"));
  Show(_bockRefundGem, true);
  Show(_bonusImageObject, true);
}

// Without a connection there is no match to watch, so only the button goes away and the panel
// stays open.
void FinishPanelBattleRoyale::Observe() {
  if (!platform::SharedRealtime().IsConnected()) {
    Show(_buttonSpectate, false);
    return;
  }
  Controller::isObserve = true;
  Show(_buttonSpectate, false);
  // Hiding the panel brings the HUD back through OnDisable, before the HUD is handed this object
  // for its way back.
  GetGameObject().SetActive(false);
  InterfaceController::Instance().ActivateMinimap(true);
  if (BattleRoyalePanel* hud = BattleRoyalePanel::Instance().Get()) hud->NonObserveButtonActive(&GetGameObject());
}

void FinishPanelBattleRoyale::HideObserve() { Show(_buttonSpectate, false); }
