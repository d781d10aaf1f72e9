// Seats belong to signed-in users: the room server takes a user id only with the token the
// game server issued for it, so that a second connection cannot say it is someone else.
#include <gtest/gtest.h>
#include <httplib.h>

#include "RawClient.h"
#include "RecordingOutbox.h"
#include "peers/gameserver/GameServerPeer.h"
#include "peers/realtime/RoomServerPeer.h"
#include "peers/realtime/RoomService.h"

using namespace platform;

namespace {

constexpr int32_t kInvalidAuthentication = static_cast<int32_t>(WireError::InvalidAuthentication);

TEST(SeatTokenTest, AServiceWaitsForTheCheckAndRefusesABadToken) {
  RecordingOutbox outbox;
  peers::RoomService service(outbox, [] { return int64_t{1}; });
  std::vector<std::tuple<peers::SessionId, std::string, std::string>> asked;
  service.SetTokenCheck([&](peers::SessionId s, const std::string& user, const std::string& token) {
    asked.emplace_back(s, user, token);
  });
  auto send = [&](peers::SessionId s, const auto& message) {
    service.Received(s, WireLimits::kReliableChannel, EncodeWireMessage(message));
  };
  for (peers::SessionId s : {1u, 2u, 3u}) service.Connected(s);
  send(1, WireHello{WireLimits::kProtocolVersion, "17", "v1", "good"});
  send(2, WireHello{WireLimits::kProtocolVersion, "17", "v1", "forged"});
  send(3, WireHello{WireLimits::kProtocolVersion, "", "v1", ""});  // an id the server assigns: nothing to check
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(std::get<2>(asked[1]), "forged");
  EXPECT_EQ(Decoded<WireWelcome>(outbox.Take(3)).size(), 1u);

  // Nothing is taken before the answer.
  send(2, WireCreateRoom{"R", {}, "", {}});
  EXPECT_TRUE(outbox.Take(2).empty());
  EXPECT_EQ(service.RoomCount(), 0u);

  service.TokenChecked(2, false);
  service.TokenChecked(1, true);
  service.TokenChecked(9, true);  // gone meanwhile: ignored
  auto refused = Decoded<WireRefused>(outbox.Take(2));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].code, kInvalidAuthentication);
  EXPECT_TRUE(outbox.disconnected.count(2));
  auto welcome = Decoded<WireWelcome>(outbox.Take(1));
  ASSERT_EQ(welcome.size(), 1u);
  EXPECT_EQ(welcome[0].userId, "17");
}

// The game server and the room server as the main job runs them, and raw clients on the wire.
TEST(SeatTokenTest, OnlyTheTokenOfTheGameServerTakesAUsersSeat) {
  peers::GameServerPeer game;
  ASSERT_TRUE(game.Start());
  auto signIn = [&](const char* device) {
    httplib::Client http("127.0.0.1", game.Port());
    http.set_read_timeout(30, 0);
    auto reply = http.Post("/api/Account/Authorization", httplib::Params{{"data", std::string(R"({"DeviceUid":")") + device + R"("})"}});
    EXPECT_TRUE(reply);
    // {"...","UserId":N,...,"Token":"..."}: read the two members plainly.
    const std::string body = reply ? reply->body : "";
    auto member = [&](const std::string& name, bool text) {
      size_t at = body.find("\"" + name + "\":");
      if (at == std::string::npos) return std::string();
      at += name.size() + 3 + (text ? 1 : 0);
      return body.substr(at, body.find_first_of(text ? "\"" : ",}", at) - at);
    };
    return std::make_pair(member("UserId", false), member("Token", true));
  };
  const auto [victimId, victimToken] = signIn("victim-device");
  const auto [hostileId, hostileToken] = signIn("hostile-device");
  ASSERT_FALSE(victimToken.empty());

  peers::RoomServerPeer rooms;
  ASSERT_TRUE(rooms.Start(peers::RoomServerOptions{.tokenCheckUrl = game.BaseUrl()}));

  RawClient victim(rooms.Port());
  ASSERT_TRUE(victim.Connected());
  victim.Send(WireHello{WireLimits::kProtocolVersion, victimId, "v1", victimToken});
  WireWelcome welcome;
  ASSERT_TRUE(victim.Receive(welcome));
  EXPECT_EQ(welcome.userId, victimId);
  victim.Send(WireCreateRoom{"R", {}, "", {}});
  WireRoomJoined joined;
  ASSERT_TRUE(victim.Receive(joined));

  // The victim's user id with a made-up token, with the hostile's own token, and with none.
  for (const std::string& token : {std::string("0000"), hostileToken, std::string()}) {
    RawClient hostile(rooms.Port());
    ASSERT_TRUE(hostile.Connected());
    hostile.Send(WireHello{WireLimits::kProtocolVersion, victimId, "v1", token});
    WireRefused refused;
    ASSERT_TRUE(hostile.Receive(refused)) << token;
    EXPECT_EQ(refused.code, kInvalidAuthentication);
  }
  // Under its own id the hostile is welcome, and the victim keeps its seat.
  RawClient hostile(rooms.Port());
  ASSERT_TRUE(hostile.Connected());
  hostile.Send(WireHello{WireLimits::kProtocolVersion, hostileId, "v1", hostileToken});
  ASSERT_TRUE(hostile.Receive(welcome));
  EXPECT_EQ(welcome.userId, hostileId);
  hostile.Send(WireJoinRoom{"R", {}, "", {}});
  ASSERT_TRUE(hostile.Receive(joined));
  ASSERT_EQ(joined.players.size(), 2u);
  EXPECT_EQ(joined.players[0].actor, 1) << "the room's first seat is still the victim's";

  // The token never reached the game server's record in the clear.
  for (const auto& form : game.RecordedForms()) {
    for (const auto& [name, value] : form.fields) EXPECT_NE(value, victimToken) << form.path;
  }
}

}  // namespace
