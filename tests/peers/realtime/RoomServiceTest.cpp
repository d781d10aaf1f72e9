// The room service's rules, driven message by message without a network.
#include <gtest/gtest.h>

#include <tuple>

#include "RecordingOutbox.h"
#include "peers/realtime/RoomService.h"

using namespace platform;
using peers::SessionId;

namespace {

// Every test gets its own service over an outbox that records what would be sent, with a clock the
// test sets by hand. Calls into the service run synchronously, so a test feeds it messages, calls
// Flush where the end of a step matters, and then reads each session's record with Take. Take also
// empties that record, so what a test counts is only what came since the last Take. Sessions are
// connection numbers; actors are numbered within a room from 1, the creator, in order of joining.
class RoomServiceTest : public ::testing::Test {
 protected:
  template <typename Message>
  void Send(SessionId session, const Message& message) {
    // The message goes in as encoded bytes, so the decoder and its checks run in every test. This
    // helper uses the reliable channel only; states go in through SendState or a direct call to
    // Received.
    service.Received(session, WireLimits::kReliableChannel, EncodeWireMessage(message));
  }

  SessionId Connect(const std::string& userId, const std::string& appVersion = "v1") {
    SessionId session = nextSession++;
    service.Connected(session);
    Send(session, WireHello{WireLimits::kProtocolVersion, userId, appVersion});
    // The welcome is thrown away here, so that a test's next Take holds only answers to its own
    // messages.
    outbox.Take(session);
    return session;
  }

  SessionId Create(const std::string& userId, const std::string& room, WireRoomOptions options = {},
                   const std::string& password = "") {
    SessionId session = Connect(userId);
    Send(session, WireCreateRoom{room, std::move(options), password, {}});
    // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value and so do not
    // compile in a helper that returns one. A failed create is reported, but the test goes on with
    // the session.
    EXPECT_EQ(Decoded<WireRoomJoined>(outbox.Take(session)).size(), 1u) << userId << " did not create " << room;
    return session;
  }

  // The joined room, or the refusal code.
  std::variant<WireRoomJoined, int32_t> Join(SessionId session, const std::string& room,
                                             const std::string& password = "",
                                             std::vector<std::string> expected = {}) {
    Send(session, WireJoinRoom{room, std::move(expected), password, {}});
    // One Take feeds both decodes, since a second Take would find the record already emptied.
    // Anything else the join brought, such as objects and buffered calls, is lost with it, so
    // tests that need those send WireJoinRoom themselves.
    auto messages = outbox.Take(session);
    auto joined = Decoded<WireRoomJoined>(messages);
    if (!joined.empty()) return joined.front();
    auto failed = Decoded<WireOperationFailed>(messages);
    EXPECT_EQ(failed.size(), 1u);
    // The 0 keeps front() off an empty vector when neither answer came; the EXPECT above has
    // already failed the test by then.
    return failed.empty() ? 0 : failed.front().code;
  }

  // Only the new session's record is emptied. Members already in the room keep whatever the join
  // sent them, so tests that count messages Take those first.
  SessionId Joiner(const std::string& userId, const std::string& room) {
    SessionId session = Connect(userId);
    auto result = Join(session, room);
    EXPECT_TRUE(std::holds_alternative<WireRoomJoined>(result)) << userId << " did not join " << room;
    return session;
  }

  void SendState(SessionId from, uint32_t sequence) {
    // The view id tells the senders apart: session 2 sends view 2000. Tests that follow single
    // states give each a distinct sequence.
    service.Received(from, WireLimits::kStreamChannel,
                     EncodeWireMessage(WireState{1000 * static_cast<int32_t>(from), sequence, 0, {int32_t{1}}}));
  }

  // Besides returning the list, this leaves the session in the lobby, so later flushes can send it
  // updates. The last list wins if several are waiting, and no list at all reads as no rooms.
  std::vector<WireRoomListing> Lobby(SessionId session) {
    Send(session, WireJoinLobby{});
    auto lists = Decoded<WireRoomList>(outbox.Take(session));
    return lists.empty() ? std::vector<WireRoomListing>{} : lists.back().rooms;
  }

  // Declared before the service, which is constructed with it: members are built in this order and
  // destroyed in reverse, so the outbox outlives its user.
  RecordingOutbox outbox;
  int64_t now = 5000;
  // The lambda reads the member at each call, so assigning to now moves the service's clock at
  // once.
  peers::RoomService service{outbox, [this] { return now; }};
  SessionId nextSession = 1;
};

TEST_F(RoomServiceTest, HelloWelcomesAndAssignsMissingUserIds) {
  service.Connected(1);
  Send(1, WireHello{WireLimits::kProtocolVersion, "", "v1"});
  service.Connected(2);
  Send(2, WireHello{WireLimits::kProtocolVersion, "alice", "v1"});
  auto first = Decoded<WireWelcome>(outbox.Take(1));
  auto second = Decoded<WireWelcome>(outbox.Take(2));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // The service picks this id itself, so the test asks only that there is one.
  EXPECT_FALSE(first[0].userId.empty());
  EXPECT_EQ(second[0].userId, "alice");
  EXPECT_EQ(second[0].serverTimeMs, 5000);

  service.Connected(3);
  Send(3, WireHello{uint16_t(WireLimits::kProtocolVersion + 1), "bob", "v1"});
  auto refused = Decoded<WireRefused>(outbox.Take(3));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].code, static_cast<int32_t>(WireError::ProtocolMismatch));
  // A refusal is two things: the message with its code, and the disconnect. Both must happen, or
  // the client would either not learn the reason or stay connected.
  EXPECT_TRUE(outbox.disconnected.count(3));
}

TEST_F(RoomServiceTest, NothingButHelloBeforeHelloAndOperationsOutOfStateAreRefused) {
  service.Connected(1);
  Send(1, WireJoinLobby{});
  // Before the hello a message gets no answer and shows up only in the drop counter. After it, as
  // below, an operation in the wrong state is answered with a failure that names the operation.
  EXPECT_TRUE(outbox.Take(1).empty());
  EXPECT_EQ(service.Drops().wrongState, 1u);

  SessionId a = Connect("a");
  Send(a, WireLeaveRoom{});  // not in a room
  auto failed = Decoded<WireOperationFailed>(outbox.Take(a));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].operation, WireMessageType::LeaveRoom);
  EXPECT_EQ(failed[0].code, static_cast<int32_t>(WireError::NotAllowedInState));
}

TEST_F(RoomServiceTest, PingAnswersWithTheServiceClock) {
  SessionId a = Connect("a");
  // Moved after the connect, so 7777 in the pong shows that the clock is read when the ping is
  // answered. The client's 123 comes back untouched.
  now = 7777;
  Send(a, WirePing{123});
  auto pongs = Decoded<WirePong>(outbox.Take(a));
  ASSERT_EQ(pongs.size(), 1u);
  EXPECT_EQ(pongs[0].clientTimeMs, 123);
  EXPECT_EQ(pongs[0].serverTimeMs, 7777);
}

TEST_F(RoomServiceTest, LobbyListsVisibleRoomsOfItsAppVersionWithOnlyLobbyKeysAndNoPassword) {
  WireRoomOptions options;
  options.maxPlayers = 8;
  // Only the first of these three may reach the lobby: "secret" is not among the lobby keys, and
  // the third has an int key.
  options.customProperties = WireTable{{"mode", int32_t{3}}, {"secret", "x"}, {int32_t{7}, "int key"}};
  options.lobbyKeys = {"mode"};
  Create("a", "Open Room", options, "hunter2");
  WireRoomOptions hidden;
  hidden.visible = false;
  Create("b", "Hidden Room", hidden);
  SessionId other = Connect("c", "v2");
  Send(other, WireCreateRoom{"Other Version", {}, "", {}});

  SessionId viewer = Connect("viewer");
  auto rooms = Lobby(viewer);
  // Three rooms exist, but one is hidden and one belongs to version v2, so a v1 viewer gets a
  // single listing.
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].name, "Open Room");
  EXPECT_EQ(rooms[0].playerCount, 1);
  EXPECT_EQ(rooms[0].maxPlayers, 8);
  EXPECT_TRUE(rooms[0].hasPassword);
  EXPECT_EQ(rooms[0].properties, (WireTable{{"mode", int32_t{3}}}));

  // The password appears in no byte the lobby gets.
  Send(viewer, WireJoinLobby{});
  // The raw bytes are searched because a decoded listing shows only the fields the decoder knows,
  // while a leak could sit anywhere in the message.
  for (const SentMessage& message : outbox.Take(viewer)) {
    std::string text(message.bytes.begin(), message.bytes.end());
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
  }
}

TEST_F(RoomServiceTest, LobbyHearsOfChangesOncePerFlush) {
  SessionId viewer = Connect("viewer");
  // The returned list is not needed; the call puts the viewer in the lobby and empties its record
  // before the changes start.
  Lobby(viewer);
  SessionId a = Create("a", "R");
  Joiner("b", "R");
  service.Flush();
  auto lists = Decoded<WireRoomList>(outbox.Take(viewer));
  // The create and the join both changed the listing, yet one flush sends one list, and it shows
  // the state at the flush: two players, not one and then two.
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].rooms.size(), 1u);
  EXPECT_EQ(lists[0].rooms[0].playerCount, 2);

  // A property outside the lobby keys changes nothing the lobby sees.
  Send(a, WireSetRoomProperties{WireTable{{"k", int32_t{1}}}, {}});
  service.Flush();
  EXPECT_TRUE(outbox.Take(viewer).empty());
}

TEST_F(RoomServiceTest, CreateRefusesTakenAndEmptyNames) {
  Create("a", "R");
  SessionId b = Connect("b");
  Send(b, WireCreateRoom{"R", {}, "", {}});
  // The first refusal leaves b outside any room, so this create is judged by its name and not by
  // b's state. The failures are then read in the order of the requests.
  Send(b, WireCreateRoom{"", {}, "", {}});
  auto failed = Decoded<WireOperationFailed>(outbox.Take(b));
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].code, static_cast<int32_t>(WireError::GameIdAlreadyExists));
  EXPECT_EQ(failed[1].code, static_cast<int32_t>(WireError::InvalidRequest));
}

TEST_F(RoomServiceTest, JoinRefusals) {
  struct Case {
    const char* what;
    WireRoomOptions options;
    std::string password;
    std::string attempt;
    WireError expected;
  };
  WireRoomOptions full;
  // The owner takes the only seat, so any joiner finds the room full.
  full.maxPlayers = 1;
  WireRoomOptions closed;
  closed.open = false;
  WireRoomOptions reserved;  // one free seat, held for "friend"
  reserved.maxPlayers = 2;
  reserved.expectedUsers = {"friend"};
  std::vector<Case> cases = {
      {"full", full, "", "", WireError::GameFull},
      {"closed", closed, "", "", WireError::GameClosed},
      {"wrong password", {}, "pw", "nope", WireError::WrongPassword},
      {"no password", {}, "pw", "", WireError::WrongPassword},
      {"seat reserved", reserved, "", "", WireError::GameFull},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Each case has its own room, owner and joiner, so no seat, user id or name from one case can
    // affect the next.
    std::string room = "room" + std::to_string(index++);
    Create("owner-" + room, room, c.options, c.password);
    auto result = Join(Connect("joiner-" + room), room, c.attempt);
    // ASSERT, because std::get below throws if the join succeeded after all.
    ASSERT_TRUE(std::holds_alternative<int32_t>(result)) << c.what;
    EXPECT_EQ(std::get<int32_t>(result), static_cast<int32_t>(c.expected)) << c.what;
  }
  auto missing = Join(Connect("lost"), "no such room");
  EXPECT_EQ(std::get<int32_t>(missing), static_cast<int32_t>(WireError::GameDoesNotExist));
}

TEST_F(RoomServiceTest, PasswordAndReservationsAdmitTheRightJoiners) {
  WireRoomOptions options;
  // The four seats go to the owner, to "friend" who uses up the reservation, to "leader", and to
  // the "member" that leader's join reserves. The stranger has the right password but finds 1 + 1
  // + 1 + 1 = 4 seats spoken for.
  options.maxPlayers = 4;
  options.expectedUsers = {"friend"};
  Create("owner", "R", options, "pw");
  EXPECT_TRUE(std::holds_alternative<WireRoomJoined>(Join(Connect("friend"), "R", "pw")));
  // A party joining with one member of its own takes the last seat and holds it.
  EXPECT_TRUE(std::holds_alternative<WireRoomJoined>(Join(Connect("leader"), "R", "pw", {"member"})));
  auto stranger = Join(Connect("stranger"), "R", "pw");
  EXPECT_EQ(std::get<int32_t>(stranger), static_cast<int32_t>(WireError::GameFull));
}

TEST_F(RoomServiceTest, JoinedRoomCarriesPlayersMasterAndUserIdsOnlyWhenPublished) {
  WireRoomOptions published;
  published.publishUserId = true;
  published.customProperties = WireTable{{"map", "Wonderful_House"}};
  Create("a", "Pub", published);
  auto joined = std::get<WireRoomJoined>(Join(Connect("b"), "Pub"));
  EXPECT_EQ(joined.selfActor, 2);
  EXPECT_EQ(joined.masterActor, 1);
  EXPECT_FALSE(joined.created);
  EXPECT_EQ(joined.properties, published.customProperties);
  ASSERT_EQ(joined.players.size(), 2u);
  EXPECT_EQ(joined.players[0].userId, "a");

  Create("c", "Private");
  auto privateJoin = std::get<WireRoomJoined>(Join(Connect("d"), "Private"));
  // Without publishUserId the other player is still listed, only with an empty id, so the
  // positions in the list stay the same.
  EXPECT_EQ(privateJoin.players[0].userId, "");
  EXPECT_EQ(privateJoin.players[1].userId, "d");  // one's own id is always known
}

TEST_F(RoomServiceTest, PropertiesMergeAndReachEveryoneWithTheirTypes) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  outbox.Take(a);
  // A byte, a float and a vector, the last under an int key, so that both keys and values must
  // pass through the service without changing type.
  WireTable changes{{"Team", uint8_t{2}}, {"Rate", 1.5f}, {int32_t{1}, glm::vec3(1, 2, 3)}};
  Send(b, WireSetPlayerProperties{2, changes, {}});
  // The writer is told of its own change too, in the same form as everyone else.
  for (SessionId session : {a, b}) {
    auto seen = Decoded<WirePlayerPropertiesChanged>(outbox.Take(session));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].writerActor, 2);
    EXPECT_EQ(seen[0].actor, 2);
    EXPECT_EQ(seen[0].changes, changes);
    EXPECT_EQ(seen[0].changes.Find("Team")->Type(), WireType::Byte);
  }
  // A null removes; a late joiner sees the merged table.
  Send(b, WireSetPlayerProperties{2, WireTable{{"Rate", nullptr}}, {}});
  auto joined = std::get<WireRoomJoined>(Join(Connect("c"), "R"));
  // Three entries less the removed "Rate" leave two. Index 1 is actor 2, the player whose
  // properties were set.
  EXPECT_EQ(joined.players[1].properties, (WireTable{{"Team", uint8_t{2}}, {int32_t{1}, glm::vec3(1, 2, 3)}}));
}

TEST_F(RoomServiceTest, ExpectedValuesGuardPropertyUpdates) {
  SessionId a = Create("a", "R", [] {
    WireRoomOptions o;
    o.customProperties = WireTable{{"state", int32_t{1}}};
    return o;
  }());
  // The second table is a condition: the change applies only if the stored values match it. The
  // room holds 1 and not 9, so this update is refused.
  Send(a, WireSetRoomProperties{WireTable{{"state", int32_t{2}}}, WireTable{{"state", int32_t{9}}}});
  auto failed = Decoded<WireOperationFailed>(outbox.Take(a));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].code, static_cast<int32_t>(WireError::PropertiesMismatch));

  Send(a, WireSetRoomProperties{WireTable{{"state", int32_t{2}}}, WireTable{{"state", int32_t{1}}}});
  // Success here also proves that the refused update changed nothing: had it stored 2, the
  // expected 1 would no longer match.
  EXPECT_EQ(Decoded<WireRoomPropertiesChanged>(outbox.Take(a)).size(), 1u);
}

TEST_F(RoomServiceTest, MasterLeavingHandsTheRoleToTheNextPlayer) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  SessionId c = Joiner("c", "R");
  // b still holds what c's join sent it, while c's own record was emptied by its join.
  outbox.Take(b);
  service.Disconnected(a);
  for (SessionId session : {b, c}) {
    auto messages = outbox.Take(session);
    ASSERT_EQ(Decoded<WirePlayerLeft>(messages).size(), 1u);
    auto master = Decoded<WireMasterChanged>(messages);
    ASSERT_EQ(master.size(), 1u);
    // Actor 1 has gone and actors 2 and 3 remain, so the role goes to the lowest number left, and
    // both are told the same.
    EXPECT_EQ(master[0].actor, 2);
  }
}

TEST_F(RoomServiceTest, OnlyTheMasterSetsTheMaster) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  outbox.Take(a);
  // b asks for itself, but the role is still a's to give, so the request fails and the later
  // master count is not disturbed.
  Send(b, WireSetMasterClient{2});
  EXPECT_EQ(Decoded<WireOperationFailed>(outbox.Take(b)).size(), 1u);
  Send(a, WireSetMasterClient{2});
  for (SessionId session : {a, b}) {
    auto master = Decoded<WireMasterChanged>(outbox.Take(session));
    ASSERT_EQ(master.size(), 1u);
    EXPECT_EQ(master[0].actor, 2);
  }
  // b is the master by now, so this request can fail only because of the unknown actor, not for
  // want of the role.
  Send(b, WireSetMasterClient{99});  // no such player
  EXPECT_EQ(Decoded<WireOperationFailed>(outbox.Take(b)).size(), 1u);
}

TEST_F(RoomServiceTest, CallsReachTheirTargetsWithTheSender) {
  struct Case {
    WireCallTarget target;
    int32_t targetActor;
    std::vector<bool> reached;  // actors 1, 2, 3; actor 2 sends, actor 1 is the master
  };
  // A call to All is not echoed to its sender, so here it reaches the same players as Others.
  // AllViaServer does come back to the sender, and so does a Player call aimed at the sender
  // itself. An actor that is not in the room reaches nobody.
  std::vector<Case> cases = {
      {WireCallTarget::All, 0, {true, false, true}},
      {WireCallTarget::Others, 0, {true, false, true}},
      {WireCallTarget::AllViaServer, 0, {true, true, true}},
      {WireCallTarget::MasterClient, 0, {true, false, false}},
      {WireCallTarget::Player, 3, {false, false, true}},
      {WireCallTarget::Player, 2, {false, true, false}},
      {WireCallTarget::Player, 42, {false, false, false}},
      {WireCallTarget::OthersBuffered, 0, {true, false, true}},
  };
  std::vector<SessionId> players = {Create("a", "R"), Joiner("b", "R"), Joiner("c", "R")};
  for (const Case& c : cases) {
    // Records are emptied before every case, so each relayed call counted below belongs to the
    // current row.
    for (SessionId session : players) outbox.Take(session);
    Send(players[1], WireCall{c.target, c.targetActor, 1001, "GetDamage", {int32_t{10}, "rifle"}});
    for (size_t i = 0; i < players.size(); ++i) {
      auto calls = Decoded<WireCallRelayed>(outbox.Take(players[i]));
      ASSERT_EQ(calls.size(), c.reached[i] ? 1u : 0u) << "target " << int(c.target) << " actor " << i + 1;
      if (calls.empty()) continue;
      // The call as sent says nothing of its sender; the service fills in the actor from the
      // session it arrived on.
      EXPECT_EQ(calls[0].senderActor, 2);
      EXPECT_EQ(calls[0].method, "GetDamage");
      EXPECT_EQ(calls[0].args, (WireValue::ObjectArray{int32_t{10}, "rifle"}));
      EXPECT_EQ(calls[0].serverTimeMs, now);
    }
  }
}

TEST_F(RoomServiceTest, LateJoinersGetLiveObjectsAndBufferedCallsInOrder) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  Send(a, WireInstantiate{1001, false, "Player", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), 0, {int32_t{7}}});
  Send(a, WireCall{WireCallTarget::AllBuffered, 0, 1001, "SetSkin", {"red"}});
  Send(b, WireInstantiate{2001, false, "Player", {}, glm::quat(1, 0, 0, 0), 0, {}});
  Send(b, WireCall{WireCallTarget::OthersBuffered, 0, 2001, "SetSkin", {"blue"}});
  Send(a, WireInstantiate{1, true, "Pickup", {}, glm::quat(1, 0, 0, 0), 0, {}});  // a room object
  Send(a, WireCall{WireCallTarget::Others, 0, 1001, "Unbuffered", {}});

  auto late = Connect("c");
  // Sent by hand instead of through Join, which would swallow the objects and calls that follow
  // the RoomJoined message.
  Send(late, WireJoinRoom{"R", {}, "", {}});
  auto messages = outbox.Take(late);
  // Objects and buffered calls are replayed interleaved, as they were sent, so each SetSkin
  // arrives after the object it addresses. The unbuffered call is missing.
  EXPECT_EQ(Types(messages),
            (std::vector<WireMessageType>{WireMessageType::RoomJoined, WireMessageType::InstantiateRelayed,
                                          WireMessageType::CallRelayed, WireMessageType::InstantiateRelayed,
                                          WireMessageType::CallRelayed, WireMessageType::InstantiateRelayed}));
  auto objects = Decoded<WireInstantiateRelayed>(messages);
  EXPECT_EQ(objects[0].ownerActor, 1);
  EXPECT_EQ(objects[0].position, glm::vec3(1, 2, 3));
  EXPECT_EQ(objects[0].data, (WireValue::ObjectArray{int32_t{7}}));
  // Owner 0 marks the object as the room's own, although a sent it. That is why it outlives the
  // players' objects below.
  EXPECT_EQ(objects[2].ownerActor, 0);

  // b leaves: its object and buffered call go; a destroys its own: that one goes too.
  service.Disconnected(b);
  Send(a, WireDestroy{1001});
  auto later = Connect("d");
  Send(later, WireJoinRoom{"R", {}, "", {}});
  auto rest = Decoded<WireInstantiateRelayed>(outbox.Take(later));
  // Of views 1001, 2001 and 1, the first was destroyed and the second went with its owner, so only
  // the room object is left.
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].viewId, 1);
}

TEST_F(RoomServiceTest, InstantiateRules) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  Send(a, WireInstantiate{5, false, "Thing", {}, glm::quat(1, 0, 0, 0), 0, {}});
  // Clears what a has received so far, so that the check for a relayed destroy starts from an
  // empty record.
  outbox.Take(a);
  Send(b, WireInstantiate{5, false, "Thing", {}, glm::quat(1, 0, 0, 0), 0, {}});    // id taken
  Send(b, WireInstantiate{6, true, "Thing", {}, glm::quat(1, 0, 0, 0), 0, {}});     // not master
  Send(b, WireInstantiate{0, false, "Thing", {}, glm::quat(1, 0, 0, 0), 0, {}});    // bad id
  auto failed = Decoded<WireOperationFailed>(outbox.Take(b));
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_EQ(failed[0].code, static_cast<int32_t>(WireError::ViewIdInUse));
  EXPECT_EQ(failed[1].code, static_cast<int32_t>(WireError::NotAllowedInState));
  EXPECT_EQ(failed[2].code, static_cast<int32_t>(WireError::InvalidRequest));

  // Only the owner or the master destroys.
  Send(b, WireDestroy{5});
  // b is neither the owner of view 5 nor the master, so nothing is relayed and the object stays
  // for a to destroy.
  EXPECT_TRUE(Decoded<WireDestroyRelayed>(outbox.Take(a)).empty());
  Send(a, WireDestroy{5});
  auto destroyed = Decoded<WireDestroyRelayed>(outbox.Take(b));
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0].senderActor, 1);
}

TEST_F(RoomServiceTest, StateStreamsGoToTheOthersUnparsedOnTheStreamChannel) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  outbox.Take(a);
  WireState state{1001, 17, 4321, {glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), uint8_t{4}}};
  service.Received(a, WireLimits::kStreamChannel, EncodeWireMessage(state));
  service.Flush();  // b has sent nothing: a's state waits until the step's end
  // A state is not sent back to its sender.
  EXPECT_TRUE(outbox.Take(a).empty());
  auto messages = outbox.Take(b);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].channel, WireLimits::kStreamChannel);
  auto relayed = Decoded<WireStateRelayed>(messages);
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0].senderActor, 1);
  EXPECT_EQ(relayed[0].state.viewId, 1001);
  EXPECT_EQ(relayed[0].state.sequence, 17u);
  // The sender's own stamp arrives unchanged, although the service's clock stands at 5000.
  EXPECT_EQ(relayed[0].state.sendTimeMs, 4321);
  EXPECT_EQ(relayed[0].state.payload, state.payload);
}

// A room's states wait until each member has sent one (then each member's share leaves at
// once) or the step ends; whatever else the room sends comes after them, so every member
// gets the room's messages in the order they came.
TEST_F(RoomServiceTest, StatesWaitForTheRoomsBurstAndKeepTheirOrder) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  SessionId c = Joiner("c", "R");
  for (SessionId s : {a, b, c}) outbox.Take(s);
  auto state = [&](SessionId from, uint32_t sequence) { SendState(from, sequence); };
  // What each member got, as (type, sender actor of a relayed state).
  auto got = [&](SessionId session) {
    std::vector<std::pair<WireMessageType, int32_t>> seen;
    for (const SentMessage& m : outbox.Take(session)) {
      // Decoding one message at a time keeps the order across types; messages that are not relayed
      // states get sender 0.
      auto relayed = Decoded<WireStateRelayed>({m});
      seen.emplace_back(m.Type(), relayed.empty() ? 0 : relayed[0].senderActor);
    }
    return seen;
  };
  using Seen = std::vector<std::pair<WireMessageType, int32_t>>;
  constexpr auto kState = WireMessageType::StateRelayed;

  state(a, 1);
  EXPECT_FALSE(service.BurstUnderWay());  // one member's state may be a lone one
  state(b, 1);
  // Two of the three members have sent, so a burst counts as under way, and still nothing has gone
  // out.
  EXPECT_TRUE(service.BurstUnderWay());
  EXPECT_TRUE(got(c).empty());
  // The burst is complete when every member has sent, not when enough states are held: three are
  // held after this one, but none of them is c's.
  state(a, 2);  // a second one of a before c's still waits
  EXPECT_TRUE(got(c).empty());
  state(c, 1);  // the burst is complete
  EXPECT_FALSE(service.BurstUnderWay());
  // Held in order were a, b, a, c. Each member gets that sequence without its own entries, so a
  // gets b and c, b gets a, a and c, and c gets a, b and a.
  EXPECT_EQ(got(a), (Seen{{kState, 2}, {kState, 3}}));
  EXPECT_EQ(got(b), (Seen{{kState, 1}, {kState, 1}, {kState, 3}}));
  EXPECT_EQ(got(c), (Seen{{kState, 1}, {kState, 2}, {kState, 1}}));

  state(b, 2);
  // Neither a nor c has sent since the last burst, so only the end of the step lets b's state go.
  service.Flush();
  EXPECT_EQ(got(a), (Seen{{kState, 2}}));
  EXPECT_EQ(got(c), (Seen{{kState, 2}}));

  state(a, 3);
  // A call does not wait, but it may not overtake the held state either, so the state is sent
  // first. c sees both in that order, while a sees only the call because the state was its own.
  Send(b, WireCall{WireCallTarget::Others, 0, 1, "After", {}});
  EXPECT_EQ(got(a), (Seen{{WireMessageType::CallRelayed, 0}}));
  EXPECT_EQ(got(b), (Seen{{kState, 1}}));
  EXPECT_EQ(got(c), (Seen{{kState, 1}, {WireMessageType::CallRelayed, 0}}));

  state(b, 3);
  // The leaver's last state still goes out, ahead of the news that it left; otherwise the others
  // would get a state from a player they had already removed.
  service.Disconnected(b);
  EXPECT_EQ(got(a), (Seen{{kState, 2}, {WireMessageType::PlayerLeft, 0}}));
  EXPECT_EQ(got(c), (Seen{{kState, 2}, {WireMessageType::PlayerLeft, 0}}));
  state(a, 4);
  state(c, 2);  // b has gone: a and c complete the room
  EXPECT_EQ(got(a), (Seen{{kState, 3}}));
  EXPECT_EQ(got(c), (Seen{{kState, 1}}));
}

// Past a drain of what has arrived, a room's states wait on only while its burst still
// comes in (it got a state in that drain) and its members send in step (its last two bursts
// came whole); the others go out at once.
TEST_F(RoomServiceTest, AfterADrainOnlyRoomsStillTakingAWholeBurstWaitOn) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  SessionId c = Joiner("c", "R");
  SessionId d = Create("d", "S");
  SessionId e = Joiner("e", "S");
  SessionId f = Joiner("f", "S");
  for (SessionId s : {a, b, c, d, e, f}) outbox.Take(s);
  // The sequences of the relayed states a member got, in order.
  auto got = [&](SessionId session) {
    std::vector<uint32_t> sequences;
    for (const WireStateRelayed& relayed : Decoded<WireStateRelayed>(outbox.Take(session))) {
      sequences.push_back(relayed.state.sequence);
    }
    return sequences;
  };
  using Seen = std::vector<uint32_t>;

  SendState(a, 1);
  SendState(b, 2);
  SendState(d, 3);
  // Each room got a state since it was filled, and neither has an earlier burst that was cut
  // short, so both may wait on.
  service.ReleaseEndedBursts();  // both rooms are taking their bursts
  EXPECT_TRUE(service.BurstUnderWay());
  EXPECT_TRUE(got(c).empty());
  EXPECT_TRUE(got(f).empty());

  SendState(e, 4);
  // Only S got a state since the last call. R is released with two of its three members heard,
  // which counts as a burst cut short.
  service.ReleaseEndedBursts();  // R got nothing since: its burst is over
  EXPECT_EQ(got(c), (Seen{1, 2}));
  EXPECT_EQ(got(a), (Seen{2}));
  EXPECT_TRUE(got(f).empty());
  EXPECT_TRUE(service.BurstUnderWay());  // S holds two members' states
  // Nothing new reached S between the two calls, so now its burst is over too.
  service.ReleaseEndedBursts();
  EXPECT_EQ(got(f), (Seen{3, 4}));
  EXPECT_FALSE(service.BurstUnderWay());

  // R's burst was cut short: the next ones are not waited for until two in a row came whole.
  SendState(a, 5);
  SendState(b, 6);
  // The same two of three members have sent as in the first round, but after a cut-short burst
  // that no longer counts as under way.
  EXPECT_FALSE(service.BurstUnderWay());
  service.ReleaseEndedBursts();
  EXPECT_EQ(got(c), (Seen{5, 6}));
  // One whole burst is not enough: the check inside is still false in the second round, and only
  // after that round is the room waited for again.
  for (int whole = 0; whole < 2; ++whole) {
    SendState(a, 7);
    SendState(b, 8);
    EXPECT_FALSE(service.BurstUnderWay());
    SendState(c, 9);  // whole: out at once
    // c's own 9 completes the burst and releases it, but is not sent back to c.
    EXPECT_EQ(got(c), (Seen{7, 8}));
  }
  SendState(a, 10);
  SendState(b, 11);
  EXPECT_TRUE(service.BurstUnderWay());
  service.ReleaseEndedBursts();
  EXPECT_TRUE(got(c).empty());
  // Flush ends the wait whatever the room's history, so a state is held no longer than the step.
  service.Flush();
  EXPECT_EQ(got(c), (Seen{10, 11}));
}

TEST_F(RoomServiceTest, MalformedMessagesAreDroppedAndCounted) {
  SessionId a = Create("a", "R");
  SessionId b = Joiner("b", "R");
  outbox.Take(a);
  outbox.Take(b);
  // Starts from a message that is valid as a whole, so each failure below is due to its length
  // alone.
  auto good = EncodeWireMessage(WireState{1, 1, 1, {int32_t{5}, "text"}});
  // Every cut of a good message is malformed.
  for (size_t cut = 1; cut < good.size(); ++cut) {
    service.Received(a, WireLimits::kStreamChannel, std::span<const uint8_t>(good.data(), cut));
  }
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  service.Received(a, WireLimits::kStreamChannel, trailing);
  // The cuts run from 1 to size - 1 and the trailing byte adds one more: for a 20-byte message
  // that is 19 + 1 = 20. A cut of 0 is left out because an empty message has its own counter.
  EXPECT_EQ(service.Drops().malformed, good.size());
  EXPECT_TRUE(outbox.Take(b).empty());

  service.Received(a, 0, std::vector<uint8_t>{});
  service.Received(a, 0, std::vector<uint8_t>{0xEE, 1, 2});
  // One byte over the limit, so this checks the exact edge. Each of these three messages must
  // raise its own counter by one.
  service.Received(a, 0, std::vector<uint8_t>(WireLimits::kMaxMessageBytes + 1, 0x0C));
  EXPECT_EQ(service.Drops().empty, 1u);
  EXPECT_EQ(service.Drops().unknownType, 1u);
  EXPECT_EQ(service.Drops().oversized, 1u);

  // The session still works after all that.
  Send(a, WireCall{WireCallTarget::Others, 0, 1, "Still", {}});
  EXPECT_EQ(Decoded<WireCallRelayed>(outbox.Take(b)).size(), 1u);
}

TEST_F(RoomServiceTest, RejoiningUserReplacesItsStaleSeat) {
  WireRoomOptions options;
  options.maxPlayers = 2;
  SessionId a = Create("a", "R", options);
  // This session is never disconnected by the test; the room must give up its seat merely because
  // the same user joins again.
  SessionId stale = Joiner("b", "R");
  outbox.Take(a);
  auto again = Join(Connect("b"), "R");
  ASSERT_TRUE(std::holds_alternative<WireRoomJoined>(again));
  // With two seats both taken, the join succeeds only because the old seat is freed for it. The
  // user comes back as actor 3, since number 2 is not handed out again.
  EXPECT_EQ(std::get<WireRoomJoined>(again).selfActor, 3);
  auto left = Decoded<WirePlayerLeft>(outbox.Take(a));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].actor, 2);
  (void)stale;
}

TEST_F(RoomServiceTest, EmptyRoomsClose) {
  SessionId a = Create("a", "R");
  Send(a, WireLeaveRoom{});
  EXPECT_EQ(Decoded<WireRoomLeft>(outbox.Take(a)).size(), 1u);
  // The room goes with its last player at once, without waiting for a Flush, which also frees its
  // name.
  EXPECT_EQ(service.RoomCount(), 0u);
  // Free to create it again.
  Send(a, WireCreateRoom{"R", {}, "", {}});
  EXPECT_EQ(Decoded<WireRoomJoined>(outbox.Take(a)).size(), 1u);
}

TEST_F(RoomServiceTest, FriendSearchTellsWhoIsOnlineAndInWhichRoomOfTheAskersVersion) {
  Create("leader", "Battle");
  SessionId idle = Connect("idle");
  // Connected and in a room, but under v2: a v1 asker learns that this user is online and gets an
  // empty room name, the same answer as for the idle user.
  SessionId other = Connect("elsewhere", "v2");
  Send(other, WireCreateRoom{"Old", {}, "", {}});
  outbox.Take(other);
  SessionId asker = Connect("member");
  Send(asker, WireFindFriends{{"leader", "idle", "elsewhere", "nobody"}});
  auto lists = Decoded<WireFriendList>(outbox.Take(asker));
  ASSERT_EQ(lists.size(), 1u);
  // Every name asked for gets an entry, even an unknown one, and in the order asked, which the
  // loop below relies on.
  ASSERT_EQ(lists[0].friends.size(), 4u);
  const std::vector<std::tuple<std::string, bool, std::string>> expected{
      {"leader", true, "Battle"}, {"idle", true, ""}, {"elsewhere", true, ""}, {"nobody", false, ""}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const WireFriendInfo& info = lists[0].friends[i];
    EXPECT_EQ(std::tie(info.userId, info.online, info.room),
              std::tie(std::get<0>(expected[i]), std::get<1>(expected[i]), std::get<2>(expected[i])))
        << i;
  }
  // A user that has gone is offline at once.
  service.Disconnected(idle);
  Send(asker, WireFindFriends{{"idle"}});
  lists = Decoded<WireFriendList>(outbox.Take(asker));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_FALSE(lists[0].friends.at(0).online);
}

}  // namespace
