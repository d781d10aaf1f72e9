// The rebirth offer of the battle-royale panel after the own death: the offer for the gems,
// the five-second countdown with the preview character, the payment and the new position in
// the storm's circle, and the way to the finish panel when there is no rebirth.
#include <algorithm>
#include <string>

#include "rooms/SectorObject.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/RoyalRebirthData.h"
#include "match/battleroyale/StormController.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/random/Random.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/UILabel.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/currency/Currency.h"
#include "shop/ShopCharacter.h"
#include "ui/InterfaceController.h"
#include "ui/ObserverPanel.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

int Gems() { return Currency::Energy()->GetUserBalance(); }

// Ground under (x, z) seen from the rebirth height that is no damage zone (water, the
// storm's own colliders): the point raised for the avatar to fall onto.
bool GroundAt(float x, float z, glm::vec3& position) {
  platform::RaycastHit hit;
  // The ray goes straight down from height 300. A miss, a hit without a collider or a damage zone
  // returns false and leaves the output position untouched.
  if (!platform::Physics::Raycast({x, BattleRoyalePanel::RebirthRayHeight, z}, {0.0f, -1.0f, 0.0f}, &hit)) return false;
  if (!hit.collider || BattleRoyaleScene::HitsDamageZone(hit)) return false;
  // Ground at height 12 gives a point at height 22.
  position = hit.point + glm::vec3(0.0f, BattleRoyalePanel::RebirthRaise, 0.0f);
  return true;
}

}  // namespace

void BattleRoyalePanel::RebirthPanel(platform::GameObject* finishPanel, int place) {
  // A null argument keeps the finish panel set earlier.
  if (finishPanel) SetFinishPanel(finishPanel);
  // A balance equal to the price is enough for the offer; one gem less goes straight to the finish
  // panel.
  if (Gems() < BattleRoyaleController::REBIRTH_PRICE) {
    BackToFinish();
    return;
  }
  if (ObserverPanel* observer = _observerPanel ? _observerPanel.Get() : ObserverPanel::Instance().Get())
    observer->Rebirth(place);
  if (platform::UILabel* price = _rebirthGemValue.Get())
    price->SetText(platform::TextFormat::Format("{0}", BattleRoyaleController::REBIRTH_PRICE));
  Show(_rebirthButton, true);
  Show(_buttonBack, true);
  StartTask(CheckPlayers());
}

bool BattleRoyalePanel::RebirthCountdownRunning() const { return _rebirthCountdown.IsRunning(); }

void BattleRoyalePanel::Rebirth() {
  // The button stays on screen during the countdown: one press buys one rebirth.
  if (_rebirthCountdown.IsRunning()) return;
  // Checked here and again after the countdown, because players can drop out while it runs. A
  // count equal to the minimum still allows the rebirth.
  if (AlivePlayers() >= BattleRoyaleController::MIN_PLAYERS_FOR_REBIRTH_COUNT) {
    _rebirthCountdown = StartTask(RebirthCountdown());
  } else {
    ShowNoticeAndBack();
  }
}

void BattleRoyalePanel::ShowNoticeAndBack() {
  PropManager::SendGlobalMessage(platform::Localization::Get(NOTICE_5_PEOPLE), NoticeSeconds);
  BackToFinish();
}

// Nothing is paid or changed for the match until the countdown has run out and the second player
// check has passed, so leaving through BackToFinish before then costs nothing.
platform::Task BattleRoyalePanel::RebirthCountdown() {
  Show(_rebirthInfoPanel, true);
  if (ObserverPanel* observer = _observerPanel ? _observerPanel.Get() : ObserverPanel::Instance().Get())
    observer->GetGameObject().SetActive(false);
  Events::RebirthStart();
  co_await QuelYielders::EndOfFrame();
  if (ShopCharacter* character = _character.Get()) {
    if (platform::GameObject* model = character->characterAnimation.Get()) {
      model->SetActive(true);
      if (SectorObject* sector = model->GetComponent<SectorObject>()) sector->distanceVision = static_cast<int>(RebirthPreviewDistance);
    }
  }
  // Zero is shown too, so 5 down to 0 makes six waits of one second, about six seconds in all. The
  // emotion starts at 2, some three seconds in.
  for (int left = RebirthCountdownFrom; left >= 0; --left) {
    if (platform::UILabel* timer = _rebirthInfoTimer.Get()) timer->SetText(std::to_string(left));
    if (left == RebirthEmotionAt) {
      if (ShopCharacter* character = _character.Get()) character->PlayEmotion(RebirthEmotion);
    }
    co_await QuelYielders::WaitForSeconds(1.0f);
  }
  _rebirthCountdown = {};  // the way back below must not stop this task under itself
  if (AlivePlayers() < BattleRoyaleController::MIN_PLAYERS_FOR_REBIRTH_COUNT) {
    ShowNoticeAndBack();
    co_return;
  }
  Show(_rebirthInfoPanel, false);
  Show(_rebirthButton, false);
  Show(_buttonBack, false);
  // Never goes below zero, even when the amount is already used up.
  RoyalRebirthData::SetAmount(std::max(RoyalRebirthData::Amount() - 1, 0));
  PlayerManager_2* avatar = PlayerManager_2::Mine();
  if (avatar) avatar->Rebirth(false);
  // The balance is read anew here, not carried over from the offer, so gems spent or gained during
  // the countdown are counted.
  if (!Currency::Energy()->SetUserBalance(Gems() - BattleRoyaleController::REBIRTH_PRICE))
    platform::Log::Warning("BattleRoyalePanel: the rebirth's {} gems were not taken", BattleRoyaleController::REBIRTH_PRICE);
  // Set before AfterRebirth and the completion event, so whatever they run already finds the
  // player marked as reborn.
  BattleRoyaleController::playerLiveState = BattleRoyaleController::PlayerLiveState::Rebirth;
  if (BattleRoyaleController* controller = BattleRoyaleController::instance.Get()) controller->AfterRebirth();
  Events::RebirthCompleted();
  // The position comes last, so it overrides any place given to the avatar by the calls above.
  if (avatar) avatar->GetTransform().SetPosition(GetRandomRebirthPosition());
}

glm::vec3 BattleRoyalePanel::GetRandomRebirthPosition() const {
  const BattleRoyale::StormController* storm = BattleRoyale::StormController::instance.Get();
  const BattleRoyale::ZoneCycles circle = storm ? storm->currentZone : BattleRoyale::ZoneCycles{};
  glm::vec3 position(0.0f);
  // Each draw scales a point of the unit circle to the zone. With centre (100, 50), radius 200 and
  // a draw of (0.5, -0.25), the ray goes down at x 200, z 0. The first draw that finds valid
  // ground wins.
  for (int draw = 0; draw < RebirthPositionDraws; ++draw) {
    const glm::vec2 u = platform::Random::Global().InsideUnitCircle();
    if (GroundAt(circle.plannedPosX + circle.radius * u.x, circle.plannedPosZ + circle.radius * u.y, position))
      return position;
  }
  if (GroundAt(circle.plannedPosX, circle.plannedPosZ, position)) return position;
  platform::Log::Warning("BattleRoyalePanel: no ground in the storm's circle; the rebirth stays where it is");
  const PlayerManager_2* avatar = PlayerManager_2::Mine();
  // With no own avatar either, the result is the circle's centre at height 0.
  return avatar ? avatar->GetTransform().Position() : glm::vec3(circle.plannedPosX, 0.0f, circle.plannedPosZ);
}

// The common way out for too few gems, too few players and leaving the offer. RebirthCountdown
// empties its handle before coming here, so the stop below only hits a countdown interrupted from
// outside.
void BattleRoyalePanel::BackToFinish() {
  // A countdown still running would rebirth (and charge) a player who has left.
  if (_rebirthCountdown.IsRunning()) StopTask(_rebirthCountdown);
  _rebirthCountdown = {};
  BattleRoyaleController::isObserve = false;
  BattleRoyaleController::MatchOver(MatchResult::Lose);
  Show(_rebirthInfoPanel, false);
  Show(_buttonBack, false);
  Show(_rebirthButton, false);
  InterfaceController::Instance().ActivateMinimap(false);
  EndGameActions();
  // Shown after the rebirth widgets and the battle controls are hidden. If no finish panel was
  // set, this does nothing and the match state still changes below.
  Show(_finishPanel, true);
  BattleRoyaleController::playerState = BattleRoyaleController::PlayerState::MATCH_OVER;
}
