// The loot of the shipped battle-royale map between two clients of the in-process room
// server: the master draws the pack over the map's loot places, the other client fetches it
// from the map cache, both make the same pickups and containers under the same ids, and a
// pickup taken on one client is gone on both; the slot-2 tool breaks a container on the map.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "../rooms/RoomsTestSupport.h"
#include "bots/story/CinematicEyes.h"
#include "combat/ArmorController.h"
#include "combat/ArmorResources.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponMelee.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "combat/weapons/WeaponResources.h"
#include "core/GameModules.h"
#include "core/PropManager.h"
#include "match/battleroyale/BattleRoyaleBoxes.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/LootScene.h"
#include "match/battleroyale/PickupHolder.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "match/lootplaces/LootPlaces.h"
#include "peers/gameserver/GameServerPeer.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkView.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIRoot.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "rooms/SceneObjectInstantiater.h"
#include "scenes/GameScenes.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"
#include "server/userdata/WeaponData.h"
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
    GameModules::Installed().RegisterRun();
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

  // The master's slot-2 tool in the hand of an avatar standing just before `at`, facing it.
  WeaponMelee* ToolBefore(const glm::vec3& at) {
    PlayerTemplate::Register();
    platform::GameObject* object =
        platform::Resources::Instantiate("Player", at - glm::vec3(0.0f, 0.0f, 1.5f), glm::quat(1, 0, 0, 0));
    auto* avatar = object ? object->GetComponent<PlayerManager_2>() : nullptr;
    EXPECT_NE(avatar, nullptr);
    if (!avatar) return nullptr;
    world_.Step(2);
    avatar->motor.body->SetEnabled(false);  // it stands where it is
    avatar->controller.body->SetEnabled(false);
    platform::GameObject* model = WeaponModelsLoader::SpawnWeaponModel(kTool, avatar->container.Get(), true);
    EXPECT_NE(model, nullptr);
    if (!model) return nullptr;
    auto* controller = model->GetComponent<WeaponController>();
    controller->Init(avatar->anim(), avatar, 1);
    auto* tool = dynamic_cast<WeaponMelee*>(controller->MyWeaponLogic.Get());
    EXPECT_NE(tool, nullptr);
    if (!tool) return nullptr;
    avatar->currWeapon = tool;
    tool->Armed(avatar->wpn_right());
    world_.Step();
    return tool;
  }

  static constexpr const char* kTool = "BR_Weapon_83";

  // The master draws the pack and both clients make it.
  void LootOnBoth() {
    BattleRoyale::RegisterLootTemplates();
    master_ = BattleRoyale::AddSceneObjects();
    ASSERT_NE(master_, nullptr);
    SceneObjectInstantiater* master = master_;
    ASSERT_GT(LootPlaces::Attach(), 0);
    theirs_ = &Theirs(*master);
    SceneObjectInstantiater& theirs = *theirs_;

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
  }

  peers::GameServerPeer gameServer_;
  SceneObjectInstantiater* master_ = nullptr;
  SceneObjectInstantiater* theirs_ = nullptr;
  bool mapLoaded_ = false;
  std::shared_ptr<platform::RealtimeClient> other_;
};

TEST_F(BattleRoyaleLootSceneTest, TheMastersLootAppearsOnTheOtherClientAndATakenPickupGoesOnBoth) {
  LootOnBoth();
  ASSERT_FALSE(HasFatalFailure());
  SceneObjectInstantiater* master = master_;
  SceneObjectInstantiater& theirs = *theirs_;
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

TEST_F(BattleRoyaleLootSceneTest, TheToolBreaksAContainerWithItsRecordsHitPointsAndItsYieldComesOnce) {
  LootOnBoth();
  ASSERT_FALSE(HasFatalFailure());
  Made mine;
  ASSERT_TRUE(PumpUntil([&] {
    mine = MadeUnder(*master_);
    return !mine.containers.empty() && MadeUnder(*theirs_).containers == mine.containers;
  }));
  const auto [id, key] = *mine.containers.begin();
  BattleRoyaleBoxes* box = master_->listSceneObjects.at(id)._SOGO->GetComponentInChildren<BattleRoyaleBoxes>(true);
  ASSERT_NE(box, nullptr);
  const float hp = static_cast<float>(PropManager::GetItemInt(key, "HP"));
  ASSERT_GT(hp, 0.0f) << key;
  EXPECT_FLOAT_EQ(box->hp, hp);
  platform::Ref<BattleRoyaleBoxes> ours(box);
  platform::Ref<platform::GameObject> theirCopy = theirs_->listSceneObjects.at(id)._SOGO;
  // The two clients share this process's one physics world: the other's copy is lifted out
  // of the master's strikes.
  theirCopy->GetTransform().SetPosition(theirCopy->GetTransform().Position() + glm::vec3(0.0f, 50.0f, 0.0f));

  BattleRoyaleResources& store = BattleRoyaleCraftState::Resource();
  store.InitResources();
  WeaponMelee* tool = ToolBefore(box->GetTransform().Position());
  ASSERT_NE(tool, nullptr);
  WeaponData::Instance().currentWeapons[1] = kTool;
  WeaponData::Instance().SetLastSlot(1);
  EXPECT_TRUE(box->IsEnemy());
  const float damage = tool->ModifiedDamage();
  ASSERT_GT(damage, 0.0f);
  const int strikes = static_cast<int>(std::ceil(hp / damage));
  for (int strike = 1; strike <= strikes + 1; ++strike) {
    tool->Shoot();
    world_.RunFor(1.0);
    if (strike < strikes) {
      ASSERT_TRUE(ours) << "broken by strike " << strike << " of " << strikes;
      EXPECT_FLOAT_EQ(box->hp, hp - damage * static_cast<float>(strike)) << "strike " << strike;
    }
  }
  ASSERT_TRUE(PumpUntil([&] { return !master_->listSceneObjects.contains(id) && !theirs_->listSceneObjects.contains(id); }));
  world_.Step();
  EXPECT_FALSE(ours);
  EXPECT_FALSE(theirCopy);
  // The yield once, though a strike more fell where the container stood.
  for (int kind = 0; kind < BattleRoyaleResources::NUM_RESOURCES; ++kind) {
    const auto type = static_cast<BattleRoyaleResources::ResType>(kind);
    EXPECT_EQ(store.GetResByResType(type), PropManager::GetItemInt(key, BattleRoyaleResources::FieldName(type)))
        << key << " kind " << kind;
  }
}

// The crafting hint on the royale scene's own overlay: three messages, each once the previous
// one was skipped, then nothing more.
TEST_F(BattleRoyaleLootSceneTest, TheCraftHintShowsItsThreeMessagesEachAfterThePreviousEnds) {
  // The map is loaded bare here: the scene's flight road and interface root are added as the
  // battle scene adds them.
  auto* road = platform::GameObject::Create("BattleRoyaleScene")->AddComponent<BattleRoyaleScene>();
  if (!CinematicEyes::Instance()) platform::GameObject::Create("UI Root")->AddComponent<platform::UIRoot>();
  world_.Step();
  road->StartTutorial();
  world_.Step(2);
  CinematicEyes* eyes = CinematicEyes::Instance();
  ASSERT_NE(eyes, nullptr);
  StoryMessage* box = eyes->storyMessage.Get();
  ASSERT_NE(box, nullptr);
  for (const char* key : {"1056", "1057", "1058"}) {
    const std::string text = platform::Localization::Get(key);
    ASSERT_TRUE(PumpUntil([&] { return box->message->ActiveSelf() && box->messageText->Text() == text; })) << key;
    box->SkipMessage();
  }
  ASSERT_TRUE(PumpUntil([&] { return !box->message->ActiveSelf(); }));
  Settle(1.0);
  EXPECT_FALSE(box->message->ActiveSelf()) << "three messages only";
}

}  // namespace
}  // namespace rooms_test
