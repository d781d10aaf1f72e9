/*
 * Runs a thrown ball that can be picked up again. Init starts a short wait that keeps pickup
 * closed, then startPickuping opens it. A touch by the local player schedules the ball's end for
 * the close of the frame, and Death shuts pickup again.
 */
#include "combat/projectiles/Basketball.h"

#include "core/GlobalVariables.h"
#include "core/QuelYielders.h"
#include "match/battleroyale/PickupHolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/WeaponData.h"
#include "ui/Inventory.h"

void Basketball::RegisterModel() {
  Whizzbang::RegisterTemplate(RESOURCE_PATH, [](platform::GameObject& root) {
    root.AddComponent<platform::SphereCollider>(BODY_RADIUS);
    root.AddComponent<platform::Rigidbody>();
    root.AddComponent<platform::AudioSource>()->playOnAwake = false;
    platform::GameObject* zone = platform::GameObject::Create("PickupZone");
    zone->GetTransform().SetParent(&root.GetTransform(), false);
    // A separate trigger on a child object detects the player, while the root's solid sphere
    // handles bounces.
    zone->AddComponent<platform::SphereCollider>(PICKUP_RADIUS)->SetIsTrigger(true);
    root.AddComponent<Basketball>()->pickupName = RESOURCE_PATH;
  });
}

void Basketball::Awake() {
  Whizzbang::Awake();
  // Copies and the pool find the ball by its object name: pickupName is its resource.
  if (!pickupName.empty()) GetGameObject().SetName(pickupName);
  if (BattleRoyale::PickupHolder* pickup = pickupHolder()) {
    pickup->ItemKey = ITEM_KEY;
    pickup->type = BattleRoyale::PickupHolder::GroupBonus::GUNS;
    // The holder must not destroy the object itself, because the ball ends through Hitted.
    pickup->needDestroy = false;
    pickup->ammoSound = nullptr;
  }
}

BattleRoyale::PickupHolder* Basketball::pickupHolder() {
  if (!_pickupHolder) {
    // Looks for an existing holder before adding one, so that repeated calls don't stack
    // components.
    _pickupHolder = GetComponent<BattleRoyale::PickupHolder>();
    if (!_pickupHolder) _pickupHolder = GetGameObject().AddComponent<BattleRoyale::PickupHolder>();
  }
  return _pickupHolder.Get();
}

void Basketball::InitOrigin() {
  Init(true);
  // Throwing the ball uses up the weapon: its slot is cleared, the player is disarmed here and on
  // the other clients, and the inventory is refreshed last to show the result.
  WeaponData::Instance().ClearWeapon(WEAPON_SLOT);
  if (PlayerManager_2* own = GlobalVariables::myPlayerManager()) {
    own->Disarm();
    own->Send("Disarm", platform::CallTarget::Others);
    own->currWeapon = nullptr;
    own->isShoot = false;
  }
  Inventory::UpdateData();
}

void Basketball::Init(bool isMine) {
  Whizzbang::Init(isMine);
  // The life timer started for ordinary projectiles is stopped, so the ball can lie waiting. An
  // ending left from an earlier use is stopped too, or it could end this throw.
  StopLifeTimer();
  StopTask(_ending);
  StartTask(WaitForPickuping());
}

platform::Task Basketball::WaitForPickuping() {
  // Closed first, so the thrower doesn't catch the ball as it leaves the hand.
  startPickuping = false;
  if (BattleRoyale::PickupHolder* pickup = pickupHolder()) pickup->isActive = false;
  co_await QuelYielders::WaitForSeconds(PICKUP_DELAY_SECONDS);
  if (BattleRoyale::PickupHolder* pickup = pickupHolder()) pickup->isActive = true;
  startPickuping = true;
}

void Basketball::Death() {
  Whizzbang::Death();
  startPickuping = false;
}

void Basketball::OnTriggerEnter(platform::Collider& other) {
  // A set _ending means a pickup is already under way, so further touches in that frame start no
  // second one.
  if (!startPickuping || _isAlreadyDestroyed || _ending) return;
  const PlayerManager_2* player = other.GetComponentInParent<PlayerManager_2>(true);
  // Each client reacts only to its own player.
  if (!player || player != GlobalVariables::myPlayerManager()) return;
  // The pickup on this object hears the same touch and gives the ball back; ending the ball
  // now would take its object away before that call comes.
  _ending = StartTask(EndAfterPickup());
}

platform::Task Basketball::EndAfterPickup() {
  co_await QuelYielders::EndOfFrame();
  // Checked again because the ball may have been destroyed during the wait.
  if (!_isAlreadyDestroyed) Hitted();
}

void Basketball::OnCollisionEnter(const platform::Collision&) {
  // Bounces stay silent until pickup opens, and without a clip.
  if (!startPickuping || !hit) return;
  if (platform::AudioSource* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(hit);
}
