// What moves by itself on the battle-royale map, as the map marks it: the doors (each kind)
// that open for any avatar and close from where they stand, the lift that rises under a
// player, the fan that lifts only the own player, and the time of day with its catching up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <glm/geometric.hpp>

#include "builder/DontBuildHere.h"
#include "core/GameModules.h"
#include "match/world/DayNightController.h"
#include "match/world/WorldMotion.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"

namespace {

class WorldMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(text.str())));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameScenes::RegisterMapScenesFromCatalog();
    PlayerTemplate::Register();
    ModeController::SetModeGame(GameMode::Bot_Death_Match);
    ASSERT_TRUE(platform::SceneManager::LoadScene("BattleRoyale1"));
    // The map scene puts them on while it is built: three doors, the lift and the fan.
    ASSERT_EQ(platform::Object::FindObjectsOfType<TriggersDoors>().size(), 3u);
    ASSERT_EQ(platform::Object::FindObjectsOfType<PlatformMove>().size(), 1u);
    ASSERT_EQ(platform::Object::FindObjectsOfType<VentilatorForce>().size(), 1u);
    ASSERT_EQ(platform::Object::FindObjectsOfType<DontBuildHere>().size(), 1u) << "the lift's shaft";
    EXPECT_EQ(WorldMotion::Attach(), 0) << "a second call adds nothing";
    world.Step();
  }
  void TearDown() override { platform::Physics::Reset(); }

  // The own avatar standing still at `at` (its motor off, so it neither falls nor walks).
  PlayerManager_2* Avatar(const glm::vec3& at) {
    platform::GameObject* object = platform::Resources::Instantiate("Player", at, glm::quat(1, 0, 0, 0));
    EXPECT_NE(object, nullptr);
    world.Step();
    auto* avatar = object->GetComponent<PlayerManager_2>();
    avatar->motor.body->SetEnabled(false);
    // Its first frame puts it on the map's spawn point: back where the test wants it.
    avatar->GetTransform().SetPosition(at);
    world.Step();
    return avatar;
  }
  static platform::Transform& Object(const char* path) {
    platform::GameObject* found = platform::GameObject::Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetTransform();
  }

  platform::TestWorld world;
};

TEST_F(WorldMotionTest, EachKindOfDoorOpensForAnAvatarAndClosesFromWhereItStands) {
  for (const int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    const std::string path = "World/Door_" + std::to_string(kind);
    platform::Transform& door = Object(path.c_str());
    auto* doors = door.GetGameObject().GetComponent<TriggersDoors>();
    ASSERT_NE(doors, nullptr);
    EXPECT_EQ(static_cast<int>(doors->triggerType), kind);
    platform::Transform& leaf = *door.GetChild(0);
    const glm::vec3 shut = leaf.Position();
    const glm::vec3 shutAngles = leaf.LocalEulerAngles();

    PlayerManager_2* avatar = Avatar(door.Position());
    world.RunFor(kind == 2 ? 0.7 : 2.2);
    EXPECT_FALSE(doors->closed);
    if (kind == 2) {
      // Its last step falls short of the full turn by at most one step's share (no snap).
      EXPECT_NEAR(glm::distance(leaf.LocalEulerAngles(), shutAngles + glm::vec3(0, 0, 90)), 0.0f, 4.0f);
    } else {
      EXPECT_NEAR(glm::distance(leaf.Position(), shut), 1.2f, 0.05f) << "open by its distance";
      if (kind == 1) {
        platform::Transform& other = *door.GetChild(1);
        EXPECT_LT(glm::dot(leaf.Position() - shut, other.Position() - doors->door2start), 0.0f) << "the leaves part";
      }
    }

    // Away while the door closes: it starts from where it stands and ends shut.
    avatar->GetTransform().SetPosition(door.Position() + glm::vec3(0.0f, 0.0f, -20.0f));
    world.RunFor(0.25);
    EXPECT_TRUE(doors->closed);
    if (kind != 2) {
      const float left = glm::distance(leaf.Position(), shut);
      EXPECT_GT(left, 0.05f) << "still on its way";
      EXPECT_LT(left, 1.2f);
    }
    world.RunFor(2.2);
    if (kind == 2) {
      EXPECT_NEAR(glm::distance(leaf.LocalEulerAngles(), shutAngles), 0.0f, 4.0f);
    } else {
      EXPECT_LT(glm::distance(leaf.Position(), shut), 0.05f);
    }
    platform::Object::Destroy(&avatar->GetGameObject());
    world.Step();
  }
}

TEST_F(WorldMotionTest, TheLiftRisesUnderAPlayerAndTheFanLiftsTheOwnPlayerOnly) {
  platform::Transform& lift = Object("World/Lift");
  const float bottom = lift.LocalPosition().y;
  // The rider stands still (its motor off), so the rising lift leaves it behind and comes
  // back for it: it goes up only while someone is on it.
  PlayerManager_2* rider = Avatar(lift.Position() + glm::vec3(0.0f, 1.0f, 0.0f));
  float highest = bottom;
  for (int frame = 0; frame < 180; ++frame) {
    world.Step();
    highest = std::max(highest, lift.LocalPosition().y);
  }
  EXPECT_GT(highest, bottom + 0.5f) << "on its way up while someone stands on it";
  rider->GetTransform().SetPosition(lift.Position() + glm::vec3(30.0f, 0.0f, 0.0f));
  world.RunFor(6.0);
  EXPECT_NEAR(lift.LocalPosition().y, bottom, 0.05f) << "back down once nobody is on it";

  // The fan: below the hover height the own player rises (a negative fall speed), and
  // leaving gives back the resting fall speed.
  platform::Transform& fan = Object("World/Fan");
  platform::CharacterMotor* body = rider->motor.body.Get();
  rider->GetTransform().SetPosition(fan.Position() + glm::vec3(0.0f, 1.0f, 0.0f));
  world.RunFor(0.5);
  EXPECT_LT(body->maxFallSpeed, 0.0f) << "lifted toward its hover height";
  rider->GetTransform().SetPosition(fan.Position() + glm::vec3(40.0f, 1.0f, 0.0f));
  world.RunFor(0.2);
  EXPECT_FLOAT_EQ(body->maxFallSpeed, VentilatorForce::RestingFallSpeed);
  EXPECT_FALSE(rider->motor.inputJump) << "the jump held in the fan is let go";
}

TEST_F(WorldMotionTest, TheSunsHeightSetsTheLightAndALaterClientCatchesUpInWholeSeconds) {
  DayNightController& cycle = AddDayNightCycle();
  platform::Transform& sun = cycle.lightRotate->GetTransform();
  platform::Light* light = cycle.mainLight.Get();
  ASSERT_NE(light, nullptr);
  struct Case {
    float pitch;
    float intensity;
  };
  // Straight down h = 1; level h = 0.2 / 1.2; 11.54 degrees up is a dot of -0.2 with down.
  for (const Case& c : {Case{90.0f, 3.0f}, Case{0.0f, 0.5f}}) {
    sun.SetEulerAngles({c.pitch, 0.0f, 0.0f});
    cycle.ChangeByTime(0.0f);
    EXPECT_NEAR(light->intensity, c.intensity, 0.01f) << c.pitch;
    EXPECT_TRUE(cycle.isDay);
  }
  sun.SetEulerAngles({-11.6f, 0.0f, 0.0f});
  cycle.ChangeByTime(0.0f);
  EXPECT_FLOAT_EQ(light->intensity, 0.0f);
  EXPECT_FALSE(cycle.isDay) << "night once the sun is gone";
  EXPECT_FALSE(light->Enabled());
  EXPECT_TRUE(cycle.nightLight->Enabled());

  cycle.timeBetweenRotate = 1e9f;  // the seconds gather in the timer
  struct Catch {
    float add;
    float steps;
  };
  for (const Catch& c : {Catch{2.5f, 3.0f}, Catch{0.0f, 0.0f}, Catch{-3.0f, 0.0f}, Catch{1e9f, 3600.0f}}) {
    cycle.timer = 0.0f;
    cycle.SynchronizationDayTime(c.add);
    EXPECT_FLOAT_EQ(cycle.timer, c.steps) << c.add;
  }
}

}  // namespace
