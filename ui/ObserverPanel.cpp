/*
 * Shows the place of a dead player and ends his match after a countdown. Show is the static entry:
 * it goes through the panel if there is one, otherwise straight to StartCountdown.
 */
#include "ui/ObserverPanel.h"

#include <string>

#include "core/DateManager.h"
#include "core/QuelYielders.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"

void ObserverPanel::ShowPlace(int place) {
  _place = place;
  GetGameObject().SetActive(true);
  if (_labelResult) _labelResult->SetText(platform::Localization::Get("0942") + " #" + std::to_string(place));
}

void ObserverPanel::ObserveRespawn(int place) {
  ShowPlace(place);
  StartCountdown(place);
}

void ObserverPanel::Rebirth(int place) { ShowPlace(place); }

void ObserverPanel::Show(int place) {
  if (ObserverPanel* panel = instance.Get()) {
    panel->ObserveRespawn(place);
  } else {
    StartCountdown(place);
  }
}

void ObserverPanel::StartCountdown(int place) {
  auto manager = DateManager::Instance();
  // Without a manager nothing can run the wait, so the match ends now rather than never.
  if (!manager) {
    platform::Log::Error("ObserverPanel: no DateManager; the match ends at once");
    BattleRoyaleController::MatchOver(place == 1 ? MatchResult::Win : MatchResult::Lose);
    return;
  }
  manager->StartTask([place]() -> platform::Task {
    // Three waits of 1 s, with `left` at 3, 2 and 1, and then the result is reported.
    for (int left = DelayBeforeObserve; left > 0; --left) co_await QuelYielders::WaitForSeconds(1.0f);
    BattleRoyaleController::MatchOver(place == 1 ? MatchResult::Win : MatchResult::Lose);
  });
}
