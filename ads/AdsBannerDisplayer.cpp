/*
 * Keeps a wanted and an actual banner state and brings them together from a task that runs once a
 * second. Init accepts one qualifying ad service, starts that task and requests the banner load.
 * Menu events first take the banner down at once, then may set the wanted state again, which the
 * next tick turns into a real show. Until Init has accepted a service, the show, hide and menu
 * calls do nothing.
 */
#include "ads/AdsBannerDisplayer.h"

#include <utility>

#include "ads/AdsManager.h"
#include "core/DateManager.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"

const std::map<MenuType, AdsBannerDisplayer::Condition>& AdsBannerDisplayer::MenuConditions() {
  // The global chat qualifies; a private chat (first parameter true) does not.
  static const std::map<MenuType, Condition> conditions{
      {MenuType::Chat, [](const std::vector<std::any>* parameters) {
         if (!parameters || parameters->empty()) return true;
         // The pointer form of any_cast gives null for another type instead of throwing, so a
         // first parameter that is not a bool counts as the global chat.
         const bool* isPrivate = std::any_cast<bool>(&parameters->front());
         return !isPrivate || !*isPrivate;
       }}};
  return conditions;
}

bool AdsBannerDisplayer::NeedShowBanners() {
  const bool enabled = PropManager::GetConfigBool("BannerAdsEnable");
  // The comparison is strict: with a setting of 3, a player on day 3 does not qualify yet and one
  // on day 4 does.
  const bool daysInGame = PropManager::DaysInGame() > PropManager::GetConfigInt("DayStartShowingBanner");
  const bool noDonate = PropManager::DaysWithoutDonate() > PropManager::GetConfigInt("DaysAfterDonateToShowAds");
  platform::Log::Info("БАННЕРЫ: enabled {}, days in game {}, days without a purchase {}: {}", enabled, daysInGame,
                      noDonate, enabled && daysInGame && noDonate);
  return enabled && daysInGame && noDonate;
}

void AdsBannerDisplayer::Init(std::shared_ptr<AdsManager> adsManager) {
  // A service that arrives while the player does not qualify leaves no trace, so a later one is
  // still considered.
  if (_isInit || !adsManager || !NeedShowBanners()) return;
  _adsManager = std::move(adsManager);
  _isInit = true;
  if (platform::Ref<DateManager> host = DateManager::Instance()) host->StartTask(Observe());
  if (!_adsManager->IsLoadedBanner()) {
    std::weak_ptr<AdsManager> weak = _adsManager;
    _adsManager->LoadBanner([weak] {
      if (std::shared_ptr<AdsManager> service = weak.lock()) service->HideBanner();
      _loaded = true;
    });
  }
}

platform::Task AdsBannerDisplayer::Observe() {
  while (_isInit) {
    Apply();
    const auto& wait = QuelYielders::WaitForSeconds(ObservationTimeout);
    co_await wait;
  }
}

void AdsBannerDisplayer::Apply() {
  // A banner wanted before loading finishes is not lost: the flags keep differing, and the first
  // tick after the load shows it.
  if (!_loaded || !_adsManager || _isNeedDisplay == _isDisplayed) return;
  if (_isNeedDisplay) {
    _adsManager->ShowBanner();
  } else {
    _adsManager->HideBanner();
  }
  _isDisplayed = _isNeedDisplay;
}

void AdsBannerDisplayer::ShowBanner() {
  if (!_isInit) return;
  _isNeedDisplay = true;
}

void AdsBannerDisplayer::HideBanner() {
  if (!_isInit) return;
  _isNeedDisplay = false;
  // Hiding does not wait for the observer, which could leave the banner over the wrong window for
  // up to a second.
  if (_adsManager) _adsManager->HideBanner();
  _isDisplayed = false;
}

void AdsBannerDisplayer::WantIfQualifies(MenuType type, const std::vector<std::any>* parameters) {
  const auto& conditions = MenuConditions();
  auto it = conditions.find(type);
  if (it != conditions.end() && it->second(parameters)) ShowBanner();
}

void AdsBannerDisplayer::OnMenuOpened(MenuType type, const std::vector<std::any>* parameters) {
  if (!_isInit) return;
  HideBanner();
  WantIfQualifies(type, parameters);
}

void AdsBannerDisplayer::OnMenuClosed(const std::vector<OpenMenu>& stillOpen) {
  if (!_isInit) return;
  HideBanner();
  if (stillOpen.size() >= 2) {
    const OpenMenu& below = stillOpen[stillOpen.size() - 2];
    WantIfQualifies(below.type, below.parameters);
  }
}

void AdsBannerDisplayer::ResetForTests() {
  _adsManager.reset();
  _isInit = _loaded = _isNeedDisplay = _isDisplayed = false;
}
