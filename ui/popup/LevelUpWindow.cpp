/*
 * Credits and displays the reward for reaching a level, as one window of the popup queue. The
 * queue calls LevelUpPopupHandler::Show, which opens the panel and hands the level to the
 * controller; that credits first and then fills the labels. Closing by the button runs the other
 * way: the controller raises OnClosed, and the handler answers with CloseWindow. The credited
 * amounts wait in two counters from the show until the close.
 */
#include "ui/popup/LevelUpWindow.h"

#include <exception>
#include <string>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rewards/CurrencyLogCategory.h"
#include "rewards/OffersManager.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/userdata/UserData.h"
#include "server/userdata/currency/Currency.h"
#include "server/userdata/currency/LogCurrency.h"
#include "tasks/AchievementController.h"
#include "tasks/SoftTask.h"
#include "tasks/SoftTaskController.h"
#include "ui/MenuEvents.h"
#include "ui/MatchHooks.h"
#include "ui/MenuPanelFactory.h"

namespace Scripts::UI {

namespace {

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* shown = label.Get()) shown->SetText(text);
}

}  // namespace

// The level is fixed when the data is made, which for a queued window is the time of the request,
// so a level gained while it waits does not alter it.
LevelUpPopupData::LevelUpPopupData() : PopupData(PopupWindow::NewLevel), Level(DataTransfer::UserData::Level) {}

void LevelUpWindowController::Start() {
  platform::Ref<LevelUpWindowController> self(this);
  for (const auto& button : _closeWindowsButtons) {
    if (button) button->onClick.push_back([self] {
        if (self) self->CloseButtonCallback();
      });
  }
}

// The labels take the level's reward from MatchHooks and not from the credited counters, so a
// level shown again still displays its amounts.
void LevelUpWindowController::ShowLevelInfo(int32_t level) {
  SetLevelBonusToPlayer(level);
  const int32_t coins = MatchHooks::LevelRewardCoins(level);
  const int32_t gems = MatchHooks::LevelRewardGems(level);
  // Without gems the coin block stands alone: its x goes from the -60 set in AddTo to 40, and its
  // y stays at -40.
  if (gems == 0) {
    if (_energyBlock) _energyBlock->SetActive(false);
    if (_coinsBlock) {
      const glm::vec3 position = _coinsBlock->GetTransform().LocalPosition();
      _coinsBlock->GetTransform().SetLocalPosition({40.0f, position.y, 0.0f});
    }
  }
  SetText(_levelText, std::to_string(level));
  SetText(_coinsPlusText, "+" + std::to_string(coins));
  SetText(_energyPlusText, "+" + std::to_string(gems));
  SoftTaskController::ProgressTask(SoftTask::Type::ReachLevel, level);
}

bool LevelUpWindowController::SetLevelBonusToPlayer(int32_t level) {
  // Zeroed before any return, so that a call that credits nothing leaves ShowClosingAnimation with
  // amounts of 0.
  _appendCoinsCount = 0;
  _appendEnergyCount = 0;
  platform::KeyValueStore& store = platform::Storage::Protected();
  // The store holds a single level, and everything up to it counts as rewarded: with 7 stored, 5
  // and 7 stop here and 8 goes on. A missing key reads as 0.
  if (level <= store.GetInt(LastRewardedLevelKey, 0)) {
    platform::Log::Info("level-up: the rewards of level {} were credited before", level);
    return false;
  }
  const std::shared_ptr<Currency>& coins = Currency::Coins();
  const std::shared_ptr<Currency>& gems = Currency::Energy();
  const int32_t coinReward = MatchHooks::LevelRewardCoins(level);
  const int32_t gemReward = MatchHooks::LevelRewardGems(level);
  // A refused write (no network) credits nothing and leaves the level to be credited later.
  if (!coins->SetUserBalance(coins->GetUserBalance() + coinReward)) {
    platform::Log::Error("level-up: the coin reward of level {} was refused", level);
    return false;
  }
  _appendCoinsCount = coinReward;
  if (gems->SetUserBalance(gems->GetUserBalance() + gemReward)) {
    _appendEnergyCount = gemReward;
  } else {
    platform::Log::Error("level-up: the gem reward of level {} was refused", level);
  }
  // Recorded once the coins are in, even if the gem write was refused, because another pass for
  // this level would add the coins a second time.
  store.SetInt(LastRewardedLevelKey, level);
  AchievementController::UnlockAchievement(AchievementType::Level);
  // This sends the player's current level, which can be higher than the level this window was
  // queued for.
  DAL::Legacy::UserAPI::SetLevel(static_cast<uint8_t>(DataTransfer::UserData::Level));
  // The log gets the counters, so a refused gem reward is written as 0 and not as the planned
  // amount.
  LogCurrency::Write(_appendCoinsCount, CurrencyLogCategory::LEVEL_REACH, *coins);
  LogCurrency::Write(_appendEnergyCount, CurrencyLogCategory::LEVEL_REACH, *gems);
  return true;
}

// Exceptions end here because CloseWindow hides the panel only after this call; if one escaped,
// the panel would stay active and the queue would keep waiting for it.
void LevelUpWindowController::ShowClosingAnimation() {
  try {
    PropManager::SendChangeCurrency(CurrencyType::COINS, _appendCoinsCount);
    PropManager::SendChangeCurrency(CurrencyType::ENERGY, _appendEnergyCount);
  } catch (const std::exception& e) {
    platform::Log::Error("{}", e.what());
  }
}

void LevelUpWindowController::CloseButtonCallback() {
  // The offers are requested before OnClosed ends this popup, since an open menu is what keeps the
  // queue from starting its next window.
  if (OffersManager::IsHaveActiveOffers()) MenuEvents::OpenMenuEvent(MenuType::OffersPanel);
  OnClosed.Invoke();
}

// The controller sits on the window node, but the handler sits on `popups`, so hiding the window
// does not deactivate the handler that has to open it again.
void LevelUpWindowController::AddTo(platform::GameObject& popups, PopupWindowsController& queue) {
  platform::GameObject* window = Child(&popups, "LevelUpWindow");
  auto* controller = window->AddComponent<LevelUpWindowController>();
  controller->_levelText = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(window, "Level", ""));
  platform::GameObject* coinsBlock = Child(window, "CoinsBlock");
  coinsBlock->GetTransform().SetLocalPosition({-60.0f, -40.0f, 0.0f});
  controller->_coinsPlusText = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(coinsBlock, "CoinsPlus", ""));
  platform::GameObject* energyBlock = Child(window, "EnergyBlock");
  energyBlock->GetTransform().SetLocalPosition({60.0f, -40.0f, 0.0f});
  controller->_energyPlusText = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(energyBlock, "EnergyPlus", ""));
  controller->_coinsBlock = platform::Ref<platform::GameObject>(coinsBlock);
  controller->_energyBlock = platform::Ref<platform::GameObject>(energyBlock);
  controller->_closeWindowsButtons.emplace_back(MenuPanelFactory::AddButton(window, "ButtonClose", "OK", nullptr));
  // Drops whatever AddButton registered for the null callback; the working listener is added in
  // Start.
  controller->_closeWindowsButtons.back()->onClick.clear();
  auto* handler = popups.AddComponent<LevelUpPopupHandler>();
  handler->_panel = platform::Ref<platform::GameObject>(window);
  // The queue finds a handler by this name, so it has to equal the window value carried by
  // LevelUpPopupData.
  handler->_windowName = PopupWindow::NewLevel;
  handler->_levelUpController = platform::Ref<LevelUpWindowController>(controller);
  queue._windows.emplace_back(handler);
}

void LevelUpPopupHandler::Start() {
  PopupWidgetHandler::Start();
  // The flag keeps a second Start from subscribing twice, which would run CloseWindow twice for
  // one click.
  if (_levelUpController && !subscribed) {
    _levelUpController->OnClosed += Listener<>(this, &LevelUpPopupHandler::OnWindowClosed);
    subscribed = true;
  }
}

void LevelUpPopupHandler::OnDestroy() {
  // Must name the same object and method as the subscription in Start.
  if (_levelUpController && subscribed) _levelUpController->OnClosed -= Listener<>(this, &LevelUpPopupHandler::OnWindowClosed);
  subscribed = false;
}

void LevelUpPopupHandler::Show(std::shared_ptr<PopupData> data) {
  // The pointer is copied and not moved, as it is read again below. Data of another type still
  // opens the panel but credits nothing and leaves the labels unchanged.
  PopupWidgetHandler::Show(data);
  if (auto* levelUp = dynamic_cast<LevelUpPopupData*>(data.get()); levelUp && _levelUpController) {
    _levelUpController->ShowLevelInfo(levelUp->Level);
  }
}

// Both the close button, through OnClosed, and the queue's Escape or Tab handling end here; the
// keys bypass CloseButtonCallback and so do not open the offers.
void LevelUpPopupHandler::CloseWindow() {
  if (_levelUpController) _levelUpController->ShowClosingAnimation();
  PopupWidgetHandler::CloseWindow();
}

}  // namespace Scripts::UI
