#pragma once
// The banner rules: the banner shows only over the global chat window and on the finish screen,
// and only for a player who has played and not paid for long enough (decided once, when the
// first ad service has started). The menus report their openings and closings (the ui module
// hands them down); an observer applies the wanted state once a second.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "ui/MenuType.h"

class AdsManager;

class AdsBannerDisplayer {
 public:
  static constexpr float ObservationTimeout = 1.0f;
  using Condition = std::function<bool(const std::vector<std::any>* parameters)>;

  // A service that finished its start-up; the first one while the player qualifies shows the
  // banner for the rest of the run.
  static void Init(std::shared_ptr<AdsManager> adsManager);
  static void ShowBanner();
  static void HideBanner();
  static bool NeedShowBanners();
  // From the menus: a panel of that type opened with those parameters (null: none); a panel
  // closed, with the panels still open (top last).
  static void OnMenuOpened(MenuType type, const std::vector<std::any>* parameters);
  struct OpenMenu {
    MenuType type;
    const std::vector<std::any>* parameters;
  };
  static void OnMenuClosed(const std::vector<OpenMenu>& stillOpen);

  static bool IsActive() { return _isInit; }
  static bool IsDisplayed() { return _isDisplayed; }
  static void ResetForTests();

 private:
  static void WantIfQualifies(MenuType type, const std::vector<std::any>* parameters);
  static platform::Task Observe();
  static void Apply();
  static const std::map<MenuType, Condition>& MenuConditions();

  static inline std::shared_ptr<AdsManager> _adsManager;
  static inline bool _isInit = false;
  static inline bool _loaded = false;
  static inline bool _isNeedDisplay = false;
  static inline bool _isDisplayed = false;
};
