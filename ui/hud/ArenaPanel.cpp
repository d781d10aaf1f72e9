/*
 * Writes the arena run's numbers into their labels and carries the player's choice after a death.
 * ShowOurRespawns opens the offer; from there either the video button leads through the
 * advertising viewer to OnReviveVideoWatched, or closing the offer completes the match.
 */
#include "ui/hud/ArenaPanel.h"

#include <string>

#include "ads/AdvertisingViewer.h"
#include "core/Events.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "server/library/AdsEventStartType.h"
#include "server/library/AdsEventType.h"
#include "ui/CursorController.h"

namespace {
// A label that is not assigned is skipped, so a screen may leave some of them out.
void Write(const platform::Ref<platform::UILabel>& label, std::string text) {
  if (label.Get()) label->SetText(std::move(text));
}
}  // namespace

void ArenaPanel::SetScore(int score) { Write(_scoreLabel, std::to_string(score)); }
void ArenaPanel::SetEnemy(int enemies) { Write(_enemyLabel, std::to_string(enemies)); }
void ArenaPanel::SetWaves(int waves) { Write(_wavesLabel, platform::Localization::Get("0604") + " " + std::to_string(waves)); }

void ArenaPanel::SetCurrentWave(int wave) {
  Write(_currentWaveLabel, platform::Localization::Get("0604") + " " + std::to_string(wave) + "!");
  if (_currentWaveLabel.Get()) _currentWaveLabel->GetGameObject().SetActive(true);
}

void ArenaPanel::ShowOurRespawns() {
  if (_adsOffer.Get()) _adsOffer->SetActive(true);
  Write(_infoLabels, platform::Localization::Get("1211"));
}

void ArenaPanel::OnADSButton() {
  // Sent on the press, before any video; the second event follows only once it was watched.
  AdvertisingViewer::SendAdsStartAnalytics(static_cast<int>(DAL::Analytics::AdsEventStartType::ArenaReliveAdv));
  // The revive comes only with a watched video.
  platform::Ref<ArenaPanel> self(this);
  // The viewer may answer much later, so the callback checks that the panel still exists.
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::ArenaRespawn, [self] {
    if (self) self->OnReviveVideoWatched();
  });
}

void ArenaPanel::OnReviveVideoWatched() {
  AdvertisingViewer::SendAdsAnalyticsWithParameters(static_cast<int>(DAL::Analytics::AdsEventType::ArenaReliveAdv));
  // The revive is announced by broadcast, so this panel needs no reference to the player.
  Events::BroadcastString("Replay");
  if (_adsOffer.Get()) _adsOffer->SetActive(false);
  CursorController::PlayerRespawned();
}

void ArenaPanel::OnADSOfferClose() { Events::MatchCompleted(); }
