// Networked objects against the in-process room server: instantiation (late joiners
// included), destruction, remote calls to every target, buffered calls, state streams.
#include "RealtimeTestSupport.h"

namespace realtime_test {
namespace {

// Holds up to three clients in one process, so a test can act on one and look straight at the
// copies of the others. Tests about late joiners connect their clients themselves instead of
// calling SetUpRoom, because the last one has to join after the objects or calls exist.
class ObjectsTest : public RealtimeFixture {
 protected:
  // A, B and C in one room, A the master.
  void SetUpRoom() {
    a = InLobby("user-a");
    b = InLobby("user-b");
    c = InLobby("user-c");
    // The order of entry fixes the actor numbers the tests rely on: A is 1, B is 2 and C is 3.
    ASSERT_TRUE(CreateAndWait(a, "Objects"));
    ASSERT_TRUE(JoinAndWait(b, "Objects"));
    ASSERT_TRUE(JoinAndWait(c, "Objects"));
  }
  // Null while the client does not know the view yet, so it can be polled; tests wait for the
  // object before they dereference the result.
  static Probe* ProbeOf(Client& client, int viewId) {
    NetworkView* view = client->FindView(viewId);
    return view ? view->GetComponent<Probe>() : nullptr;
  }
  // Keeps pumping until every listed client has its own copy with a Probe, as a copy turns up only
  // after messages have travelled through the server.
  bool AllHave(int viewId, std::initializer_list<Client*> clients) {
    return PumpUntil([&] {
      for (Client* client : clients) {
        if (!ProbeOf(*client, viewId)) return false;
      }
      return true;
    });
  }
  Client a, b, c;
};

TEST_F(ObjectsTest, InstantiatedObjectsReachEveryClientAndLateJoiners) {
  a = InLobby("user-a");
  b = InLobby("user-b");
  ASSERT_TRUE(CreateAndWait(a, "Spawn"));
  ASSERT_TRUE(JoinAndWait(b, "Spawn"));

  GameObject* mine = a->Instantiate("Probe", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), 0, {RealtimeValue("red")});
  ASSERT_NE(mine, nullptr);
  auto* view = mine->GetComponent<NetworkView>();
  int id = view->ViewId();
  // View ids come in blocks by actor: the first object of actor 1 gets the first id after the
  // start of block 1, which keeps ids of different creators apart.
  EXPECT_EQ(id, 1 * NetworkView::kViewIdsPerActor + 1);
  EXPECT_TRUE(view->IsMine());
  EXPECT_TRUE(mine->GetComponent<Probe>()->mineAtAwake);  // ownership is known in Awake

  ASSERT_TRUE(AllHave(id, {&b}));
  NetworkView* copy = b->FindView(id);
  EXPECT_FALSE(copy->IsMine());
  // The copy must also know its owner before Awake runs, or it would briefly take itself for the
  // local player's object.
  EXPECT_FALSE(copy->GetComponent<Probe>()->mineAtAwake);
  EXPECT_EQ(copy->OwnerActorNumber(), 1);
  EXPECT_EQ(copy->Owner()->ActorNumber(), 1);
  EXPECT_EQ(copy->TemplateName(), "Probe");
  EXPECT_EQ(copy->InstantiationData(), RealtimeArgs{RealtimeValue("red")});
  EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(1, 2, 3));

  c = InLobby("user-c");
  ASSERT_TRUE(JoinAndWait(c, "Spawn"));
  // C was not in the room when the object was made, so it can only learn of it, and of its
  // creation data, from what is passed on at joining.
  ASSERT_TRUE(AllHave(id, {&c}));
  EXPECT_EQ(c->FindView(id)->InstantiationData(), RealtimeArgs{RealtimeValue("red")});

  // Only the owner destroys it; then it is gone everywhere.
  EXPECT_FALSE(b->Destroy(&copy->GetGameObject()));
  ASSERT_TRUE(a->Destroy(mine));
  // The owner's view is gone as soon as Destroy returns, without pumping; the other clients lose
  // theirs only when the message arrives.
  EXPECT_EQ(a->FindView(id), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !b->FindView(id) && !c->FindView(id); }));
  // The search below covers the copies of all three clients at once, since they share one process;
  // the world takes a step before it.
  world_.Step();
  EXPECT_TRUE(Object::FindObjectsOfType<Probe>().empty());
}

TEST_F(ObjectsTest, PlayerObjectsLeaveWithTheirOwnerAndRoomObjectsStay) {
  SetUpRoom();
  GameObject* own = b->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  // Both objects are created by players, but this one belongs to the room, so its life does not
  // hang on A staying. Only the master may create such an object.
  GameObject* shared = a->InstantiateRoomObject("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(own, nullptr);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(b->InstantiateRoomObject("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0)), nullptr);  // not master
  int ownId = own->GetComponent<NetworkView>()->ViewId();
  int sharedId = shared->GetComponent<NetworkView>()->ViewId();
  ASSERT_TRUE(AllHave(ownId, {&a, &c}));
  ASSERT_TRUE(AllHave(sharedId, {&b, &c}));
  EXPECT_TRUE(c->FindView(sharedId)->IsRoomObject());

  ASSERT_TRUE(b->LeaveRoom());
  ASSERT_TRUE(PumpUntil([&] { return !a->FindView(ownId) && !c->FindView(ownId); }));

  ASSERT_TRUE(a->LeaveRoom());
  // B has already left, so C is the only player who can take over as master.
  ASSERT_TRUE(PumpUntil([&] { return c->IsMasterClient(); }));
  NetworkView* kept = c->FindView(sharedId);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->IsMine());  // the new master controls room objects
  EXPECT_EQ(a->FindView(sharedId), nullptr);  // the leaver cleaned up its copies
}

TEST_F(ObjectsTest, CallsReachTheirTargetsWithTheSender) {
  SetUpRoom();
  GameObject* object = a->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  int id = object->GetComponent<NetworkView>()->ViewId();
  ASSERT_TRUE(AllHave(id, {&b, &c}));

  // One send and who should run it. The entries of reached follow the order of the clients array
  // below, so the two must be kept in step.
  struct Case {
    const char* what;
    Client* sender;
    std::function<bool(NetworkView&)> send;
    std::vector<bool> reached;  // a, b, c
  };
  // The master is tried from B and from A itself, since a call aimed at the master must also run
  // when the sender is the master. The CallTo rows name a player: actor 3 is C, and B addresses
  // itself.
  const std::vector<Case> cases = {
      {"all", &b, [](NetworkView& v) { return v.Call("Hit", CallTarget::All, {int32_t{5}}); }, {true, true, true}},
      {"others", &b, [](NetworkView& v) { return v.Call("Hit", CallTarget::Others, {int32_t{5}}); }, {true, false, true}},
      {"master from b", &b, [](NetworkView& v) { return v.Call("Hit", CallTarget::MasterClient); }, {true, false, false}},
      {"master from a", &a, [](NetworkView& v) { return v.Call("Hit", CallTarget::MasterClient); }, {true, false, false}},
      {"via server", &c, [](NetworkView& v) { return v.Call("Hit", CallTarget::AllViaServer); }, {true, true, true}},
      {"one player", &a,
       [this](NetworkView& v) { return v.CallTo("Hit", a->FindPlayer(3), {1.5f, int32_t{2}, "AK"}); },
       {false, false, true}},
      {"self by actor", &b, [this](NetworkView& v) { return v.CallTo("Hit", b->LocalPlayer()); }, {false, true, false}},
  };
  Client* clients[] = {&a, &b, &c};
  for (const Case& test : cases) {
    // Each case counts only its own calls, so the ones recorded by the case before are dropped
    // first.
    for (Client* client : clients) ProbeOf(*client, id)->calls.clear();
    bool sentByAllTarget = std::string(test.what) == "all";
    ASSERT_TRUE(test.send(*(*test.sender)->FindView(id))) << test.what;
    // Checked before any pumping: with All, the sender's own run must not wait for the trip
    // through the server.
    if (sentByAllTarget) {
      EXPECT_EQ(ProbeOf(*test.sender, id)->calls.size(), 1u) << "the sender runs All at once";
    }
    // Waiting for a condition would not do here, because a client that should receive nothing
    // needs time for a wrong call to arrive.
    Settle();
    for (int i = 0; i < 3; ++i) {
      Probe* probe = ProbeOf(*clients[i], id);
      EXPECT_EQ(probe->calls.size(), test.reached[i] ? 1u : 0u) << test.what << " at client " << i;
      if (!probe->calls.empty()) {
        // The sender is the calling client's actor, not the owner of the view: most cases are sent
        // by B or C on A's object.
        EXPECT_EQ(probe->calls[0].senderActor, (*test.sender)->LocalPlayer()->ActorNumber()) << test.what;
      }
    }
  }
  EXPECT_EQ(ProbeOf(c, id)->calls.size(), 0u);
  // Arguments keep their types.
  ProbeOf(c, id)->calls.clear();
  a->FindView(id)->CallTo("Note", c->LocalPlayer(), {1.5f, int32_t{2}, "AK"});
  ASSERT_TRUE(PumpUntil([&] { return !ProbeOf(c, id)->calls.empty(); }));
  const RealtimeArgs& args = ProbeOf(c, id)->calls[0].args;
  ASSERT_EQ(args.size(), 3u);
  // Each argument is read back as the exact type it was sent with; the text literal arrives as a
  // std::string.
  EXPECT_EQ(*args[0].TryGet<float>(), 1.5f);
  EXPECT_EQ(*args[1].TryGet<int32_t>(), 2);
  EXPECT_EQ(*args[2].TryGet<std::string>(), "AK");
}

TEST_F(ObjectsTest, BufferedCallsReplayForLateJoinersInOrder) {
  a = InLobby("user-a");
  b = InLobby("user-b");
  ASSERT_TRUE(CreateAndWait(a, "Buffered"));
  ASSERT_TRUE(JoinAndWait(b, "Buffered"));
  GameObject* object = a->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  int id = object->GetComponent<NetworkView>()->ViewId();
  NetworkView* view = object->GetComponent<NetworkView>();
  ASSERT_TRUE(view->Call("Buff", CallTarget::OthersBuffered, {int32_t{1}}));
  // The unbuffered call sits between two buffered ones, so a replay that kept everything would
  // show up as 1, 2, 3 instead of 1, 3.
  ASSERT_TRUE(view->Call("Hit", CallTarget::Others, {int32_t{2}}));
  ASSERT_TRUE(view->Call("Buff", CallTarget::AllBuffered, {int32_t{3}}));
  // B was present for all of them, so it gets three calls, buffered or not.
  ASSERT_TRUE(PumpUntil([&] { return ProbeOf(b, id) && ProbeOf(b, id)->calls.size() == 3; }));

  c = InLobby("user-c");
  ASSERT_TRUE(JoinAndWait(c, "Buffered"));
  ASSERT_TRUE(PumpUntil([&] { return ProbeOf(c, id) && ProbeOf(c, id)->calls.size() == 2; }));
  // The wait above ends at the second call; settling gives a wrongly replayed third one time to
  // show up before the count is checked again.
  Settle();
  const auto& calls = ProbeOf(c, id)->calls;
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args[0].IntOr(0), 1);
  EXPECT_EQ(calls[1].args[0].IntOr(0), 3);
  // A replayed call still names the actor who first made it.
  EXPECT_EQ(calls[1].senderActor, 1);
}

TEST_F(ObjectsTest, OwnersStreamStateAtTheSendRateStampedWithServiceTime) {
  a = InLobby("user-a");
  b = InLobby("user-b");
  ASSERT_TRUE(CreateAndWait(a, "Stream"));
  ASSERT_TRUE(JoinAndWait(b, "Stream"));
  a->SetSendRate(50);
  GameObject* object = a->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  int id = object->GetComponent<NetworkView>()->ViewId();
  ASSERT_TRUE(AllHave(id, {&b}));
  ASSERT_TRUE(PumpUntil([&] { return ProbeOf(b, id)->reads >= 3; }));
  Probe* remote = ProbeOf(b, id);
  EXPECT_GT(remote->streamed, 0);
  // The owner may have written again since the last state reached B, so the copy may lag behind
  // but never lead.
  EXPECT_LE(remote->streamed, object->GetComponent<Probe>()->streamed);
  // The stamp was set on A's side and is compared with B's clock, which works only because both
  // follow the service's time.
  EXPECT_NEAR(remote->lastSendTime, b->Time(), 0.5);
  // The receiving copy never writes.
  EXPECT_EQ(ProbeOf(a, id)->reads, 0);
}

TEST_F(ObjectsTest, AStoppedQueueHoldsMessagesUntilItRunsAgain) {
  a = InLobby("user-a");
  b = InLobby("user-b");
  ASSERT_TRUE(CreateAndWait(a, "Held"));
  ASSERT_TRUE(JoinAndWait(b, "Held"));
  GameObject* object = a->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));
  int id = object->GetComponent<NetworkView>()->ViewId();
  ASSERT_TRUE(AllHave(id, {&b}));
  b->SetMessageQueueRunning(false);
  ASSERT_TRUE(object->GetComponent<NetworkView>()->Call("Note", CallTarget::Others));
  // Gives the call time to reach B, so the empty list below shows that it is held back and not
  // merely late.
  Settle();
  EXPECT_TRUE(ProbeOf(b, id)->calls.empty());
  b->SetMessageQueueRunning(true);
  // A single service step must deliver the held call, with no further pumping.
  b->Service();
  EXPECT_EQ(ProbeOf(b, id)->calls.size(), 1u);
}

TEST_F(ObjectsTest, SceneViewsCarryRoomCallsOnTheirFixedIds) {
  a = InLobby("user-a");
  b = InLobby("user-b");
  ASSERT_TRUE(CreateAndWait(a, "Scene"));
  ASSERT_TRUE(JoinAndWait(b, "Scene"));
  Probe* probes[2];
  Client* clients[] = {&a, &b};
  // Each client gets its own object in the shared process, registered under the same id with that
  // client alone, the way two machines would each load the scene.
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create("Instantiater");
    auto* view = go->AddComponent<NetworkView>();
    probes[i] = go->AddComponent<Probe>();
    ASSERT_TRUE(view->SetSceneViewId(5, clients[i]->client));
  }
  EXPECT_TRUE(a->FindView(5)->IsMine());  // the master controls scene views
  EXPECT_FALSE(b->FindView(5)->IsMine());
  // B does not control the view, yet may call through it.
  ASSERT_TRUE(b->FindView(5)->Call("Note", CallTarget::All, {int32_t{9}}));
  ASSERT_TRUE(PumpUntil([&] { return probes[0]->calls.size() == 1; }));
  // Needs no wait of its own: B is the sender, and All runs on the sender at once.
  EXPECT_EQ(probes[1]->calls.size(), 1u);
}

}  // namespace
}  // namespace realtime_test
