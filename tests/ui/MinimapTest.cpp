// The minimap: scrolling under the own marker, markers of firing enemies and their fade,
// marker colours, the storm circles and the ring texture, the full map, and the map size.
#include <gtest/gtest.h>

#include <string>

#include "bots/BotController.h"
#include "builder/RenderPreviewMap.h"
#include "combat/Weapon.h"
#include "core/CoreReset.h"
#include "core/GlobalVariables.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/PlannedZoneReducing.h"
#include "match/battleroyale/StormController.h"
#include "../rooms/RoomsTestSupport.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/resource/Resources.h"
#include "platform/object/World.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "rooms/TeamController.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/SharedRealtime.h"
#include "rooms/TargetableObject.h"
#include "server/userdata/Maps.h"
#include "ui/MinimapController.h"
#include "ui/MinimapPoint.h"

namespace {

// Island and Desert differ in scale, offset, size and both lengths, so values taken from the wrong
// map show up. Broken has an offset that can't be parsed, after a valid scale. Builder is there
// for the built map's scene.
constexpr const char* kCatalog = R"(@Maps Island
Modes=4,5,-3
MinimapScale=2
MinimapOffset=100:50
MinimapSize=512
SizeX=800
SizeY=600

@Maps Desert
Modes=4,5,-3
MinimapScale=1
MinimapOffset=0:0
MinimapSize=256
SizeX=1200
SizeY=900

@Maps Broken
Modes=4,5,-3
MinimapScale=3
MinimapOffset=oops
MinimapSize=128

@Maps Builder
Modes=-6
MinimapScale=1
MinimapOffset=0:0
MinimapSize=128
)";

// A minimap with its picture, own marker and a marker template with a sprite and child sprite.
MinimapController* MakeMinimapIn(platform::TestWorld& world) {
  platform::GameObject* object = platform::GameObject::Create("Minimap");
  // Kept inactive while it is put together, so the controller doesn't start before its fields are
  // set. Activating it at the end and stepping once starts it with everything in place.
  object->SetActive(false);
  auto* minimap = object->AddComponent<MinimapController>();
  minimap->mapTexture = platform::GameObject::Create("Map")->AddComponent<platform::UITexture>();
  minimap->mapTexture->GetTransform().SetParent(&object->GetTransform(), false);
  minimap->myPlayerPoint = &platform::GameObject::Create("Me")->GetTransform();
  // A place away from zero, so a test can tell whether the full map adds to the marker's own
  // position or overwrites it.
  minimap->myPlayerPoint->SetLocalPosition({5.0f, 7.0f, 0.0f});
  platform::GameObject* point = platform::GameObject::Create("Point");
  // The marker template itself stays inactive; the minimap's markers are made from it.
  point->SetActive(false);
  auto* sprite = platform::GameObject::Create("Sprite")->AddComponent<platform::UISprite>();
  sprite->GetTransform().SetParent(&point->GetTransform(), false);
  // A second sprite below the first, because a marker's child has an alpha of its own, which the
  // team test reads.
  platform::GameObject::Create("Child")->AddComponent<platform::UISprite>()->GetTransform().SetParent(
      &sprite->GetTransform(), false);
  auto* marker = point->AddComponent<MinimapPoint>();
  marker->mySprite = sprite;
  // Pure red and pure blue let a test tell the side from a single colour channel.
  marker->redTeam = {1, 0, 0, 1};
  marker->blueTeam = {0, 0, 1, 1};
  minimap->playerPoint = point;
  platform::GameObject* circle = platform::GameObject::Create("Circle");
  circle->SetActive(false);
  circle->AddComponent<platform::UITexture>();
  minimap->stormCircleSample = circle;
  object->SetActive(true);
  world.Step();
  return minimap;
}
// The world is a plain member, so it exists before SetUp and outlives TearDown. Each test starts
// on Island in a bot deathmatch, and changes mode or scene before it makes the minimap.
class MinimapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
    // The old catalogue is dropped before this one is loaded, and the maps are fetched after it. A
    // failed load ends SetUp here.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kCatalog)));
    DataTransfer::Maps::GetMaps();
    ModeController::SetModeGame(GameMode::Bot_Death_Match);
    Scene("Island");
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
    platform::Resources::Reset();
    platform::Physics::Reset();
  }
  // Makes a new scene on each call, even for a name used before. The minimap picks its map by the
  // active scene's name.
  static void Scene(const std::string& name) {
    platform::World::SetActiveScene(platform::World::CreateScene(name, 1));
  }

  MinimapController* MakeMinimap() { return MakeMinimapIn(world); }
  // Sets the player the minimap is centred on. The tests call it before the frames whose positions
  // they check.
  platform::GameObject* Follow(const glm::vec3& at) {
    platform::GameObject* me = platform::GameObject::Create("Own");
    me->GetTransform().SetPosition(at);
    GlobalVariables::currentPlayer = platform::Ref<platform::GameObject>(me);
    return me;
  }
  // A bot target holding a weapon, at that spot.
  Weapon* Bot(const std::string& name, const glm::vec3& at) {
    platform::GameObject* bot = platform::GameObject::Create(name);
    // Inactive until the target type, the position and the gun are in place, so the parts start
    // together with their final values.
    bot->SetActive(false);
    bot->AddComponent<TargetableObject>()->type = TargetableObject::Type::BOT_MAN;
    // A standing target: a thinking bot would take its "Player" name at start.
    bot->AddComponent<BotController>()->SetEnabled(false);
    bot->GetTransform().SetPosition(at);
    platform::GameObject* gun = platform::GameObject::Create("Gun");
    gun->GetTransform().SetParent(&bot->GetTransform(), false);
    Weapon* weapon = gun->AddComponent<Weapon>();
    bot->SetActive(true);
    return weapon;
  }
  // Null means either that the name has no entry or that its marker was destroyed. A test that
  // needs to know which also asks for the count. listPoints itself must exist, which it doesn't on
  // a scene that is no map.
  static MinimapPoint* Marker(MinimapController& minimap, const std::string& name) {
    auto found = minimap.listPoints->find(name);
    return found == minimap.listPoints->end() ? nullptr : found->second.Get();
  }
  static float MarkerAlpha(MinimapPoint& marker) { return marker.mySprite->Alpha(); }

  platform::TestWorld world;
};

TEST_F(MinimapTest, TheSmallMapScrollsUnderTheOwnMarkerAndTheFullMapMovesTheMarker) {
  ModeController::SetModeGame(GameMode::Battle_Royale);
  MinimapController* minimap = MakeMinimap();
  EXPECT_EQ(minimap->mapTexture->width, 512);
  Follow({10.0f, 0.0f, 20.0f});
  world.Step();
  // The picture moves by minus scale x (position + offset), with world z as the picture's y: -2 x
  // (10 + 100) = -220 and -2 x (20 + 50) = -140.
  EXPECT_EQ(minimap->mapTexture->GetTransform().LocalPosition(), glm::vec3(-220.0f, -140.0f, 0.0f));
  EXPECT_EQ(minimap->myPlayerPoint->LocalPosition(), glm::vec3(5.0f, 7.0f, 0.0f));

  minimap->SwichSizeMap();
  ASSERT_TRUE(minimap->bigSizeOfMap);
  world.Step();
  EXPECT_EQ(minimap->mapTexture->GetTransform().LocalPosition(), glm::vec3(0.0f));
  // On the full map the same distances move the marker, added to where it stood: 5 + 220 = 225 and
  // 7 + 140 = 147. The picture rests at its middle.
  EXPECT_EQ(minimap->myPlayerPoint->LocalPosition(), glm::vec3(225.0f, 147.0f, 0.0f));
  minimap->SwichSizeMap();
  EXPECT_FALSE(minimap->bigSizeOfMap);
}

TEST_F(MinimapTest, TheFullMapIsBattleRoyaleOnly) {
  MinimapController* minimap = MakeMinimap();
  // The mode is still the deathmatch from SetUp, so the switch is ignored.
  minimap->SwichSizeMap();
  EXPECT_FALSE(minimap->bigSizeOfMap);
}

TEST_F(MinimapTest, AFiringEnemyShowsAtOnceAndFadesThreeSecondsAfterItStops) {
  ModeController::showMinimapPointAfterFire = true;
  MinimapController* minimap = MakeMinimap();
  Follow({0.0f, 0.0f, 0.0f});
  Weapon* gun = Bot("Bot1", {10.0f, 0.0f, -50.0f});
  world.Step(2);
  MinimapPoint* marker = Marker(*minimap, "Bot1");
  ASSERT_NE(marker, nullptr);
  // Scale x (position + offset) gives 2 x (10 + 100) = 220 and 2 x (-50 + 50) = 0. The player's
  // own position doesn't enter into it.
  EXPECT_EQ(marker->GetTransform().LocalPosition(), glm::vec3(220.0f, 0.0f, 0.0f));
  EXPECT_EQ(MarkerAlpha(*marker), 0.0f) << "a quiet enemy is hidden";
  EXPECT_EQ(marker->mySprite->color.r, 1.0f) << "deathmatch markers are red";
  EXPECT_EQ(marker->mySprite->color.b, 0.0f);

  gun->ShootingStart();
  world.Step();
  EXPECT_EQ(MarkerAlpha(*marker), 1.0f);
  world.RunFor(5.0);  // still firing: no fade
  EXPECT_EQ(MarkerAlpha(*marker), 1.0f);
  gun->ShootingEnd();
  // The three seconds count from ShootingEnd and not from the first shot, which was over five
  // seconds ago. At 2.8 s the marker is still full, and at 2.8 + 0.4 = 3.2 s it is gone.
  world.RunFor(2.8);
  EXPECT_EQ(MarkerAlpha(*marker), 1.0f);
  world.RunFor(0.4);
  EXPECT_EQ(MarkerAlpha(*marker), 0.0f);
}

TEST_F(MinimapTest, AnEnemyFiringInItsFirstFrameStillFadesOverThreeSeconds) {
  // The marker template is visible: the fade must start even though the alpha is already 1.
  ModeController::showMinimapPointAfterFire = true;
  MinimapController* minimap = MakeMinimap();
  Follow({0.0f, 0.0f, 0.0f});
  Weapon* gun = Bot("Bot1", {0.0f, 0.0f, 0.0f});
  // Starts firing before the minimap has had a frame with this bot, so the marker is created for
  // an enemy that is already shooting.
  gun->ShootingStart();
  world.Step(2);
  MinimapPoint* marker = Marker(*minimap, "Bot1");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(MarkerAlpha(*marker), 1.0f);
  gun->ShootingEnd();
  world.Step();
  EXPECT_EQ(MarkerAlpha(*marker), 1.0f) << "shown for 3 s after the last shot";
  world.RunFor(3.2);
  EXPECT_EQ(MarkerAlpha(*marker), 0.0f);
}

TEST_F(MinimapTest, WithoutTheFiringRuleOrTeamPlayNoMarkersAreMade) {
  ModeController::showMinimapPointAfterFire = false;
  MinimapController* minimap = MakeMinimap();
  Follow({0.0f, 0.0f, 0.0f});
  Bot("Bot1", {0.0f, 0.0f, 0.0f});
  world.Step(2);
  // The list exists but is empty. The bot deathmatch is no team play, so with the firing rule off
  // nothing calls for a marker.
  EXPECT_TRUE(minimap->listPoints->empty());
}

TEST_F(MinimapTest, ABotTargetWithoutItsBotComponentLosesItsMarker) {
  ModeController::showMinimapPointAfterFire = true;
  MinimapController* minimap = MakeMinimap();
  Follow({0.0f, 0.0f, 0.0f});
  // Has the bot type but no BotController, which is what sets it apart from the targets made by
  // Bot.
  platform::GameObject::Create("Dummy")->AddComponent<TargetableObject>()->type = TargetableObject::Type::BOT_MAN;
  world.Step(3);
  // The name keeps its entry while the marker in it is gone, so the count is 1 and the pointer
  // null.
  ASSERT_EQ(minimap->listPoints->count("Dummy"), 1u);
  EXPECT_EQ(Marker(*minimap, "Dummy"), nullptr);
}

TEST_F(MinimapTest, TheStormCirclesFollowTheStormOnlyOnceItWaitsToReduce) {
  using Storm = BattleRoyale::StormController;
  ModeController::SetModeGame(GameMode::Battle_Royale);
  MinimapController* minimap = MakeMinimap();
  ASSERT_TRUE(minimap->stormCircles[0] && minimap->stormCircles[1]);
  EXPECT_EQ(minimap->stormCircles[0]->GetTransform().LocalScale(), glm::vec3(1.03f));
  EXPECT_EQ(minimap->stormCircles[0]->color, glm::vec4(0.8784314f, 0.64705884f, 1.0f, 1.0f));
  // Replaces Island's scale and offset, so the numbers below follow from the two zones alone.
  minimap->mapScale = 0.5f;
  minimap->offset = glm::vec3(0.0f);
  BattleRoyale::ZoneCycles from{0, 0, 0, 0, 100.0f};
  const BattleRoyale::ZoneCycles to{40.0f, 20.0f, 0, 0, 50.0f};

  // In this state the call must leave the circles hidden, although the zones passed in are valid.
  Storm::stormState = Storm::StormState::WAITFORSHOWSTORM;
  minimap->UpdateStormCircles(from, to, 0.5f);
  EXPECT_FALSE(minimap->stormCircles[0]->GetGameObject().ActiveSelf());

  Storm::stormState = Storm::StormState::REDUCE;
  minimap->UpdateStormCircles(from, to, 0.5f);
  EXPECT_TRUE(minimap->stormCircles[0]->GetGameObject().ActiveSelf());
  EXPECT_EQ(minimap->stormCircles[0]->width, 74);  // 2 x int(0.5 x 75)
  // Circle 0 lies between the two zones: halfway to (40, 20) is (20, 10), times the scale of 0.5
  // gives (10, 5). Its radius is halfway from 100 to 50, so 75.
  EXPECT_EQ(minimap->stormCircles[0]->GetTransform().LocalPosition(), glm::vec3(10.0f, 5.0f, 0.0f));
  // Circle 1 shows the target zone itself, whatever the percent: 2 x int(0.5 x 50) = 50, placed at
  // 0.5 x (40, 20).
  EXPECT_EQ(minimap->stormCircles[1]->width, 50);
  EXPECT_EQ(minimap->stormCircles[1]->GetTransform().LocalPosition(), glm::vec3(20.0f, 10.0f, 0.0f));

  BattleRoyale::ZoneCycles empty{0, 0, 0, 0, 0.0f};
  // The first zone is passed by reference and changed when its radius is 0. A percent of 2 counts
  // as 1, so circle 0 ends on the target: 2 x int(0.5 x 50) = 50. Without the clamp it would
  // shrink past it.
  minimap->UpdateStormCircles(empty, to, 2.0f);
  EXPECT_EQ(empty.radius, 75.0f) << "an empty circle stands for radius 75";
  EXPECT_EQ(minimap->stormCircles[0]->width, 50) << "the percent is clamped";
}

TEST_F(MinimapTest, TheRingIsTheBrushStampedAroundTheCircle) {
  // Half transparent, so a pixel stamped twice differs from one stamped once.
  const glm::vec4 paint{0.25f, 0.0f, 0.0f, 0.5f};
  platform::Texture brush(4, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) brush.SetPixel(i, j, paint);
  const std::shared_ptr<platform::Texture> ring = MinimapController::GenerateCircle(brush, 16);
  ASSERT_EQ(ring->Width(), 16);
  // The pixels are applied once, after the stamping, and not after each stamp.
  EXPECT_EQ(ring->AppliedCount(), 1);
  EXPECT_EQ(ring->GetPixel(8, 8), glm::vec4(0.0f)) << "the centre stays clear";
  EXPECT_EQ(ring->GetPixel(0, 0), glm::vec4(0.0f));
  // The stamp at angle 0 covers x 12..15, y 6..9; the one at 22.5 degrees x 11..14, y 8..11.
  EXPECT_EQ(ring->GetPixel(15, 6), paint) << "one stamp";
  // The second stamp keeps half of what is there and adds its own colour: 0.25 x 0.5 + 0.25 =
  // 0.375 for red, and 0.5 x 0.5 + 0.5 = 0.75 for alpha.
  EXPECT_EQ(ring->GetPixel(13, 8), glm::vec4(0.375f, 0.0f, 0.0f, 0.75f)) << "two stamps blended";
  // A size of zero gives an empty texture, not a null pointer.
  EXPECT_EQ(MinimapController::GenerateCircle(brush, 0)->Width(), 0);
}

TEST_F(MinimapTest, ASceneThatIsNoMapHidesTheMinimapAndABadOffsetStopsAfterTheSize) {
  Scene("Garage");
  MinimapController* hidden = MakeMinimap();
  EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
  // The minimap stops before it makes its marker list, so code that reads listPoints must expect
  // null on such a scene.
  EXPECT_FALSE(hidden->listPoints);

  Scene("Broken");
  // In this mode circles would normally be made, so their absence below comes from the bad offset
  // and not from the mode.
  ModeController::SetModeGame(GameMode::Battle_Royale);
  MinimapController* broken = MakeMinimap();
  EXPECT_TRUE(broken->GetGameObject().ActiveSelf());
  EXPECT_EQ(broken->mapScale, 3.0f);
  EXPECT_EQ(broken->minimapSize, 128);
  // The size was read, as the line above shows, but it is applied to the picture after the offset,
  // where the setup has already stopped.
  EXPECT_EQ(broken->mapTexture->width, 100) << "the picture keeps its scene size";
  EXPECT_FALSE(broken->stormCircles[0]) << "no circles";
}

TEST_F(MinimapTest, TheMapSizeIsTheActiveMapsOwn) {
  EXPECT_EQ(MinimapController::GetMapSize(), glm::vec2(800.0f, 600.0f));
  Scene("Desert");
  EXPECT_EQ(MinimapController::GetMapSize(), glm::vec2(1200.0f, 900.0f)) << "not the first map's size";
  // Going back to Island shows that the size is looked up for the active scene on each call and
  // not kept from the last one.
  Scene("Island");
  EXPECT_EQ(MinimapController::GetMapSize(), glm::vec2(800.0f, 600.0f));
}

TEST_F(MinimapTest, ThePictureIsTheMapFromAboveFramedAsTheMarkersReadIt) {
  // Island: scale 2, offset (100, 50), 512 units: the picture's middle is world (-100, -50)
  // and it spans 256 metres, two pixels a metre.
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  // The wall's middle is at world (-40, -20). At two pixels a metre its 6 metre sides cover 12
  // pixels, so the pixel tested below lies well inside it.
  wall->GetTransform().SetPosition({-100.0f + 60.0f, 0.0f, -50.0f + 30.0f});
  wall->AddComponent<platform::BoxCollider>(glm::vec3(6.0f, 2.0f, 6.0f));
  std::shared_ptr<platform::Texture> picture = MinimapController::RenderMapPicture("Island");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 512);
  // The middle of the picture is far enough from the wall to serve as the colour of empty ground.
  const glm::vec4 background = picture->GetPixel(256, 256);
  // The wall sits at its minimap point, mapScale x (p + offset) = (120, 60), from the middle.
  EXPECT_NE(picture->GetPixel(256 + 120, 256 + 60), background);
  EXPECT_EQ(picture->GetPixel(256 + 120, 256 - 60), background) << "world z runs up the picture";
  // The optional second argument sets the picture's width in pixels in place of the catalogue's
  // 512.
  EXPECT_EQ(MinimapController::RenderMapPicture("Island", 64)->Width(), 64);
  EXPECT_FALSE(MinimapController::RenderMapPicture("Broken")) << "a malformed offset frames nothing";
  EXPECT_FALSE(MinimapController::RenderMapPicture("Garage")) << "no map";
}

TEST_F(MinimapTest, TheMinimapShowsItsMapsPictureResourceAndOnABuiltMapItsRendering) {
  auto registered = std::make_shared<platform::Texture>(8, 8);
  // The loader holds its own shared pointer, so the texture stays alive while it is registered.
  // The check below compares pointers: the widget must show this very texture.
  platform::Resources::RegisterTexture("Minimaps/Island", [registered] { return registered; });
  MinimapController* minimap = MakeMinimap();
  EXPECT_EQ(minimap->mapTexture->mainTexture, registered);
  EXPECT_EQ(minimap->mapTexture->textureName, "Minimaps/Island");
  // The first minimap is removed before the scene changes, so it doesn't run on beside the next
  // one.
  platform::Object::DestroyImmediate(&minimap->GetGameObject());

  Scene("Desert");  // no picture: the widget keeps its name and shows none
  EXPECT_FALSE(MakeMinimap()->mapTexture->mainTexture);

  Scene(MinimapController::BuilderScene);
  // A resource is offered for this scene as well, 8 pixels wide, so the width below tells the
  // rendering from it.
  platform::Resources::RegisterTexture("Minimaps/Builder", [registered] { return registered; });
  MinimapController* built = MakeMinimap();  // its first frame ends inside
  ASSERT_TRUE(built->mapTexture->mainTexture);
  EXPECT_EQ(built->mapTexture->mainTexture->Width(), RenderPreviewMap::MinimapPixels) << "rendered, not the resource";
  EXPECT_EQ(built->minimapSize, 128);
}

// Team play on line: mates always show in blue, enemies never without the firing rule.
class MinimapTeamTest : public rooms_test::RoomsFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, since it prepares the world and the clients. PlayerTemplate has
    // to be registered before a client can instantiate "Player".
    RoomsFixture::SetUp();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kCatalog)));
    DataTransfer::Maps::GetMaps();
    PlayerTemplate::Register();
    platform::World::SetActiveScene(platform::World::CreateScene("Island", 1));
    ModeController::SetModeGame(GameMode::Team_Battle);
    ModeController::showMinimapPointAfterFire = false;
    ModeController::isOnline = true;
  }
  static platform::RealtimeTable Team(int team) {
    platform::RealtimeTable properties;
    properties.Set(platform::RealtimeValue(PhotonKeys::PLAYER_TEAM), int32_t{team});
    return properties;
  }
  // Waits until this client has its copy of the avatar owned by that actor. Both conditions are
  // needed: the clients share one world, so several avatars have the same owner. If none arrives,
  // the test is marked failed and null comes back, which the caller has to check.
  PlayerManager_2* CopyOf(int ownerActor) {
    PlayerManager_2* found = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      for (PlayerManager_2* avatar : PlayerManager_2::All()) {
        const platform::NetworkView* view = avatar->View();
        if (view && view->Client() == platform::SharedRealtimePtr() && view->OwnerActorNumber() == ownerActor)
          found = avatar;
      }
      return found != nullptr;
    })) << ownerActor;
    return found;
  }
};

TEST_F(MinimapTeamTest, MatesShowInBlueAndEnemiesNeverWithoutTheFiringRule) {
  // Bob is on team 2, while Carol and this client are on team 1, which makes Carol the mate and
  // Bob the enemy. Carol and this client set their team before joining, so they enter the room
  // with it.
  auto bob = Host("bob", "House", rooms_test::ListedRoom(4, "Wonderful_House"), Team(2));
  auto carol = Other("carol");
  carol->LocalPlayer()->SetCustomProperties(Team(1));
  ASSERT_TRUE(carol->JoinRoom("House"));
  ASSERT_TRUE(PumpUntil([&] { return carol->InRoom(); }));
  platform::SharedRealtime().SetAuthUserId("alice");
  ASSERT_TRUE(platform::SharedRealtime().Connect(rooms_test::kAppVersion));
  ASSERT_TRUE(PumpUntil([] { return platform::SharedRealtime().InLobby(); }));
  platform::SharedRealtime().LocalPlayer()->SetCustomProperties(Team(1));
  ASSERT_TRUE(platform::SharedRealtime().JoinRoom("House"));
  // Waits for both sides: this client is in the room, and Bob's list has all three players. The
  // avatars are instantiated after that.
  ASSERT_TRUE(PumpUntil([&] { return platform::SharedRealtime().InRoom() && bob->PlayerList().size() == 3; }));
  GlobalVariables::myTeam = 1;

  ASSERT_NE(platform::SharedRealtime().Instantiate("Player", {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
  ASSERT_NE(bob->Instantiate("Player", {0, 0, 10}, glm::quat(1, 0, 0, 0)), nullptr);
  ASSERT_NE(carol->Instantiate("Player", {5, 0, 5}, glm::quat(1, 0, 0, 0)), nullptr);
  PlayerManager_2* mine = CopyOf(platform::SharedRealtime().LocalPlayer()->ActorNumber());
  PlayerManager_2* bobs = CopyOf(bob->LocalPlayer()->ActorNumber());
  PlayerManager_2* carols = CopyOf(carol->LocalPlayer()->ActorNumber());
  ASSERT_TRUE(mine && bobs && carols);
  // The other clients' avatars share this world and the names of this client's copies: rename
  // them so the markers, found by name, are the copies'.
  int other = 0;
  for (PlayerManager_2* avatar : PlayerManager_2::All())
    if (avatar->View() && avatar->View()->Client() != platform::SharedRealtimePtr())
      avatar->GetGameObject().SetName("OtherClient" + std::to_string(++other));
  GlobalVariables::currentPlayer = platform::Ref<platform::GameObject>(&mine->GetGameObject());
  MinimapController* minimap = MakeMinimapIn(world_);
  TeamController::RefreshEnemies();
  // Bob fires, yet with the firing rule off this must not reveal him.
  bobs->isShoot = true;
  Settle();

  auto marker = [&](PlayerManager_2* avatar) -> MinimapPoint* {
    auto found = minimap->listPoints->find(avatar->GetGameObject().Name());
    return found == minimap->listPoints->end() ? nullptr : found->second.Get();
  };
  MinimapPoint* mate = marker(carols);
  MinimapPoint* enemy = marker(bobs);
  // The enemy has a marker as well; it is hidden through its alpha, not left out of the list.
  ASSERT_TRUE(mate && enemy);
  EXPECT_EQ(mate->mySprite->color.b, 1.0f);
  EXPECT_EQ(mate->mySprite->Alpha(), 1.0f);
  auto* child = mate->mySprite->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::UISprite>();
  // The child sprite is fainter than its parent: 0.7 against the full 1.
  EXPECT_FLOAT_EQ(child->Alpha(), 0.7f);
  EXPECT_EQ(enemy->mySprite->color.r, 1.0f);
  EXPECT_TRUE(enemy->isEnemy);
  EXPECT_EQ(enemy->mySprite->Alpha(), 0.0f) << "a firing enemy stays hidden without the firing rule";

  // A mate who changes sides is coloured again at the notice about it.
  carol->LocalPlayer()->SetCustomProperties(Team(2));
  EXPECT_TRUE(PumpUntil([&] { return mate->mySprite->color.r == 1.0f; }));
  EXPECT_EQ(enemy->mySprite->color.r, 1.0f);
}

}  // namespace
