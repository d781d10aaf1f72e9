/*
 * Drives the battle HUD from two sides: the events subscribed to in Awake and Start, and direct
 * calls that push kills, storm seconds and observe requests. A task polls the number of players
 * alive once a second, and property updates during the battle can refresh it sooner with an
 * animation. The end of the warm-up starts the jump-button task and switches the far clipping and
 * fog, while death and match completion both end in EndGameActions, which hides the battle
 * controls. The far values are static state outside the panel, so OnDestroy puts them back as well
 * as unsubscribing.
 */
#include "match/BattleRoyalePanel.h"

#include <algorithm>

#include "builder/SoundPlayer.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "core/quality/QualityEffectsController.h"
#include "core/quality/SetupObjectQualityEffects.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "match/battleroyale/StormController.h"
#include "platform/object/Transform.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerEmotionController.h"
#include "rooms/PlayerManager_2.h"
#include "ui/Inventory.h"
#include "ui/MenuEvents.h"
#include "ui/MinimapController.h"
#include "ui/ObserverPanel.h"

namespace {

using StartState = BattleRoyaleController::StartPlayerState;

// An empty reference is a no-op, so callers need not know which widgets the template has set.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* live = label.Get()) live->SetText(text);
}

}  // namespace

void BattleRoyalePanel::Awake() {
  instance = platform::Ref<BattleRoyalePanel>(this);
  // The list is rebuilt from the hierarchy only when a parent is set. Without one, entries already
  // in the list stay, and the row below is created only if the list is empty.
  if (platform::GameObject* parent = _fastUpgradesParent.Get()) {
    FastUpgrades.clear();
    for (FastUpgradeButton* button : parent->GetComponentsInChildren<FastUpgradeButton>(true))
      FastUpgrades.emplace_back(button);
  }
  // A layout without its quick-craft buttons gets the row: under their parent, else below the panel.
  if (FastUpgrades.empty()) {
    platform::GameObject* parent = _fastUpgradesParent.Get();
    if (!parent) {
      parent = platform::GameObject::Create("FastUpgrades");
      parent->GetTransform().SetParent(&GetTransform(), false);
    }
    FastUpgrades = FastUpgradeButton::CreateRow(parent->GetTransform());
  }
  // Starting state: craft is available at once, the quick-craft buttons wait for a refresh to show
  // them, and the jump button stays hidden until JumpButtonTask finds land under the UFO.
  Show(_buttonCraft, true);
  ShowFastUpgrades(false);
  Show(_buttonOut, false);
  Events::onMyPlayerDeath += {this, &BattleRoyalePanel::EndGameActions};
  PlayerEmotionController::onEmotionStart += {this, &BattleRoyalePanel::EmotionStarted};
  PlayerEmotionController::onEmotionEnd += {this, &BattleRoyalePanel::EmotionEnded};
  BattleRoyale::PlayerFlightController::onLanding += {this, &BattleRoyalePanel::OnPlayerLanded};
  Inventory::onUpdateSlots += {this, &BattleRoyalePanel::CheckFastUpgrades};
  PropManager::AddToPhotonMessageList(*this);
}

void BattleRoyalePanel::Start() {
  // Records that the two subscriptions below were made, so that OnDestroy does not remove them
  // from a panel destroyed before it started.
  _started = true;
  BattleRoyaleController::onWarmUpEnd += {this, &BattleRoyalePanel::WarmUpOver};
  Events::OnMatchCompleted += {this, &BattleRoyalePanel::MatchCompleted};
  AttachToMinimap();
  StartTask(CheckPlayers());
  SetQuality(WarmUpFar, &WarmUpFog);
}

void BattleRoyalePanel::OnDestroy() {
  Events::onMyPlayerDeath -= {this, &BattleRoyalePanel::EndGameActions};
  PlayerEmotionController::onEmotionStart -= {this, &BattleRoyalePanel::EmotionStarted};
  PlayerEmotionController::onEmotionEnd -= {this, &BattleRoyalePanel::EmotionEnded};
  BattleRoyale::PlayerFlightController::onLanding -= {this, &BattleRoyalePanel::OnPlayerLanded};
  Inventory::onUpdateSlots -= {this, &BattleRoyalePanel::CheckFastUpgrades};
  if (_started) {
    BattleRoyaleController::onWarmUpEnd -= {this, &BattleRoyalePanel::WarmUpOver};
    Events::OnMatchCompleted -= {this, &BattleRoyalePanel::MatchCompleted};
  }
  // Without fog values SetQuality returns early: the shared far values go back to -1, but no
  // effects are applied and the fog is not touched during teardown.
  SetQuality(DefaultFar, nullptr);
  // Cleared only while it still points here, so a newer panel that has already registered itself
  // in Awake keeps its place.
  if (instance.Get() == this) instance = {};
}

void BattleRoyalePanel::SetQuality(const std::array<float, 4>& far, const std::array<float, 4>* fog) {
  SetupObjectQualityEffects::currentFarValues = far;
  if (!fog) return;
  // The far values are stored before this call, so the effects are applied with the new distances
  // already in place.
  SetupObjectQualityEffects::UpdateEffects();
  QualityEffectsController::SetupFog((*fog)[0], (*fog)[1], (*fog)[2], (*fog)[3]);
}

platform::UILabel* BattleRoyalePanel::GetTimerLabel() const { return _labelTimer.Get(); }

void BattleRoyalePanel::SetKills(int count) {
  kills = count;
  SetText(_myKills, std::to_string(count));
}

void BattleRoyalePanel::UpdatePlayers(int count) {
  playersAlive = count;
  SetText(_lastPlayers, std::to_string(count));
}

void BattleRoyalePanel::UpdateAnimationPlayers(int count) {
  if (platform::TweenScale* tween = _playersLabelAnimation.Get()) {
    // Rewinding first makes the animation start over when a second change arrives while the first
    // is still playing.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  UpdatePlayers(count);
}

int BattleRoyalePanel::AlivePlayers() {
  const BattleRoyaleController* controller = BattleRoyaleController::instance.Get();
  return controller ? controller->GetNumAlivePlayers() : 0;
}

// Has no end of its own. The first pass sets the label at once, and later passes correct it even
// when no property update came in.
platform::Task BattleRoyalePanel::CheckPlayers() {
  for (;;) {
    UpdatePlayers(AlivePlayers());
    co_await QuelYielders::WaitForSeconds(1.0f);
  }
}

void BattleRoyalePanel::OnPlayerPropertiesUpdate(const platform::PlayerPtr&, const platform::RealtimeTable& changes) {
  // Outside the battle the count still follows through CheckPlayers, only without the animation.
  if (BattleRoyaleController::startPlayerState != StartState::INBATTLE) return;
  const platform::RealtimeValue* defeated = changes.Find(platform::RealtimeValue(PhotonKeys::PLAYER_IS_DEAD));
  // Null both when the key is not among the changes and when its value is not a bool; either way
  // the update is ignored.
  const bool* value = defeated ? defeated->TryGet<bool>() : nullptr;
  if (value && !*value) UpdateAnimationPlayers(AlivePlayers());
}

std::string BattleRoyalePanel::StormCountdown(long long seconds) {
  // A phase already over reads as zero rather than as a negative count.
  const long long left = std::max(seconds, 0LL);
  // 125 seconds give "02:05". So do 3725: 3725 / 60 is 62, and 62 % 60 leaves 2 minutes.
  return platform::TextFormat::Format("{0:00}:{1:00}", (left / 60) % 60, left % 60);
}

void BattleRoyalePanel::UpdateState(long long seconds) {
  const PlayerManager_2* avatar = PlayerManager_2::Mine();
  // A dead player's storm display stays as it was, so the indicators hidden by EndGameActions are
  // not switched on again. With no own avatar at all the display is still updated.
  if (avatar && avatar->dead) return;
  // Any state other than REDUCE counts as waiting. The two indicators and the two icons are
  // switched as opposite pairs, so one of each pair shows at a time.
  const bool reduce = BattleRoyale::StormController::stormState == BattleRoyale::StormController::StormState::REDUCE;
  Show(_stormReduceMinimapIndicator, reduce);
  Show(_stateReduceIcon, reduce);
  Show(_waitMinimapIndicator, !reduce);
  Show(_stateWaitIcon, !reduce);
  Show(_changeState, true);
  SetText(_stateLabel, platform::TextFormat::Format(
                           platform::Localization::Get(BattleRoyale::StormController::CurrentStormLocalizationKey()),
                           StormCountdown(seconds)));
  // Played on each call that gets this far, so the caller's rate of calls is also the rate of the
  // sound.
  SoundPlayer::Play(reduce ? Sound::Track::Alert : Sound::Track::Timer);
}

void BattleRoyalePanel::WarmUpOver() {
  SetText(_labelTimer, "00:00");
  StartTask(JumpButtonTask());
  SetQuality(MatchFar, &MatchFog);
}

void BattleRoyalePanel::MatchCompleted() {
  SetText(_labelTimer, "--:--");
  EndGameActions();
}

// Only hides things, so it may run repeatedly in one match: on the own death, on match completion
// and again from BackToFinish.
void BattleRoyalePanel::EndGameActions() {
  Show(_buttonCraft, false);
  ShowFastUpgrades(false);
  Show(_stormReduceMinimapIndicator, false);
  Show(_waitMinimapIndicator, false);
  if (platform::UIWidget* indicator = _minimapIndicator.Get()) indicator->GetGameObject().SetActive(false);
}

void BattleRoyalePanel::OnCraftClick() { MenuEvents::OpenMenuEvent(MenuType::BattleRoyaleCraft); }

void BattleRoyalePanel::CheckFastUpgrades() {
  const PlayerManager_2* avatar = PlayerManager_2::Mine();
  // The slot bar can change after death too. Refreshing then could bring back buttons that
  // EndGameActions has hidden.
  if (!avatar || avatar->dead) return;
  for (const platform::Ref<FastUpgradeButton>& button : FastUpgrades) {
    FastUpgradeButton* live = button.Get();
    if (!live || !live->objectButton) break;
    live->Refresh();
  }
}

// The visible buttons, not the components' own objects: a hidden component could never be
// shown again by its own refresh.
void BattleRoyalePanel::ShowFastUpgrades(bool state) {
  for (const platform::Ref<FastUpgradeButton>& button : FastUpgrades) {
    FastUpgradeButton* live = button.Get();
    if (live && live->objectButton) live->objectButton->SetActive(state);
  }
}

void BattleRoyalePanel::EmotionStarted() {
  ShowFastUpgrades(false);
  Show(_buttonCraft, false);
}

// The craft button comes back directly, but the quick-craft buttons are only refreshed, so each
// decides for itself whether it shows. A dead player gets no refresh.
void BattleRoyalePanel::EmotionEnded() {
  Show(_buttonCraft, true);
  CheckFastUpgrades();
}

void BattleRoyalePanel::AttachToMinimap() {
  platform::UIWidget* indicator = _minimapIndicator.Get();
  const platform::Ref<MinimapController> minimap = MinimapController::Instance();
  platform::UIWidget* panel = minimap ? minimap->panel.Get() : nullptr;
  // With either side missing, the indicator keeps the position and size from its own layout.
  if (!indicator || !panel) return;
  // Laid exactly over the minimap's panel, at its size.
  indicator->GetTransform().SetPosition(panel->GetTransform().Position());
  indicator->width = panel->width;
  indicator->height = panel->height;
}

void BattleRoyalePanel::Observe(int place) {
  Show(_buttonCraft, false);
  // The observer panel set on this HUD goes first, then the shared one. The static Show is the
  // last resort when neither exists.
  if (ObserverPanel* observer = _observerPanel ? _observerPanel.Get() : ObserverPanel::Instance().Get())
    observer->ObserveRespawn(place);
  else
    ObserverPanel::Show(place);  // the countdown still ends the match
}

void BattleRoyalePanel::NonObserveButtonActive(platform::GameObject* finishPanel) {
  // Stored now because BackToFinish, which shows this panel, runs only later and takes no
  // argument.
  SetFinishPanel(finishPanel);
  Show(_buttonBack, true);
  StartTask(CheckPlayers());
}

void BattleRoyalePanel::SetFinishPanel(platform::GameObject* finishPanel) {
  _finishPanel = platform::Ref<platform::GameObject>(finishPanel);
}

void BattleRoyalePanel::ResetForTests() { instance = {}; }
