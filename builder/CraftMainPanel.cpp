/*
 * Shows the module balance and offers free modules for a watched video once a day. The stored date
 * of the last claim decides whether the button is enabled; OnAdsButton writes it after a
 * successful grant, and Refresh reads it again. Currency changes also lead to Refresh, so the
 * label follows the balance.
 */
#include "builder/CraftMainPanel.h"

#include "ads/AdvertisingViewer.h"
#include "builder/BuilderController.h"
#include "builder/OpenCloseBuilder.h"
#include "builder/SyncBuildModules.h"
#include "core/Events.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "core/extensions/DateTimeExtender.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rewards/Prize.h"
#include "server/library/AdsEventStartType.h"
#include "server/library/AdsEventType.h"
#include "server/userdata/AddToPlayer.h"
#include "ui/MainScreenController.h"
#include "ui/MenuController.h"
#include "ui/PanelGetPrize.h"

bool CraftMainPanel::IsAdsButtonEnable() {
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  // With no stored date nothing has been claimed yet, so the offer is open.
  if (!prefs.HasKey(LastButtonDateClicked)) return true;
  return !DateTimeExtender::IsToday(std::string_view(prefs.GetString(LastButtonDateClicked)));
}

void CraftMainPanel::Start() {
  Events::onCurrencyChange += {this, &CraftMainPanel::UpdateCurrency};
  subscribed_ = true;
  Refresh();
}

void CraftMainPanel::OnDestroy() {
  // The flag covers a panel destroyed before Start ran, which has nothing to unsubscribe.
  if (subscribed_) Events::onCurrencyChange -= {this, &CraftMainPanel::UpdateCurrency};
  subscribed_ = false;
}

void CraftMainPanel::OnEnable() {
  if (!BuilderController::loadBuilderMenu) return;
  // The request is used up here, so enabling the panel again later does not switch the screen.
  BuilderController::loadBuilderMenu = false;
  MainScreenController::SwitchToCraft();
}

void CraftMainPanel::UpdateCurrency(const Price&) { Refresh(); }

void CraftMainPanel::Refresh() {
  if (_adsButtonCollider) {
    for (platform::UIButton* button : _adsButtonCollider->GetComponents<platform::UIButton>()) {
      button->SetIsEnabled(IsAdsButtonEnable());
    }
  }
  if (_modulesCount) _modulesCount->SetText(std::to_string(SyncBuildModules::Modules));
}

void CraftMainPanel::Close() {
  platform::Ref<MenuController> menu = MenuController::Instance();
  // While another menu is open, closing does nothing.
  if (menu && menu->OpenedMenuCount() > 0) return;
  MainScreenController::SwitchToGarage();
}

void CraftMainPanel::OnBuilderClick() { OpenCloseBuilder::Open(); }

void CraftMainPanel::OnAdsButton() {
  const std::string text = PropManager::GetConfigurationString(AdsCraftFreeDetails);
  int32_t modules = 0;
  try {
    // Empty or non-numeric text and numbers too large for an int throw and end in the warning; "0"
    // or "-3" parses and is stopped by the check below.
    modules = std::stoi(text);
  } catch (...) {
    platform::Log::Warning("CraftMainPanel: {} \"{}\" is no number of modules", AdsCraftFreeDetails, text);
    return;
  }
  if (modules <= 0) return;
  AdvertisingViewer::SendAdsStartAnalytics(static_cast<int>(DAL::Analytics::AdsEventStartType::BuildModulesAdv));
  // The panel may be gone when the callback runs. The grant, the date and the prize window do not
  // need it; only the last Refresh does, so it is guarded.
  platform::Ref<CraftMainPanel> self(this);
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::BuildModules, [self, modules] {
    AdvertisingViewer::SendAdsAnalyticsWithParameters(static_cast<int>(DAL::Analytics::AdsEventType::BuildModulesAdv));
    // The grant first: a refused grant (offline) leaves the offer for today.
    if (!AddToPlayer::AddBuildModules(modules)) {
      platform::Log::Warning("CraftMainPanel: the free modules were not granted; the offer stays");
      return;
    }
    // Stored before Refresh, which reads this date to disable the button for the rest of the day.
    platform::Storage::Protected().SetString(LastButtonDateClicked, GetServerDateTime::DateForSQL());
    Prize prize;
    prize.type = PrizeType::BUILD_MODULE;
    prize.count = modules;
    PanelGetPrize::Show({prize});
    if (self) self->Refresh();
  });
}

void OpenCraftPanel::Open() { MainScreenController::SwitchToCraft(); }
