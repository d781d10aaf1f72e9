// What other services and slow clients may ask of the game server: a token is checked for its
// user without being given away, and a thousand connections that never finish a request hold
// no worker a normal request needs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "EndpointTest.h"
#include "platform/data/JsonValue.h"

namespace {

using platform::JsonValue;

class HostileConnectionsTest : public EndpointTest {};

TEST_F(HostileConnectionsTest, ATokenIsCheckedForItsOwnUserOnly) {
  JsonValue a = Post("api/Account/Authorization", {{"data", R"({"DeviceUid":"dev-a"})"}});
  JsonValue b = Post("api/Account/Authorization", {{"data", R"({"DeviceUid":"dev-b"})"}});
  const std::string userA = std::to_string(a["UserId"].IntOr(0));
  const std::string userB = std::to_string(b["UserId"].IntOr(0));
  const std::string tokenA = a["Token"].StringOr("");
  struct Case {
    httplib::Params fields;
    int error;
  } cases[] = {
      {{{"userId", userA}, {"token", tokenA}}, 0},
      {{{"userId", userB}, {"token", tokenA}}, 1000},  // another user's token
      {{{"userId", userA}, {"token", ""}}, 1000},
      {{{"userId", userA}}, 1000},
      {{{"userId", "x"}, {"token", tokenA}}, 6110},
      {{{"token", tokenA}}, 6110},
  };
  for (const Case& c : cases) {
    JsonValue reply = Post("api/Account/CheckToken", c.fields);
    EXPECT_EQ(reply["Error"].IntOr(-1), c.error) << c.fields.size();
    EXPECT_EQ(reply["Token"].GetString(), nullptr) << "the answer never carries a token";
  }
  // A fresh sign-in replaces the token: the old one is no longer good.
  Post("api/Account/Authorization", {{"data", R"({"DeviceUid":"dev-a"})"}});
  EXPECT_EQ(Post("api/Account/CheckToken", {{"userId", userA}, {"token", tokenA}})["Error"].IntOr(-1), 1000);
  // The record keeps no token in the clear.
  for (const auto& form : peer.RecordedForms()) {
    for (const auto& [name, value] : form.fields) EXPECT_NE(value, tokenA) << form.path << " " << name;
  }
}

TEST_F(HostileConnectionsTest, AThousandSlowConnectionsDoNotHoldANormalRequest) {
  // A client and a server socket for each, in this one process.
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_cur < 2'200 && files.rlim_max >= 2'200) {
    files.rlim_cur = 2'200;
    ::setrlimit(RLIMIT_NOFILE, &files);
  }
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_cur < 2'200) GTEST_SKIP() << "only " << files.rlim_cur << " open files allowed";

  peer.Stop();
  ASSERT_TRUE(peer.Start({.requestDeadline = std::chrono::seconds(60)}));
  constexpr int kSlow = 1'000;
  std::vector<int> slow;
  for (int i = 0; i < kSlow; ++i) {
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    slow.push_back(sock);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(peer.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const std::string half = "POST /api/time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    ASSERT_EQ(::send(sock, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
  }
  // Answered while every slow connection is still open: none had to be dropped first.
  httplib::Client client("127.0.0.1", peer.Port());
  client.set_read_timeout(30, 0);
  auto time = client.Post("/api/time");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->status, 200);
  JsonValue reply = Post("api/Account/Authorization", {{"data", R"({"DeviceUid":"dev-a"})"}});
  EXPECT_EQ(reply["Error"].IntOr(-1), 0);
  int open = 0;
  for (int sock : slow) {
    char byte = 0;
    if (::recv(sock, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ++open;
    ::close(sock);
  }
  EXPECT_EQ(open, kSlow);
}

}  // namespace
