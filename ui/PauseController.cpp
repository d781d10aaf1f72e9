/*
 * Turns a Tab or Escape release into an opened pause menu and keeps the static pause state that
 * the menu switches through Pause and UnPause.
 */
#include "ui/PauseController.h"

#include "core/QuelYielders.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "ui/MenuController.h"
#include "ui/MatchHooks.h"
#include "ui/MenuEvents.h"

void PauseController::Pause() {
  if (!ModeController::isOnline) {
    platform::Time::SetTimeScale(0.0f);
    IsPaused = true;
  }
  // Raised after the state change, so listeners already see the new IsPaused.
  Paused.Invoke();
}

void PauseController::UnPause() {
  if (!ModeController::isOnline) {
    platform::Time::SetTimeScale(1.0f);
    IsPaused = false;
  }
  UnPaused.Invoke();
}

void PauseController::Update() {
  platform::Ref<MenuController> menu = MenuController::Instance();
  if (menu && menu->OpenedMenuCount() > 0) return;
  if (ModeController::Mode() == GameMode::Builder_Mode) return;
  if (!platform::Input::GetKeyUp(platform::KeyCode::Tab) && !platform::Input::GetKeyUp(platform::KeyCode::Escape)) return;
  if (IsPaused || !MatchHooks::IsBattleActive()) return;
  // Replaces an opening still pending, so two quick releases don't open two menus.
  StopTask(opening_);
  opening_ = StartTask(OpenPauseAtFrameEnd());
}

platform::Task PauseController::OpenPauseAtFrameEnd() {
  // Lets the frame of the Tab release pass, as PauseMenu::Update closes on that same release.
  co_await QuelYielders::EndOfFrame();
  MenuEvents::OpenMenuEvent(MenuType::Pause, std::make_shared<MenuParams>());
}
