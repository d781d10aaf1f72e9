/*
 * Ties one marker to its target and sets its colour and opacity. Start picks the source by target
 * type: a MAN yields a player manager and a network view, a BOT_MAN a bot controller, and later
 * methods branch on which of these is set. Colour is chosen in Start and again on a property
 * notice about the owner, while Update decides visibility every frame from death, CheckEnemy and
 * firing. `timer` carries the time a marker stays visible after fire from one frame to the next.
 */
#include "ui/MinimapPoint.h"

#include <algorithm>

#include "bots/BotController.h"
#include "combat/Weapon.h"
#include "core/PropManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/time/Time.h"
#include "platform/ui/UISprite.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/TargetableObject.h"
#include "rooms/TeamController.h"

namespace {

// Being outside a room counts as offline too, and CheckEnemy then treats every target as an enemy.
bool Offline() {
  platform::RealtimeClient& client = platform::SharedRealtime();
  return !client.InRoom() || client.OfflineMode();
}

}  // namespace

void MinimapPoint::Start() {
  PropManager::AddToPhotonMessageList(*this);
  // A clone of the template still names the template's sprite: take its own.
  if (!mySprite || !mySprite->GetTransform().IsChildOf(GetTransform()))
    mySprite = platform::Ref<platform::UISprite>(GetComponentInChildren<platform::UISprite>(true));
  TargetableObject* target = playerTO.Get();
  if (!target) return;  // the frame step destroys the marker
  if (target->type == TargetableObject::Type::MAN) {
    playerPM = platform::Ref<PlayerManager_2>(target->GetComponent<PlayerManager_2>());
    playerPhotonView = platform::Ref<platform::NetworkView>(
        playerPM ? playerPM->View() : target->GetComponent<platform::NetworkView>());
  } else if (target->type == TargetableObject::Type::BOT_MAN) {
    playerBC = platform::Ref<BotController>(target->GetComponent<BotController>());
    if (!playerBC) {
      platform::Object::Destroy(&GetGameObject());
      return;
    }
  }
  // Only a target with a network view can be matched to a team; a bot gets none here and so takes
  // red.
  if (!ModeController::isDeathMatch && playerPhotonView)
    GetTeam();
  else
    Colour(redTeam);
}

void MinimapPoint::OnPlayerPropertiesUpdate(const platform::PlayerPtr& player, const platform::RealtimeTable&) {
  // The actor number first: the owner's record is looked up only for a notice about it.
  if (!playerPhotonView || !player || playerPhotonView->OwnerActorNumber() != player->ActorNumber() ||
      playerPhotonView->Owner() != player)
    return;
  GetTeam();
}

void MinimapPoint::GetTeam() {
  const platform::PlayerPtr owner = playerPhotonView ? playerPhotonView->Owner() : nullptr;
  const bool mate = owner && PropManager::IsPlayerInMyTeam(owner) && !ModeController::isDeathMatch;
  Colour(mate ? blueTeam : redTeam);
  // Colour has just overwritten the child's whole colour, alpha included, so its own alpha must be
  // set after it.
  if (platform::UISprite* child = ChildSprite()) child->SetAlpha(ChildAlpha);
}

bool MinimapPoint::isDead() const {
  if (playerBC) return playerBC->state == BotState::DEAD;
  return playerPM && playerPM->dead;
}

bool MinimapPoint::CheckEnemy() {
  if (!ModeController::isTeamMode || Offline()) return true;
  if (!playerPhotonView) return false;
  if (const platform::PlayerPtr owner = playerPhotonView->Owner())
    team = PropManager::GetPlayerInt(owner, PhotonKeys::PLAYER_TEAM);
  const std::vector<TargetableObject*>& enemies = TeamController::enemyTargets();
  // Matched by pointer identity: a target absent from the list counts as no enemy, and Update then
  // keeps its marker fully visible.
  return std::find(enemies.begin(), enemies.end(), playerTO.Get()) != enemies.end();
}

void MinimapPoint::Update() {
  TargetableObject* target = playerTO.Get();
  // Must come first, since the firing test below reads through `target`.
  if (!target) {
    platform::Object::Destroy(&GetGameObject());
    return;
  }
  if (isDead()) {
    SetAlpha(0.0f);
    return;
  }
  isEnemy = CheckEnemy();
  if (!isEnemy) {
    SetAlpha(1.0f);
    return;
  }
  if (playerBC) {
    const Weapon* weapon = playerBC->GetComponentInChildren<Weapon>();
    isFire = weapon && weapon->IsShooting();
  } else {
    // The own target never counts as firing.
    isFire = playerPM && !target->isMine && playerPM->isShoot;
  }
  if (isFire && ModeController::showMinimapPointAfterFire) {
    // Only on becoming visible (or when shown without a running fade, as a fresh marker is):
    // a burst resumed while the fade runs does not restart it.
    if (Alpha() != 1.0f || timer <= 0.0f) timer = 1.0f;
    SetAlpha(1.0f);
    return;
  }
  // `timer` is the share of timeToTransparant left, and it stands still during fire. From 1.0 it
  // reaches 0.5 after 1.5 s and 0 after 3 s; the alpha keeps its value until then and drops to 0
  // in one step. Fire resumed at 0.5 leaves 1.5 s for afterwards.
  if (timer > 0.0f) timer -= platform::Time::DeltaTime() / timeToTransparant;
  if (timer <= 0.0f) SetAlpha(0.0f);
}

platform::UISprite* MinimapPoint::ChildSprite() const {
  if (!mySprite || mySprite->GetTransform().ChildCount() == 0) return nullptr;
  return mySprite->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::UISprite>();
}

void MinimapPoint::Colour(const glm::vec4& colour) {
  if (mySprite) mySprite->color = colour;
  if (platform::UISprite* child = ChildSprite()) child->color = colour;
}

void MinimapPoint::SetAlpha(float alpha) {
  if (mySprite) mySprite->SetAlpha(alpha);
}

float MinimapPoint::Alpha() const { return mySprite ? mySprite->Alpha() : 0.0f; }
