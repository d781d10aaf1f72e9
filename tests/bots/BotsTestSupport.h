/*
 * Prepares a small world in which bot tests can place bots and targets at exact positions and step
 * time by hand. SetUp loads the definitions and seeds the random numbers; a test then calls Yard
 * to build the scene, and after that Bot and Dummy to fill it. Yard has to come before Bot,
 * because spawning without a registry gives null. Bot already runs one frame, while Dummy runs
 * none. The game data is shared by the whole process, so TearDown resets it for the next test.
 */
#pragma once
// A yard for bots: a 40 m floor with a wall, the registry's points (patrol nodes, arena and
// deathmatch spawns), the bot definitions and weapons below, the weapon models and the bot
// resource, and the registry itself, in the match kind asked for.
#include <gtest/gtest.h>

#include <string>

#include "bots/BotController.h"
#include "bots/BotEyes.h"
#include "bots/BotPanel.h"
#include "bots/BotWeapon.h"
#include "core/GameModules.h"
#include "combat/weapons/WeaponResources.h"
#include "match/VirtualPlayer.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "tests/support/CleanRun.h"

namespace bots_test {

// An "@" line opens a record with its table and key, and the name=value lines below belong to it.
// The compiler joins the pieces into one string, so the last line of a piece needs its own line
// break. The tests count on these numbers: Gun_T's damage and clip of 10, the health values, the
// DM tiers, and Waves texts such as "12" that a search for 1 or 2 also finds.
inline constexpr const char* kGameData =
    "@PlayerGuns Gun_T\ntype=Gun\nSlot=1\nDamage=10\nRapid=0.1\nAmmoClip=10\nAmmoMax=100\nReloadSpeed=0.25\n"
    "AnimationDeath=DeathForward\n"
    "@PlayerGuns Axe_T\ntype=Melee\nSlot=3\nDamage=30\nRapid=0.5\nAmmoClip=-1\nAmmoMax=-1\n"
    "@Bots Gunner\nHealth=100\nSpread=1\nPower=1\nStrafeSpeed=2\nShootDistance=20\nWeapon=Gun_T\nSkin=skin1\n"
    "Type=gunner\nHead=None\nBody=None\nArms=None\nLegs=None\nDM=1\nWaves=1,3\n"
    "@Bots Brute\nHealth=120\nSpread=1\nPower=1\nShootDistance=6\nWeapon=Axe_T\nType=melee\nDM=2\nWaves=12\n"
    "@Bots Unarmed\nHealth=50\nWeapon=None\nDM=0\nWaves=-1\n"
    "@Bots Veteran\nHealth=150\nWeapon=Gun_T\nShootDistance=20\nDM=3\nWaves=11\n"
    "@Bots Elite\nHealth=200\nWeapon=Gun_T\nShootDistance=20\nDM=4\nWaves=2\n"
    "@Bots Stray\nHealth=10\nDM=5\nWaves=4\n";

class BotYard : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running on half-loaded data.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kGameData)));
    WeaponResources::RegisterAll();
    GameModules::Installed().RegisterRun();
    // A fixed seed makes the random draws the same in each run, which the accuracy test relies on.
    platform::Random::Global().InitState(7);
  }
  void TearDown() override { platform::ResetSharedGameData(); }

  // The yard and its registry; `nodes` patrol nodes on a circle of 6 m round (0, 10).
  BotPanel& Yard(GameMode mode, int nodes = 4) {
    // The mode is set before the registry component is added, so the registry finds it in place.
    ModeController::SetModeGame(mode);
    // The box is 1 m thick and centred 0.5 m down, so the floor's top is at height 0.
    platform::GameObject::Create("Floor")->AddComponent<platform::BoxCollider>(glm::vec3(40, 1, 40), glm::vec3(0, -0.5f, 0));
    platform::GameObject* wall = platform::GameObject::Create("Wall");
    // Centred at 1.5 m and 3 m high, the wall stands on the floor; it covers x -5 to 5 and z -0.5
    // to 0.5.
    wall->GetTransform().SetPosition({0, 1.5f, 0});
    wall->AddComponent<platform::BoxCollider>(glm::vec3(10, 3, 1));
    platform::GameObject* group = platform::GameObject::Create(BotPanel::NodesName);
    for (int i = 0; i < nodes; ++i) {
      platform::GameObject* node = platform::GameObject::Create("Node_" + std::to_string(i));
      node->GetTransform().SetParent(&group->GetTransform(), false);
      // Four nodes lie a quarter turn apart: (6, 10), (0, 16), (-6, 10) and (0, 4) in x and z, all
      // on the far side of the wall.
      const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(std::max(nodes, 1));
      node->GetTransform().SetPosition({6.0f * std::cos(angle), 0, 10 + 6.0f * std::sin(angle)});
    }
    // Both groups get the same two points, x -5 and x 5 at z 8, so whoever stands on an arena
    // point blocks the deathmatch point too.
    for (const char* name : {BotPanel::ArenaSpawnsName, BotPanel::DeathmatchSpawnsName}) {
      platform::GameObject* spawns = platform::GameObject::Create(name);
      for (int i = 0; i < 2; ++i) {
        platform::GameObject* point = platform::GameObject::Create("Point_" + std::to_string(i));
        point->GetTransform().SetParent(&spawns->GetTransform(), false);
        point->GetTransform().SetPosition({-5.0f + 10.0f * static_cast<float>(i), 0.1f, 8});
      }
    }
    // The registry comes last, when the groups named by its constants already exist.
    platform::GameObject* registry = platform::GameObject::Create("BotPanel");
    registry->GetTransform().SetPosition({0, 0, 15});
    return *registry->AddComponent<BotPanel>();
  }

  static VirtualPlayer Record(const std::string& key, int number = 0) {
    VirtualPlayer record;
    // The id has the form BotPanel::KeyOf takes apart: key "Gunner" and number 4 give "Gunner#4".
    // The number tells two bots of one definition apart.
    record.Id = key + "#" + std::to_string(number);
    record.Nickname = key;
    record.PlayerType = VirtualPlayer::Type::Bot;
    return record;
  }

  // A bot placed at `at` facing `facing`, past its first frame.
  BotController* Bot(const std::string& key, glm::vec3 at, glm::vec3 facing = {0, 0, 1}, int number = 0) {
    BotController* bot = BotPanel::SpawnBot(Record(key, number));
    EXPECT_NE(bot, nullptr);
    if (!bot) return nullptr;
    // The bot is moved through its navigation agent, so that agent and body agree on the place.
    bot->nav->Warp(at);
    bot->GetTransform().SetForward(facing);
    world.Step();
    return bot;
  }

  // A target standing at `at`: its own collider is what the sight ray must meet first.
  platform::Transform& Dummy(glm::vec3 at, const char* name = "Dummy") {
    platform::GameObject* dummy = platform::GameObject::Create(name);
    dummy->GetTransform().SetPosition(at);
    // Centred at 0.9 m and 1.8 m high, the box reaches from the floor to above the eyes' height of
    // 1.5 m.
    dummy->AddComponent<platform::BoxCollider>(glm::vec3(0.6f, 1.8f, 0.6f), glm::vec3(0, 0.9f, 0));
    return dummy->GetTransform();
  }

  platform::TestWorld world;
};

}  // namespace bots_test
