// The loot of the shipped battle-royale map between two clients of the in-process room
// server: the master draws the pack over the map's loot places, the other client fetches it
// from the map cache, both make the same pickups and containers under the same ids, and a
// pickup taken on one client is gone on both.
#include <fstream>
#include <map>
#include <sstream>

#include "../rooms/RoomsTestSupport.h"
#include "combat/ArmorController.h"
#include "combat/ArmorResources.h"
#include "combat/weapons/WeaponResources.h"
#include "match/battleroyale/BattleRoyaleBoxes.h"
#include "match/battleroyale/LootScene.h"
#include "match/battleroyale/PickupHolder.h"
#include "match/lootplaces/LootPlaces.h"
#include "peers/gameserver/GameServerPeer.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkView.h"
#include "platform/scene/SceneManager.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/SceneObjectInstantiater.h"
#include "scenes/GameScenes.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"
#include "server/userdata/catalog/GameData.h"

namespace rooms_test {
namespace {

using BattleRoyale::PickupHolder;
using platform::SharedRealtime;
using Kind = SceneObjectInstantiater::TYPEOBJECT;

// What one client made for the loot: pickup kinds and container keys by object id.
struct Made {
  std::map<int, PickupHolder::GroupBonus> pickups;
  std::map<int, std::string> containers;
};

Made MadeUnder(const SceneObjectInstantiater& objects) {
  Made made;
  for (const auto& [id, object] : objects.listSceneObjects) {
    if (!object._SOGO) continue;
    for (PickupHolder* holder : object._SOGO->GetComponentsInChildren<PickupHolder>(true)) {
      if (holder->SceneObjectId == id) made.pickups[id] = holder->type;
    }
    for (BattleRoyaleBoxes* box : object._SOGO->GetComponentsInChildren<BattleRoyaleBoxes>(true)) {
      if (box->SceneObjectId == id) made.containers[id] = box->ContainerKey();
    }
  }
  return made;
}

class BattleRoyaleLootSceneTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(text.str())));
    Data::GameData::Init();
    DataTransfer::Maps::GetMaps();
    GameScenes::RegisterGameScenes();
    GameScenes::RegisterMapScenesFromCatalog();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    ModeController::isOnline = true;
    ArmorController::GetArmors();
    WeaponResources::RegisterAll();
    ArmorResources::RegisterAll();
    // Every place gets something, so that each kind of loot is made.
    SetConfig("ChanceToBonusCreateInBattleRoyal", "100");
    SetConfig("ChanceToResourceCreateInBattleRoyal", "100");
    SetConfig("ChanceToEquipLevelCreate_lvl1", "50");
    SetConfig("ChanceToEquipLevelCreate_lvl2", "50");

    ASSERT_TRUE(gameServer_.Start());
    ASSERT_TRUE(DAL::Settings::Init(Vantor::Enums::Store::Editor, "1.0",
                                    std::make_shared<TransferController::GameInnerLogger>()));
    ASSERT_TRUE(DAL::Settings::SetWebHost(gameServer_.BaseUrl()));
    ASSERT_TRUE(DAL::Settings::SetDeviceId("device-loot-scene"));
    DAL::Settings::SetPlatform(Vantor::Enums::Platform{});
    DAL::Settings::SetLanguage(Vantor::Enums::Language{});
    TransferController::BindToLibrary();
    peers::Behaviour saved;
    saved.body = "{\"Error\":0,\"Value\":41}";
    gameServer_.SetBehaviour("api/MapCache/Save", saved);

    platform::SceneManager::SceneLoaded().Add([this](platform::Scene scene, platform::LoadSceneMode) {
      mapLoaded_ = scene.Name() == "BattleRoyale1";
    });
    // The bare clients: the map is loaded here, not by the room flow.
    SharedRealtime().SetAuthUserId("p0");
    ASSERT_TRUE(SharedRealtime().Connect(kAppVersion));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InLobby(); }));
    ASSERT_TRUE(SharedRealtime().CreateRoom("Royale", ListedRoom(7, "BattleRoyale1")));
    ASSERT_TRUE(PumpUntil([] { return SharedRealtime().InRoom(); }));
    other_ = Other("p1");
    ASSERT_TRUE(other_->JoinRoom("Royale"));
    ASSERT_TRUE(PumpUntil([&] { return SharedRealtime().PlayerList().size() == 2 && other_->InRoom(); }));
    ASSERT_TRUE(SharedRealtime().IsMasterClient());
    ASSERT_TRUE(platform::SceneManager::LoadScene("BattleRoyale1"));
    ASSERT_TRUE(PumpUntil([this] { return mapLoaded_; }));
  }
  void TearDown() override {
    RoomsFixture::TearDown();
    gameServer_.Stop();
    platform::Physics::Reset();
  }

  // The other client's scene objects, on the same scene view and with the same holder, but
  // under a root of their own; the master's stay the instance the game code reaches.
  SceneObjectInstantiater& Theirs(SceneObjectInstantiater& master) {
    platform::GameObject* object = platform::GameObject::Create("OtherSceneObjects");
    object->SetActive(false);
    EXPECT_TRUE(object->AddComponent<platform::NetworkView>()->SetSceneViewId(BattleRoyale::SceneObjectsViewId, other_));
    auto* theirs = object->AddComponent<SceneObjectInstantiater>();
    theirs->BonusPlaces = platform::GameObject::Create("OtherBonusPlaces");
    theirs->pickupHolder = master.pickupHolder;
    object->SetActive(true);
    SceneObjectInstantiater::Instance = &master;
    return *theirs;
  }

  peers::GameServerPeer gameServer_;
  bool mapLoaded_ = false;
  std::shared_ptr<platform::RealtimeClient> other_;
};

TEST_F(BattleRoyaleLootSceneTest, TheMastersLootAppearsOnTheOtherClientAndATakenPickupGoesOnBoth) {
  BattleRoyale::RegisterLootTemplates();
  SceneObjectInstantiater* master = BattleRoyale::AddSceneObjects();
  ASSERT_NE(master, nullptr);
  ASSERT_GT(LootPlaces::Attach(), 0);
  SceneObjectInstantiater& theirs = Theirs(*master);

  // What the plan's maker asks for on the master: the pack is drawn at once.
  SceneObjectInstantiater::CreateResource();
  ASSERT_FALSE(master->_listData.empty());
  EXPECT_FALSE(log_.Contains("no scene-object instantiater"));
  peers::Behaviour pack;
  pack.body = "{\"Error\":0,\"Value\":\"" + SceneObjectInstantiater::EncodePack(master->_listData) +
              "\",\"MapName\":\"BattleRoyale1\"}";
  gameServer_.SetBehaviour("api/MapCache/Load", pack);

  // The master's upload answers before the other client reads its messages; both clients
  // live in this one process and share the "pack known" flag, which is cleared for the other.
  ASSERT_TRUE(testsupport::StepUntil([&] { world_.Step(); }, [&] { return master->isObjectsCreated; }));
  SceneObjectInstantiater::isJsonsReceived = false;
  ASSERT_TRUE(PumpUntil([&] { return theirs.isObjectsCreated; }));
  ASSERT_EQ(theirs._listData, master->_listData);

  Made mine;
  Made copy;
  ASSERT_TRUE(PumpUntil([&] {
    mine = MadeUnder(*master);
    copy = MadeUnder(theirs);
    return mine.pickups.size() + mine.containers.size() == master->listSceneObjects.size() &&
           copy.pickups.size() + copy.containers.size() == theirs.listSceneObjects.size();
  })) << mine.pickups.size() << " pickups, " << mine.containers.size() << " containers of "
      << master->listSceneObjects.size();
  EXPECT_FALSE(log_.Contains("is not exist"));
  EXPECT_EQ(master->listSceneObjects.size(), master->_listData.size());
  EXPECT_EQ(copy.pickups, mine.pickups);
  EXPECT_EQ(copy.containers, mine.containers);
  EXPECT_FALSE(mine.containers.empty());
  // Both stand at the same place; the height is left out, as the two clients here share the
  // map's places, which each raises once for its pickups.
  for (const auto& [id, object] : theirs.listSceneObjects) {
    const glm::vec3 at = master->listSceneObjects.at(id)._position;
    EXPECT_EQ(glm::vec2(object._position.x, object._position.z), glm::vec2(at.x, at.z)) << id;
  }

  // A consumable (not the ammunition box, which waits for short ammunition) taken on the master.
  PickupHolder* taken = nullptr;
  for (const auto& [id, kind] : mine.pickups) {
    for (PickupHolder* holder : master->listSceneObjects.at(id)._SOGO->GetComponentsInChildren<PickupHolder>()) {
      if (kind == PickupHolder::GroupBonus::CONSUMBLES && holder->ItemKey != "box_weapon") taken = holder;
    }
    if (taken) break;
  }
  ASSERT_NE(taken, nullptr);
  const int id = taken->SceneObjectId;
  platform::Ref<platform::GameObject> theirCopy = theirs.listSceneObjects.at(id)._SOGO;
  platform::Ref<PickupHolder> ours(taken);
  taken->UseItem();
  ASSERT_TRUE(PumpUntil([&] { return !master->listSceneObjects.contains(id) && !theirs.listSceneObjects.contains(id); }));
  world_.Step();
  EXPECT_FALSE(ours);
  EXPECT_FALSE(theirCopy);
  EXPECT_EQ(master->listSceneObjects.size(), master->_listData.size() - 1);
}

}  // namespace
}  // namespace rooms_test
