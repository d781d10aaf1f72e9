// The damage road on this client: bots take hits at once with one kill credit, the headshot
// and area factors, the local record offline, the zone registry and the hazard zone.
#include "CombatTestSupport.h"
#include "combat/damage/CheckCollidersObjects.h"
#include "combat/damage/DamageCollider.h"
#include "core/Events.h"
#include "match/BattleController.h"
#include "match/modes/KillingInfo.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "social/AppChatSendingController.h"
#include "ui/InterfaceController.h"

namespace combat_test {
namespace {

// Hits go straight into a receiver through TakeDeflectDamage, or into a zone through its trigger
// calls, so no weapon has to be aimed or fired. The results are read back from the bot's health,
// the player's globals, the kill and label events and the hit indicator count. The set-up adds the
// offline match with the local record, because offline hits are credited to that record and are
// dropped without it.
class DamageRoadTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    StartOfflineMatchWithLocalRecord();
  }
  // Builds the hit a ray would have given, placed at the object's own position. The normal looks
  // back along z, towards a shooter at the origin for a bot placed at z 5.
  static platform::RaycastHit At(platform::GameObject& object) {
    platform::RaycastHit hit = platform::RaycastHit::AtPoint(object.GetTransform().Position());
    hit.normal = {0, 0, -1};
    hit.collider = object.GetComponent<platform::Collider>();
    return hit;
  }
};

TEST_F(DamageRoadTest, ABotHitToDeathRaisesExactlyOneKill) {
  BotController* bot = PlaceBot({0, 1, 5});
  world_.Step();
  int kills = 0;
  // The listener holds a reference to the local counter, so it has to be removed under the same
  // key before the test returns.
  Events::OnPlayerKill.Add({ListenerKey::Slot(this, 1), [&](VirtualPlayer* killer, VirtualPlayer*, const std::string& weapon) {
                              ++kills;
                              EXPECT_EQ(killer->Id, "-1");
                              EXPECT_EQ(weapon, "Weapon_0");
                            }});
  DamageGetter* receiver = bot->GetComponent<DamageGetter>();
  // Four hits of 40 against 100 health leave 60, then 20, then kill on the third. The fourth meets
  // a dead bot and must add neither a kill nor an indicator.
  for (int i = 0; i < 4; ++i) receiver->TakeDeflectDamage(40.0f, nullptr, At(bot->GetGameObject()), "Weapon_0");
  Events::OnPlayerKill.Remove(ListenerKey::Slot(this, 1));
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(bot->state, BotState::DEAD);
  EXPECT_EQ(InterfaceController::Instance().hitIndicators, 3) << "hits on a dead bot show nothing";
}

// The configuration sets the headshot factor to 2 and the area factor to 0.5. If both applied, the
// head hit with Weapon_2 would cost 10 instead of 5.
TEST_F(DamageRoadTest, HeadshotAndAreaFactorsNeverCombine) {
  const struct {
    const char* collider;
    const char* weapon;
    float expected;
  } cases[] = {
      {"Head_Rotate", "Weapon_0", 20.0f},  // headshot x2
      {"Head_Rotate", "Weapon_2", 5.0f},   // an area weapon: the area factor only
      {"Body", "Weapon_2", 5.0f},
      {"Body", "Weapon_0", 10.0f},
      {"Body", "Weapon_77", 10.0f},  // no such weapon, no field: unchanged
  };
  auto* banners = platform::GameObject::Create("KillingInfo")->AddComponent<KillingInfo>();
  for (const auto& c : cases) {
    // The case's collider name becomes the name of the bot's object, and that name alone turns the
    // same box into a head or a body.
    BotController* bot = PlaceBot({0, 1, 5}, c.collider);
    world_.Step();
    bot->GetComponent<DamageGetter>()->TakeDeflectDamage(10.0f, nullptr, At(bot->GetGameObject()), c.weapon);
    EXPECT_FLOAT_EQ(100.0f - bot->hp, c.expected) << c.collider << " " << c.weapon;
    EXPECT_EQ(banners->WeaponNameInLastHit, c.weapon) << "the kill banners learn the last hit";
    // Removed at once, because the next case puts its bot on the same spot with fresh health.
    platform::Object::DestroyImmediate(&bot->GetGameObject());
  }
}

TEST_F(DamageRoadTest, OfflineWithoutTheLocalRecordAHitIsDropped) {
  // Undoes the record added by the set-up while the match itself keeps running.
  BattleController::GetPlayerList(false).clear();
  BotController* bot = PlaceBot({0, 1, 5});
  world_.Step();
  bot->GetComponent<DamageGetter>()->TakeDeflectDamage(10.0f, nullptr, At(bot->GetGameObject()), "Weapon_0");
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  EXPECT_TRUE(log_.Contains("without the local player's record dropped"));
}

TEST_F(DamageRoadTest, HealingShowsNothingAndTheOwnAvatarIsNeverHurtThroughTheRoad) {
  BotController* bot = PlaceBot({0, 1, 5});
  bot->hp = 50.0f;
  world_.Step();
  int labels = 0;
  // The counter stays attached through both halves of the test, so it also proves that the hit on
  // the own avatar shows no label.
  Events::onAddHitLabel.Add({ListenerKey::Slot(this, 2), [&](const glm::vec3&, float, bool) { ++labels; }});
  // A negative amount heals: 50 becomes 70, without a label or an indicator.
  bot->GetComponent<DamageGetter>()->TakeDeflectDamage(-20.0f, nullptr, At(bot->GetGameObject()), "Weapon_0");
  EXPECT_FLOAT_EQ(bot->hp, 70.0f);
  EXPECT_EQ(labels, 0);
  EXPECT_EQ(InterfaceController::Instance().hitIndicators, 0);

  // A receiver on the own avatar.
  platform::GameObject* head = platform::GameObject::Create("Head_Rotate");
  // Parenting puts the receiver on the avatar, so a hit on it counts as one on the local player.
  head->GetTransform().SetParent(&avatar_->GetTransform(), false);
  head->AddComponent<platform::SphereCollider>(0.2f);
  head->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::Player);
  world_.Step();
  // Set below the maximum, so that a change in either direction would be seen.
  GlobalVariables::playerHealth = 50.0f;
  head->GetComponent<DamageGetter>()->TakeDeflectDamage(30.0f, nullptr, At(*head), "Weapon_0");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 50.0f);
  Events::onAddHitLabel.Remove(ListenerKey::Slot(this, 2));
  EXPECT_EQ(labels, 0);
}

TEST_F(DamageRoadTest, AZoneRegistryHoldsOneEntryPerCharacterAndForgetsDestroyedOnes) {
  platform::GameObject* zone = platform::GameObject::Create("Zone");
  auto* trigger = zone->AddComponent<platform::SphereCollider>(3.0f);
  trigger->SetIsTrigger(true);
  auto* registry = zone->AddComponent<CheckCollidersObjects>();
  int added = 0;
  registry->OnDamageGetterAdded = [&](DamageGetter*) { ++added; };

  BotController* bot = PlaceBot({0, 0, 0});
  // Kinematic, so the body does not fall out of the zone during the run.
  bot->GetGameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
  platform::GameObject* head = platform::GameObject::Create("Head_Rotate");
  // The bot now has two receivers inside the zone, its own and the one on its head. They belong to
  // one character, so the registry must hold one entry and raise its callback once.
  head->GetTransform().SetParent(&bot->GetTransform(), false);
  head->AddComponent<platform::SphereCollider>(0.3f);
  head->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::PlayerBot);
  world_.RunFor(0.1);
  EXPECT_EQ(registry->DamagedGetters.size(), 1u);
  EXPECT_EQ(added, 1);

  platform::Object::DestroyImmediate(&bot->GetGameObject());
  // The check reads LiveGetters, as the promise concerns what callers are handed after a receiver
  // has gone.
  EXPECT_TRUE(registry->LiveGetters().empty()) << "a destroyed receiver is never handed out";
}

TEST_F(DamageRoadTest, AHazardZoneTicksOnTheNextFrameThenEachSecond) {
  GlobalVariables::maxPlayerHealth = 100.0f;
  GlobalVariables::playerHealth = 100.0f;
  // With no armor the whole tick reaches health, so 10 damage reads as exactly 10.
  GlobalVariables::playerArmor = 0.0f;
  platform::GameObject* zone = platform::GameObject::Create("Acid");
  auto* hazard = zone->AddComponent<DamageCollider>();
  hazard->time = 1.0f;
  hazard->damage = 10.0f;
  hazard->weaponName = "Acid";
  // The fixture has disabled the avatar's body, so entering and leaving the zone are called by
  // hand.
  hazard->OnTriggerEnter(*avatar_->controller.body);
  world_.Step();
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 90.0f);
  world_.RunFor(0.5);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 90.0f);
  // Together with the half second before, this passes the 1 s interval by a small margin, enough
  // for one more tick and no further one.
  world_.RunFor(0.55);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 80.0f);

  // Leaving switches the component off; the two seconds that follow would otherwise hold two more
  // ticks.
  hazard->OnTriggerExit(*avatar_->controller.body);
  EXPECT_FALSE(hazard->Enabled());
  world_.RunFor(2.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 80.0f) << "outside: no more ticks";
}

TEST_F(DamageRoadTest, DyingInAHazardZoneSendsTheChatEventOnceAndReArmsAfterTheRespawn) {
  // The avatar's own death sequence is its business: the tick's damage marks it dead here.
  Events::onMyPlayerDamaged.Add({ListenerKey::Slot(this, 3), [this](float) { avatar_->dead = true; }});
  GlobalVariables::maxPlayerHealth = 100.0f;
  GlobalVariables::playerHealth = 50.0f;
  GlobalVariables::playerArmor = 0.0f;
  platform::GameObject* zone = platform::GameObject::Create("Acid");
  auto* hazard = zone->AddComponent<DamageCollider>();
  hazard->weaponName = "Acid";
  // Damage and interval stay at the component's defaults: the listener above marks the avatar dead
  // on any damage, so the amount does not matter.
  hazard->OnTriggerEnter(*avatar_->controller.body);
  world_.Step(2);
  EXPECT_TRUE(avatar_->dead);
  EXPECT_FALSE(hazard->isActive);
  EXPECT_EQ(AppChatSendingController::eventMessages, 1);
  EXPECT_EQ(AppChatSendingController::lastEvent, "AcidKiller");
  // Removed before the avatar is revived, or damage after the respawn would mark it dead again.
  Events::onMyPlayerDamaged.Remove(ListenerKey::Slot(this, 3));
  // Three seconds are longer than the re-arm delay, which shows that the delay does not run while
  // the avatar is dead.
  world_.RunFor(3.0);
  EXPECT_FALSE(hazard->isActive) << "waits while the avatar is dead";
  avatar_->dead = false;
  // The two waits bracket the one-second delay: still off at 0.9 s, on again at 1.1 s.
  world_.RunFor(0.9);
  EXPECT_FALSE(hazard->isActive);
  world_.RunFor(0.2);
  EXPECT_TRUE(hazard->isActive) << "re-armed a second after the avatar lives again";
}

}  // namespace
}  // namespace combat_test
