// The storm on the own client: the edge placed between two circles, its visibility, the
// classification of the followed object, and the damage once a second while in the storm.
#include <gtest/gtest.h>

#include "../rooms/OfflineAvatarFixture.h"
#include "core/ConfigLoader.h"
#include "core/GlobalVariables.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/StormController.h"
#include "match/battleroyale/MeteorShower.h"
#include "match/battleroyale/StormEffects.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/UITexture.h"
#include "social/AppChatSendingController.h"
#include "ui/MinimapController.h"

namespace {

using BattleRoyale::StormController;
using BattleRoyale::ZoneCycles;
using State = StormController::StormState;

class BattleRoyaleStormTest : public rooms_test::OfflineAvatarFixture {
 protected:
  void SetUp() override {
    OfflineAvatarFixture::SetUp();
    ConfigLoader::ConfigData()["ReducionData"] =
        R"([{"waitTime":1,"reduceTime":1,"radius":0.5,"damage":7},{"waitTime":1,"reduceTime":1,"radius":0.2,"damage":9}])";
    ModeController::SetModeGame(GameMode::Battle_Royale);
    BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
    platform::GameObject* object = platform::GameObject::Create("Storm");
    edge = platform::GameObject::Create("StormEdge");
    storm = object->AddComponent<StormController>();
    storm->stormEdge = &edge->GetTransform();
    BattleRoyale::AddStormEffects(*object);  // as the battle-royale scene does
    world.Step();
  }
  // The followed object at that spot.
  platform::GameObject* Followed(const glm::vec3& at) {
    if (!followed) followed = platform::GameObject::Create("Followed");
    followed->GetTransform().SetPosition(at);
    GlobalVariables::currentPlayer = platform::Ref<platform::GameObject>(followed);
    return followed;
  }
  void Seconds(double seconds) { world.RunFor(seconds); }

  platform::GameObject* edge = nullptr;
  platform::GameObject* followed = nullptr;
  StormController* storm = nullptr;
};

TEST_F(BattleRoyaleStormTest, AnEmptyCircleStandsForTheDefaultCircleAndTheEdgeFollowsTheFraction) {
  MinimapController* minimap = platform::GameObject::Create("Minimap")->AddComponent<MinimapController>();
  platform::GameObject* circle = platform::GameObject::Create("Circle");
  minimap->stormCircles[0] = circle->AddComponent<platform::UITexture>();
  world.Step();
  ZoneCycles from;  // empty
  const ZoneCycles to{100.0f, 50.0f, 0, 0, 300.0f};
  storm->SetCicle(from, to, 0.5f);
  EXPECT_FLOAT_EQ(from.radius, 0.375f * 2000.0f) << "written back into the empty circle";
  EXPECT_FLOAT_EQ(edge->GetTransform().LocalScale().x, 525.0f / StormController::standartRadius);
  EXPECT_FLOAT_EQ(edge->GetTransform().Position().x, 50.0f);
  EXPECT_FLOAT_EQ(edge->GetTransform().Position().z, 25.0f);

  storm->SetCicle(from, to, 1.7f);
  EXPECT_FLOAT_EQ(edge->GetTransform().LocalScale().x, 300.0f / StormController::standartRadius);
  EXPECT_FLOAT_EQ(edge->GetTransform().Position().x, 100.0f);
  EXPECT_FALSE(circle->ActiveSelf()) << "the minimap shows no circle before the storm waits to reduce";
}

TEST_F(BattleRoyaleStormTest, TheEdgeHidesMoreThanAHundredUnitsInside) {
  StormController::stormState = State::WAITREDUCE;
  ZoneCycles from{0, 0, 0, 0, 300.0f};
  const ZoneCycles to{0, 0, 0, 0, 100.0f};
  const struct {
    float distance;
    bool shown;
  } cases[] = {{150.0f, false}, {199.0f, false}, {200.0f, true}, {290.0f, true}, {400.0f, true}};
  for (const auto& c : cases) {
    Followed({c.distance, 0.0f, 0.0f});
    storm->SetCicle(from, to, 0.0f);
    EXPECT_EQ(edge->ActiveSelf(), c.shown) << c.distance;
  }
}

TEST_F(BattleRoyaleStormTest, OutsideTheEdgeThePlayerLosesTheStepsDamageOnceASecondAndBetweenCirclesNothing) {
  PlayerManager_2* avatar = Spawn({400.0f, 0.0f, 0.0f});
  Seconds(0.15);  // past the armor's stats, applied with full health 0.1 s after the spawn
  GlobalVariables::currentPlayer = platform::Ref<platform::GameObject>(&avatar->GetGameObject());
  GlobalVariables::playerHealth = 100.0f;
  GlobalVariables::playerArmor = 0.0f;
  StormController::stormState = State::REDUCE;
  StormController::currentCicle = 0;
  ZoneCycles from{0, 0, 0, 0, 300.0f};
  const ZoneCycles to{0, 0, 0, 0, 100.0f};
  storm->SetCicle(from, to, 0.0f);
  EXPECT_EQ(BattleRoyaleController::playerState, BattleRoyaleController::PlayerState::GAME_OUTSIDE_BIG_CIRCLE);
  Seconds(3.5);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f - 4 * 7.0f) << "at 0, 1, 2 and 3 s";

  avatar->GetTransform().SetPosition({200.0f, 0.0f, 0.0f});  // back inside the edge, outside the target
  storm->SetCicle(from, to, 0.0f);
  EXPECT_EQ(BattleRoyaleController::playerState, BattleRoyaleController::PlayerState::GAME_BETWEEN_CIRCLES);
  EXPECT_FALSE(storm->DamageTaskHeld());
  const float health = GlobalVariables::playerHealth;
  Seconds(2.5);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, health);

  // After the last step the last step's damage applies.
  avatar->GetTransform().SetPosition({400.0f, 0.0f, 0.0f});
  StormController::currentCicle = 2;
  storm->SetCicle(from, to, 0.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, health - 9.0f);
}

TEST_F(BattleRoyaleStormTest, AStormKillIsToldOnceAndEndsTheDamage) {
  PlayerManager_2* avatar = Spawn({400.0f, 0.0f, 0.0f});
  Seconds(0.15);  // past the armor's stats, applied with full health 0.1 s after the spawn
  GlobalVariables::currentPlayer = platform::Ref<platform::GameObject>(&avatar->GetGameObject());
  GlobalVariables::playerHealth = 10.0f;
  GlobalVariables::playerArmor = 0.0f;
  StormController::stormState = State::REDUCE;
  StormController::currentCicle = 0;
  ZoneCycles from{0, 0, 0, 0, 300.0f};
  const ZoneCycles to{0, 0, 0, 0, 100.0f};
  storm->SetCicle(from, to, 0.0f);
  Seconds(3.0);
  ASSERT_TRUE(avatar->dead);
  EXPECT_EQ(AppChatSendingController::eventMessages, 1);
  EXPECT_EQ(AppChatSendingController::lastEvent, "StormKiller");
  storm->SetCicle(from, to, 0.0f);  // still in the storm: no second task
  Seconds(2.0);
  EXPECT_EQ(AppChatSendingController::eventMessages, 1);
  EXPECT_TRUE(storm->DamageTaskHeld());
}

// The storm's look comes on with its damage and goes when the player is inside the edge again,
// handing back the scene's sky, light and fog.
TEST_F(BattleRoyaleStormTest, TheStormsLookComesWithItsDamageAndLeavesTheScenesOwnBehind) {
  using BattleRoyale::StormEffectController;
  platform::RenderSettings::skybox = "DaySky";
  platform::RenderSettings::ambientSkyColor = {0.5f, 0.5f, 0.5f, 1.0f};
  platform::RenderSettings::fogColor = {0.7f, 0.7f, 0.7f, 1.0f};
  platform::Ref<StormEffectController> look = StormEffectController::instance;
  ASSERT_TRUE(look);
  EXPECT_FALSE(look->hole->ActiveSelf()) << "off when made";

  StormController::stormState = State::REDUCE;
  ZoneCycles from{0, 0, 0, 0, 300.0f};
  const ZoneCycles to{0, 0, 0, 0, 100.0f};
  Followed({400.0f, 0.0f, 0.0f});
  storm->SetCicle(from, to, 0.0f);
  ASSERT_TRUE(look->EffectsOn());
  EXPECT_TRUE(look->hole->ActiveSelf());
  const glm::vec3 hole = look->hole->GetTransform().Position();
  EXPECT_NEAR(hole.x, 650.0f, 0.01f) << "beyond the player, away from the storm's centre";
  EXPECT_NEAR(hole.y, 200.0f, 0.01f);
  EXPECT_EQ(platform::RenderSettings::skybox, look->quelSky);
  Seconds(0.5);
  const glm::vec4 ambient = platform::RenderSettings::ambientSkyColor;
  EXPECT_NEAR(ambient.r, look->ambientColor.r, 0.081f) << "the flicker stays near the storm's light";
  ASSERT_FALSE(look->activateGO.empty());
  const glm::vec3 dust = look->activateGO[0]->GetTransform().Position();
  EXPECT_TRUE(look->activateGO[0]->ActiveSelf());
  EXPECT_NEAR(dust.x, 400.0f, 0.01f) << "the dust follows the watched player";

  Followed({200.0f, 0.0f, 0.0f});  // inside the edge again
  storm->SetCicle(from, to, 0.0f);
  EXPECT_FALSE(look->EffectsOn());
  EXPECT_FALSE(look->hole->ActiveSelf());
  EXPECT_EQ(platform::RenderSettings::skybox, "DaySky");
  Seconds(0.2);
  EXPECT_FLOAT_EQ(platform::RenderSettings::ambientSkyColor.r, 0.5f) << "no flicker left behind";
  EXPECT_FLOAT_EQ(platform::RenderSettings::fogColor.r, 0.7f);
}

// The meteor shower is part of the look: while it is on, meteors fall around the watched
// player from high above; once the look is off no new ones come and the last ones burst
// where they meet the ground.
TEST_F(BattleRoyaleStormTest, MeteorsFallWhileTheLookIsOnAndEachBurstsOnTheGround) {
  using BattleRoyale::Meteorite;
  platform::GameObject* ground = platform::GameObject::Create("Ground");
  ground->GetTransform().SetPosition({400.0f, -1.0f, 0.0f});
  ground->AddComponent<platform::BoxCollider>(glm::vec3(600.0f, 2.0f, 600.0f));
  StormController::stormState = State::REDUCE;
  ZoneCycles from{0, 0, 0, 0, 300.0f};
  const ZoneCycles to{0, 0, 0, 0, 100.0f};
  Followed({400.0f, 0.0f, 0.0f});
  EXPECT_TRUE(platform::Object::FindObjectsOfType<Meteorite>().empty()) << "no rain before the storm";
  storm->SetCicle(from, to, 0.0f);
  ASSERT_TRUE(BattleRoyale::StormEffectController::instance->EffectsOn());

  Seconds(4.0);
  const std::vector<Meteorite*> falling = platform::Object::FindObjectsOfType<Meteorite>();
  ASSERT_FALSE(falling.empty()) << "a meteor every 0 to 1.5 s";
  for (const Meteorite* meteor : falling) {
    const glm::vec3 at = meteor->GetTransform().Position();
    EXPECT_GT(at.y, 0.0f) << "still in the air";
    EXPECT_LT(std::abs(at.x - 400.0f), 100.0f) << "around the watched player";
  }

  Followed({200.0f, 0.0f, 0.0f});  // inside the edge again: the look goes off
  storm->SetCicle(from, to, 0.0f);
  ASSERT_FALSE(BattleRoyale::StormEffectController::instance->EffectsOn());
  Seconds(4.0);
  EXPECT_LT(platform::Object::FindObjectsOfType<Meteorite>().size(), falling.size() + 3) << "no new ones";
  // Each bursts where it meets the ground (long before its bounded flight would end).
  Seconds(8.0);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<Meteorite>().empty()) << "every meteor burst on the ground";
}

}  // namespace
