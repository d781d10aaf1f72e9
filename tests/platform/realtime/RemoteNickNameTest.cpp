// A name another client sends is shown without its control characters and cut to a bounded
// length; its letters, in any script, stay as written.
#include "RealtimeTestSupport.h"

namespace realtime_test {
namespace {

TEST(RemoteNickNameTest, ControlCharactersGoAndLengthIsBounded) {
  struct Case {
    std::string sent;
    std::string shown;
  } cases[] = {
      {"Bravo", "Bravo"},
      {"Br\navo\x01", "Bravo"},
      {"\x7f\xc2\x85tab\there", "tabhere"},  // DEL and the C1 next-line are controls too
      {"\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba", "\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba"},
      {"cut\xd0", "cut"},  // a sequence broken at the end
      {std::string(100, 'x'), std::string(RealtimePlayer::kMaxNickNameCharacters, 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(RealtimePlayer::CleanNickName(c.sent), c.shown) << c.sent;
  std::string longUtf8;
  for (int i = 0; i < 40; ++i) longUtf8 += "\xe2\x9c\x93";
  EXPECT_EQ(RealtimePlayer::CleanNickName(longUtf8).size(), RealtimePlayer::kMaxNickNameCharacters * 3);
}

using RemoteNickNameRoomTest = RealtimeFixture;

TEST_F(RemoteNickNameRoomTest, AJoinersNameArrivesCleaned) {
  Client a = InLobby("user-a");
  Client b = InLobby("user-b");
  RoomOptions options;
  options.maxPlayers = 4;
  ASSERT_TRUE(CreateAndWait(a, "Room", options));
  ASSERT_TRUE(b->JoinRoom("Room"));
  ASSERT_TRUE(PumpUntil([&] { return b->InRoom(); }));
  b->SetNickName("Evil\nName\x01" + std::string(60, 'e'));
  ASSERT_TRUE(PumpUntil([&] { return a->FindPlayer(2) && !a->FindPlayer(2)->NickName().empty(); }));
  const std::string shown = a->FindPlayer(2)->NickName();
  EXPECT_EQ(shown.find_first_of("\n\x01"), std::string::npos);
  EXPECT_EQ(shown.substr(0, 8), "EvilName");
  EXPECT_EQ(shown.size(), RealtimePlayer::kMaxNickNameCharacters);
}

}  // namespace
}  // namespace realtime_test
