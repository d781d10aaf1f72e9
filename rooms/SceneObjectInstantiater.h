#pragma once
// The world objects that appear during a match (battle-royale loot, dropped equipment, built
// blocks), kept in step on every client under one numeric id each. An object is first known
// everywhere as a placeholder under BonusPlaces; removal is one remote call to all. The loot
// pack of a map is drawn by one client, stored on the map cache, announced with
// "DataPreparedToLoad" and placed by every client from the same list. A pack from another
// client is outside input: decoded with size caps, and a bad one counts as absent.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/EventHandler.h"
#include "platform/data/JsonField.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SenderBudget.h"
#include "platform/resource/ObjectTemplate.h"
#include "platform/task/Task.h"

class SceneObjectInstantiater : public platform::NetworkBehaviour {
 public:
  static constexpr uint8_t DataForRPCTypeCode = 110;
  // Ids are actor * this + the own counter, so that no two clients' ids meet.
  static constexpr int IdsPerActor = 100000;
  // The most "CreateOnOthers" taken from one sender in a second.
  static constexpr int MaxCreationsPerSecond = 30;
  // Most entries of a loot pack read from the map cache.
  static constexpr size_t MaxPackEntries = 4096;
  // Seconds each player in actor order gets to deliver the pack before the next draws it.
  static constexpr float PackTurnSeconds = 4.0f;
  // Real objects made a frame: loading is spread over frames.
  static constexpr size_t CreationsPerFrame = 3;
  // The layer a pickable object is moved to (the holder's trigger stays where it is).
  static constexpr int PickableLayer = 1;
  // Sectors within which a block built in the match stays on.
  static constexpr int BuiltBlockVision = 3;

  enum class TYPEOBJECT : int32_t {
    BUILD = -2,
    RESOURCE_CONTAINER = -1,
    ARMOR = 0,
    GUNS = 1,
    CONSUMBLES = 2,
    RESOURCE_PICKUPS = 3,
  };

  // One loot-pack entry.
  struct DataForRPC {
    int16_t IndxOfPlace = 0;
    int16_t objID = 0;
    int32_t ID = 0;
    int16_t type = 0;

    bool operator==(const DataForRPC&) const = default;
    static constexpr auto JsonFields() {
      return std::tuple{platform::JsonField("IndxOfPlace", &DataForRPC::IndxOfPlace),
                        platform::JsonField("objID", &DataForRPC::objID), platform::JsonField("ID", &DataForRPC::ID),
                        platform::JsonField("type", &DataForRPC::type)};
    }
  };

  struct SceneObject {
    platform::Ref<platform::GameObject> _SOGO;
    std::string _pathElement;
    TYPEOBJECT _typeObject = TYPEOBJECT::BUILD;
    std::optional<std::vector<int32_t>> _res;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  SceneObjectInstantiater() = default;
  SceneObjectInstantiater(const SceneObjectInstantiater& other) : NetworkBehaviour(other) {}

  // Ten bytes, each number big-endian: place, element, id, kind.
  static std::vector<uint8_t> Serialize(const DataForRPC& data);
  // Nothing unless the buffer is exactly ten bytes.
  static std::optional<DataForRPC> Deserialize(std::span<const uint8_t> bytes);

  // The pack as the map cache stores it (JSON array, zlib, base64), and back; nothing
  // (logged) for a payload that does not decode, or holds more than MaxPackEntries entries.
  static std::string EncodePack(const std::vector<DataForRPC>& pack);
  static std::optional<std::vector<DataForRPC>> DecodePack(std::string_view payload);

  // --- scene content ---
  platform::Ref<platform::GameObject> BonusPlaces;
  platform::Ref<platform::GameObject> sectorTemplate;
  // What makes a created object of a non-negative kind pickable (a pickup holder on top).
  std::optional<platform::ObjectTemplate> pickupHolder;

  static inline EventHandler<> createResource{EventStart::Empty};
  // Set by the match folder: what a made object of another player's block takes (it stands
  // as placed, under its id).
  static inline std::function<void(platform::GameObject& made, int id)> onBlockMade;
  static inline platform::Ref<SceneObjectInstantiater> Instance;
  static inline bool isJsonsReceived = false;

  std::map<int, SceneObject> listSceneObjects;
  int count = 0;
  bool isObjectsCreated = false;
  std::vector<DataForRPC> _listData;

  // The id of the own next object: the actor and the counter, apart.
  int GetGeneratedID() const;
  static int GeneratedID(int actorNumber, int counter) { return actorNumber * IdsPerActor + counter; }
  void AddInPack(int16_t elementId, int16_t placeIndex, TYPEOBJECT kind);
  static void CreateResource();
  void UploadDataToServer();
  // A pack announced by `sender`: taken from the player whose turn it is (or an earlier
  // one), once; anything else is logged and ignored.
  void DataPreparedToLoad(int64_t mapCacheId, const platform::PlayerPtr& sender);
  void CreateObjects();
  void AddInSceneObjList(int elementId, const glm::vec3& position, const glm::quat& rotation, TYPEOBJECT kind,
                         std::optional<std::vector<int32_t>> resources);
  virtual void AddInSceneObjList(int elementId, platform::GameObject& existing);
  virtual void CreateOnOthers(const glm::vec3& position, const glm::quat& rotation, int elementId, int id,
                              TYPEOBJECT kind, std::optional<std::vector<int32_t>> resources);
  void RegisterObj(int elementId, platform::GameObject& existing);
  // Queues the real object of a known id, made under `parent` a few a frame.
  void CreateObject(int id, platform::Transform& parent);
  // Gives the pickups and containers of `root` and its descendants (inactive ones too) the id.
  static void SetObjectsIDs(platform::GameObject& root, int id);
  // The template path of a known object's kind and path; empty when none is registered.
  static std::string ResourcePathOf(TYPEOBJECT kind, const std::string& path);
  void DestroyInScene(int id);
  virtual void DestroyOnOthers(int id);
  // Hands the drawing of the pack on in actor order while it does not arrive.
  platform::Task WaitForPACK();
  void ResetMode();

  // The position in actor order whose turn it is to deliver the pack.
  int PackTurn() const { return packTurn_; }

  static void ResetForTests();

 protected:
  void Awake() override;
  platform::RealtimeClient& Client() const;
  bool SendToOthers(std::string_view method, platform::RealtimeArgs args);

 private:
  struct Creation {
    glm::vec3 position;
    glm::quat rotation;
    int elementId;
    int id;
    TYPEOBJECT kind;
    std::optional<std::vector<int32_t>> resources;
  };
  SceneObject BuildPlaceholder(const Creation& creation);
  void OnCreateCall(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnDestroyCall(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnPackCall(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void TakePack(std::vector<DataForRPC> pack);
  bool IsSendersTurn(const platform::PlayerPtr& sender) const;
  platform::Task CreationTask();
  void CreateNow(int id, platform::Transform* parent);
  void BonusFunction(platform::GameObject& made, platform::Transform* parent, const SceneObject& object, int id);

  // "CreateOnOthers" taken per sender: a person builds a few blocks a second.
  platform::SenderBudget creationBudgets_{MaxCreationsPerSecond, MaxCreationsPerSecond};
  bool addictionIsRun_ = false;
  std::vector<Creation> myDatas_;
  int packTurn_ = 0;
  bool packRequested_ = false;  // a pack fetch is under way: a second announcement is ignored
  bool creationIsRun_ = false;
  std::vector<int> IDsToCreate_;
  std::vector<platform::Ref<platform::Transform>> parentToCreate_;
};
