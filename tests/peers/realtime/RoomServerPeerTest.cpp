// The room server over real ENet on loopback: raw clients speak the wire protocol to it.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include <sys/wait.h>

#include "RawClient.h"
#include "peers/realtime/RoomServerCommandLine.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/realtime/wire/Wire.h"

using namespace platform;

namespace {

class RoomServerPeerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  std::unique_ptr<RawClient> Greeted(const std::string& userId) {
    auto client = std::make_unique<RawClient>(server.Port());
    EXPECT_TRUE(client->Connected());
    client->Send(WireHello{WireLimits::kProtocolVersion, userId, "v1"});
    WireWelcome welcome;
    EXPECT_TRUE(client->Receive(welcome));
    return client;
  }

  // The host makes room "R", the guest joins it; then the host's connection goes and the
  // guest is told it is the master now.
  static void HostLeavesTheRoomToItsGuest(std::unique_ptr<RawClient>& host, RawClient& guest) {
    host->Send(WireCreateRoom{"R", {}, "", {}});
    WireRoomJoined joined;
    ASSERT_TRUE(host->Receive(joined));
    guest.Send(WireJoinRoom{"R", {}, "", {}});
    ASSERT_TRUE(guest.Receive(joined));
    host.reset();
    WireMasterChanged master;
    ASSERT_TRUE(guest.Receive(master));
    EXPECT_EQ(master.actor, 2);
  }

  peers::RoomServerPeer server;
};

TEST_F(RoomServerPeerTest, ServesTheClockAndRelaysStateStreamsBetweenClients) {
  EXPECT_GT(server.Port(), 0);
  auto a = Greeted("a");
  auto b = Greeted("b");
  a->Send(WirePing{42});
  WirePong pong;
  ASSERT_TRUE(a->Receive(pong));
  EXPECT_EQ(pong.clientTimeMs, 42);
  EXPECT_GE(pong.serverTimeMs, 0);

  a->Send(WireCreateRoom{"R", {}, "", {}});
  WireRoomJoined joined;
  ASSERT_TRUE(a->Receive(joined));
  b->Send(WireJoinRoom{"R", {}, "", {}});
  ASSERT_TRUE(b->Receive(joined));
  EXPECT_EQ(joined.selfActor, 2);

  a->Send(WireState{1001, 1, pong.serverTimeMs, {glm::vec3(1, 2, 3)}}, WireLimits::kStreamChannel);
  WireStateRelayed relayed;
  ASSERT_TRUE(b->Receive(relayed));
  EXPECT_EQ(relayed.senderActor, 1);
  EXPECT_EQ(relayed.state.payload, (WireValue::ObjectArray{glm::vec3(1, 2, 3)}));
}

TEST_F(RoomServerPeerTest, DisconnectLeavesTheRoomAndStopReleasesThePort) {
  auto a = Greeted("a");
  auto b = Greeted("b");
  ASSERT_NO_FATAL_FAILURE(HostLeavesTheRoomToItsGuest(a, *b));

  int port = server.Port();
  server.Stop();
  EXPECT_EQ(server.Port(), 0);
  peers::RoomServerPeer again;
  EXPECT_TRUE(again.Start(peers::RoomServerOptions{port}));
}

// The server takes a connection into the first free slot of its table, so the newcomer sits
// where the one that left did: it is a member of its own, and the streams reach it and come
// from it under its own actor.
TEST_F(RoomServerPeerTest, AConnectionInTheSlotOfOneThatLeftIsANewMemberWithItsOwnStreams) {
  auto a = Greeted("a");
  auto b = Greeted("b");
  ASSERT_NO_FATAL_FAILURE(HostLeavesTheRoomToItsGuest(a, *b));

  auto c = Greeted("c");
  c->Send(WireJoinRoom{"R", {}, "", {}});
  WireRoomJoined joined;
  ASSERT_TRUE(c->Receive(joined));
  EXPECT_EQ(joined.selfActor, 3);
  b->Send(WireState{2001, 1, 0, {glm::vec3(1, 0, 0)}}, WireLimits::kStreamChannel);
  WireStateRelayed relayed;
  ASSERT_TRUE(c->Receive(relayed));
  EXPECT_EQ(relayed.senderActor, 2);
  c->Send(WireState{3001, 1, 0, {glm::vec3(0, 0, 3)}}, WireLimits::kStreamChannel);
  ASSERT_TRUE(b->Receive(relayed));
  EXPECT_EQ(relayed.senderActor, 3);
  EXPECT_EQ(relayed.state.payload, (WireValue::ObjectArray{glm::vec3(0, 0, 3)}));
}

TEST(RoomServerStart, RefusesBadOptionsAndATakenPort) {
  peers::RoomServerPeer first;
  ASSERT_TRUE(first.Start());
  peers::RoomServerPeer second;
  EXPECT_FALSE(second.Start(peers::RoomServerOptions{first.Port()}));
  EXPECT_FALSE(second.Start(peers::RoomServerOptions{70000}));
  EXPECT_FALSE(second.Start(peers::RoomServerOptions{0, "not-an-ip"}));
  EXPECT_FALSE(first.Start());  // already running
}

TEST(RoomServerCommandLine, ParsesPortAndHelpAndExplainsBadOptions) {
  struct Case {
    std::vector<std::string_view> args;
    int port;
    bool help;
    bool ok;
  };
  std::vector<Case> cases = {
      {{}, 0, false, true},
      {{"--port", "5055"}, 5055, false, true},
      {{"--port=0"}, 0, false, true},
      {{"--help"}, 0, true, true},
      {{"--port"}, 0, false, false},
      {{"--port", "65536"}, 0, false, false},
      {{"--port", "12x"}, 0, false, false},
      {{"--verbose"}, 0, false, false},
  };
  for (const Case& c : cases) {
    auto parsed = peers::RoomServerCommandLine::Parse(c.args);
    EXPECT_EQ(parsed.error.empty(), c.ok) << (c.args.empty() ? "" : c.args[0]);
    if (!c.ok) continue;
    EXPECT_EQ(parsed.options.port, c.port);
    EXPECT_EQ(parsed.showHelp, c.help);
  }
}

#ifdef ROOMSERVER_EXECUTABLE
TEST(RoomServerExecutable, PrintsItsEphemeralPortAndRefusesBadOptions) {
  // A wrong option is a usage error (2); asking for help is an answer (0).
  for (const auto& [args, code] : {std::pair{" --port nope", 2}, {" --verbose", 2}, {" --help", 0}}) {
    FILE* once = popen((std::string(ROOMSERVER_EXECUTABLE) + args + " >/dev/null 2>&1").c_str(), "r");
    ASSERT_NE(once, nullptr);
    const int status = pclose(once);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == code) << args << ": " << status;
  }

  // `timeout` ends the server with SIGINT (and reports 124); its first line names the port.
  FILE* run = popen("timeout -s INT 2 " ROOMSERVER_EXECUTABLE " --port 0 2>/dev/null", "r");
  ASSERT_NE(run, nullptr);
  std::array<char, 128> line{};
  ASSERT_NE(fgets(line.data(), line.size(), run), nullptr);
  int port = 0;
  EXPECT_EQ(std::sscanf(line.data(), "roomserver listening on 127.0.0.1:%d", &port), 1);
  EXPECT_GT(port, 0);
  int status = pclose(run);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 124) << status;
}
#endif

}  // namespace
