// What one hostile member can do to a room, sent on the room service's own wire: it writes no
// other player's properties, grows no property table, cache or object list without bound,
// destroys no other player's objects, and takes no seat without its owner being told.
#include <gtest/gtest.h>

#include "RecordingOutbox.h"
#include "peers/realtime/RoomService.h"

using namespace platform;
using peers::RoomLimits;
using peers::SessionId;

namespace {

class HostileRoomClientTest : public ::testing::Test {
 protected:
  template <typename Message>
  void Send(SessionId session, const Message& message) {
    service.Received(session, WireLimits::kReliableChannel, EncodeWireMessage(message));
  }

  SessionId Connect(const std::string& userId) {
    SessionId session = nextSession++;
    service.Connected(session);
    Send(session, WireHello{WireLimits::kProtocolVersion, userId, "v1"});
    outbox.Take(session);
    return session;
  }

  // "victim" makes room "R" (and is its master), "hostile" joins it.
  void SetUp() override {
    victim = Connect("victim");
    WireRoomOptions options;
    options.masterKeys = {"TeamPoints_2"};
    Send(victim, WireCreateRoom{"R", options, "", {}});
    hostile = Connect("hostile");
    Send(hostile, WireJoinRoom{"R", {}, "", {}});
    ASSERT_EQ(Decoded<WireRoomJoined>(outbox.Take(hostile)).size(), 1u);
    outbox.Take(victim);
  }

  // The error codes the session was answered with, in order.
  std::vector<int32_t> Refusals(SessionId session) {
    std::vector<int32_t> codes;
    for (const auto& failed : Decoded<WireOperationFailed>(outbox.Take(session))) codes.push_back(failed.code);
    return codes;
  }

  static constexpr int32_t kLimit = static_cast<int32_t>(WireError::LimitExceeded);

  RecordingOutbox outbox;
  int64_t nowMs = 1000;
  peers::RoomService service{outbox, [this] { return nowMs; }};
  SessionId nextSession = 1;
  SessionId victim = 0;
  SessionId hostile = 0;
  static constexpr int32_t kVictimActor = 1;
  static constexpr int32_t kHostileActor = 2;
};

TEST_F(HostileRoomClientTest, APlayersPropertiesAreWrittenByThatPlayerOnly) {
  Send(hostile, WireSetPlayerProperties{kVictimActor, {{"Kills", int32_t{999999}}}, {}});
  EXPECT_EQ(Refusals(hostile), std::vector<int32_t>{static_cast<int32_t>(WireError::NotAllowedInState)});
  EXPECT_TRUE(Decoded<WirePlayerPropertiesChanged>(outbox.Take(victim)).empty());

  Send(hostile, WireSetPlayerProperties{kHostileActor, {{"Kills", int32_t{3}}}, {}});
  EXPECT_TRUE(Refusals(hostile).empty());
  auto changed = Decoded<WirePlayerPropertiesChanged>(outbox.Take(victim));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].actor, kHostileActor);
}

TEST_F(HostileRoomClientTest, WhatDecidesTheMatchIsWrittenByTheMasterOnly) {
  // The forged score of a member that is not the master is refused whole and reaches nobody.
  Send(hostile, WireSetRoomProperties{{{"TeamPoints_2", int32_t{1000000}}, {"Note", int32_t{1}}}, {}});
  EXPECT_EQ(Refusals(hostile), std::vector<int32_t>{static_cast<int32_t>(WireError::NotAllowedInState)});
  EXPECT_TRUE(Decoded<WireRoomPropertiesChanged>(outbox.Take(victim)).empty());
  // Other room properties stay open to every member.
  Send(hostile, WireSetRoomProperties{{{"Note", int32_t{1}}}, {}});
  EXPECT_TRUE(Refusals(hostile).empty());
  outbox.Take(victim);

  Send(victim, WireSetRoomProperties{{{"TeamPoints_2", int32_t{1}}}, {}});
  EXPECT_TRUE(Refusals(victim).empty());
  auto changed = Decoded<WireRoomPropertiesChanged>(outbox.Take(hostile));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].writerActor, kVictimActor);

  // A joiner learns the keys; once the master has left, the new master writes them.
  Connect("late");
  SessionId late = nextSession - 1;
  Send(late, WireJoinRoom{"R", {}, "", {}});
  auto joined = Decoded<WireRoomJoined>(outbox.Take(late));
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].masterKeys, std::vector<std::string>{"TeamPoints_2"});
  Send(victim, WireLeaveRoom{});
  outbox.Take(hostile);
  Send(hostile, WireSetRoomProperties{{{"TeamPoints_2", int32_t{2}}}, {}});
  EXPECT_TRUE(Refusals(hostile).empty());
}

TEST_F(HostileRoomClientTest, PropertyFloodsStopAtTheRoomsLimitsAndAJoinSnapshotStillFits) {
  // 100 sets of 1,000 new keys each, into the room and into the sender's own table.
  size_t refused = 0;
  for (int set = 0; set < 100; ++set) {
    WireSetRoomProperties room;
    WireSetPlayerProperties own;
    own.actor = kHostileActor;
    for (int key = 0; key < 1000; ++key) {
      const std::string name = "k" + std::to_string(set) + "_" + std::to_string(key);
      room.properties.Set(name, std::string(64, 'x'));
      own.properties.Set(name, int32_t{key});
    }
    Send(hostile, room);
    Send(hostile, own);
    for (int32_t code : Refusals(hostile)) {
      EXPECT_EQ(code, kLimit);
      ++refused;
    }
  }
  EXPECT_EQ(refused, 200u) << "every set of a thousand keys is over the limit, whole";
  // Within the limits a member still sets what it likes (that is not the master's).
  Send(hostile, WireSetRoomProperties{{{"Note", int32_t{1}}}, {}});
  EXPECT_TRUE(Refusals(hostile).empty());

  // Fill the state right up to the byte limit with many mid-sized values.
  for (size_t i = 0; i < RoomLimits::kMaxRoomProperties; ++i)
    Send(hostile, WireSetRoomProperties{{{"fill" + std::to_string(i), std::string(1024, 'y')}}, {}});
  Refusals(hostile);
  SessionId late = Connect("late");
  Send(late, WireJoinRoom{"R", {}, "", {}});
  auto messages = outbox.Take(late);
  ASSERT_FALSE(messages.empty());
  ASSERT_EQ(messages.front().Type(), WireMessageType::RoomJoined);
  EXPECT_LE(messages.front().bytes.size(), WireLimits::kMaxMessageBytes);
  auto joined = Decoded<WireRoomJoined>(messages);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_LE(joined[0].properties.Size(), RoomLimits::kMaxRoomProperties);

  // A joiner bringing a table over the limit is refused, not admitted with it.
  WireJoinRoom heavy{"R", {}, "", {}};
  for (int key = 0; key < 1000; ++key) heavy.playerProperties.Set("p" + std::to_string(key), int32_t{key});
  SessionId greedy = Connect("greedy");
  Send(greedy, heavy);
  EXPECT_EQ(Refusals(greedy), std::vector<int32_t>{kLimit});
}

TEST_F(HostileRoomClientTest, BufferedCallsAndInstantiationsAreCappedPerSenderAndRoom) {
  // 2,000 buffered calls of 240 KB: the cache keeps the sender's share, the rest is refused.
  size_t accepted = 0;
  for (int i = 0; i < 2000; ++i) {
    Send(hostile, WireCall{WireCallTarget::AllBuffered, 0, 7, "Big", {WireValue(std::vector<uint8_t>(240 * 1024, 1))}});
    if (Refusals(hostile).empty()) ++accepted;
  }
  EXPECT_LE(accepted * 240 * 1024, RoomLimits::kMaxCachedBytesPerActor);
  EXPECT_EQ(Decoded<WireCallRelayed>(outbox.Take(victim)).size(), accepted) << "a refused call is not relayed";

  // 20,000 instantiations: at most the sender's share of the cache.
  size_t objects = 0;
  for (int i = 0; i < 20000; ++i) {
    WireInstantiate m;
    m.viewId = 1000 + i;
    m.templateName = "Player";
    Send(hostile, m);
    if (Refusals(hostile).empty()) ++objects;
  }
  EXPECT_LE(objects, RoomLimits::kMaxCachedPerActor);
  EXPECT_GT(objects, 0u);

  // A joiner gets no more than the cache's bound, and the victim still can cache its own.
  SessionId late = Connect("late");
  Send(late, WireJoinRoom{"R", {}, "", {}});
  size_t bytes = 0;
  for (const SentMessage& message : outbox.Take(late)) bytes += message.bytes.size();
  EXPECT_LE(bytes, RoomLimits::kMaxCachedBytesPerRoom + WireLimits::kMaxMessageBytes);
  Send(victim, WireCall{WireCallTarget::AllBuffered, 0, 1, "Mine", {}});
  EXPECT_TRUE(Refusals(victim).empty());

  // Once the flood sender leaves, its share is free again for whoever comes.
  Send(hostile, WireLeaveRoom{});
  WireInstantiate again;
  again.viewId = 5;
  again.templateName = "Player";
  Send(late, again);
  EXPECT_TRUE(Refusals(late).empty());
}

// Objects made and destroyed at once never reach the cache's bound: the rate holds them.
TEST_F(HostileRoomClientTest, AMemberInstantiatesAtABoundedRateWhileRoomObjectsAndOthersGoOn) {
  const auto burst = [&](SessionId session, int firstViewId, int count) {
    size_t taken = 0;
    for (int i = 0; i < count; ++i) {
      WireInstantiate m;
      m.viewId = firstViewId + i;
      m.templateName = "Whizzbang";
      Send(session, m);
      if (Refusals(session).empty()) ++taken;
      Send(session, WireDestroy{m.viewId});
    }
    return taken;
  };
  EXPECT_EQ(burst(hostile, 2000, 1000), static_cast<size_t>(RoomLimits::kInstantiationBurst));
  // Then the rate: a second of floods in tenths takes a second's worth.
  size_t inASecond = 0;
  for (int tenth = 0; tenth < 10; ++tenth) {
    nowMs += 100;
    inASecond += burst(hostile, 4000 + tenth * 1000, 1000);
  }
  EXPECT_EQ(inASecond, static_cast<size_t>(RoomLimits::kInstantiationsPerSecond));
  // Every relayed creation was one the server took.
  EXPECT_EQ(Decoded<WireInstantiateRelayed>(outbox.Take(victim)).size(),
            static_cast<size_t>(RoomLimits::kInstantiationBurst + RoomLimits::kInstantiationsPerSecond));

  // The flood costs nobody else: the victim (the master) still makes its own and room objects.
  EXPECT_EQ(burst(victim, 1, 10), 10u);
  WireInstantiate pickup;
  pickup.viewId = 500;
  pickup.roomObject = true;
  pickup.templateName = "Pickup";
  for (int i = 0; i < 200; ++i) {
    pickup.viewId = 500 + i;
    Send(victim, pickup);
  }
  EXPECT_TRUE(Refusals(victim).empty()) << "room objects are not counted";
}

TEST_F(HostileRoomClientTest, TheMasterDestroysNoPlayersObjectButItsOwn) {
  WireInstantiate avatar;
  avatar.viewId = 2001;
  avatar.templateName = "Player";
  Send(hostile, avatar);  // the joiner's own avatar
  outbox.Take(victim);
  // The master (victim here is master; it plays the hostile master) tries to destroy it.
  Send(victim, WireDestroy{2001});
  EXPECT_TRUE(Decoded<WireDestroyRelayed>(outbox.Take(hostile)).empty());
  // The owner may.
  Send(hostile, WireDestroy{2001});
  EXPECT_EQ(Decoded<WireDestroyRelayed>(outbox.Take(victim)).size(), 1u);
}

TEST_F(HostileRoomClientTest, ASecondConnectionOfAUserTellsTheOldOneItLeft) {
  SessionId second = Connect("victim");
  Send(second, WireJoinRoom{"R", {}, "", {}});
  EXPECT_EQ(Decoded<WireRoomJoined>(outbox.Take(second)).size(), 1u);
  EXPECT_EQ(Decoded<WireRoomLeft>(outbox.Take(victim)).size(), 1u);
  // The old connection no longer speaks in the room.
  Send(victim, WireCall{WireCallTarget::Others, 0, 1, "Ghost", {}});
  EXPECT_TRUE(Decoded<WireCallRelayed>(outbox.Take(hostile)).empty());
}

}  // namespace
