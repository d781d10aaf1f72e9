// A room's user-built map played online in the builder scene: the room without a map id calls
// back at once, a block destroyed in the room is not built while the others keep their list
// indices as ids, respawns stand a metre higher, and another player's map over its caps is
// not built at all.
#include "RoomsTestSupport.h"

#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "builder/BuildedMapGuard.h"
#include "builder/NetworkBuilderController.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkView.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UI.h"
#include "rooms/CustomMapObjectInstantiator.h"
#include "rooms/ModeController.h"
#include "core/GameModules.h"
#include "match/VirtualPlayer.h"
#include "match/build/BuildInGameDamage.h"
#include "match/build/BuildInGameElement.h"
#include "scenes/GameScenes.h"
#include "server/library/SpecialPoint.h"

namespace rooms_test {
namespace {

using platform::SharedRealtime;
using Vantor::Legacy::DidArere::BuildedMapData;
using Vantor::Legacy::DidArere::ProductPosition;
using Vantor::Legacy::DidArere::SpecialPoint;
using Vantor::Legacy::DidArere::SpecialPosition;

BuildedMapData RoomMap() {
  BuildedMapData map;
  for (int i = 0; i < 3; ++i) {
    ProductPosition block;
    block.id = 1;
    block.pX = 6.0f * static_cast<float>(i);
    map.products.push_back(block);
  }
  SpecialPosition red;
  red.id = static_cast<int>(SpecialPoint::Respawn_Red);
  red.pX = -10.0f;
  red.pY = 0.5f;
  map.spec.push_back(red);
  map.terrain = 1;
  return map;
}

class CustomMapSceneTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    std::optional<platform::TextAsset> gameData = platform::Resources::LoadText("gamedata/GameData.txt");
    ASSERT_TRUE(gameData);
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(gameData->text)));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameModules::Installed().GameDataLoaded();
  }

  // Joins a room whose master has destroyed element 1 (and added the blocks of `added`, the
  // room's list text), then plays its map.
  void PlayRoomMap(const BuildedMapData& map, const std::string& added = "") {
    platform::RoomOptions options = ListedRoom(5, "Builder");
    options.customRoomProperties.Set(platform::RealtimeValue(CustomMapObjectInstantiator::PHOTON_OBJ_DELETED),
                                     platform::RealtimeValue(std::string("[1]")));
    if (!added.empty()) {
      options.customRoomProperties.Set(platform::RealtimeValue(CustomMapObjectInstantiator::PHOTON_OBJ_CREATED),
                                       platform::RealtimeValue(added));
    }
    host_ = Host("host", "Custom", options);
    ASSERT_TRUE(ControllerReady());
    ASSERT_TRUE(SharedRealtime().JoinRoom("Custom"));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InRoom(); }));
    ModeController::SetModeGame(GameMode::Death_Match);
    ModeController::isOnline = true;
    ModeController::CurrentMapData = MapData{"Builder", true, map};
    ASSERT_TRUE(platform::SceneManager::LoadScene("Builder"));
    world_.Step(2);
  }

  std::shared_ptr<platform::RealtimeClient> host_;
};

TEST_F(CustomMapSceneTest, ARoomWithoutAMapIdCallsBackAnEmptyTextAtOnce) {
  ASSERT_TRUE(ControllerReady());
  std::optional<std::string> text;
  NetworkBuilderController::GetJSonMap([&](const std::string& json) { text = json; });
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "");
}

TEST_F(CustomMapSceneTest, ADestroyedBlockIsNotBuiltAndTheOthersKeepTheirIndices) {
  PlayRoomMap(RoomMap());
  auto* registry = dynamic_cast<CustomMapObjectInstantiator*>(SceneObjectInstantiater::Instance.Get());
  ASSERT_NE(registry, nullptr);
  EXPECT_TRUE(registry->listSceneObjects.contains(0));
  EXPECT_FALSE(registry->listSceneObjects.contains(1));
  EXPECT_TRUE(registry->listSceneObjects.contains(2));
  platform::Transform& blocks = BuildElementsController::instance->parentElements->GetTransform();
  ASSERT_EQ(blocks.ChildCount(), 2);
  EXPECT_FLOAT_EQ(blocks.GetChild(1)->LocalPosition().x, 12.0f);
  // Built for play: the block's playing colliders, no editing.
  BuildElement* element = blocks.GetChild(0)->GetGameObject().GetComponent<BuildElement>();
  EXPECT_FALSE(element->Enabled());
  EXPECT_TRUE(blocks.GetChild(0)->Find("Body")->GetGameObject().GetComponent<platform::Collider>()->Enabled());

  platform::GameObject* red = platform::GameObject::Find("Respawn_Red");
  ASSERT_NE(red, nullptr);
  ASSERT_EQ(red->GetTransform().ChildCount(), 1);
  EXPECT_FLOAT_EQ(red->GetTransform().GetChild(0)->Position().y, 1.5f) << "a metre above the stored height";
  EXPECT_FALSE(platform::UI::Find("BuilderUI/Toolbar")->ActiveInHierarchy()) << "the builder's own screen is off";
}

TEST_F(CustomMapSceneTest, ALateJoinersRebuiltBlockIsANetworkedBlockBrokenForEverybody) {
  // The host (actor 1) placed an in-match block before this client joined.
  const int placed = SceneObjectInstantiater::GeneratedID(1, 0);
  PlayRoomMap(RoomMap(), "[{\"posX\":3.0,\"posY\":0.0,\"posZ\":4.0,\"rot\":90,\"elementId\":20,\"id\":" +
                             std::to_string(placed) + ",\"typeObject\":-2}]");
  auto* registry = dynamic_cast<CustomMapObjectInstantiator*>(SceneObjectInstantiater::Instance.Get());
  ASSERT_NE(registry, nullptr);
  ASSERT_TRUE(registry->listSceneObjects.contains(placed));
  BuildInGameDamage* damage = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    const auto entry = registry->listSceneObjects.find(placed);
    platform::GameObject* holder = entry == registry->listSceneObjects.end() ? nullptr : entry->second._SOGO.Get();
    damage = holder ? holder->GetComponentInChildren<BuildInGameDamage>() : nullptr;
    return damage != nullptr;
  }));
  world_.Step();
  // A real block of the catalog: its hit points, its id in the registry, not this client's own.
  EXPECT_EQ(damage->life, 600.0f);
  EXPECT_EQ(damage->SceneObjectId, placed);
  auto* element = damage->GetGameObject().GetComponentInParent<BuildInGameElement>();
  ASSERT_NE(element, nullptr);
  EXPECT_FALSE(element->isMine);
  EXPECT_NEAR(element->GetTransform().Position().z, 4.0f, 1e-4f);

  // This client's own next block takes an id of its own actor, not one of the rebuilt ones.
  platform::GameObject* own = platform::GameObject::Create("Own");
  const int ownId = registry->GetGeneratedID();
  registry->AddInSceneObjList(20, *own);
  EXPECT_NE(ownId, placed);
  EXPECT_EQ(ownId / SceneObjectInstantiater::IdsPerActor, SharedRealtime().LocalPlayer()->ActorNumber());
  ASSERT_TRUE(PumpUntil([&] { return host_->CurrentRoom()->CustomProperties().Find(
                                         platform::RealtimeValue(CustomMapObjectInstantiator::PHOTON_OBJ_CREATED)); }));

  // The host's own registry, on the same scene view, rebuilt the block from the same list.
  platform::GameObject* hostObjects = platform::GameObject::Create("HostSceneObjects");
  ASSERT_TRUE(hostObjects->AddComponent<platform::NetworkView>()->SetSceneViewId(registry->View()->ViewId(), host_));
  auto* hosts = hostObjects->AddComponent<CustomMapObjectInstantiator>();
  SceneObjectInstantiater::Instance = platform::Ref<SceneObjectInstantiater>(registry);
  ASSERT_TRUE(hosts->listSceneObjects.contains(placed));

  // Broken here, it is taken out for everybody.
  platform::Ref<platform::GameObject> block(&damage->GetGameObject());
  damage->TakeDamage(600.0f, VirtualPlayer(), platform::RaycastHit::AtPoint({3.0f, 0.5f, 4.0f}), "Gun");
  ASSERT_TRUE(PumpUntil([&] { return !registry->listSceneObjects.contains(placed) && !block; }));
  EXPECT_TRUE(PumpUntil([&] { return !hosts->listSceneObjects.contains(placed); })) << "the host's copy goes too";
  EXPECT_TRUE(registry->listSceneObjects.contains(ownId));
}

TEST_F(CustomMapSceneTest, AMapOverItsCapsOrWithBadEntriesIsNotBuiltAsSent) {
  BuildedMapData map = RoomMap();
  map.products[2].pX = std::numeric_limits<float>::infinity();
  map.products[0].id = 999;  // not in the catalog
  SpecialPosition odd;
  odd.id = 9;
  map.spec.push_back(odd);
  PlayRoomMap(map);
  EXPECT_EQ(BuildElementsController::instance->parentElements->GetTransform().ChildCount(), 0);

  BuildedMapData huge;
  huge.products.assign(BuildedMapGuard::MaxBlocks + 1, ProductPosition{});
  EXPECT_FALSE(BuildedMapGuard::WithinCaps(huge));
  huge.products.resize(BuildedMapGuard::MaxBlocks);
  huge.spec.assign(BuildedMapGuard::MaxPoints + 1, SpecialPosition{});
  EXPECT_FALSE(BuildedMapGuard::WithinCaps(huge));
}

}  // namespace
}  // namespace rooms_test
