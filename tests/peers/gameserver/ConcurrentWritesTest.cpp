// Operations that write more than one row, or read back what they wrote, stay whole when
// many clients race them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "EndpointTest.h"
#include "platform/data/JsonValue.h"

namespace {

using platform::JsonValue;

class ConcurrentWritesTest : public EndpointTest {
 protected:
  JsonValue Authorize(const std::string& device) {
    return Post("api/Account/Authorization", {{"data", R"({"DeviceUid":")" + device + R"("})"}});
  }

  // Runs `work(thread)` on `threads` threads at once.
  template <typename Work>
  static void Race(int threads, Work work) {
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) running.emplace_back([&, t] { work(t); });
    for (auto& thread : running) thread.join();
  }
};

TEST_F(ConcurrentWritesTest, RacingMapSavesEachGetTheirOwnId) {
  const std::string token = Authorize("dev-a")["Token"].StringOr("");
  const std::string other = Authorize("dev-b")["Token"].StringOr("");
  constexpr int kThreads = 16;
  constexpr int kSaves = 10;
  std::vector<std::vector<std::pair<int64_t, std::string>>> saved(kThreads);
  Race(kThreads, [&](int t) {
    httplib::Client client("127.0.0.1", peer.Port());
    // Sixteen clients share the peer's worker pool: a request may queue behind other
    // connections for longer than the default five seconds on a loaded machine.
    client.set_read_timeout(60, 0);
    for (int i = 0; i < kSaves; ++i) {
      std::string name = std::to_string(t) + "-" + std::to_string(i);
      auto reply = client.Post("/api/MapCache/Save", httplib::Params{{"data", R"({"Value":"map )" + name + R"(","MapName":")" + name + R"("})"},
                                                      {"token", t % 2 ? other : token}});
      if (!reply) continue;
      auto json = JsonValue::Parse(reply->body);
      if (json) saved[t].emplace_back(json.Value()["Value"].IntOr(0), name);
    }
  });
  std::set<int64_t> ids;
  for (const auto& thread : saved) {
    ASSERT_EQ(thread.size(), static_cast<size_t>(kSaves));
    for (const auto& [id, name] : thread) {
      EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
      JsonValue loaded = Post("api/MapCache/Load", {{"itemId", std::to_string(id)}});
      EXPECT_EQ(loaded["MapName"].StringOr(""), name) << id;
    }
  }
}

TEST_F(ConcurrentWritesTest, RacingFriendActsLeaveBothSidesAgreeing) {
  JsonValue a = Authorize("dev-a");
  JsonValue b = Authorize("dev-b");
  const std::string tokens[] = {a["Token"].StringOr(""), b["Token"].StringOr("")};
  const int64_t ids[] = {a["UserId"].IntOr(0), b["UserId"].IntOr(0)};
  // The state each side sees of the other, by what the other side must then see.
  auto mirror = [](int64_t state) {
    switch (state) {
      case 1: return 2;  // InviteSent - InviteReceived
      case 2: return 1;
      case 4: return 5;  // InMyBlackList - InHisBlackList
      case 5: return 4;
      default: return static_cast<int>(state);
    }
  };
  auto stateOf = [&](int side) {
    JsonValue items = Post("api/Friend/Get", {{"userId", std::to_string(ids[side])}})["Items"];
    const auto* rows = items.GetArray();
    return rows && !rows->empty() ? rows->front()["State"].IntOr(-1) : 0;
  };
  for (int trial = 0; trial < 10; ++trial) {
    Race(8, [&](int t) {
      httplib::Client client("127.0.0.1", peer.Port());
      const int side = t % 2;
      const char* act = t % 4 < 2 ? "1" : "4";  // invite, or black-list
      client.Post("/api/Friend/Act", httplib::Params{{"act", act}, {"friendId", std::to_string(ids[1 - side])}, {"token", tokens[side]}});
    });
    const int64_t mine = stateOf(0);
    EXPECT_NE(mine, 0) << trial;
    EXPECT_EQ(stateOf(1), mirror(mine)) << trial;
  }
}

}  // namespace
