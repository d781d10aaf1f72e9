// Armor drawn on the offline own avatar, on a suit and on the shop's preview character: the
// part models in their mounts, the stats put on the avatar 0.1 s after its start, the
// string messages, the tutorial, battle royale's empty start and "Replay" after a change
// made in the match.
#include <gtest/gtest.h>

#include <string>

#include "combat/ArmorController.h"
#include "combat/ArmorOnPlayer.h"
#include "combat/ArmorResources.h"
#include "combat/SuitOnPlayer.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/render/MeshRenderer.h"
#include "platform/realtime/SharedRealtime.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerSpeedController.h"
#include "tests/combat/ArmorTestData.h"
#include "tests/rooms/OfflineAvatarFixture.h"
#include "tests/support/CleanRun.h"

namespace {

// Puts armor components on game objects in an offline world and counts the models hanging in their
// mounts. Drawing and stats come apart in time: the models are there once the avatar has spawned
// or a message was sent, while the stats follow 0.1 s later, which is why the tests run the world
// for 0.15 s before reading them. The sets come from ArmorController's static fields, so they are
// filled before the spawn or message that uses them.
class ArmorOnPlayerTest : public rooms_test::OfflineAvatarFixture {
 protected:
  void SetUp() override {
    OfflineAvatarFixture::SetUp();
    armor_test::LoadArmorData(rooms_test::kFlatMapCatalog);
    ArmorResources::RegisterAll();
  }

  static ArmorOnPlayer* ArmorOf(PlayerManager_2* avatar) {
    return avatar->playerSuit ? avatar->playerSuit->GetComponent<ArmorOnPlayer>() : nullptr;
  }
  // The part models attached to each mount, in mount order.
  static std::vector<int> Attached(ArmorWearer& armor) {
    // Indexes: 0 is the head, 1 the body, 2 to 5 the arm parts, 6 to 9 the leg parts. A mount that
    // is not bound gives -1, so it cannot pass for a bound one that is empty.
    std::vector<int> counts;
    for (auto* mount : {&armor.armor_head, &armor.armor_body, &armor.armor_arm_l, &armor.armor_arm_r,
                        &armor.armor_arm_l2, &armor.armor_arm_r2, &armor.armor_leg_l, &armor.armor_leg_r,
                        &armor.armor_leg_l2, &armor.armor_leg_r2}) {
      counts.push_back(mount->Get() ? mount->Get()->ChildCount() : -1);
    }
    return counts;
  }
};

// Round brackets make ten equal counts; braces would make a list of just two numbers, 10 and 0.
const std::vector<int> kNone(10, 0);
const std::vector<int> kHeadAndLegs{1, 0, 0, 0, 0, 0, 1, 1, 1, 1};
const std::vector<int> kAll(10, 1);

TEST_F(ArmorOnPlayerTest, TheOwnAvatarWearsTheSetInPlayAndGetsItsStatsATenthOfASecondLater) {
  ArmorController::SetCurrentSet(ArmorSet("Guardian", "Guardian", "None", "Military"));
  PlayerManager_2* avatar = Spawn();
  ArmorOnPlayer* armor = ArmorOf(avatar);
  ASSERT_NE(armor, nullptr);
  EXPECT_EQ(Attached(*armor), (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 1, 1, 1})) << "no arm part is loaded for None";
  EXPECT_NE(armor->armor_head->GetChild(0)->GetGameObject().GetComponent<platform::MeshRenderer>(), nullptr);
  EXPECT_FLOAT_EQ(avatar->motor.body->jumpBaseHeight, 1.0f) << "stats wait 0.1 s";

  world.RunFor(0.15);
  // Two Guardian pieces raise the jump to 1.5, and the Military legs add no speed. Armor and
  // health start full: 10 + 15 + 4 = 29 and 100 * 1.3 = 130.
  EXPECT_FLOAT_EQ(avatar->motor.body->jumpBaseHeight, 1.5f);
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), PlayerSpeedController::SPEED_DEFAULT * 1.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 10 + 15 + 4);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 29.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerHealth, 130.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 130.0f);
  EXPECT_TRUE(armor->CurSet.SameSetNames(ArmorSet("Guardian", "Guardian", "None", "Military")));
}

TEST_F(ArmorOnPlayerTest, MessagesRedrawAfterClearingAndTheHelmetHidesWithItsMount) {
  ArmorController::SetCurrentSet(ArmorSet("Guardian", "None", "None", "Guardian"));
  ArmorOnPlayer* armor = ArmorOf(Spawn());
  ASSERT_NE(armor, nullptr);
  // The spawn has drawn the head once already, so this direct call leaves two.
  armor->WearArmor(ArmorController::CurrentSet());
  EXPECT_EQ(Attached(*armor)[0], 2) << "wearing adds; callers clear first";
  // Sent twice to show that the handler clears before it draws: the filled mounts stay at one
  // model each.
  Events::BroadcastString("WearArmor");
  Events::BroadcastString("WearArmor");
  EXPECT_EQ(Attached(*armor), kHeadAndLegs);
  Events::BroadcastString("WearTempArmor");  // the preview's message
  EXPECT_EQ(Attached(*armor), kHeadAndLegs);

  // The mount is switched off, not emptied, so showing the helmet again needs no new model. The
  // flag is static and does not belong to this one component.
  Events::BroadcastString("HideHelmet");
  EXPECT_FALSE(armor->armor_head->GetGameObject().ActiveSelf());
  EXPECT_TRUE(ArmorOnPlayer::hidedHelmet);
  Events::BroadcastString("ShowHelmet");
  EXPECT_TRUE(armor->armor_head->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ArmorOnPlayer::hidedHelmet);

  ArmorController::SetCurrentSet(ArmorSet("Military", "Military", "Military", "Military"));
  Events::BroadcastString("WearArmorNow");
  EXPECT_EQ(Attached(*armor), kAll);
  world.RunFor(0.15);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 24.0f);
  Events::BroadcastString("ClearArmor");
  EXPECT_EQ(Attached(*armor), kNone);
}

TEST_F(ArmorOnPlayerTest, TheTutorialShowsNoArmor) {
  ArmorController::SetCurrentSet(ArmorSet("Guardian", "Guardian", "Guardian", "Guardian"));
  // The mode is set before the spawn, because the component settles at its start whether it draws
  // and listens.
  ModeController::SetMode(GameMode::Tutorial);
  PlayerManager_2* avatar = Spawn();
  world.RunFor(0.2);
  EXPECT_EQ(Attached(*ArmorOf(avatar)), kNone);
  Events::BroadcastString("WearArmor");
  EXPECT_EQ(Attached(*ArmorOf(avatar)), kNone) << "no message is heard";
  // Even an empty set would have made this 0.8, so 1.0 shows that no stats were put on.
  EXPECT_FLOAT_EQ(avatar->motor.body->jumpBaseHeight, 1.0f);
}

TEST_F(ArmorOnPlayerTest, BattleRoyaleStartsWithoutArmorAndTheChosenSetComesBackAfterIt) {
  const ArmorSet chosen("Guardian", "Guardian", "None", "None");
  ArmorController::SetCurrentSet(chosen);
  ArmorController::NewSet = chosen;
  ModeController::SetModeGame(GameMode::Battle_Royale);
  PlayerManager_2* avatar = Spawn();
  world.RunFor(0.15);
  // The start takes off the set in play but keeps the choice in NewSet and raises ArmorChanged,
  // the same state an equip during a match leaves. That lets ApplyNewSet bring the set back later.
  EXPECT_TRUE(ArmorController::IsCurrentSetEmpty());
  EXPECT_TRUE(ArmorController::NewSet.SameSetNames(chosen));
  EXPECT_TRUE(ArmorController::ArmorChanged);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 0.0f);
  EXPECT_FLOAT_EQ(avatar->motor.body->jumpBaseHeight, 0.8f);
  EXPECT_EQ(Attached(*ArmorOf(avatar)), kNone);

  // A second armor component of the same avatar (a suit put on at the spawn) keeps the
  // chosen set aside instead of putting the empty one over it.
  auto* again = avatar->playerSuit->GetGameObject().AddComponent<ArmorOnPlayer>();
  // When the second component starts, the set in play is already empty; copying that into NewSet
  // would lose the choice.
  world.Step(2);
  EXPECT_NE(again, nullptr);
  EXPECT_TRUE(ArmorController::NewSet.SameSetNames(chosen));

  // Both mode values are reset, since ApplyNewSet takes nothing over in battle royale.
  ModeController::SetModeGame(GameMode::None);
  ModeController::SetMode(GameMode::None);
  ArmorController::ApplyNewSet();
  EXPECT_TRUE(ArmorController::CurrentSet().SameSetNames(chosen));
  EXPECT_FALSE(ArmorController::ArmorChanged);
}

TEST_F(ArmorOnPlayerTest, ReplayAfterAChangeInTheMatchShowsTheNewSetWithFullArmorAndHealth) {
  ArmorController::SetCurrentSet(ArmorSet("Military", "None", "None", "None"));
  ArmorController::NewSet = ArmorController::CurrentSet();
  ArmorOnPlayer* armor = ArmorOf(Spawn());
  world.RunFor(0.15);
  ModeController::IsInBattle = true;
  Events::BroadcastString("Replay");
  EXPECT_EQ(Attached(*armor)[0], 1) << "no change waits: the armor stays as it is";

  auto body = ArmorController::GetItem("Body_Guardian");
  ASSERT_TRUE(body.has_value());
  ArmorController::EquipArmor(*body);
  EXPECT_EQ(Attached(*armor)[1], 0) << "the change waits";
  // With a change waiting, Replay applies NewSet and redraws at once. The stats are read after the
  // usual delay: 8 for the Military head plus 15 for the Guardian body, and health at 100 * 1.2 =
  // 120.
  Events::BroadcastString("Replay");
  EXPECT_EQ(Attached(*armor)[1], 1);
  EXPECT_FALSE(ArmorController::ArmorChanged);
  world.RunFor(0.15);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 8.0f + 15.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 8.0f + 15.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 120.0f);
}

TEST_F(ArmorOnPlayerTest, ASuitDrawsNoArmorYetItsOwnerGetsTheStats) {
  platform::SharedRealtime().SetOfflineMode(true);
  ArmorController::SetCurrentSet(ArmorSet("Guardian", "Guardian", "None", "Guardian"));
  platform::GameObject* character = platform::GameObject::Create("Suited");
  auto* mover = character->AddComponent<platform::CharacterMotor>();
  platform::GameObject* model = platform::GameObject::Create("Robot");
  model->GetTransform().SetParent(&character->GetTransform(), false);
  // A head mount is there on purpose: the checks then show that the suit leaves it alone, not that
  // there was none to bind.
  platform::GameObject::Create("ARMOR_HEAD")->GetTransform().SetParent(&model->GetTransform(), false);
  auto* suit = model->AddComponent<SuitOnPlayer>();
  world.RunFor(0.15);
  EXPECT_FALSE(suit->armor_head) << "a suit binds no mount";
  EXPECT_EQ(model->GetTransform().GetChild(0)->ChildCount(), 0);
  EXPECT_TRUE(suit->CurSet.SameSetNames(ArmorController::CurrentSet()));
  // The motor sits on the parent of the model, so the stats have to reach it from the suit below.
  // The Guardian pieces give the jump of 1.5, their legs the speed of 1.05, and the armor is 10 +
  // 15 + 5 = 30.
  EXPECT_FLOAT_EQ(mover->jumpBaseHeight, 1.5f);
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), PlayerSpeedController::SPEED_DEFAULT * 1.05f);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 30.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerHealth, 130.0f);
}

TEST_F(ArmorOnPlayerTest, ThePreviewCharacterShowsTheShopsSetsAndTakesNoStats) {
  platform::GameObject* preview = platform::GameObject::Create("Preview");
  preview->SetLayer(5);
  for (const char* name : ArmorWearer::MountNames) {
    platform::GameObject::Create(name)->GetTransform().SetParent(&preview->GetTransform(), false);
  }
  auto* armor = preview->AddComponent<ArmorOnPlayer>();
  // Set before the world runs, so the component already knows at its start that it is the preview.
  armor->isShopDummy = true;
  ArmorController::NewSet = ArmorSet("Guardian", "None", "None", "None");
  ArmorController::ArmorChanged = true;  // a change made in the last match
  world.RunFor(0.15);
  EXPECT_FALSE(ArmorController::ArmorChanged) << "the garage character applies it";
  EXPECT_EQ(Attached(*armor), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(armor->armor_head->GetChild(0)->GetGameObject().Layer(), 5) << "the preview's own layer";

  // TempSet is drawn in place of the head but goes into neither the set in play nor the stats. The
  // maximum therefore stays at the 10 of the Guardian head, without the 8 of the Military body.
  ArmorController::TempSet = ArmorSet("None", "Military", "None", "None");
  Events::BroadcastString("WearTempArmor");
  EXPECT_EQ(Attached(*armor), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  Events::BroadcastString("WearShopArmor");
  EXPECT_EQ(Attached(*armor)[0], 1);
  Events::BroadcastString("ClearShopArmor");
  EXPECT_EQ(Attached(*armor), kNone);
  Events::BroadcastString("HideBody");  // an avatar's message: nothing to do here
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 10.0f) << "only ApplyNewSet's stats";
}

}  // namespace
