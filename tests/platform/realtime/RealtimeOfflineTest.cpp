// Offline mode, the receiver registry, custom types, the clock estimate and the dropping of
// bad messages: no server involved, frames driven by the test world.
#include "RealtimeTestSupport.h"

#include <utility>

namespace realtime_test {
namespace {

class OfflineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbeTemplate();
    client = RealtimeClient::Create();
    GameObject* go = GameObject::Create("Receiver");
    recorder = go->AddComponent<Recorder>();
    client->Receivers().Add(*go);
  }
  void TearDown() override { RealtimeTypes::Reset(); }

  TestWorld world;
  std::shared_ptr<RealtimeClient> client;
  Recorder* recorder = nullptr;
};

TEST_F(OfflineTest, RoomsPropertiesCallsAndObjectsWorkLocally) {
  client->SetOfflineMode(true);
  EXPECT_TRUE(client->IsConnected());
  RoomOptions options;
  options.customRoomProperties.Set("Mode", int32_t{-3});
  ASSERT_TRUE(client->CreateRoom("Training", options));
  EXPECT_TRUE(client->InRoom());  // at once
  EXPECT_TRUE(client->IsMasterClient());
  EXPECT_TRUE(recorder->events.empty());  // callbacks wait for the service step
  client->Service();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"Connected", "CreatedRoom", "JoinedRoom"}));

  RealtimeTable team;
  team.Set("Team", int32_t{1});
  ASSERT_TRUE(client->LocalPlayer()->SetCustomProperties(team));
  ASSERT_TRUE(client->SetRoomProperties(team));
  client->Service();
  EXPECT_TRUE(recorder->Saw("PlayerProps"));
  EXPECT_TRUE(recorder->Saw("RoomProps"));
  EXPECT_EQ(client->CurrentRoom()->CustomProperties().Find("Team")->IntOr(0), 1);

  GameObject* object = client->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0), 0, {int32_t{4}});
  ASSERT_NE(object, nullptr);
  auto* view = object->GetComponent<NetworkView>();
  auto* probe = object->GetComponent<Probe>();
  EXPECT_TRUE(view->IsMine());
  EXPECT_EQ(view->InstantiationData()[0].IntOr(0), 4);
  for (CallTarget target : {CallTarget::All, CallTarget::MasterClient, CallTarget::AllBuffered, CallTarget::Others,
                            CallTarget::OthersBuffered, CallTarget::AllViaServer}) {
    ASSERT_TRUE(view->Call("Hit", target));
  }
  ASSERT_TRUE(view->CallTo("Hit", client->LocalPlayer()));
  EXPECT_EQ(probe->calls.size(), 5u);  // every target but the two that exclude the sender
  for (const auto& call : probe->calls) EXPECT_EQ(call.senderActor, 1);

  ASSERT_TRUE(client->Destroy(object));
  world.Step();
  EXPECT_TRUE(Object::FindObjectsOfType<Probe>().empty());

  ASSERT_TRUE(client->LeaveRoom());
  client->Service();
  EXPECT_TRUE(recorder->Saw("LeftRoom"));
  EXPECT_FALSE(client->InRoom());
}

TEST_F(OfflineTest, ARoomIsEnteredQuietlyWhenSomethingNeedsOne) {
  client->SetOfflineMode(true);
  GameObject* object = client->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(client->InRoom());
  client->Service();
  EXPECT_EQ(recorder->events, std::vector<std::string>{"Connected"});

  // Leaving offline mode disconnects and removes networked objects.
  client->SetOfflineMode(false);
  client->Service();
  EXPECT_TRUE(recorder->Saw("Disconnected"));
  EXPECT_FALSE(client->IsConnected());
  world.Step();
  EXPECT_TRUE(Object::FindObjectsOfType<Probe>().empty());
}

TEST_F(OfflineTest, ReceiversAreTheRegisteredSetOrEveryComponentWhenThereIsNone) {
  GameObject* other = GameObject::Create("Other");
  Recorder* second = other->AddComponent<Recorder>();
  client->SetOfflineMode(true);
  client->Service();
  EXPECT_TRUE(recorder->Saw("Connected"));
  EXPECT_FALSE(second->Saw("Connected"));

  // Destroyed receivers are skipped; a registration twice counts once.
  client->Receivers().Add(*other);
  client->Receivers().Add(*other);
  EXPECT_EQ(client->Receivers().Size(), 2u);
  Object::DestroyImmediate(&recorder->GetGameObject());
  client->CreateRoom("R", RoomOptions{});
  client->Service();
  EXPECT_EQ(second->Count("JoinedRoom"), 1);

  // Replacing the set: only the new members hear.
  GameObject* third = GameObject::Create("Third");
  Recorder* thirdRecorder = third->AddComponent<Recorder>();
  client->Receivers().Replace({third});
  client->LeaveRoom();
  client->Service();
  EXPECT_TRUE(thirdRecorder->Saw("LeftRoom"));
  EXPECT_FALSE(second->Saw("LeftRoom"));

  // No set: every live component that implements the callbacks.
  client->Receivers().Clear();
  client->CreateRoom("R", RoomOptions{});
  client->Service();
  EXPECT_TRUE(second->Saw("JoinedRoom") && thirdRecorder->Count("JoinedRoom") == 1);
  EXPECT_EQ(second->Count("JoinedRoom"), 2);
}

// Between two notices a receiver's components and activity may change: each notice reaches
// exactly the components that implement the callbacks then, on active objects.
TEST_F(OfflineTest, ReceiversFollowChangesBetweenNotices) {
  client->SetOfflineMode(true);
  ASSERT_TRUE(client->CreateRoom("R", RoomOptions{}));
  client->Service();
  auto notice = [&] {
    RealtimeTable changes;
    changes.Set("Kills", int32_t{1});
    ASSERT_TRUE(client->SetRoomProperties(changes));
    client->Service();
  };
  auto heard = [](const Recorder* r) { return r->Count("RoomProps"); };
  GameObject& receiver = recorder->GetGameObject();
  notice();
  EXPECT_EQ(heard(recorder), 1);

  // The registered object gains a receiving component, then loses the first.
  Recorder* gained = receiver.AddComponent<Recorder>();
  notice();
  EXPECT_EQ(heard(recorder), 2);
  EXPECT_EQ(heard(gained), 1);
  Object::DestroyImmediate(recorder);
  notice();
  EXPECT_EQ(heard(gained), 2);

  // An inactive object hears nothing; active again, it does.
  receiver.SetActive(false);
  notice();
  EXPECT_EQ(heard(gained), 2);
  receiver.SetActive(true);
  notice();
  EXPECT_EQ(heard(gained), 3);

  // A registered component on an object made inactive, and moved under an inactive parent.
  GameObject* single = GameObject::Create("Single");
  Recorder* alone = single->AddComponent<Recorder>();
  client->Receivers().Add(*alone);
  notice();
  EXPECT_EQ(heard(alone), 1);
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  single->GetTransform().SetParent(&parent->GetTransform());
  notice();
  EXPECT_EQ(heard(alone), 1);
  EXPECT_EQ(heard(gained), 5);
  parent->SetActive(true);
  notice();
  EXPECT_EQ(heard(alone), 2);

  // With no set, a component added anywhere hears from the next notice on, one destroyed
  // with its object no more.
  client->Receivers().Clear();
  notice();
  GameObject* late = GameObject::Create("Late");
  Recorder* newcomer = late->AddComponent<Recorder>();
  notice();
  EXPECT_EQ(heard(newcomer), 1);
  EXPECT_EQ(heard(alone), 4);
  Object::DestroyImmediate(parent);
  notice();
  EXPECT_EQ(heard(newcomer), 2);
  EXPECT_EQ(heard(gained), 9);
}

// Hears room property notices into a count that outlives it, and may act in the first one.
class Listener : public Component, public RealtimeCallbacks {
 public:
  int* heard = nullptr;
  std::function<void()> onFirst;
  void OnRoomPropertiesUpdate(const RealtimeTable&) override {
    ++*heard;
    if (onFirst) std::exchange(onFirst, nullptr)();
  }
};

// Who hears a notice is settled before its first callback: a receiver that an earlier one
// deactivates still hears it, one destroyed does not, one registered hears from the next.
TEST_F(OfflineTest, ACallbackThatChangesTheReceiversActsFromTheNextNotice) {
  client->SetOfflineMode(true);
  ASSERT_TRUE(client->CreateRoom("R", RoomOptions{}));
  client->Service();
  int heard[4] = {};
  std::vector<GameObject*> objects;
  for (int& count : heard) {
    objects.push_back(GameObject::Create("Listener"));
    objects.back()->AddComponent<Listener>()->heard = &count;
  }
  client->Receivers().Replace({objects[0], objects[1], objects[2]});
  objects[0]->GetComponent<Listener>()->onFirst = [&] {
    objects[1]->SetActive(false);
    Object::DestroyImmediate(objects[2]);
    client->Receivers().Add(*objects[3]);
  };
  auto notice = [&] {
    RealtimeTable changes;
    changes.Set("Kills", int32_t{1});
    ASSERT_TRUE(client->SetRoomProperties(changes));
    client->Service();
  };
  notice();
  EXPECT_EQ(heard[0], 1);
  EXPECT_EQ(heard[1], 1) << "deactivated after the notice began";
  EXPECT_EQ(heard[2], 0) << "destroyed by an earlier receiver";
  EXPECT_EQ(heard[3], 0) << "registered after the notice began";
  notice();
  EXPECT_EQ(heard[0], 2);
  EXPECT_EQ(heard[1], 1);
  EXPECT_EQ(heard[3], 1);
}

class Streamer : public NetworkBehaviour {};

// The view a behaviour talks through follows the hierarchy: its own object's, else the
// nearest parent's, as views come and go and the object moves.
TEST_F(OfflineTest, ABehaviourFindsItsViewAfterEachChange) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  auto* behaviour = child->AddComponent<Streamer>();
  EXPECT_EQ(behaviour->View(), nullptr);
  auto* parentView = parent->AddComponent<NetworkView>();
  EXPECT_EQ(behaviour->View(), parentView);
  auto* ownView = child->AddComponent<NetworkView>();
  EXPECT_EQ(behaviour->View(), ownView);
  Object::DestroyImmediate(ownView);
  EXPECT_EQ(behaviour->View(), parentView);
  child->GetTransform().SetParent(nullptr);
  EXPECT_EQ(behaviour->View(), nullptr);
  child->GetTransform().SetParent(&parent->GetTransform());
  EXPECT_EQ(behaviour->View(), parentView);
}

TEST_F(OfflineTest, MalformedAndOversizedMessagesAreDroppedAndCounted) {
  client->SetOfflineMode(true);
  ASSERT_TRUE(client->CreateRoom("R", RoomOptions{}));
  client->Service();
  recorder->events.clear();

  WireRoomPropertiesChanged good{1, {}};
  good.changes.Set("Kills", int32_t{1});
  std::vector<uint8_t> bytes = EncodeWireMessage(good);
  std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 1);
  std::vector<uint8_t> trailing = bytes;
  trailing.push_back(0);
  std::vector<uint8_t> unknown = {200, 1, 2};
  std::vector<uint8_t> oversized(WireLimits::kMaxMessageBytes + 1, 0);
  oversized[0] = static_cast<uint8_t>(WireMessageType::RoomPropertiesChanged);
  std::vector<uint8_t> bigState(WireLimits::kMaxStateMessageBytes + 1, 0);
  bigState[0] = static_cast<uint8_t>(WireMessageType::StateRelayed);

  for (const auto& bad : {truncated, trailing, unknown, oversized, std::vector<uint8_t>{}}) client->HandleMessage(bad);
  client->HandleMessage(bigState, WireLimits::kStreamChannel);
  EXPECT_EQ(client->DroppedMessages(), 6u);
  WireDropCounts drops = client->DropCounts();
  EXPECT_EQ(drops.malformed, 2u);
  EXPECT_EQ(drops.oversized, 2u);
  EXPECT_EQ(drops.unknownType, 1u);
  EXPECT_EQ(drops.empty, 1u);
  client->Service();
  EXPECT_TRUE(recorder->events.empty());

  client->HandleMessage(bytes);
  client->Service();
  EXPECT_TRUE(recorder->Saw("RoomProps"));
  EXPECT_EQ(client->DroppedMessages(), 6u);
}

TEST_F(OfflineTest, MasterOnlyPropertiesAreWrittenAndTakenFromTheMasterOnly) {
  client->SetOfflineMode(true);
  RoomOptions options;
  options.masterOnlyProperties = {"TeamPoints_2"};
  ASSERT_TRUE(client->CreateRoom("R", options));
  client->Service();
  EXPECT_EQ(client->CurrentRoom()->MasterOnlyProperties(), options.masterOnlyProperties);

  // A change from an actor that is not the master loses its master-only entries, not the rest.
  WireRoomPropertiesChanged forged{7, {}};
  forged.changes.Set("TeamPoints_2", int32_t{1000000});
  forged.changes.Set("Note", int32_t{1});
  client->HandleMessage(EncodeWireMessage(forged));
  client->Service();
  const RealtimeTable& room = client->CurrentRoom()->CustomProperties();
  EXPECT_EQ(room.Find("TeamPoints_2"), nullptr);
  ASSERT_NE(room.Find("Note"), nullptr);

  // The master's own write is taken (offline, this client is the master).
  RealtimeTable points;
  points.Set("TeamPoints_2", int32_t{3});
  ASSERT_TRUE(client->SetRoomProperties(points));
  client->Service();
  ASSERT_NE(room.Find("TeamPoints_2"), nullptr);
  EXPECT_EQ(*room.Find("TeamPoints_2")->TryGet<int32_t>(), 3);
}

TEST(RealtimeTypesTest, CustomTypesRoundTripAndCodesStayWithTheirType) {
  struct Point {
    int8_t x;
  };
  struct Other {};
  auto write = [](const Point& p) { return std::vector<uint8_t>{static_cast<uint8_t>(p.x)}; };
  auto read = [](std::span<const uint8_t> b) -> std::optional<Point> {
    if (b.size() != 1) return std::nullopt;
    return Point{static_cast<int8_t>(b[0])};
  };
  ASSERT_TRUE(RealtimeTypes::Register<Point>(98, write, read));
  EXPECT_FALSE(RealtimeTypes::Register<Other>(
      98, [](const Other&) { return std::vector<uint8_t>{}; },
      [](std::span<const uint8_t>) -> std::optional<Other> { return Other{}; }));

  RealtimeValue value = RealtimeTypes::ToValue(Point{-4});
  ASSERT_NE(value.TryGet<WireCustom>(), nullptr);
  EXPECT_EQ(value.TryGet<WireCustom>()->code, 98);
  EXPECT_EQ(RealtimeTypes::FromValue<Point>(value)->x, -4);
  EXPECT_FALSE(RealtimeTypes::FromValue<Other>(value).has_value());
  EXPECT_FALSE(RealtimeTypes::FromValue<Point>(RealtimeValue(WireCustom{98, {1, 2}})).has_value());
  EXPECT_FALSE(RealtimeTypes::FromValue<Point>(RealtimeValue(int32_t{1})).has_value());
  EXPECT_TRUE(RealtimeTypes::ToValue(Other{}).IsNull());
  RealtimeTypes::Reset();
  EXPECT_FALSE(RealtimeTypes::IsRegistered(98));
}

TEST(ServiceClockTest, KeepsTheOffsetOfTheShortestRecentRoundTrip) {
  ServiceClock clock;
  EXPECT_EQ(clock.ServiceMs(500), 500);
  clock.AddSample(1000, 50'000, 1100);  // round trip 100: offset 50'000 + 50 - 1100
  EXPECT_EQ(clock.ServiceMs(2000), 2000 + 48'950);
  clock.AddSample(2000, 51'010, 2020);  // round trip 20: offset 51'010 + 10 - 2020
  EXPECT_EQ(clock.RoundTripMs(), 20);
  EXPECT_EQ(clock.ServiceMs(3000), 3000 + 49'000);
  // Implausible samples from the network are ignored (these once overflowed).
  clock.AddSample(3000, 0, 2990);
  clock.AddSample(3'134'505'340'649'865'211, 9'151'314'442'816'852'872, 3000);
  clock.AddSample(-5, 1000, 3000);
  clock.AddSample(3000, 9'151'314'442'816'852'872, 3001);
  clock.AddSample(0, 1000, 100'000);
  EXPECT_EQ(clock.RoundTripMs(), 20);
  EXPECT_EQ(clock.ServiceMs(3000), 3000 + 49'000);
  // The good sample ages out after enough newer ones.
  for (int i = 0; i < 8; ++i) clock.AddSample(4000 + i, 52'000 + i, 4040 + i);
  EXPECT_EQ(clock.RoundTripMs(), 40);
}

}  // namespace
}  // namespace realtime_test
