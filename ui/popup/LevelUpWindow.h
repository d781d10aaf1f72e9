#pragma once
// The level-up reward window of the popup queue: it congratulates the player on a level,
// credits the level's coin and gem rewards once (the last rewarded level is kept on the
// device), unlocks the level achievement, stores the level on the server and reports it to
// the tasks; its close button animates the currency labels and, while offers are on, opens
// the offers panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/popup/PopupWindowsController.h"

namespace platform {
class GameObject;
class UIButton;
class UILabel;
}  // namespace platform

namespace Scripts::UI {

class LevelUpPopupData : public PopupData {
 public:
  LevelUpPopupData();  // the player's level now
  explicit LevelUpPopupData(int32_t level) : PopupData(PopupWindow::NewLevel), Level(level) {}
  int32_t Level = 0;
};

class LevelUpWindowController : public platform::Component {
 public:
  // The protected local key of the last level whose rewards were credited.
  static constexpr const char* LastRewardedLevelKey = "LevelUpRewardedLevel";

  platform::Ref<platform::UILabel> _levelText, _coinsPlusText, _energyPlusText;
  platform::Ref<platform::GameObject> _coinsBlock, _energyBlock;
  std::vector<platform::Ref<platform::UIButton>> _closeWindowsButtons;
  int32_t _appendCoinsCount = 0;
  int32_t _appendEnergyCount = 0;
  EventHandler<> OnClosed;

  void ShowLevelInfo(int32_t level);
  void ShowWindow(int32_t level) { ShowLevelInfo(level); }
  // Credits the level's rewards unless that level was credited before; false when nothing
  // was credited (already credited, or the coin write was refused).
  bool SetLevelBonusToPlayer(int32_t level);
  void ShowClosingAnimation();
  void CloseButtonCallback();

  // Builds the window under `parent` and its handler on `popups`, listed in the queue.
  static void AddTo(platform::GameObject& popups, PopupWindowsController& queue);

 protected:
  void Start() override;
};

class LevelUpPopupHandler : public PopupWidgetHandler {
 public:
  platform::Ref<LevelUpWindowController> _levelUpController;

  void Show(std::shared_ptr<PopupData> data) override;
  void CloseWindow() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnWindowClosed() { CloseWindow(); }
  bool subscribed = false;
};

}  // namespace Scripts::UI
